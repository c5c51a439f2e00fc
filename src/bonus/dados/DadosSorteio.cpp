// The dice face draw: free for small bets, bounded by the headroom for larger ones, 1 or 2 when
// the machine pays above its target.
#include "bonus/dados/DadosSorteio.h"

#include <string>

#include "generator/RandomSource.h"
#include "platform/Log.h"

DadosSorteio::DadosSorteio() : seed_(&RandomSource::ClockSeed) {}

DadosSorteio::DadosSorteio(SeedSource seed) { SetSeedSource(std::move(seed)); }

void DadosSorteio::SetSeedSource(SeedSource seed) {
  seed_ = seed ? std::move(seed) : SeedSource(&RandomSource::ClockSeed);
}

int DadosSorteio::MaiorFace(const Headroom& sobra, int premio) {
  int m = 0;
  for (int i = 1; i <= kFaces; ++i) {
    if (!sobra || sobra(premio * (i - 1)) < 0) break;
    m = i;
  }
  return m;
}

int DadosSorteio::NumDado(int totalBet, bool abaixoDaMeta, const Headroom& sobra, int premio) const {
  RandomSource source(seed_());
  int r = 0;
  if (totalBet <= kApostaLivre && abaixoDaMeta) {
    r = source.Next(kFaces);
    engine::Debug::Log("Dado: " + std::to_string(r));
  } else if (abaixoDaMeta) {
    const int m = MaiorFace(sobra, premio);
    engine::Debug::Log("Dado I: " + std::to_string(m));
    r = source.Next(m);  // 0 when m is 0 or 1
    engine::Debug::Log("Dado F: " + std::to_string(r));
  } else {
    r = source.Next(kFacesAcimaDaMeta);
    engine::Debug::Log("Dado: " + std::to_string(r));
  }
  return r;
}
