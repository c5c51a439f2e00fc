// Implementation of the preference store test helpers.
#include "prefs/PrefsTestSupport.h"

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace prefs_test {

namespace fs = std::filesystem;

// Gives the preference tests scratch folders, raw SQLite access and whole-file reads and writes. A
// folder name joins the process id and a counter, so folders differ within a run and between
// processes running side by side, and leftovers of the same name are wiped first. RawDb reports
// failures as text, with a null db_ marking a connection that did not open.
TempDir::TempDir() {
  static std::atomic<int> counter{0};
  root_ = fs::temp_directory_path() /
          ("morvane-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(root_);
  fs::create_directories(root_);
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(root_, ec);
}

RawDb::RawDb(const std::string& path, bool readOnly) {
  int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails, and it must still be closed.
    sqlite3_close(db_);
    db_ = nullptr;
    return;
  }
  sqlite3_busy_timeout(db_, 1000);
}

RawDb::~RawDb() { sqlite3_close(db_); }

std::string RawDb::Exec(const std::string& sql) {
  if (!db_) return "not open";
  char* msg = nullptr;
  int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &msg);
  std::string out = rc == SQLITE_OK ? "" : (msg ? msg : sqlite3_errstr(rc));
  sqlite3_free(msg);
  return out;
}

std::string RawDb::Text(const std::string& sql) {
  if (!db_) return "error: not open";
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    return std::string("error: ") + sqlite3_errmsg(db_);
  }
  std::string out;
  int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(stmt, 0);
    // The explicit length keeps zero bytes inside the text, and an SQL NULL becomes an empty
    // string.
    out = text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt, 0)) : "";
  } else if (rc != SQLITE_DONE) {
    out = std::string("error: ") + sqlite3_errmsg(db_);
  }
  sqlite3_finalize(stmt);
  return out;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace prefs_test
