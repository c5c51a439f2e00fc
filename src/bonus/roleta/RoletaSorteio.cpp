// The roulette sector draw: 1 to 9 for small bets, bounded by the headroom for larger ones, 1 to 4
// when the machine pays above its target.
#include "bonus/roleta/RoletaSorteio.h"

#include <string>

#include "generator/RandomSource.h"
#include "platform/Log.h"

RoletaSorteio::RoletaSorteio() : seed_(&RandomSource::ClockSeed) {}

RoletaSorteio::RoletaSorteio(SeedSource seed) { SetSeedSource(std::move(seed)); }

void RoletaSorteio::SetSeedSource(SeedSource seed) {
  seed_ = seed ? std::move(seed) : SeedSource(&RandomSource::ClockSeed);
}

int RoletaSorteio::MaiorMultiplicador(const Headroom& sobra, int premio) {
  int m = 0;
  for (int i = 1; i <= kMaiorMultiplicador; ++i) {
    if (!sobra || sobra(premio * (i - 1)) < 0) break;
    m = i;
  }
  return m;
}

int RoletaSorteio::CalculaRoleta(int totalBet, bool abaixoDaMeta, const Headroom& sobra,
                                 int premio) const {
  RandomSource source(seed_());
  int nextInt = 0;
  if (totalBet <= kApostaLivre && abaixoDaMeta) {
    nextInt = source.Next(kMultiplicadoresLivres);
    engine::Debug::Log("Roleta: " + std::to_string(nextInt));
  } else if (abaixoDaMeta) {
    const int m = MaiorMultiplicador(sobra, premio);
    engine::Debug::Log("Rol. I: " + std::to_string(m));
    nextInt = source.Next(m);  // 0 when m is 0 or 1
    engine::Debug::Log("Rol. F: " + std::to_string(nextInt));
  } else {
    nextInt = source.Next(kMultiplicadoresAcimaDaMeta);
    engine::Debug::Log("Roleta: " + std::to_string(nextInt));
  }
  return nextInt;
}

float RoletaSorteio::Angulo(int nextInt) {
  if (nextInt <= 0 || nextInt > kMaiorMultiplicador) return 0.0f;
  return kGrausPorSetor * static_cast<float>(nextInt);
}
