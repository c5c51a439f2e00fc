// The multiplier draw of the dice and the roulette.
#include "bonus/common/SorteioMultiplicador.h"

#include <string>
#include <utility>

#include "infrastructure/base/RandomSource.h"
#include "platform/Log.h"

SorteioMultiplicador::SorteioMultiplicador(const Regras& regras, SeedSource seed) : regras_(regras) {
  SetSeedSource(std::move(seed));
}

void SorteioMultiplicador::SetSeedSource(SeedSource seed) {
  seed_ = seed ? std::move(seed) : SeedSource(&RandomSource::ClockSeed);
}

int SorteioMultiplicador::Maior(int limite, const Headroom& sobra, int premio) {
  int m = 0;
  for (int i = 1; i <= limite; ++i) {
    if (!sobra || sobra(premio * (i - 1)) < 0) break;
    m = i;
  }
  return m;
}

int SorteioMultiplicador::Sorteia(int totalBet, bool abaixoDaMeta, const Headroom& sobra,
                                  int premio) const {
  RandomSource source(seed_());
  int r = 0;
  if (totalBet <= regras_.apostaLivre && abaixoDaMeta) {
    r = source.Next(regras_.livres);
    engine::Debug::Log(regras_.logLivre + std::to_string(r));
  } else if (abaixoDaMeta) {
    const int m = Maior(regras_.maior, sobra, premio);
    engine::Debug::Log(regras_.logInicio + std::to_string(m));
    r = source.Next(m);  // 0 when m is 0 or 1
    engine::Debug::Log(regras_.logFim + std::to_string(r));
  } else {
    r = source.Next(regras_.acimaDaMeta);
    engine::Debug::Log(regras_.logLivre + std::to_string(r));
  }
  return r;
}
