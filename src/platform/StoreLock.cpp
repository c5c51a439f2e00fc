// The store's advisory lock. The holder removes the lock file before it lets go, so a process
// that opened the old file just before the removal would lock a file nobody else sees: after
// locking, the file under the path must still be the one locked, or the take starts again.
#include "platform/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace engine {
namespace {

constexpr int kTakeAttempts = 8;  // removals by a releasing holder met in a row before giving up

// The lock file open on fd is still the one the path names.
bool StillAtPath(int fd, const std::string& path) {
  struct stat open {}, named {};
  if (::fstat(fd, &open) != 0 || ::stat(path.c_str(), &named) != 0) return false;
  return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// The process id written by the holder ("" when none could be read).
std::string HolderOf(int fd) {
  char text[32] = {};
  const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  std::string pid = n > 0 ? std::string(text, static_cast<size_t>(n)) : "";
  while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
  return pid;
}

void WriteHolder(int fd) {
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
}

int OpenLockFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A lock file left by another user may be read-only to us; flock works on a read-only file.
  if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  return fd;
}

}  // namespace

StoreLock::~StoreLock() { Release(); }

StoreLock::StoreLock(StoreLock&& other) noexcept { *this = std::move(other); }

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
  if (this == &other) return *this;
  Release();
  fd_ = std::exchange(other.fd_, -1);
  status_ = std::exchange(other.status_, Status::Unlocked);
  fault_ = std::exchange(other.fault_, StoreFault::None);
  lockPath_ = std::move(other.lockPath_);
  reason_ = std::move(other.reason_);
  return *this;
}

StoreLock StoreLock::Take(const std::string& storePath) {
  StoreLock lock;
  lock.lockPath_ = storePath + ".lock";
  std::string why;
  if (!MakeStoreFolder(storePath, &why)) {
    lock.Fail(storePath, why);
    return lock;
  }
  for (int attempt = 0; attempt < kTakeAttempts; ++attempt) {
    if (lock.TryOnce(storePath)) return lock;
  }
  lock.Fail(storePath, "the lock file " + lock.lockPath_ + " keeps being replaced");
  return lock;
}

// One attempt; true when it settled the outcome (held, busy or failed).
bool StoreLock::TryOnce(const std::string& storePath) {
  const int fd = OpenLockFile(lockPath_);
  if (fd < 0) {
    Fail(storePath, "cannot open the lock file " + lockPath_ + ": " + std::strerror(errno));
    return true;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    const std::string holder = HolderOf(fd);
    ::close(fd);
    if (err != EWOULDBLOCK) {
      Fail(storePath, "cannot lock " + lockPath_ + ": " + std::strerror(err));
      return true;
    }
    status_ = Status::Busy;
    fault_ = StoreFault::InUse;
    reason_ = "the store file " + storePath + " is in use by another program" +
              (holder.empty() ? "" : " (process " + holder + ")") + "; its lock is " + lockPath_;
    return true;
  }
  if (!StillAtPath(fd, lockPath_)) {
    ::close(fd);  // its holder removed it while letting go: lock the file now at the path
    return false;
  }
  WriteHolder(fd);
  fd_ = fd;
  status_ = Status::Held;
  return true;
}

void StoreLock::Fail(const std::string& storePath, const std::string& why) {
  status_ = Status::Failed;
  std::string detail;
  fault_ = DiagnoseStorePath(storePath, &detail);
  if (fault_ == StoreFault::None) fault_ = StoreFault::Other;
  reason_ = detail.empty() ? why : detail + " (" + why + ")";
}

void StoreLock::Release() {
  if (fd_ < 0) return;
  ::unlink(lockPath_.c_str());  // while still held: see the comment at the top
  ::close(fd_);
  fd_ = -1;
  status_ = Status::Unlocked;
}

}  // namespace engine
