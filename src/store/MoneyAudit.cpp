// The meters' self-audit (see MoneyAudit.h).
#include "store/MoneyAudit.h"

#include "platform/Log.h"
#include "platform/Prefs.h"
#include "store/StoreKeys.h"

namespace store {

MoneyAuditResult MoneyAudit::Check() {
  MoneyAuditResult r;
  // Read first, because Sums may open the history and book its starting row, against which the
  // figures below are measured.
  r.sums = MoneyHistory::Sums();
  r.credit = engine::PlayerPrefs::GetInt(kCredito, kDefaultCredito);
  // The stored total also covers bets from before the starting point, so the part noted there
  // comes off: 900 now and 650 at the start leave 250.
  r.apostado = engine::PlayerPrefs::GetInt(kApostado, 0) - r.sums.startApostado;
  r.premiado = engine::PlayerPrefs::GetInt(kPremiado, 0) - r.sums.startPremiado;
  // For example, 2000 + 500 - 300 - 250 + 80 = 2030; a stored credit of 2050 then gives a
  // difference of 20, positive when the credit exceeds what the history explains.
  r.expected = r.sums.startCredit + r.sums.in - r.sums.out - r.apostado + r.premiado;
  r.difference = r.credit - r.expected;
  r.holds = r.difference == 0;
  return r;
}

std::string MoneyAudit::Describe(const MoneyAuditResult& r, std::string_view when) {
  return "AUDITORIA DOS MEDIDORES " + std::string(when) + ": o credito " + std::to_string(r.credit) +
         " difere em " + std::to_string(r.difference) + " creditos do historico (esperado " +
         std::to_string(r.expected) + " = inicio " + std::to_string(r.sums.startCredit) + " + entradas " +
         std::to_string(r.sums.in) + " - saidas " + std::to_string(r.sums.out) + " - apostado " +
         std::to_string(r.apostado) + " + premiado " + std::to_string(r.premiado) + ")";
}

MoneyAuditResult MoneyAudit::CheckAndLog(std::string_view when) {
  MoneyAuditResult r = Check();
  if (!r.holds) engine::Debug::LogError(Describe(r, when));
  return r;
}

}  // namespace store
