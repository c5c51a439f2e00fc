// Commits of the preference store: a commit with nothing changed touches nothing, reads never
// touch the disk, a commit blocked by another writer keeps its changes for the next one, and a
// process killed at any moment leaves the file holding one complete frame.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>

#include "prefs/PrefsTestSupport.h"

namespace prefs_test {
namespace {

namespace fs = std::filesystem;
using engine::LogType;
using engine::PlayerPrefs;

// Read and write system calls made by this process so far (from /proc/self/io).
struct IoCalls {
  long long reads = -1;
  long long writes = -1;
};

IoCalls ReadIoCalls() {
  IoCalls io;
  int fd = ::open("/proc/self/io", O_RDONLY);
  if (fd < 0) return io;
  char buf[1024] = {};
  ssize_t n = ::read(fd, buf, sizeof buf - 1);  // one read call per sample, so the offset is fixed
  ::close(fd);
  if (n <= 0) return io;
  const char* r = std::strstr(buf, "syscr:");
  const char* w = std::strstr(buf, "syscw:");
  if (r && w) {
    io.reads = std::atoll(r + 6);
    io.writes = std::atoll(w + 6);
  }
  return io;
}

// Size and modification time of a file, to tell whether anything wrote to it.
std::string FileStamp(const std::string& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return "missing";
  auto t = fs::last_write_time(path, ec).time_since_epoch().count();
  return std::to_string(fs::file_size(path, ec)) + "@" + std::to_string(t);
}

class PrefsCommitTest : public StoreTest {
 protected:
  std::string path_ = dir_.File("prefs.db");
  std::string Stamps() const { return FileStamp(path_) + " " + FileStamp(path_ + "-wal"); }
};

TEST_F(PrefsCommitTest, NothingChangedMeansNoDiskIo) {
  ASSERT_TRUE(PlayerPrefs::Open(path_));
  PlayerPrefs::SetInt("credito", 100);
  PlayerPrefs::SetFloat("IncSlot1", 0.5f);
  PlayerPrefs::CommitFrame();
  const std::string stamps = Stamps();
  IoCalls idle0 = ReadIoCalls();
  IoCalls idle1 = ReadIoCalls();
  if (idle0.reads < 0) GTEST_SKIP() << "/proc/self/io is not readable here";
  const long long sampleReads = idle1.reads - idle0.reads;

  IoCalls before = ReadIoCalls();
  for (int frame = 0; frame < 10; ++frame) {
    PlayerPrefs::SetInFrame(true);
    EXPECT_EQ(PlayerPrefs::GetInt("credito"), 100);
    EXPECT_TRUE(PlayerPrefs::HasKey("IncSlot1"));
    PlayerPrefs::SetInt("credito", 100);  // the same value again is no change
    PlayerPrefs::SetFloat("IncSlot1", 0.5f);
    PlayerPrefs::Save();
    PlayerPrefs::SetInFrame(false);
    PlayerPrefs::CommitFrame();
  }
  IoCalls after = ReadIoCalls();
  EXPECT_EQ(after.reads - before.reads, sampleReads) << "reads or idle commits made read calls";
  EXPECT_EQ(after.writes - before.writes, 0) << "idle commits made write calls";
  EXPECT_EQ(Stamps(), stamps);

  // The same measures do see a real change.
  PlayerPrefs::SetInt("credito", 101);
  PlayerPrefs::CommitFrame();
  EXPECT_GT(ReadIoCalls().writes, after.writes);
  EXPECT_NE(Stamps(), stamps);
}

TEST_F(PrefsCommitTest, ACommitBlockedByAnotherWriterKeepsItsChangesForTheNextOne) {
  ASSERT_TRUE(PlayerPrefs::Open(path_));
  PlayerPrefs::SetInt("credito", 1);
  PlayerPrefs::CommitFrame();
  RawDb other(path_);
  ASSERT_EQ(other.Exec("PRAGMA busy_timeout = 0; BEGIN IMMEDIATE"), "");
  LogCapture log;

  PlayerPrefs::CommitFrame();
  EXPECT_EQ(log.Count(LogType::Error), 0u) << "a commit with no changes must not even take the lock";
  PlayerPrefs::SetInt("credito", 1);
  PlayerPrefs::CommitFrame();
  EXPECT_EQ(log.Count(LogType::Error), 0u) << "writing the stored value again is no change";

  PlayerPrefs::SetInt("credito", 2);
  PlayerPrefs::CommitFrame();
  PlayerPrefs::SetInt("aposta", 4);
  PlayerPrefs::CommitFrame();
  EXPECT_EQ(log.Count(LogType::Error), 1u) << "a failing streak is reported once";
  EXPECT_EQ(PlayerPrefs::GetInt("credito"), 2) << "the cache keeps the new value";

  ASSERT_EQ(other.Exec("ROLLBACK"), "");
  PlayerPrefs::CommitFrame();
  EXPECT_EQ(other.Text("SELECT group_concat(key || '=' || value, ',') FROM (SELECT * FROM prefs ORDER BY key)"),
            "aposta=4,credito=2");
  EXPECT_EQ(log.Count(LogType::Error), 1u);
}

// ---- Crash safety ----------------------------------------------------------------------------

// The child's life: open the store and run frames until killed.
[[noreturn]] void RunFramesForever(const std::string& path) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  engine::Debug::SetEcho(false);
  if (!PlayerPrefs::Open(path)) ::_exit(2);
  for (int i = 1; i < 100'000'000; ++i) {
    PlayerPrefs::SetInFrame(true);
    PlayerPrefs::SetInt("credito", i);
    PlayerPrefs::SetInt("aposta", i * 2);
    PlayerPrefs::SetInt("premio_pendente", i * 3);
    PlayerPrefs::SetInFrame(false);
    PlayerPrefs::CommitFrame();
  }
  ::_exit(3);
}

// "credito" as another process sees it in the file (0 while the store is not there yet).
int CommittedCredit(const std::string& path) {
  if (!fs::exists(path)) return 0;
  RawDb raw(path, true);
  return std::atoi(raw.Text("SELECT value FROM prefs WHERE key = 'credito'").c_str());
}

// Waits (bounded) until the child has committed at least `frames` frames; false if it died.
bool WaitForFrames(pid_t child, const std::string& path, int frames, int* seen) {
  for (int attempt = 0; attempt < 20000; ++attempt) {
    *seen = CommittedCredit(path);
    if (*seen >= frames) return true;
    int status = 0;
    if (::waitpid(child, &status, WNOHANG) == child) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

TEST_F(PrefsCommitTest, AKilledProcessLeavesOneCompleteFrame) {
  std::random_device seedSource;
  const unsigned seed = seedSource();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string path = dir_.File("crash" + std::to_string(round) + "/prefs.db");
    const int frames = std::uniform_int_distribution<int>(1, 80)(rng);
    const auto extra = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 5000)(rng));
    std::fflush(nullptr);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) RunFramesForever(path);

    int seen = 0;
    bool running = WaitForFrames(child, path, frames, &seen);
    std::this_thread::sleep_for(extra);  // a random moment within the following frames
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(running) << "the child stopped early (status " << status << ") after " << seen << " frames";
    ASSERT_TRUE(WIFSIGNALED(status));

    {
      RawDb raw(path);
      EXPECT_EQ(raw.Text("PRAGMA integrity_check"), "ok");
    }
    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(path));
    const int credito = PlayerPrefs::GetInt("credito", -1);
    EXPECT_GE(credito, seen) << "a committed frame was lost";
    EXPECT_EQ(PlayerPrefs::GetInt("aposta", -1), 2 * credito);
    EXPECT_EQ(PlayerPrefs::GetInt("premio_pendente", -1), 3 * credito);
    EXPECT_EQ(log.Count(LogType::Error), 0u);
    EXPECT_EQ(log.Count(LogType::Warning), 0u);
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
    PlayerPrefs::Close();
  }
}

}  // namespace
}  // namespace prefs_test
