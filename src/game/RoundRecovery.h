// A round cut short by a power cut, finished when the game scene is reached. The round's record
// (store/GameHistory.h) holds the outcome fixed in the frame that took the bet, so a round whose
// bet was taken and whose outcome was not yet evaluated is evaluated now as it would have been:
// the reels show the stored symbols and the round's own evaluation puts its prize in the pending
// prize. A round evaluated but cut short before its pool step (during the presentation of its
// wins, or the wait before its bonus games) gets the parts of it the record does not show applied:
// the award of its jackpot flags into the pending prize, its contribution to the pools. A round
// still owing bonus games opens them: the one cut short at the state it recorded, the others
// afresh; one whose record fails its checks after it had decided or paid something ends with what
// it paid (logged). The prize already counted before the cut was credited by the start-up's
// restore of the pending prize, so nothing is paid twice; a roulette or dice still to open
// multiplies the prize the round had (PrizeBeforeNextBonus), not the emptied pending prize, and
// adds only its extra. Either way the player sees the notice "jogo recuperado" for a few seconds;
// the record moves on in the same frame, so a second restart finds nothing more to resume.
#pragma once
#include "store/GameHistory.h"

class MainScript;

class RoundRecovery {
 public:
  // The notice's object on the game screen and its text.
  static constexpr const char* kAvisoName = "TextRecuperado";
  static constexpr const char* kAviso = "jogo recuperado";
  // Seconds the notice stays.
  static constexpr double kAvisoSeconds = 4.0;

  // Resumes the round in progress of the store, if any, on this controller (its screen set up),
  // in the first game scene after the start-up's restore of the pending prize; true when one was
  // resumed.
  static bool Resume(MainScript& main);
  // The prize a round has when its next bonus game opens, from its record: the line prize, the
  // pools' award and what each of its closed bonus games counted into the pending prize. In a
  // resumed round the restore has moved that prize into the credit; the roulette and the dice
  // multiply this instead.
  static std::int64_t PrizeBeforeNextBonus(const store::GameRound& round);

 private:
  static void ShowStoredOutcome(MainScript& main, const store::GameRound& round);
  static void ResumeSpin(MainScript& main, const store::GameRound& round);
  // The parts of the pool step an evaluated round has not applied yet (each once).
  static void ApplyPoolStep(MainScript& main, const store::GameRound& round);
  // Opens the bonus games still owed (left: trigger values per kind); with none left the round is
  // booked once nothing waits to be collected.
  static void ResumeBonus(MainScript& main, const store::GameRound& round, const std::array<int, 4>& left);
  // The open bonus game's record fails its checks after something of it was decided or paid.
  static void FinishWithWhatItPaid(MainScript& main, const store::GameRound& round, const store::BonusPlay& open,
                                   int kind);
  static void ShowNotice(MainScript& main);
};
