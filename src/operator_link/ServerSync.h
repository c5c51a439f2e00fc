// The start-up synchroniser: runs the operator-link routines (parameter sync, readings upload,
// realtime poll) on its own `Database` for the first 300 s of an app run, then switches itself
// off for the rest of the run (a poll already sent is still read, since its answer may carry
// money the server has handed over; no new one is sent); leaving its scene ends it too. So each
// run synchronises through it at most once. Its scene and the listeners of onCreditsReceived are
// set in the scene description.
#pragma once
#include "operator_link/StandaloneSync.h"
#include "platform/Event.h"
#include "store/Database.h"

class ServerSync : public StandaloneSync<Database> {
 public:
  // Lifetime of the synchroniser in seconds (default 300).
  float timeToSync = 300;
  // Set once a synchroniser of this run has ended (false at app start).
  static bool sincronized;
  // Presses of the pay-out in a row, cleared by a booked pay-out.
  int cliques = 0;
  // Money in from the poll, with the credits received.
  engine::Event<int> onCreditsReceived;

  ServerSync();

  // Does nothing when a synchroniser of this run has ended; otherwise loads the store values and
  // the device's identity and starts the routines and the lifetime timer (40 frames per second,
  // the money history paths as the game scene sets them).
  void Start() override;
  // First frame: the 800 x 600 full-screen picture, the screen kept awake.
  void Update() override;
  // Leaving the scene ends the run's synchronisation.
  void OnDestroy() override;

  // Waits timeToSync seconds, then ends the run's synchronisation (no new request is sent).
  engine::Routine SincronizeTimer();

 protected:
  void CreditsReceived(int credits) override { onCreditsReceived.Invoke(credits); }
  void PayoutBooked() override { cliques = 0; }

 private:
  bool firstFrameDone_ = false;
  void SwitchOff();
};
