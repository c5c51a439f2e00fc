// The preference store kept in one SQLite file (table "prefs": key, kind, value), so that an
// operator can inspect and repair it with the sqlite3 tool. The whole store lives in a table of
// slots loaded at Open (PrefsTable.h); reads never touch the disk. Writes change the table and mark
// the key dirty;
// CommitFrame writes every dirty key in one transaction (WAL journal, synchronous=FULL), so after
// a crash the file holds the state of the last complete frame. A file that is no store is moved
// aside and a fresh store made; a fresh store can carry a marker row from its first transaction,
// so that no crash leaves it looking like an ordinary new store. The record tables (SqliteRecords)
// write their rows in the same transaction, through StoreConnection.h.
#include <sqlite3.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <variant>

#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/StorePath.h"
#include "platform/internal/PrefsTable.h"
#include "platform/internal/StoreConnection.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Value = store::PrefValue;
using store::PrefsTable;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL "
    "CHECK(kind IN ('int','float','string')), value)";
constexpr const char* kUpsertSql =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr int kBusyTimeoutMs = 100;  // how long a commit waits for another writer (operator tool)

// Outcome of an attempt to open a store file.
enum class OpenOutcome { Ok, Corrupt, Unavailable };

// Prepared statements of an open store.
struct Statements {
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;
  sqlite3_stmt* clear = nullptr;
};

// The row a fresh store made after a move aside starts with, and whether it was written.
struct FreshMarker {
  std::string key;
  std::string asidePath;
  bool written = false;  // the table was created with this row
};

// Everything the store knows; one instance for the process.
struct PrefsState {
  bool open = false;            // a store (file or memory) is in use
  sqlite3* db = nullptr;        // null only when even an in-memory database failed
  Statements st;
  std::string path;             // file path, ":memory:", or "" for a memory fallback
  PrefsTable cache;             // every key, with the keys set or deleted since the last commit
  std::map<std::string, SkippedPref, std::less<>> unreadable;  // rows skipped at load, by key
  PrefsOpenReport report;       // how the last Open went
  bool clearAll = false;        // DeleteAll since the last commit
  bool inFrame = false;         // a frame is running (Save defers to CommitFrame)
  bool saveRequested = false;   // Save was called during the current frame
  bool commitFailing = false;   // the last commit failed (logged once per failing streak)
  bool warnedImplicit = false;  // the use-before-Open warning was given

  ~PrefsState();
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

// The record tables' part of every commit (empty hooks until they join). Never destroyed: the
// store's own destructor may still commit at exit.
store::Participant& Records() {
  static auto* participant = new store::Participant;
  return *participant;
}
bool RecordsPending() { return Records().hasPending && Records().hasPending(); }
void ResetRecords() {
  if (Records().reset) Records().reset();
}

const char* KindName(PrefKind kind) {
  switch (kind) {
    case PrefKind::Int: return "int";
    case PrefKind::Float: return "float";
    case PrefKind::String: return "string";
  }
  return "string";
}

PrefKind KindOf(const Value& v) { return static_cast<PrefKind>(v.index()); }

// Decimal text of a value: shortest text that reads back to the same float.
std::string ValueText(const Value& v) {
  if (const int* i = std::get_if<int>(&v)) return std::to_string(*i);
  if (const float* f = std::get_if<float>(&v)) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, *f);
    return std::string(buf, res.ptr);
  }
  return std::get<std::string>(v);
}

std::string ErrorText(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// ---- Opening and checking a file -----------------------------------------------------------

// Runs one SQL text, reporting the result code and the error text.
int Exec(sqlite3* db, const char* sql, std::string* why) {
  char* msg = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
  if (rc != SQLITE_OK && why) *why = msg ? msg : sqlite3_errstr(rc);
  sqlite3_free(msg);
  return rc;
}

// Damage or a foreign file, as opposed to a disk or permission problem.
bool IsDamage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

OpenOutcome FailureOutcome(int rc) {
  return IsDamage(rc) ? OpenOutcome::Corrupt : OpenOutcome::Unavailable;
}

// Runs a one-column query and returns its first row as text (nullopt on error, rc in *rc).
std::optional<std::string> QueryText(sqlite3* db, const char* sql, int* rc, std::string* why) {
  sqlite3_stmt* stmt = nullptr;
  *rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  std::optional<std::string> out;
  if (*rc == SQLITE_OK) {
    *rc = sqlite3_step(stmt);
    if (*rc == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      out = text ? reinterpret_cast<const char*>(text) : "";
      *rc = SQLITE_OK;
    } else if (*rc == SQLITE_DONE) {
      out = "";
      *rc = SQLITE_OK;
    }
  }
  if (*rc != SQLITE_OK) *why = sqlite3_errmsg(db);
  sqlite3_finalize(stmt);
  return out;
}

// The file is a readable SQLite database whose pages pass PRAGMA quick_check. A row whose kind
// breaks the table's CHECK is one bad row, skipped at load, not a damaged file: the check leaves
// it out.
OpenOutcome CheckPages(sqlite3* db, std::string* why) {
  int rc = Exec(db, "PRAGMA ignore_check_constraints = ON", why);
  std::optional<std::string> result;
  if (rc == SQLITE_OK) result = QueryText(db, "PRAGMA quick_check", &rc, why);
  if (rc == SQLITE_OK) rc = Exec(db, "PRAGMA ignore_check_constraints = OFF", why);
  if (!result || rc != SQLITE_OK) return FailureOutcome(rc);
  if (*result != "ok") {
    std::string report = *result;
    for (char& c : report) c = c == '\n' ? ' ' : c;
    *why = "quick_check reports: " + report;
    return OpenOutcome::Corrupt;
  }
  return OpenOutcome::Ok;
}

// Columns of the prefs table as "name:pk" pairs, in order.
std::string PrefsColumns(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  std::string cols;
  if (sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &stmt, nullptr) != SQLITE_OK) return cols;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    const unsigned char* name = sqlite3_column_text(stmt, 1);
    if (!cols.empty()) cols += ",";
    cols += name ? reinterpret_cast<const char*>(name) : "";
    cols += ':';
    cols += std::to_string(sqlite3_column_int(stmt, 5));
  }
  sqlite3_finalize(stmt);
  return cols;
}

// Creates the prefs table, with the marker row in the same transaction when one is given.
int CreateTable(sqlite3* db, FreshMarker* marker, std::string* why) {
  if (!marker) return Exec(db, kCreateTable, why);
  char* insert = sqlite3_mprintf("INSERT INTO prefs(key, kind, value) VALUES(%Q, 'string', %Q)",
                                 marker->key.c_str(), marker->asidePath.c_str());
  const std::string sql = std::string("BEGIN IMMEDIATE;") + kCreateTable + ";" + insert + ";COMMIT";
  sqlite3_free(insert);
  int rc = Exec(db, sql.c_str(), why);
  if (rc != SQLITE_OK && !sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK", nullptr);
  marker->written = rc == SQLITE_OK;
  return rc;
}

// A proper prefs table is present, or the database is empty and gets one.
OpenOutcome CheckSchema(sqlite3* db, FreshMarker* marker, std::string* why) {
  int rc = SQLITE_OK;
  auto hasPrefs = QueryText(
      db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", &rc, why);
  if (!hasPrefs) return FailureOutcome(rc);
  if (*hasPrefs == "0") {
    auto objects = QueryText(db, "SELECT count(*) FROM sqlite_schema", &rc, why);
    if (!objects) return FailureOutcome(rc);
    if (*objects != "0") {
      *why = "it is a SQLite database without a prefs table";
      return OpenOutcome::Corrupt;
    }
    rc = CreateTable(db, marker, why);
    return rc == SQLITE_OK ? OpenOutcome::Ok : FailureOutcome(rc);
  }
  std::string cols = PrefsColumns(db);
  if (cols != "key:1,kind:0,value:0") {
    *why = "its prefs table has the wrong columns (" + cols + ")";
    return OpenOutcome::Corrupt;
  }
  return OpenOutcome::Ok;
}

// WAL journal and full sync: a commit is on disk when CommitFrame returns.
OpenOutcome ConfigureJournal(sqlite3* db, bool inMemory, std::string* why) {
  int rc = SQLITE_OK;
  auto mode = QueryText(db, "PRAGMA journal_mode=WAL", &rc, why);
  if (!mode) return FailureOutcome(rc);
  if (!inMemory && *mode != "wal") {
    Debug::LogWarning("PlayerPrefs: WAL journal not available for the store (journal mode " +
                      *mode + ")");
  }
  rc = Exec(db, "PRAGMA synchronous=FULL", why);
  return rc == SQLITE_OK ? OpenOutcome::Ok : FailureOutcome(rc);
}

void FinalizeStatements(Statements& st) {
  for (sqlite3_stmt* s : {st.begin, st.commit, st.upsert, st.erase, st.clear}) sqlite3_finalize(s);
  st = Statements{};
}

OpenOutcome PrepareStatements(sqlite3* db, Statements& st, std::string* why) {
  int rc = SQLITE_OK;
  auto prepare = [&](const char* sql, sqlite3_stmt** out) {
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
  };
  prepare("BEGIN IMMEDIATE", &st.begin);
  prepare("COMMIT", &st.commit);
  prepare(kUpsertSql, &st.upsert);
  prepare("DELETE FROM prefs WHERE key = ?1", &st.erase);
  prepare("DELETE FROM prefs", &st.clear);
  if (rc == SQLITE_OK) return OpenOutcome::Ok;
  *why = sqlite3_errmsg(db);
  FinalizeStatements(st);
  return FailureOutcome(rc);
}

// ---- Loading rows ----------------------------------------------------------------------------

// The value of a row when it matches its kind; *problem says why not.
std::optional<Value> DecodeValue(std::string_view kind, sqlite3_stmt* row, std::string* problem) {
  int type = sqlite3_column_type(row, 2);
  if (kind == "int") {
    sqlite3_int64 v = sqlite3_column_int64(row, 2);
    if (type == SQLITE_INTEGER && v >= std::numeric_limits<int>::min() &&
        v <= std::numeric_limits<int>::max()) {
      return Value(static_cast<int>(v));
    }
    *problem = "not a 32-bit integer";
  } else if (kind == "float") {
    if (type == SQLITE_NULL) return Value(std::numeric_limits<float>::quiet_NaN());  // see WriteValue
    double d = sqlite3_column_double(row, 2);
    bool numeric = type == SQLITE_FLOAT || type == SQLITE_INTEGER;
    if (numeric && !(std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())) {
      return Value(static_cast<float>(d));
    }
    *problem = numeric ? "out of the 32-bit float range" : "not a number";
  } else if (kind == "string") {
    if (type == SQLITE_TEXT) {
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
      return Value(std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, 2))));
    }
    *problem = "not text";
  } else {
    *problem = "unknown kind '" + std::string(kind) + "'";
  }
  return std::nullopt;
}

std::string ColumnString(sqlite3_stmt* row, int col) {
  const char* text = reinterpret_cast<const char*>(sqlite3_column_text(row, col));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, col))) : "";
}

// A stored value as an operator would write it: its text, NULL, or X'..' for bytes.
std::string RawText(sqlite3_stmt* row, int col) {
  const int type = sqlite3_column_type(row, col);
  if (type == SQLITE_NULL) return "NULL";
  if (type != SQLITE_BLOB) return ColumnString(row, col);
  const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(row, col));
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "X'";
  for (int i = 0; i < sqlite3_column_bytes(row, col); ++i) {
    out += kHex[bytes[i] >> 4];
    out += kHex[bytes[i] & 15];
  }
  return out + "'";
}

// Adds one row to the cache, or skips it with a warning.
void LoadRow(PrefsState& s, sqlite3_stmt* row) {
  if (sqlite3_column_type(row, 0) == SQLITE_NULL) {
    Debug::LogWarning("PlayerPrefs: skipped a stored row without a key");
    return;
  }
  std::string key = ColumnString(row, 0);
  std::string kind = ColumnString(row, 1);
  std::string problem;
  if (auto value = DecodeValue(kind, row, &problem)) {
    s.cache.Load(std::move(key), std::move(*value));
    return;
  }
  Debug::LogWarning("PlayerPrefs: skipped key \"" + key + "\" of kind '" + kind +
                    "': its stored value is " + problem);
  s.unreadable.insert_or_assign(key, SkippedPref{key, kind, RawText(row, 2), problem});
}

OpenOutcome LoadRows(PrefsState& s, std::string* why) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(s.db, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    LoadRow(s, stmt);
    rc = SQLITE_OK;
  }
  sqlite3_finalize(stmt);
  if (rc == SQLITE_DONE) return OpenOutcome::Ok;
  *why = sqlite3_errmsg(s.db);
  s.cache.Reset();
  s.unreadable.clear();
  return FailureOutcome(rc);
}

// ---- Connections -----------------------------------------------------------------------------

void CloseConnection(PrefsState& s) {
  FinalizeStatements(s.st);
  if (s.db) sqlite3_close_v2(s.db);
  s.db = nullptr;
}

// Checks, configures and loads a freshly opened connection.
OpenOutcome SetUpConnection(PrefsState& s, bool inMemory, FreshMarker* marker, std::string* why) {
  OpenOutcome out = inMemory ? OpenOutcome::Ok : CheckPages(s.db, why);
  if (out == OpenOutcome::Ok) out = CheckSchema(s.db, marker, why);
  if (out == OpenOutcome::Ok) out = ConfigureJournal(s.db, inMemory, why);
  if (out == OpenOutcome::Ok) out = PrepareStatements(s.db, s.st, why);
  if (out == OpenOutcome::Ok && !inMemory) out = LoadRows(s, why);
  return out;
}

// Opens the database at target (a file path or ":memory:") into s.db.
// A marker, when given, is written if the database is empty and gets its table.
OpenOutcome OpenConnection(PrefsState& s, const std::string& target, std::string* why,
                           FreshMarker* marker = nullptr) {
  bool inMemory = target == ":memory:";
  int rc = sqlite3_open_v2(target.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    *why = ErrorText(s.db);
    CloseConnection(s);
    return OpenOutcome::Unavailable;
  }
  sqlite3_extended_result_codes(s.db, 1);
  sqlite3_busy_timeout(s.db, kBusyTimeoutMs);
  // Until the file proves to be a store, closing must leave it and its WAL as they are.
  sqlite3_db_config(s.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  OpenOutcome out = OpenOutcome::Ok;
  if (!inMemory && sqlite3_db_readonly(s.db, "main") == 1) {
    *why = "the file is read-only";
    out = OpenOutcome::Unavailable;
  }
  if (out == OpenOutcome::Ok) out = SetUpConnection(s, inMemory, marker, why);
  if (out == OpenOutcome::Ok) sqlite3_db_config(s.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  if (out != OpenOutcome::Ok) CloseConnection(s);
  return out;
}

// An empty store in an in-memory database (the cache alone if even that fails).
void OpenMemory(PrefsState& s, std::string path) {
  std::string why;
  if (OpenConnection(s, ":memory:", &why) != OpenOutcome::Ok) {
    Debug::LogError("PlayerPrefs: no in-memory database (" + why + "); values are kept in the cache only");
  }
  s.open = true;
  s.path = std::move(path);
  ResetRecords();
}

// Moves a damaged store (and its WAL and shared-memory files) aside; "" when that failed.
std::string MoveAside(const std::string& path, std::string* why) {
  std::string aside = NextAsidePath(path);
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) {
    *why += "; moving it aside failed: " + ec.message();
    return "";
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, aside + suffix, ec);
  }
  return aside;
}

// A move cut short after the file and before its WAL leaves the WAL at the path, where SQLite would
// replay it into the fresh store: it joins the moved file. False when one cannot be moved.
bool MoveStrayJournals(const std::string& path, const std::string& aside, std::string* why) {
  std::error_code ec;
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::string stray = path + suffix;
    if (!fs::exists(stray, ec)) continue;
    if (!fs::exists(aside + suffix, ec)) fs::rename(stray, aside + suffix, ec);
    if (fs::exists(stray, ec)) {
      *why = "the journal " + stray + " of a store moved aside is still at the store's path";
      return false;
    }
  }
  return true;
}

// The marker for a fresh store beside files moved aside earlier (none without a key or files).
std::optional<FreshMarker> CutShortMarker(const std::string& path, std::string_view key) {
  if (key.empty()) return std::nullopt;
  std::string newest = NewestAsidePath(path);
  if (newest.empty()) return std::nullopt;
  return FreshMarker{std::string(key), std::move(newest)};
}

void ReportMovedAside(PrefsState& s, const std::string& path, std::string reason, std::string aside) {
  s.report = {PrefsOpenStatus::MovedAside, StoreFault::Damaged, path, std::move(reason), std::move(aside)};
}

// Opens the file store at path; a damaged file is moved aside once and a fresh store made. A
// database without a table beside files moved aside earlier is a fresh start that was cut short.
bool OpenFileStore(PrefsState& s, const std::string& path, std::string_view markerKey, std::string* why) {
  if (!MakeStoreFolder(path, why)) return false;
  std::optional<FreshMarker> cutShort = CutShortMarker(path, markerKey);
  std::error_code ec;
  if (cutShort && !fs::exists(path, ec) && !MoveStrayJournals(path, cutShort->asidePath, why)) return false;
  OpenOutcome out = OpenConnection(s, path, why, cutShort ? &*cutShort : nullptr);
  if (out == OpenOutcome::Corrupt) {
    std::string aside = MoveAside(path, why);
    if (aside.empty()) return false;
    Debug::LogError("PlayerPrefs: the store file " + path + " is not a usable preference store (" +
                    *why + "); moved it to " + aside + " and started a fresh store");
    ReportMovedAside(s, path, *why, aside);
    FreshMarker fresh{std::string(markerKey), aside};
    out = OpenConnection(s, path, why, markerKey.empty() ? nullptr : &fresh);
  } else if (out == OpenOutcome::Ok && cutShort && cutShort->written) {
    Debug::LogError("PlayerPrefs: the store file " + path + " held no store, beside the damaged store " +
                    cutShort->asidePath + " moved aside earlier; started a fresh store that names it");
    ReportMovedAside(s, path, "the store file held no store after a damaged one was moved aside",
                     cutShort->asidePath);
  }
  return out == OpenOutcome::Ok;
}

// The report of a store file that cannot be used.
PrefsOpenReport UnavailableReport(const std::string& path, const std::string& why) {
  std::string detail;
  StoreFault fault = DiagnoseStorePath(path, &detail);
  if (fault == StoreFault::None) fault = StoreFault::Other;
  std::string reason = detail.empty() ? why : detail + " (" + why + ")";
  return {PrefsOpenStatus::Unavailable, fault, path, std::move(reason), ""};
}

// ---- Committing ------------------------------------------------------------------------------

// Steps a prepared statement to its end; returns the result code (SQLITE_OK on success).
int Run(sqlite3_stmt* stmt) {
  int rc = sqlite3_step(stmt);
  int reset = sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  if (rc == SQLITE_DONE || rc == SQLITE_ROW) return SQLITE_OK;
  return reset != SQLITE_OK ? reset : rc;
}

void BindKey(sqlite3_stmt* stmt, const std::string& key) {
  sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int WriteValue(PrefsState& s, const std::string& key, const Value& v) {
  sqlite3_stmt* st = s.st.upsert;
  BindKey(st, key);
  sqlite3_bind_text(st, 2, KindName(KindOf(v)), -1, SQLITE_STATIC);
  if (const int* i = std::get_if<int>(&v)) {
    sqlite3_bind_int(st, 3, *i);
  } else if (const float* f = std::get_if<float>(&v)) {
    // Every float is exact as a double. SQLite turns NaN into NULL, which loads back as NaN.
    sqlite3_bind_double(st, 3, static_cast<double>(*f));
  } else {
    const std::string& text = std::get<std::string>(v);
    sqlite3_bind_text64(st, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return Run(st);
}

// The body of the commit transaction: the clear, every dirty key, the pending records.
int WriteChanges(PrefsState& s) {
  int rc = s.clearAll ? Run(s.st.clear) : SQLITE_OK;
  if (rc == SQLITE_OK && RecordsPending()) rc = Records().write(s.db);
  if (rc != SQLITE_OK) return rc;
  s.cache.ForEachChanged([&](const std::string& key, const Value* value) {
    if (value) {
      rc = WriteValue(s, key, *value);
    } else {
      BindKey(s.st.erase, key);
      rc = Run(s.st.erase);
    }
    return rc == SQLITE_OK;
  });
  return rc;
}

int RunTransaction(PrefsState& s) {
  int rc = Run(s.st.begin);
  if (rc != SQLITE_OK) return rc;
  rc = WriteChanges(s);
  if (rc == SQLITE_OK) rc = Run(s.st.commit);
  if (rc != SQLITE_OK && !sqlite3_get_autocommit(s.db)) Exec(s.db, "ROLLBACK", nullptr);
  return rc;
}

void MarkCommitted(PrefsState& s) {
  s.cache.MarkCommitted();
  s.clearAll = false;
  s.saveRequested = false;
  if (Records().committed) Records().committed();
}

// Writes every pending change in one transaction; false when it failed (changes stay pending).
bool Commit(PrefsState& s, bool quiet = false) {
  if (!s.clearAll && s.cache.ChangedCount() == 0 && !RecordsPending()) {
    s.saveRequested = false;
    return true;
  }
  if (!s.db) {
    MarkCommitted(s);
    return true;
  }
  int rc = RunTransaction(s);
  if (rc == SQLITE_OK) {
    if (s.commitFailing && !quiet) Debug::Log("PlayerPrefs: commits to " + s.path + " work again");
    s.commitFailing = false;
    MarkCommitted(s);
    return true;
  }
  if (!s.commitFailing && !quiet) {
    Debug::LogError("PlayerPrefs: could not commit " + std::to_string(s.cache.ChangedCount()) +
                    " changed keys" + (RecordsPending() ? " and the new records" : "") + " to " + s.path +
                    " (" + sqlite3_errstr(rc) + "); they stay pending for the next commit");
  }
  s.commitFailing = true;
  return false;
}

void ResetStore(PrefsState& s) {
  CloseConnection(s);
  ResetRecords();
  s.open = false;
  s.path.clear();
  s.cache.Reset();
  s.unreadable.clear();
  s.clearAll = false;
  s.saveRequested = false;
  s.commitFailing = false;
}

PrefsState::~PrefsState() {
  if (open) Commit(*this, true);
  CloseConnection(*this);
}

// The store, opened in memory (with a warning once) when used before Open.
PrefsState& Store() {
  PrefsState& s = State();
  if (!s.open) {
    if (!s.warnedImplicit) {
      Debug::LogWarning("PlayerPrefs: used before Open(); values are kept in memory only");
      s.warnedImplicit = true;
    }
    OpenMemory(s, "");
  }
  return s;
}

template <typename T>
const T* Find(std::string_view key) {
  const Value* v = Store().cache.Get(key);
  return v ? std::get_if<T>(v) : nullptr;
}

// The slot of a handle's key, found again (opening the store in memory if need be) when the
// store was reset since the handle last found it. A matching generation means the store is open:
// every close resets it.
[[gnu::noinline]] std::uint32_t Resolve(std::string_view name, std::uint32_t& slot, std::uint32_t& generation) {
  PrefsState& s = Store();
  slot = s.cache.Slot(name);
  generation = s.cache.generation();
  return slot;
}
inline std::uint32_t SlotOf(PrefsState& s, std::string_view name, std::uint32_t& slot, std::uint32_t& generation) {
  if (generation == s.cache.generation()) [[likely]]
    return slot;
  return Resolve(name, slot, generation);
}

// A written key is no longer a row skipped at load.
[[gnu::noinline]] void ForgetSkipped(PrefsState& s, std::string_view key) {
  if (auto bad = s.unreadable.find(key); bad != s.unreadable.end()) s.unreadable.erase(bad);
}
inline void Rewritten(PrefsState& s, std::string_view key) {
  if (!s.unreadable.empty()) ForgetSkipped(s, key);
}

// Stores a value (put(table, slot)) under key; no string is made when the key is in use.
template <typename PutFn>
void Put(std::string_view key, PutFn&& put) {
  PrefsState& s = Store();
  std::uint32_t slot = s.cache.Find(key);
  if (slot == PrefsTable::kNoSlot) slot = s.cache.Slot(key);
  if (put(s.cache, slot)) Rewritten(s, key);
}

}  // namespace

bool PlayerPrefs::Open(const std::string& path, std::string_view freshMarkerKey) {
  Close();
  PrefsState& s = State();
  s.warnedImplicit = false;
  s.report = {PrefsOpenStatus::Opened, StoreFault::None, path, "", ""};
  if (path == ":memory:") {
    OpenMemory(s, path);
    return s.db != nullptr;
  }
  std::string why;
  if (OpenFileStore(s, path, freshMarkerKey, &why)) {
    s.open = true;
    s.path = path;
    ResetRecords();
    return true;
  }
  PrefsOpenReport report = UnavailableReport(path, why);
  Debug::LogError("PlayerPrefs: cannot open the store at " + path + " (" + report.reason +
                  "); preferences are kept in memory only and will not be saved");
  ResetStore(s);
  OpenMemory(s, "");
  s.report = std::move(report);
  return false;
}

const PrefsOpenReport& PlayerPrefs::LastOpen() { return State().report; }

void PlayerPrefs::Close() {
  PrefsState& s = State();
  if (!s.open) return;
  if (!Commit(s)) {
    Debug::LogError("PlayerPrefs: closing " + s.path + " with " + std::to_string(s.cache.ChangedCount()) +
                    " changed keys that could not be saved");
  }
  ResetStore(s);
}

std::string PlayerPrefs::Path() { return State().path; }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  const int* v = Find<int>(key);
  return v ? *v : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
  Put(key, [value](PrefsTable& t, std::uint32_t slot) { return t.PutInt(slot, value); });
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  const float* v = Find<float>(key);
  return v ? *v : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  Put(key, [value](PrefsTable& t, std::uint32_t slot) { return t.PutFloat(slot, value); });
}

int PlayerPrefs::GetInt(const PrefKey& key, int defaultValue) {
  PrefsState& s = State();
  const Value* v = s.cache.Get(SlotOf(s, key.name_, key.slot_, key.generation_));
  const int* i = v ? std::get_if<int>(v) : nullptr;
  return i ? *i : defaultValue;
}

void PlayerPrefs::SetInt(const PrefKey& key, int value) {
  PrefsState& s = State();
  if (s.cache.PutInt(SlotOf(s, key.name_, key.slot_, key.generation_), value)) Rewritten(s, key.name_);
}

float PlayerPrefs::GetFloat(const PrefKey& key, float defaultValue) {
  PrefsState& s = State();
  const Value* v = s.cache.Get(SlotOf(s, key.name_, key.slot_, key.generation_));
  const float* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : defaultValue;
}

void PlayerPrefs::SetFloat(const PrefKey& key, float value) {
  PrefsState& s = State();
  if (s.cache.PutFloat(SlotOf(s, key.name_, key.slot_, key.generation_), value)) Rewritten(s, key.name_);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string* v = Find<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Put(key, [value](PrefsTable& t, std::uint32_t slot) { return t.PutString(slot, value); });
}

bool PlayerPrefs::HasKey(std::string_view key) { return Store().cache.Get(key) != nullptr; }

void PlayerPrefs::DeleteKey(std::string_view key) {
  PrefsState& s = Store();
  const bool present = s.cache.Get(key) != nullptr;
  auto bad = s.unreadable.find(key);
  if (!present && bad == s.unreadable.end()) return;
  s.cache.Erase(s.cache.Slot(key));  // also a skipped row's: its deletion reaches the file
  if (bad != s.unreadable.end()) s.unreadable.erase(bad);
}

void PlayerPrefs::DeleteAll() {
  PrefsState& s = Store();
  // When the cache, the skipped rows and the pending deletions are all empty, so is the file.
  if (s.cache.size() == 0 && s.unreadable.empty() && s.cache.ChangedCount() == 0) return;
  s.cache.ClearAll();
  s.unreadable.clear();
  s.clearAll = true;
}

void PlayerPrefs::Save() {
  PrefsState& s = State();
  if (!s.open) return;
  if (s.inFrame) {
    s.saveRequested = true;
  } else {
    Commit(s);
  }
}

void PlayerPrefs::CommitFrame() {
  PrefsState& s = State();
  if (s.open) Commit(s);
}

void PlayerPrefs::SetInFrame(bool inFrame) {
  PrefsState& s = State();
  s.inFrame = inFrame;
  // A save asked for during a frame that ends without a commit is honoured here.
  if (!inFrame && s.saveRequested && s.open) Commit(s);
}

std::vector<PrefEntry> PlayerPrefs::All() {
  PrefsState& s = State();
  std::vector<PrefEntry> out;
  out.reserve(s.cache.size());
  for (std::uint32_t slot : s.cache.SortedPresent()) {
    const Value& value = *s.cache.Get(slot);
    out.push_back({s.cache.Key(slot), KindOf(value), ValueText(value)});
  }
  return out;
}

std::optional<PrefEntry> PlayerPrefs::Entry(std::string_view key) {
  const Value* value = State().cache.Get(key);
  if (!value) return std::nullopt;
  return PrefEntry{std::string(key), KindOf(*value), ValueText(*value)};
}

std::vector<SkippedPref> PlayerPrefs::Skipped() {
  std::vector<SkippedPref> out;
  for (const auto& [key, row] : State().unreadable) out.push_back(row);
  return out;
}

void store::Join(Participant participant) { Records() = std::move(participant); }

sqlite3* store::Connection() { return Store().db; }

}  // namespace engine
