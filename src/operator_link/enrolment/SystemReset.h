// The one reset of the machine, run by the blocked screen's Restaurar (behind its operator password
// panel) and, later, by the operator menu's reset: every key of the preference store is deleted,
// the enrolment, the credit, the meters, the parameters and every other subsystem's keys alike.
// On the operator side the fresh store then holds credit 0 and "initcredito" 1, so that the free-play
// start grant (a fresh store's credit 2000) never becomes cash on a cabinet.
#pragma once

namespace operator_link {

class SystemReset {
 public:
  // Deletes every key, writes the operator side's credit 0 and "initcredito" 1, and flushes; logs
  // "RESET DO SISTEMA".
  static void Run();
  // On the operator side: credit 0 and "initcredito" 1 (no flush); nothing on free play. Also run
  // when an enrolment first stores "dispositivo".
  static void ClearStartGrant();
};

}  // namespace operator_link
