// The roulette and the dice cut short by a power cut: both multiply the pending prize they opened
// over by a value drawn when they start. Their round records that draw with the prize it applies
// to and whether the result was paid, in the frame each happens, so that after a restart the game
// opens again on the same draw and adds only what it has not paid: the start-up's restore has
// already moved the prize they opened over into the credit.
#pragma once
#include <cstdint>
#include <vector>

#include "bonus/common/BonusHost.h"

class MultiplicadorRecovery {
 public:
  // The recorded state: {draw (multiplier − 1), prize the multiplier applies to, 1 once paid}.
  static std::vector<int> Estado(int sorteio, int premio, bool pago) { return {sorteio, premio, pago ? 1 : 0}; }
  // Credits the game wins on top of the prize it opened over: premio × sorteio.
  static int Ganho(int sorteio, int premio) { return premio * sorteio; }
  // True when the state can be resumed: a draw 0 … maiorSorteio, a prize ≥ 0, won = premio × draw
  // (no overflow), and paid 0 before the payment, won after it.
  static bool Valida(const bonus::BonusHost::BonusState& s, int maiorSorteio) {
    if (s.state.size() != 3) return false;
    const int sorteio = s.state[0], premio = s.state[1], pago = s.state[2];
    if (sorteio < 0 || sorteio > maiorSorteio || premio < 0 || (pago != 0 && pago != 1)) return false;
    const std::int64_t ganho = static_cast<std::int64_t>(premio) * sorteio;
    if (ganho > INT32_MAX || s.won != ganho) return false;
    return s.paid == (pago ? s.won : 0);
  }
  static int Sorteio(const bonus::BonusHost::BonusState& s) { return s.state[0]; }
  static int Premio(const bonus::BonusHost::BonusState& s) { return s.state[1]; }
  static bool Pago(const bonus::BonusHost::BonusState& s) { return s.state[2] == 1; }
};
