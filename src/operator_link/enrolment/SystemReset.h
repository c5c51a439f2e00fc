// The one reset of the machine, run by the blocked screen's Restaurar and the operator menu's reset
// (both behind the operator password gate): the store file is first copied aside with its -wal
// ("<store>.reset-<date>"), so the reset can be undone by hand; then every key of the preference
// store is deleted, the enrolment, the credit, the meters, the parameters and every other
// subsystem's keys alike. The record tables (money history, game recall) are not keys and stay.
// On the operator side the fresh store then holds credit 0 and "initcredito" 1, so that the free-play
// start grant (a fresh store's credit 2000) never becomes cash on a cabinet.
#pragma once
#include <chrono>
#include <optional>
#include <string>

namespace operator_link {

class SystemReset {
 public:
  // Copies the store aside (CopyAside), then deletes every key, writes the operator side's credit 0
  // and "initcredito" 1, and flushes; logs "RESET DO SISTEMA". When the copy fails nothing is
  // deleted and it returns false (logged).
  static bool Run();
  // Copies the store file as it stands after its last commit, and its "-wal" beside it, to
  // "<store>.reset-<yyyyMMdd-HHmmss>" (with "-2", "-3", ... when taken) and "<that>-wal"; returns
  // the copy's path, "" for a store without a file (":memory:"), nullopt when a copy failed (logged).
  static std::optional<std::string> CopyAside();
  // The copy's path for a store at path at this local time.
  static std::string AsidePath(const std::string& path, std::chrono::sys_seconds localNow);
  // On the operator side: credit 0 and "initcredito" 1 (no flush); nothing on free play. Also run
  // when an enrolment first stores "dispositivo".
  static void ClearStartGrant();
};

}  // namespace operator_link
