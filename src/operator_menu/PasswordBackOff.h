// The back-off of the password gate: after 5 wrong passwords in a row the gate refuses every try
// for 30 s, and each further wrong one locks it again for twice as long, up to 15 min; a right
// password clears it. The count and the lock's remaining seconds are preference keys, so a
// restart does not clear them. The lock counts down on the engine clock; the remaining seconds
// reach the store while the gate is on screen, so a restart resumes from the seconds last stored
// (never from fewer than were left).
#pragma once

namespace operator_menu {

class PasswordBackOff {
 public:
  // Preference keys (ints): wrong passwords in a row; seconds of lock still to wait.
  static constexpr const char* kFalhasKey = "senha_falhas";
  static constexpr const char* kEsperaKey = "senha_espera";
  // Wrong passwords in a row before the first lock.
  static constexpr int kLivres = 5;
  // First lock and longest lock (seconds).
  static constexpr int kPrimeiraEspera = 30;
  static constexpr int kMaiorEspera = 15 * 60;

  // Seconds the gate still refuses (0: it takes a password). Loads the stored lock on first use.
  static int SecondsLeft();
  // A wrong password: counts it and, from the 5th in a row, locks; returns the lock's seconds (0
  // for none). Logged without the typed text.
  static int Wrong();
  // A right password: the count and the lock are cleared.
  static void Right();
  // Stores the remaining whole seconds when they changed since the last store.
  static void Persist();
  // The lock after n wrong passwords in a row (seconds).
  static int LockFor(int falhas);
  // Forgets the lock read from the store (a new run, or a test that reopens the store).
  static void Reset();
};

}  // namespace operator_menu
