// The cauldron draw: headroom test from the top, the 6-in-10 keep of the largest, uniform draws.
#include "bonus/caldeirao/CaldeiraSorteio.h"

#include <string>

#include "infrastructure/base/RandomSource.h"
#include "platform/Log.h"

// Settles which multiplier index a round gets: Indice either takes the largest one MaiorComSobra
// finds headroom for or draws at random, and the index is then looked up in the table returned
// here.
const std::array<int, CaldeiraSorteio::kCaldeiras>& CaldeiraSorteio::Valores(bool abobora) {
  return abobora ? kValoresAbobora : kValoresPote;
}

int CaldeiraSorteio::MaiorComSobra(bool abobora, int b, int c, const Sobra& sobra) {
  const std::array<int, kCaldeiras>& teste = abobora ? kValoresAbobora : kTestePote;
  // With b 2 and c 5 the pumpkin round tests 2005, 1005, 505 and so on; an empty sobra passes
  // nothing and gives -1.
  for (int k = kCaldeiras - 1; k >= 0; --k)
    if (sobra && sobra(c + b * teste[k]) > 0) return k;
  return -1;
}

int CaldeiraSorteio::Indice(bool abobora, int b, int c, const Sobra& sobra, RandomSource& rng,
                            bool registra) {
  int k = 0;
  if (c > kLimiteBonus || abobora) {
    k = MaiorComSobra(abobora, b, c, sobra);
    if (k < 0) k = 0;
    if (k == kCaldeiras - 1) {
      if (registra) engine::Debug::Log("Cald. I:" + std::to_string(k));
      // A draw of 0 to 5 keeps index 4; the redraw covers 0 to 3 and is not tested for headroom
      // again.
      if (rng.Next(10) >= kChanceMaior) k = rng.Next(kCaldeiras - 1);
    }
  } else {
    k = rng.Next(kCaldeiras - 1);
  }
  if (registra) engine::Debug::Log("Cald. F:" + std::to_string(k));
  return k;
}
