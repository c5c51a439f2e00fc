// The strawberry pick cut short by a power cut: the checks on the state its round recorded (the
// board as decided, the picks made, the credits won and those already counted into the pending
// prize) before the pick opens again at it, so that it pays what it would have paid: the same
// board, never a fresh shuffle, and only the part of the payment not yet counted.
#pragma once
#include <vector>

#include "bonus/common/BonusHost.h"
#include "bonus/morango/MorangoSorteio.h"

class MorangoRecovery {
 public:
  // True when the state can be resumed: a board of 12 prize indices 0 … 7, picks of distinct
  // strawberries 0 … 11 that are not past an empty one, and 0 ≤ paid ≤ won.
  static bool Valida(const bonus::BonusHost::BonusState& s);
  // The board of a valid state.
  static MorangoSorteio::Tabuleiro Tabuleiro(const bonus::BonusHost::BonusState& s);
  // True when the last pick opened an empty strawberry: the game is over, its payment is left.
  static bool Terminou(const bonus::BonusHost::BonusState& s);
  // Credits still to count into the pending prize once the game is over (won − paid).
  static int Restante(const bonus::BonusHost::BonusState& s) { return s.won - s.paid; }
};
