// Store files made from fuzz input, for the targets that feed the machine store values of the
// wrong kind or out of range: the input is a list of rows (a key of the machine store, a kind, a
// value of some SQLite type) written with SQLite into a new file in the preference store's table,
// made without its kind check, as a file repaired by hand may be.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace fuzz {

// One row as written.
struct StoreRow {
  std::string key, kind;
  bool cleanInt = false;  // an "int" row holding a whole number in the 32-bit range
  long long whole = 0;    // that number
};

// Number of money keys; they come first in the key list (MoneyKeysCheck::kKeys order).
inline constexpr std::size_t kMoneyKeyCount = 8;
// The key of index i of the list the rows pick from (money keys first).
const char* StoreKey(std::size_t i);

// Writes the rows of the input into a new store file at path (removing what was there); returns
// the rows by key (a later row of a key replaces an earlier one).
std::map<std::string, StoreRow> WriteStoreRows(const std::string& path, const std::uint8_t* data, std::size_t size);

// A path for this process's store file, in memory-backed /dev/shm when there is one (a fuzzer
// writes thousands a second); name tells the targets apart.
std::string ScratchStorePath(const std::string& name);

// Removes the store file and what the store leaves beside it (lock, journal).
void RemoveStore(const std::string& path);

}  // namespace fuzz

namespace fuzz {

// The money keys' rows of a store file as "kind|value" by key (absent keys left out), read with
// SQLite as an operator reads them.
std::map<std::string, std::string> MoneyRows(const std::string& path);

}  // namespace fuzz
