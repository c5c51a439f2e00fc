// The advisory lock of a store file: an exclusive flock on the sidecar file "<store>.lock", held
// while the object lives, so that two programs never keep their own copies of the same store.
// The lock file names the process that holds it; the holder removes it when it lets go.
#pragma once
#include <string>

#include "platform/StorePath.h"

namespace engine {

class StoreLock {
 public:
  // Outcome of taking the lock.
  enum class Status {
    Unlocked,  // no lock taken (a default object, or one that let go)
    Held,      // this process holds the lock
    Busy,      // another process holds it
    Failed,    // the lock file could not be made or locked; fault() and reason() say why
  };

  StoreLock() = default;
  ~StoreLock();
  StoreLock(StoreLock&& other) noexcept;
  StoreLock& operator=(StoreLock&& other) noexcept;
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  // Takes the lock of the store file at storePath without waiting (makes its folder when missing).
  static StoreLock Take(const std::string& storePath);
  // Lets the lock go and removes the lock file (no-op unless held).
  void Release();

  // Outcome of Take.
  Status status() const { return status_; }
  // Path of the lock file ("<store>.lock").
  const std::string& lockPath() const { return lockPath_; }
  // Busy: InUse; Failed: what on the path stopped the lock; otherwise None.
  StoreFault fault() const { return fault_; }
  // Plain words for Busy and Failed (names the file and, when known, the holding process).
  const std::string& reason() const { return reason_; }

 private:
  void Fail(const std::string& storePath, const std::string& why);
  bool TryOnce(const std::string& storePath);

  int fd_ = -1;
  Status status_ = Status::Unlocked;
  StoreFault fault_ = StoreFault::None;
  std::string lockPath_;
  std::string reason_;
};

}  // namespace engine
