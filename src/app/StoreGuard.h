// The start-up guard of the machine store: takes the store file's lock for the whole run, opens
// the store and checks that it can keep the money. The machine plays only on a store that saves
// what it is given and whose credit and meters are the ones it saved; otherwise it is out of
// service until an operator repairs the store, and a second program on the same file does not run.
#pragma once
#include <string>

#include "platform/StoreLock.h"

namespace app {

// What the guard found.
struct StoreVerdict {
  enum class Kind {
    InService,     // the store is usable: play
    OutOfService,  // the store cannot keep the money: show the out-of-service screen only
    Refused,       // another program holds the store: do not start
  };
  Kind kind = Kind::InService;
  std::string motivo;   // OutOfService: the reason in plain words, as the screen shows it
  std::string detalhe;  // OutOfService and Refused: what the store, its lock or the check reported
};

class StoreGuard {
 public:
  // Locks, opens and checks the store at path. ":memory:" opens a throwaway store and nothing
  // else. With acceptFreshStore, a fresh store that replaced a damaged one is accepted for play.
  StoreVerdict Open(const std::string& path, bool acceptFreshStore);

 private:
  StoreVerdict OpenLocked(const std::string& path, bool acceptFreshStore);

  engine::StoreLock lock_;  // held while the guard lives
};

}  // namespace app
