// The credit manager (see CreditsManager.h).
#include "free_play/credits/CreditsManager.h"

#include "infrastructure/CreditLimit.h"
#include "platform/Log.h"
#include "store/GameDatabase.h"
#include "store/StoreKeys.h"

// Checks the whole amount against the maximum before writing anything, so a refused amount leaves
// meter, balance and history alike untouched. An accepted one goes to all three: adding 500 to
// 1000 stores 1500 and appends 500 with the new balance 1500.
void CreditsManager::AddCredits(int value, store::MoneyKind kind) {
  GameDatabase* twin = GameDatabase::Instance();
  if (!twin) return;  // the app is quitting
  const int old = twin->GetCredito();
  if (PassesMaximum(old, value)) return;
  twin->SetLeitura(kMeterEntrada, value);
  twin->SetCredito(old + value);
  // Widened before adding, so the sum is formed in 64 bits.
  store::MoneyHistory::Append(kind, value, static_cast<std::int64_t>(old) + value);
}

int CreditsManager::GetCredito() {
  GameDatabase* twin = GameDatabase::Instance();
  return twin ? twin->GetCredito() : 0;
}

bool CreditsManager::PassesMaximum(int credito, int value) {
  if (CreditLimit::Fits(credito, value)) return false;
  engine::Debug::LogWarning("Créditos de " + std::to_string(value) + " recusados: o crédito " + std::to_string(credito) +
                            " passaria do máximo (" + std::to_string(CreditLimit::Max()) + ")");
  return true;
}
