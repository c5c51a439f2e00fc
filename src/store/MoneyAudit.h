// The meters' self-audit. The meters "entrada" and "saida" are rewritten by the balance adjustment
// and zeroed by the meter reset, so the credit is checked against the money history instead: from
// the history's starting point (the newest start grant or audit start) on,
//   credit = credit at the start + money in − money out − bets since + prizes credited since,
// the bets and prizes being the growth of the totals "apostado" and "premiado". Restored pending
// prizes are history rows and count through "premiado", which books them.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "store/MoneyHistory.h"

namespace store {

// The audit's figures (credits).
struct MoneyAuditResult {
  bool holds = true;             // credit == expected
  std::int64_t credit = 0;       // the stored credit
  std::int64_t expected = 0;     // what the history and the totals say it must be
  std::int64_t difference = 0;   // credit − expected
  std::int64_t apostado = 0;     // bets since the starting point
  std::int64_t premiado = 0;     // prizes credited since the starting point
  MoneySums sums;                // the history's sums since the starting point
};

class MoneyAudit {
 public:
  // Adds up the history and the stored totals.
  static MoneyAuditResult Check();
  // Checks, and logs an error naming the difference when the audit does not hold; `when` says at
  // which moment ("no inicio do jogo", "apos a rodada"). Returns the result.
  static MoneyAuditResult CheckAndLog(std::string_view when);
  // The error line for a result that does not hold.
  static std::string Describe(const MoneyAuditResult& result, std::string_view when);
};

}  // namespace store
