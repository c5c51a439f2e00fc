// Claims of the free-play prizes in the preference store.
#include "free_play/tournament/ClaimLedger.h"

#include "platform/Log.h"
#include "platform/Prefs.h"

namespace tournament {

// Stores one preference per prize kind and period, and the mere presence of the key is the claim,
// so even a claim of 0 credits counts. Claim refuses an empty period or a repeat before it writes
// anything. It records the amount but does not change the player's balance.
std::string ClaimLedger::KeyOf(std::string_view kind, std::string_view periodEnd) {
  return "pago_" + std::string(kind) + "_" + std::string(periodEnd);
}

bool ClaimLedger::Claimed(std::string_view kind, std::string_view periodEnd) {
  return engine::PlayerPrefs::HasKey(KeyOf(kind, periodEnd));
}

bool ClaimLedger::Claim(std::string_view kind, std::string_view periodEnd, int credits) {
  if (periodEnd.empty() || Claimed(kind, periodEnd)) {
    engine::Debug::LogError("Premio " + std::string(kind) + " do periodo '" + std::string(periodEnd) +
                            "' recusado: ja foi pago ou periodo desconhecido");
    return false;
  }
  engine::PlayerPrefs::SetInt(KeyOf(kind, periodEnd), credits);
  return true;
}

}  // namespace tournament
