// The credit packs (see CreditPacks.h).
#include "free_play/credits/CreditPacks.h"

// Keeps one constant table, built on the first call, and looks packs up in it by a plain scan.
// Being static, it outlives its callers, so the pointers PackOf returns stay valid.
const std::array<CreditPack, 6>& CreditPacks() {
  static const std::array<CreditPack, 6> packs = {{
      {"20000_credits", "Buy20", 20000, "20000 Créditos!"},
      {"50000_credits", "Buy50", 50000, "50000 Créditos!"},
      {"100000_credits", "Buy100", 100000, "100000 Créditos!"},
      {"200000_credits", "Buy200", 200000, "200000 Créditos!"},
      {"500000_credits", "Buy500", 500000, "500000 Créditos!"},
      {"1000000_credits", "Buy1000", 1000000, "1000000 Créditos!"},
  }};
  return packs;
}

const CreditPack* PackOf(std::string_view id) {
  for (const CreditPack& p : CreditPacks())
    if (id == p.id) return &p;
  return nullptr;
}
