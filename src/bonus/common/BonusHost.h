// What a screen loaded over the game works with in the game: the pending prize, the bet and the
// lines of the round, the credit, the kind of cabinet, and the exit of each screen. The round
// controller implements it on the game scene's object "Main Camera"; the screens find it there
// (bonus::Controlador) and never see the controller's fields, so the controller's state stays its
// own and a screen can run over any host.
#pragma once
#include <optional>
#include <vector>

namespace bonus {

class BonusHost {
 public:
  // Bonus kinds, the index of GetBonusToCall: strawberry, cauldron, roulette, dice.
  static constexpr int kMorango = 0;
  static constexpr int kCaldeirao = 1;
  static constexpr int kRoleta = 2;
  static constexpr int kDados = 3;

  virtual ~BonusHost() = default;

  // ---- Pending prize (credits, not yet in the credit; saved at every change) ----------------------

  // The pending prize.
  virtual int GetPremio() const = 0;
  // Pending prize := valor.
  virtual void SetPremio(int valor) = 0;
  // Pending prize += valor (also the player's level points "nivel", valor ÷ 30).
  virtual void IncreasePremio(int valor) = 0;
  // Pending prize := 0.
  virtual void ResetPremio() = 0;
  // No prize waits to be collected (the flag pgAgendado cleared; the double-up's loss).
  virtual void ClearPgAgendado() = 0;

  // ---- The round ------------------------------------------------------------------------------------

  // Bet per line (apBet, 1 to 40) and played lines (lineBet: 1, 5, 9, 15 or 25).
  virtual int GetApBet() const = 0;
  virtual int GetLineBet() const = 0;
  // The player's credit in credits.
  virtual double GetCredito() const = 0;
  // The game runs on the keyboard cabinet (its screens show their key markers).
  virtual bool IsKeyboard() const = 0;
  // The trigger value of a bonus kind won in this round (bonusToCall; 0 without one).
  virtual int GetBonusToCall(int kind) const = 0;

  // ---- Exits: the screen has closed (its result, if any, is in the pending prize) ------------------

  virtual void ExitMorango() = 0;
  virtual void ExitDados() = 0;
  virtual void ExitRoleta() = 0;
  // n ≠ 0: the pot round found the pumpkin, the pumpkin round opens; 0: back to the game.
  virtual void ExitCaldeirao(int n) = 0;
  virtual void ExitDobra() = 0;
  virtual void ExitTabela() = 0;

  // ---- The game recall -------------------------------------------------------------------------

  // The player picked this one (strawberry, pot, die, double-up strawberry: its index) on the
  // screen in front; a host that keeps no recall ignores it.
  virtual void BonusPick(int index) { (void)index; }

  // ---- Recovery after a power cut ---------------------------------------------------------------

  // What a bonus game has decided and done, as recorded with its round.
  struct BonusState {
    std::vector<int> state;  // its decided values (the strawberry board); empty: nothing decided yet
    std::vector<int> picks;  // the picks made, in order
    int won = 0;             // credits won so far
    int paid = 0;            // credits of them already counted into the pending prize
  };
  // The screen in front has decided or paid more (state and picks as above); recorded at once.
  virtual void BonusProgress(const BonusState& progress) { (void)progress; }
  // The prize a multiplier game (the roulette, the dice) multiplies: the pending prize, or in a
  // round resumed after a power cut, whose prize so far the start-up's restore has moved into the
  // credit, the prize the round had when that game came due.
  virtual int PremioAMultiplicar() const { return GetPremio(); }
  // The recorded state a bonus game of this kind opens at, once, when the round it belongs to was
  // cut short in it; nullopt: it starts afresh.
  virtual std::optional<BonusState> TakeResumedBonus(int kind) {
    (void)kind;
    return std::nullopt;
  }
};

}  // namespace bonus
