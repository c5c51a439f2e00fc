// The cauldron cut short by a power cut. Its round records, in the frame each happens, which round
// is played (the pot round, or the pumpkin round it led to), the shared bonus value the multiplier
// applies to, the index of the multiplier drawn, the cauldrons opened (one per round) and the
// credits won and already counted. After a restart the cauldron opens again in that round on the
// same multiplier, the cauldron already chosen opens again by itself, and only the part of the
// payment not yet counted is counted.
#pragma once
#include <vector>

#include "bonus/common/BonusHost.h"

class CaldeiraoRecovery {
 public:
  // The recorded state: {0 pot round / 1 pumpkin round, bonus value, multiplier index 0 … 4}.
  static std::vector<int> Estado(bool abobora, int bonus, int indice) { return {abobora ? 1 : 0, bonus, indice}; }
  // Credits the round wins: its multiplier × the bonus value (the pot round's pumpkin: none).
  static int Ganho(bool abobora, int bonus, int indice);
  // True when the state can be resumed: a round 0 or 1, a bonus value ≥ 0, an index 0 … 4, won as
  // its multiplier gives, 0 ≤ paid ≤ won, and cauldrons 0 … 4 opened, at most one per round.
  static bool Valida(const bonus::BonusHost::BonusState& s);
  static bool Abobora(const bonus::BonusHost::BonusState& s) { return s.state[0] == 1; }
  static int Bonus(const bonus::BonusHost::BonusState& s) { return s.state[1]; }
  static int Indice(const bonus::BonusHost::BonusState& s) { return s.state[2]; }
  // The cauldron chosen in the recorded round; -1 before the choice.
  static int Escolha(const bonus::BonusHost::BonusState& s);
};
