// The operator server's store in one SQLite file (SqliteFile: write-ahead log, every Transact one
// immediate transaction, statements prepared once and every value bound as a parameter, a busy file
// waited for up to 5 s).
#pragma once
#include <memory>
#include <string>

#include "server/storage/OperatorStore.h"

namespace morvane_server {

class SqliteFile;

class SqliteStore final : public OperatorStore {
 public:
  // Opens (creating when absent) the store file at path and brings its schema up to date; throws
  // StoreError when the file cannot be opened or is not a store. ":memory:" gives a throwaway one.
  explicit SqliteStore(const std::string& path);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  void Transact(const std::function<void(StoreSession&)>& work) override;

  class Session;

 private:
  std::unique_ptr<SqliteFile> file_;
  std::unique_ptr<Session> session_;
};

}  // namespace morvane_server
