// The checks a recorded bonus game passes before it opens again after a power cut, one entry for
// every kind, and what a record that fails them still tells: whether anything of that game was
// decided or paid. Only a game of which nothing was may be drawn afresh; a fresh draw of one that
// had shown or paid a value could pay it twice.
#pragma once
#include "bonus/common/BonusHost.h"

class BonusRecovery {
 public:
  // True when the recorded state of a game of this kind (BonusHost::kMorango … kDados) can be
  // resumed: the checks of that game's own recovery (MorangoRecovery, CaldeiraoRecovery,
  // MultiplicadorRecovery with the roulette's or the dice's largest draw and picks).
  static bool Valida(int kind, const bonus::BonusHost::BonusState& s);
  // True when the record holds nothing decided, picked, won or paid.
  static bool NadaDecidido(const bonus::BonusHost::BonusState& s);
};
