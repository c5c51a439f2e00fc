// The double-up draw: a new xoshiro source per pick, seeded by the clock or by a given source.
#include "bonus/dobra/DobraSorteio.h"

#include "infrastructure/base/RandomSource.h"

DobraSorteio::DobraSorteio() : seed_(&RandomSource::EntropySeed) {}

DobraSorteio::DobraSorteio(SeedSource seed) { SetSeedSource(std::move(seed)); }

void DobraSorteio::SetSeedSource(SeedSource seed) {
  seed_ = seed ? std::move(seed) : SeedSource(&RandomSource::EntropySeed);
}

int DobraSorteio::Sorteia() const {
  RandomSource source(seed_());
  return source.Next(kFaces);
}
