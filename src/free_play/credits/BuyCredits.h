// A purchase-complete hook a purchase button can be bound to with its amount.
#pragma once
#include "platform/Object.h"

class BuyCredits : public engine::Component {
 public:
  // Adds the credits through CreditsManager::AddCredits (so they count as money in too).
  void PurchaseComplete(int credits);
};
