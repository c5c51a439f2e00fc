// One SQLite file of the server's stores.
#include "server/storage/SqliteFile.h"

namespace morvane_server {

void FailSql(sqlite3* db, const std::string& what) {
  throw StoreError(what + ": " + (db ? sqlite3_errmsg(db) : "sem memória"));
}

SqliteFile::SqliteFile(const std::string& path, const char* schema) {
  // NOMUTEX leaves out SQLite's own lock on the connection, so its use from several threads rests
  // on mutex_ in Transact.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    // A failed open can still leave a handle; its message has to be copied before the handle is
    // closed.
    const std::string why = db_ ? sqlite3_errmsg(db_) : "sem memória";
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError("não foi possível abrir " + path + ": " + why);
  }
  try {
    sqlite3_busy_timeout(db_, 5000);
    Execute("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = FULL");
    Execute("PRAGMA foreign_keys = ON");
    Execute("BEGIN IMMEDIATE");
    Execute(schema);
    Execute("COMMIT");
  } catch (...) {
    // The destructor does not run when a constructor throws, so the connection is closed here.
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
}

SqliteFile::~SqliteFile() {
  // Statements go first, because sqlite3_close refuses a connection that still has some.
  for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
  sqlite3_close(db_);
}

void SqliteFile::Execute(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    const std::string why = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    throw StoreError(why);
  }
}

void SqliteFile::Transact(const std::function<void()>& work) {
  std::lock_guard lock(mutex_);
  Execute("BEGIN IMMEDIATE");
  try {
    work();
    Execute("COMMIT");
  } catch (...) {
    // Called directly, not through Execute, so that a failing rollback cannot replace the
    // exception being passed on.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

Query SqliteFile::Prepare(const char* sql) {
  // The key is the pointer, not the text, so callers pass constants that live as long as this
  // object.
  auto it = statements_.find(sql);
  if (it == statements_.end()) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
      FailSql(db_, std::string("preparar: ") + sql);
    it = statements_.emplace(sql, stmt).first;
  }
  return Query(db_, it->second);
}

}  // namespace morvane_server
