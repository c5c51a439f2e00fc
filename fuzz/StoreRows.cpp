// Store files made from fuzz input.
#include "StoreRows.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <limits>

#include "store/StoreKeys.h"

namespace fuzz {
namespace {

// The keys rows are written under: the money keys first, then the other keys of the store.
constexpr std::array<const char*, 30> kKeys = {
    kCredito, kEntrada, kSaida, kAposta, kPremio, kPremioPendente, kApostado, kPremiado,
    kOldEntrada, kOldSaida, kDificul, kMatematicaSlot, kModoSlot, kDestrava, kCentavosBingo,
    kCreditosPorTeclado, kLetra, kScore, kIncSlot1, "Acum1", "Acum2", "Acum3", "Acum1Ini",
    "Acum2Ini", "Acum3Ini", "Acum1Max", "Acum2Max", "Acum3Max", kAcuPor, kAcumefect};
constexpr std::array<const char*, 5> kKinds = {"int", "float", "string", "INT", ""};

// Reads bytes off the front of the input.
struct Input {
  const std::uint8_t* at;
  std::size_t left;
  std::uint8_t Byte() { return left ? (--left, *at++) : 0; }
  std::string Bytes(std::size_t n) {
    n = std::min(n, left);
    std::string s(reinterpret_cast<const char*>(at), n);
    at += n, left -= n;
    return s;
  }
  long long Whole() {
    unsigned long long v = 0;
    for (int i = 0; i < 8; ++i) v = v << 8 | Byte();
    return static_cast<long long>(v);
  }
};

// Binds the value of one row; the form byte picks a whole number, a decimal, a text or bytes.
void BindValue(sqlite3_stmt* st, Input& in, StoreRow& row) {
  switch (in.Byte() % 6) {
    case 0: row.whole = static_cast<int>(in.Whole()); break;      // within 32 bits
    case 1: row.whole = in.Whole(); break;                        // any 64-bit value
    case 2: {
      long long bits = in.Whole();
      double d;
      std::memcpy(&d, &bits, sizeof d);
      sqlite3_bind_double(st, 3, d);
      return;
    }
    case 3: { const std::string t = in.Bytes(in.Byte() % 24); sqlite3_bind_text(st, 3, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT); return; }
    case 4: { const std::string b = in.Bytes(in.Byte() % 8); sqlite3_bind_blob(st, 3, b.data(), static_cast<int>(b.size()), SQLITE_TRANSIENT); return; }
    default: sqlite3_bind_null(st, 3); return;
  }
  sqlite3_bind_int64(st, 3, row.whole);
  row.cleanInt = row.kind == "int" && row.whole >= std::numeric_limits<int>::min() &&
                 row.whole <= std::numeric_limits<int>::max();
}

// Writes the rows of the input into a new store file (its table without the kind check, as a file
// made by hand may be); returns the rows by key (a later row of a key replaces an earlier one).
std::map<std::string, StoreRow> WriteRows(const std::string& path, Input in) {
  std::map<std::string, StoreRow> rows;
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)", nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES(?1, ?2, ?3)", -1, &st, nullptr);
  while (in.left >= 2) {
    StoreRow row{kKeys[in.Byte() % kKeys.size()], kKinds[in.Byte() % kKinds.size()]};
    sqlite3_bind_text(st, 1, row.key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, row.kind.c_str(), -1, SQLITE_TRANSIENT);
    BindValue(st, in, row);
    sqlite3_step(st);
    sqlite3_reset(st);
    rows[row.key] = row;
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return rows;
}

}  // namespace

const char* StoreKey(std::size_t i) { return kKeys[i % kKeys.size()]; }

std::map<std::string, StoreRow> WriteStoreRows(const std::string& path, const std::uint8_t* data, std::size_t size) {
  RemoveStore(path);
  return WriteRows(path, Input{data, size});
}

std::string ScratchStorePath(const std::string& name) {
  std::error_code ec;
  const std::filesystem::path shm = "/dev/shm";
  const auto folder = std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
  return (folder / ("morvane-fuzz-" + name + "-" + std::to_string(getpid()) + ".db")).string();
}

void RemoveStore(const std::string& path) {
  std::error_code ec;
  for (const char* suffix : {"", ".lock", "-journal", "-wal", "-shm"}) std::filesystem::remove(path + suffix, ec);
}

}  // namespace fuzz

namespace fuzz {

std::map<std::string, std::string> MoneyRows(const std::string& path) {
  std::map<std::string, std::string> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT kind || '|' || quote(value) FROM prefs WHERE key = ?1", -1, &st, nullptr);
    for (std::size_t i = 0; st && i < kMoneyKeyCount; ++i) {
      sqlite3_bind_text(st, 1, StoreKey(i), -1, SQLITE_STATIC);
      if (sqlite3_step(st) == SQLITE_ROW) rows[StoreKey(i)] = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      sqlite3_reset(st);
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return rows;
}

}  // namespace fuzz
