// Prizes of the free-play side that must be paid once per period: the tournament's place prize and
// the jackpot room's reward. Each claim is kept in the preference store under a key made of the
// prize's kind and the period's end, written in the same frame as the credit it gives, so a second
// tap or a claim after a restart finds it and is refused.
#pragma once
#include <string>
#include <string_view>

namespace tournament {

class ClaimLedger {
 public:
  // Kinds of prize.
  static constexpr const char* kTorneio = "torneio";
  static constexpr const char* kAcumulado = "acumulado";

  // The store key of a claim ("pago_torneio_2026-12-25 10:00:00").
  static std::string KeyOf(std::string_view kind, std::string_view periodEnd);
  // True when the prize of this kind and period was claimed.
  static bool Claimed(std::string_view kind, std::string_view periodEnd);
  // Records the claim of credits and returns true; false (logged) when it was claimed before or
  // the period is unknown (empty).
  static bool Claim(std::string_view kind, std::string_view periodEnd, int credits);
};

}  // namespace tournament
