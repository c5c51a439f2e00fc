// The mark of a fresh store that replaced a damaged one: the key "loja_corrompida" names the file
// moved aside. The preference store writes it when it makes the fresh store (PlayerPrefs::Open
// with this key); it stays, across restarts, until an operator accepts the fresh start.
#pragma once
#include <optional>
#include <string>

#include "store/StoreKeys.h"

class FreshStoreMarker {
 public:
  // Key of the mark, to hand to PlayerPrefs::Open.
  static constexpr const char* kKey = kLojaCorrompida;

  // Path of the damaged store that the open store replaced, while the fresh start is not accepted.
  static std::optional<std::string> Pending();
  // Accepts the fresh start: removes the mark, on disk at once, and logs it (no-op without one).
  static void Accept();
};
