// The check of the money keys of the open store, made at start before any money moves: a credit,
// meter, pending prize or running total must be a whole number of credits, never below 0. A bad
// one would read as its default (credit 2000), so the machine must not play on it. An absent key
// is fine: a fresh machine reads the defaults.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "store/StoreKeys.h"

// A money key whose stored value cannot be used.
struct MoneyKeyProblem {
  std::string key;
  std::string kind;     // the stored kind ("int", "float", "string" or whatever the row says)
  std::string value;    // the stored value as text
  std::string problem;  // what is wrong with it
};

class MoneyKeysCheck {
 public:
  // The keys that hold money (credits); none of them may be negative.
  static constexpr std::array<const char*, 8> kKeys = {kCredito, kEntrada,         kSaida,    kAposta,
                                                       kPremio,  kPremioPendente, kApostado, kPremiado};

  // The money keys of the open preference store that cannot be used, in the order of kKeys.
  static std::vector<MoneyKeyProblem> Run();
  // One line naming the key, its stored kind and value, and what is wrong.
  static std::string Describe(const MoneyKeyProblem& p);
};
