// One program per store file: the lock itself (held, busy with the holder named, let go, a lock
// file that cannot be made), and the real program refused on a store another one is running on,
// while a lock file left by a killed program stops nobody.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/StoreLock.h"
#include "storeguard/ProgramRun.h"

namespace storeguard_test {
namespace {

namespace fs = std::filesystem;
using engine::StoreLock;

// Exercises the lock beside a store file at two levels: StoreLock::Take called directly in the
// test process, and whole program processes contending for one store. The direct tests read the
// status, fault and reason of the returned lock and the file at the store path plus ".lock"; the
// program tests judge by exit code and log text. Each test works in its own Sandbox, so equal
// names such as "prefs.db" never meet.
TEST(StoreLockTest, OneHolderAtATimeAndTheBusyOneNamesIt) {
  Sandbox box;
  const std::string path = box.File("store/prefs.db");
  StoreLock first = StoreLock::Take(path);
  ASSERT_EQ(first.status(), StoreLock::Status::Held) << first.reason();
  EXPECT_EQ(first.lockPath(), path + ".lock");
  EXPECT_EQ(ReadFile(path + ".lock"), std::to_string(::getpid()) + "\n");

  // The second taker is in the same process as the first, so the lock must refuse it there too,
  // and the process named in the reason is the test's own.
  StoreLock second = StoreLock::Take(path);
  EXPECT_EQ(second.status(), StoreLock::Status::Busy);
  EXPECT_EQ(second.fault(), engine::StoreFault::InUse);
  EXPECT_NE(second.reason().find(path), std::string::npos) << second.reason();
  EXPECT_NE(second.reason().find("process " + std::to_string(::getpid())), std::string::npos) << second.reason();

  first.Release();
  EXPECT_FALSE(fs::exists(path + ".lock")) << "the holder removes its lock file";
  // Taking it again shows that the store itself is free, which the missing lock file alone would
  // not prove.
  StoreLock third = StoreLock::Take(path);
  EXPECT_EQ(third.status(), StoreLock::Status::Held);
}

TEST(StoreLockTest, MovingTheLockHandsItOverAndTheLastOwnerLetsGo) {
  Sandbox box;
  const std::string path = box.File("prefs.db");
  StoreLock moved;
  {
    // This object is destroyed at the end of the block, after giving its lock away; if its
    // destructor still let go, the Take below would find the store free instead of Busy.
    StoreLock taken = StoreLock::Take(path);
    moved = std::move(taken);
  }
  EXPECT_EQ(moved.status(), StoreLock::Status::Held);
  EXPECT_EQ(StoreLock::Take(path).status(), StoreLock::Status::Busy) << "the moved-from lock let nothing go";
  // Assigning an empty lock must release what the target held, or the next Take would still be
  // Busy.
  moved = StoreLock();
  EXPECT_EQ(StoreLock::Take(path).status(), StoreLock::Status::Held);
}

TEST(StoreLockTest, ALockFileThatCannotBeMadeSaysWhy) {
  Sandbox box;
  // "file" is a regular file, so "file/prefs.db" has no folder in which a lock file could be made.
  WriteFile(box.File("file"), "x");
  StoreLock lock = StoreLock::Take(box.File("file/prefs.db"));
  EXPECT_EQ(lock.status(), StoreLock::Status::Failed);
  EXPECT_EQ(lock.fault(), engine::StoreFault::ParentIsFile);
  EXPECT_NE(lock.reason().find(box.File("file")), std::string::npos) << lock.reason();
}

TEST(StoreLockProgram, ASecondProgramOnTheSameStoreRefusesToStart) {
  Sandbox box;
  const std::string path = box.File("prefs.db");
  SeedStore(path, "('credito','int',7777)");
  RunningProgram first(box, {"--run-for", "100000", "--prefs", path});
  // Waiting for this line fixes the order: started too early, the second program could win the
  // lock itself.
  ASSERT_TRUE(first.WaitForLogLine("em serviço: credito 7777")) << "the first program did not start";

  const RunResult second = box.Run({"--run-for", "1", "--prefs", path});
  EXPECT_NE(second.code, 0);
  EXPECT_NE(second.err.find(path + " is in use by another program (process " + std::to_string(first.pid()) + ")"),
            std::string::npos)
      << second.err;
  EXPECT_EQ(second.err.find("em serviço"), std::string::npos) << "the second one must not play:\n" << second.err;
}

TEST(StoreLockProgram, TheLockFileOfAKilledProgramStopsNobody) {
  Sandbox box;
  const std::string path = box.File("prefs.db");
  {
    RunningProgram killed(box, {"--run-for", "100000", "--prefs", path});
    ASSERT_TRUE(killed.WaitForLogLine("em serviço"));
  }  // SIGKILL: the lock file stays behind, its lock goes with the process
  // Without a leftover file the next run would start freely and prove nothing about stale locks.
  ASSERT_TRUE(fs::exists(path + ".lock"));
  const RunResult next = box.Run({"--run-for", "0.5", "--prefs", path});
  EXPECT_EQ(next.code, 0) << next.err;
  EXPECT_NE(next.err.find("em serviço"), std::string::npos) << next.err;
  EXPECT_FALSE(fs::exists(path + ".lock"));
}

}  // namespace
}  // namespace storeguard_test
