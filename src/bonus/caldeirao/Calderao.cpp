// The cauldron's score hook.
#include "bonus/caldeirao/Calderao.h"

#include "bonus/common/PontosTorneio.h"
#include "platform/TextElement.h"

int Calderao::Pontos() const {
  const int m = bonus::TextoInteiro(multiplier).value_or(0);
  // A shown 50 gives 500 when the bonus text is "true", and 250 otherwise, a null bonus included.
  return bonus != nullptr && bonus->text == "true" ? m * 10 : m * 5;
}

void Calderao::GetPremio() { bonus::EnviaPontos(Pontos()); }
