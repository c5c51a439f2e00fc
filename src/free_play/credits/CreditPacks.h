// The six credit packs of the free-play side: product identifier, menu button, credits, pop-up
// text. Identifiers are compared exactly (letter case counts).
#pragma once
#include <array>
#include <string_view>

struct CreditPack {
  const char* id;       // product identifier of the purchase service ("20000_credits")
  const char* button;   // the menu's button and operation ("Buy20")
  int credits;          // credits a purchase adds
  const char* popup;    // text of the purchase pop-up ("20000 Créditos!")
};

// The packs, smallest first.
const std::array<CreditPack, 6>& CreditPacks();
// The pack of exactly this identifier, or null.
const CreditPack* PackOf(std::string_view id);
