// One SQLite file as the server's stores keep it: a connection of their own with write-ahead log,
// full sync (what was committed stays after a power cut), foreign keys and a 5 s wait for a busy
// file (another connection or the admin command line writing); the schema created on opening;
// statements prepared once; every Transact one immediate transaction; every value bound as a
// parameter through Query.
#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "server/storage/OperatorStore.h"

namespace morvane_server {

// Throws StoreError with what failed and SQLite's reason.
[[noreturn]] void FailSql(sqlite3* db, const std::string& what);

// One prepared statement in use: binds, steps and reads columns; reset when it goes out of scope.
class Query {
 public:
  Query(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
  ~Query() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;

  Query& Bind(int i, std::int64_t v) { return Check(sqlite3_bind_int64(stmt_, i, v)); }
  Query& Bind(int i, int v) { return Bind(i, static_cast<std::int64_t>(v)); }
  Query& Bind(int i, double v) { return Check(sqlite3_bind_double(stmt_, i, v)); }
  Query& Bind(int i, std::string_view v) {
    return Check(sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
  }
  Query& Bind(int i, const std::string& v) { return Bind(i, std::string_view(v)); }
  Query& Bind(int i, const char* v) { return Bind(i, std::string_view(v)); }

  // True while a row is there; false when done.
  bool Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    FailSql(db_, "consulta");
  }
  void Run() { while (Step()) {} }

  bool IsNull(int c) const { return sqlite3_column_type(stmt_, c) == SQLITE_NULL; }
  std::int64_t Int(int c) const { return sqlite3_column_int64(stmt_, c); }
  double Real(int c) const { return sqlite3_column_double(stmt_, c); }
  std::string Text(int c) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, c));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, c))) : std::string();
  }
  std::optional<std::int64_t> MaybeInt(int c) const {
    return IsNull(c) ? std::nullopt : std::optional<std::int64_t>(Int(c));
  }

 private:
  Query& Check(int rc) {
    if (rc != SQLITE_OK) FailSql(db_, "parâmetro");
    return *this;
  }
  sqlite3* db_;
  sqlite3_stmt* stmt_;
};

class SqliteFile {
 public:
  // Opens (creating when absent) the file and runs the schema in one transaction; throws
  // StoreError. ":memory:" gives a throwaway one.
  SqliteFile(const std::string& path, const char* schema);
  ~SqliteFile();
  SqliteFile(const SqliteFile&) = delete;
  SqliteFile& operator=(const SqliteFile&) = delete;

  // Runs work in one immediate transaction: committed when it returns, rolled back when it throws.
  void Transact(const std::function<void()>& work);
  // The statement of this text, prepared on its first use; valid inside Transact.
  Query Prepare(const char* sql);
  sqlite3* db() const { return db_; }

 private:
  void Execute(const char* sql);

  sqlite3* db_ = nullptr;
  std::mutex mutex_;
  std::map<const char*, sqlite3_stmt*> statements_;
};

}  // namespace morvane_server
