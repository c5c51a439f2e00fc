// The password gate's back-off (see PasswordBackOff.h).
#include "operator_menu/PasswordBackOff.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace operator_menu {

namespace {

// Engine time at which the lock ends in this run (negative: not read from the store yet).
double fim = -1;

// Makes repeated wrong passwords wait longer and longer. In memory the lock is an end time on the
// engine clock, read from the store on first use; the store holds the seconds left, so a later run
// can resume the wait.
void Load() {
  if (fim < 0) fim = engine::Time::time() + std::max(0, engine::PlayerPrefs::GetInt(PasswordBackOff::kEsperaKey, 0));
}

}  // namespace

int PasswordBackOff::SecondsLeft() {
  Load();
  // Rounds up, so 4.2 s left shows 5; the 1e-9 keeps rounding noise just above 5 from showing 6.
  return static_cast<int>(std::ceil(std::max(0.0, fim - engine::Time::time()) - 1e-9));
}

void PasswordBackOff::Persist() {
  const int left = SecondsLeft();
  if (engine::PlayerPrefs::GetInt(kEsperaKey, 0) == left) return;
  engine::PlayerPrefs::SetInt(kEsperaKey, left);
  engine::PlayerPrefs::Save();
}

int PasswordBackOff::LockFor(int falhas) {
  if (falhas < kLivres) return 0;
  // The count keeps growing, so the cap keeps the shift from overflowing; at kLivres failures it
  // is 0 and the wait is kPrimeiraEspera.
  const int doublings = std::min(falhas - kLivres, 10);
  return std::min(kMaiorEspera, kPrimeiraEspera << doublings);
}

int PasswordBackOff::Wrong() {
  Load();
  const int falhas = engine::PlayerPrefs::GetInt(kFalhasKey, 0) + 1;
  engine::PlayerPrefs::SetInt(kFalhasKey, falhas);
  const int lock = LockFor(falhas);
  fim = engine::Time::time() + lock;
  Persist();
  // Persist returns without saving when the seconds are unchanged, as with a lock of 0, and the
  // new count must still be saved.
  engine::PlayerPrefs::Save();
  engine::Debug::LogWarning("Seguranca: senha do operador recusada (" + std::to_string(falhas) + " seguidas)" +
                            (lock ? "; senha bloqueada por " + std::to_string(lock) + " s" : ""));
  return lock;
}

void PasswordBackOff::Right() {
  fim = engine::Time::time();
  engine::PlayerPrefs::DeleteKey(kFalhasKey);
  engine::PlayerPrefs::DeleteKey(kEsperaKey);
  engine::PlayerPrefs::Save();
}

// Leaves the store alone; the next Load reads it again.
void PasswordBackOff::Reset() { fim = -1; }

}  // namespace operator_menu
