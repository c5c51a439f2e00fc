// The purchase-complete hook (see BuyCredits.h).
#include "free_play/credits/BuyCredits.h"

#include "free_play/credits/CreditsManager.h"

void BuyCredits::PurchaseComplete(int credits) { CreditsManager::AddCredits(credits); }
