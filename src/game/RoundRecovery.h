// A round cut short by a power cut, finished when the game scene is reached. The round's record
// (store/GameHistory.h) holds the outcome fixed in the frame that took the bet, so a round whose
// bet was taken and whose outcome was not yet evaluated is evaluated now as it would have been:
// the reels show the stored symbols and the round's own evaluation puts its prize in the pending
// prize. A round evaluated but still owing bonus games opens them: the one cut short at the state
// it recorded, the others afresh. The prize already counted before the cut was credited by the
// start-up's restore of the pending prize, so nothing is paid twice. Either way the player sees
// the notice "jogo recuperado" for a few seconds; the record moves on in the same frame, so a
// second restart finds nothing more to resume.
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

 private:
  static void ShowStoredOutcome(MainScript& main, const store::GameRound& round);
  static void ResumeSpin(MainScript& main, const store::GameRound& round);
  static void ResumeBonus(MainScript& main, const store::GameRound& round, const std::array<int, 4>& left);
  static void ShowNotice(MainScript& main);
};
