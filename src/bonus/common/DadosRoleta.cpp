// The dice and roulette score hook.
#include "bonus/common/DadosRoleta.h"

#include "bonus/common/PontosTorneio.h"
#include "platform/Log.h"
#include "platform/TextElement.h"

// A missing or non-numeric text counts as 0 points; a shown 3 gives 150.
int DadosRoleta::Pontos() const { return bonus::TextoInteiro(textPremio).value_or(0) * 50; }

void DadosRoleta::GetPremio(const std::string&) {
  const int pontos = Pontos();
  engine::Debug::Log("prize> " + std::to_string(pontos));
  // The result is ignored, so points without a receiver are dropped.
  bonus::EnviaPontos(pontos);
}
