// Helpers for the machine store tests: a fresh in-memory preference store per test with a capture
// of logged lines, and a store on a temporary file whose on-disk state can be looked at as a crash
// would leave it (a copy of the file and its journal, opened in place of the live store).
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/Prefs.h"
#include "support/LogCapture.h"

namespace store_test {

// In-memory store, emptied, with every log line captured.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEcho(false);
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::SetInFrame(false);
    ASSERT_TRUE(engine::PlayerPrefs::Open(":memory:"));
    engine::PlayerPrefs::DeleteAll();
    logs_.clear();  // the test's log starts here
  }
  void TearDown() override {
    engine::PlayerPrefs::Close();
    engine::Debug::SetEcho(true);
  }
  // Lines logged with this type, in order.
  std::vector<std::string> Lines(engine::LogType type) const { return logs_.Of(type); }
  // Every line logged so far.
  size_t LogCount() const { return logs_.size(); }
  // Keys present in the store, sorted.
  static std::vector<std::string> Keys() {
    std::vector<std::string> out;
    for (auto& e : engine::PlayerPrefs::All()) out.push_back(e.key);
    return out;
  }

 private:
  testing_support::LogCapture logs_;
};

// A store on a file in a fresh temporary folder.
class DiskStoreTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    root_ = std::filesystem::temp_directory_path() /
            ("morvane-store-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    engine::PlayerPrefs::Close();
    ASSERT_TRUE(engine::PlayerPrefs::Open((root_ / "live.db").string()));
  }
  void TearDown() override {
    StoreTest::TearDown();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  // Replaces the live store by what is on disk right now: the file and its journal are copied
  // (pending, uncommitted changes are not in them), then the copy is opened as the store.
  void OpenWhatIsOnDisk() {
    namespace fs = std::filesystem;
    const fs::path live = root_ / "live.db";
    const fs::path copy = root_ / "disk.db";
    fs::copy_file(live, copy, fs::copy_options::overwrite_existing);
    if (fs::exists(live.string() + "-wal"))
      fs::copy_file(live.string() + "-wal", copy.string() + "-wal",
                    fs::copy_options::overwrite_existing);
    engine::PlayerPrefs::Close();
    ASSERT_TRUE(engine::PlayerPrefs::Open(copy.string()));
  }

 private:
  inline static int counter_ = 0;
  std::filesystem::path root_;
};

}  // namespace store_test
