// The draw of the cauldron game: which of the five multipliers of a round lies behind whichever
// cauldron the player opens. It is decided when the round starts and capped by the machine's
// headroom: with a bonus value above 10 (or in the pumpkin round) the multipliers are tested from
// the largest down and the first that leaves headroom is taken (the smallest when none does); the
// largest, when it passes, stays with chance 6 in 10 and otherwise gives way to a uniform one of
// the four others. A pot round with a bonus value of 10 or less draws one of 50, 75, 100, 150.
#pragma once
#include <array>
#include <functional>

class RandomSource;

class CaldeiraSorteio {
 public:
  // Headroom in percentage points left after paying an amount of credits (Database::Sobra).
  using Sobra = std::function<int(int)>;

  // Number of cauldrons and multipliers.
  static constexpr int kCaldeiras = 5;
  // Index of the pumpkin in the pot round, and its multiplier (not paid: it opens the pumpkin round).
  static constexpr int kIndiceAbobora = 4;
  static constexpr int kAbobora = 255;
  // Multipliers by index in the pot round and in the pumpkin round.
  static constexpr std::array<int, kCaldeiras> kValoresPote{50, 75, 100, 150, kAbobora};
  static constexpr std::array<int, kCaldeiras> kValoresAbobora{150, 200, 250, 500, 1000};
  // Multipliers of the headroom test (the pumpkin of the pot round is tested as 200).
  static constexpr std::array<int, kCaldeiras> kTestePote{50, 75, 100, 150, 200};
  // A bonus value above this lets the pot round test the headroom (and so offer the pumpkin).
  static constexpr int kLimiteBonus = 10;
  // Out of 10 draws, how many keep the largest multiplier once it passes.
  static constexpr int kChanceMaior = 6;

  // The multipliers of a round.
  static const std::array<int, kCaldeiras>& Valores(bool abobora);

  // The index 0 … 4 behind the opened cauldron, for bonus value b (the shared caldBonus) and the
  // generator's cauldron trigger c; logs "Cald. I:4" when the largest passes and "Cald. F:" + k
  // (only when `registra`: the whole-machine simulation draws millions of them).
  static int Indice(bool abobora, int b, int c, const Sobra& sobra, RandomSource& rng,
                    bool registra = true);

 private:
  // First index from 4 down whose test amount c + b × multiplier leaves headroom; -1 when none.
  static int MaiorComSobra(bool abobora, int b, int c, const Sobra& sobra);
};
