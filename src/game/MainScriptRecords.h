// The round controller's state, in records that follow its split into files: the bet and the lines
// (MainScript.cpp), the round (MainScriptRound.cpp, MainScriptBonus.cpp), the jackpot pools and the
// money (MainScriptMoney.cpp). MainScript derives from them, so each field keeps the name the
// game's design gives it (main->credito, main->pgAgendado).
#pragma once
#include <array>

namespace mainscript {

// The bet of a spin.
struct BetAndLines {
  // Bet per line, 1 to 40 (default 4).
  int apBet = 4;
  // Number of played lines: 1, 5, 9, 15 or 25 (default 25).
  int lineBet = 25;
};

// Flags and counts of the round, its bonus games, autoplay and the buttons.
struct RoundState {
  // A round is in progress: from an accepted spin to the end of its evaluation.
  bool jogando = false;
  // The outcome of the running round is fixed, so a quick stop may be requested.
  bool podeFrear = false;
  // A quick stop was requested in this round.
  bool skip = false;
  // Set by an accepted spin; the evaluation runs only when it is set and clears it, so it runs
  // once per round whichever stop routine asks first.
  bool newRound = false;
  // Rounds started (accepted spins) and rounds evaluated since the scene started; a stop routine
  // hands its round to the evaluation only while that round is still the current one.
  long long rodada = 0;
  long long avaliacoes = 0;
  // The double-up is offered.
  bool canDouble = false;
  // A bonus game is due or running.
  bool TemBonus = false;
  // A bonus scene is in front.
  bool bonusShow = false;
  // Pending bonus games by kind: 0 strawberry, 1 cauldron, 2 roulette, 3 dice.
  std::array<int, 4> bonusToCall{};
  // Autoplay is on.
  bool jogaAuto = false;
  // Buttons react (off while a winner pop-up of the jackpot room or the tournament is open).
  bool canInteract = true;
  // Suppresses the drawing of paylines on the touch scene.
  bool dontDrawLine = false;
};

// The three jackpot pools and their feeding.
struct JackpotPools {
  // Pools 1, 2 and 3 in money units (small, middle, large), as shown and contributed to.
  float acumMin = 0, acumMed = 0, acumMax = 0;
  // Jackpot contribution percentage.
  float acupor = 0;
  // Which pool receives the next contribution: 0 pool 2, 1 pool 3, 2 pool 1.
  int acuVez = 0;
};

// The player's money: credit, pending prize, pay-out and credit entry.
struct MoneyState {
  // Player's credit in credits (whole numbers in practice); loaded from the store at start.
  double credito = 0;
  // Pending prize of the current round in credits, not yet in the credit; saved at every change.
  int premio = 0;
  // Rewards (DefinirCreditos) that found no room below the maximum credit, waiting to join the
  // pending prize once no round, bonus game or double-up can change it (credits; saved with it).
  int recompensaRetida = 0;
  // Amount credited by the last collection (shown as "PAGO: ").
  int pago = 0;
  // A prize (or a bonus result) waits to be collected into the credit.
  bool pgAgendado = false;
  // Pay-out screen open.
  bool sPgt = false;
  // Presses of the pay-out button in a row.
  int cliques = 0;
  // Credits entered but not yet applied.
  double eFix = 0;
  // Ticks left before the entered credits are applied (33 after each entry).
  int waiter = 0;
};

}  // namespace mainscript
