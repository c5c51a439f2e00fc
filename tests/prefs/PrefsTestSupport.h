// Helpers for the preference store tests: a temporary folder, a direct SQLite connection to look
// at (or damage) a store file behind the store's back, and the shared capture of logged messages.
#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/Prefs.h"
#include "support/LogCapture.h"

struct sqlite3;

namespace prefs_test {

// A fresh folder under the system temp folder, removed with everything in it on destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  // Path of a file (or folder) inside the temp folder.
  std::string File(const std::string& name) const { return (root_ / name).string(); }

 private:
  std::filesystem::path root_;
};

// A direct SQLite connection, for checks the store's own API cannot make.
class RawDb {
 public:
  // Opens path (read-write and created when missing unless readOnly).
  explicit RawDb(const std::string& path, bool readOnly = false);
  ~RawDb();
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;
  // True when the connection opened.
  bool Ok() const { return db_ != nullptr; }
  // Runs SQL; returns "" on success or the error text.
  std::string Exec(const std::string& sql);
  // First column of the first row as text ("" when no row; "error: ..." on failure).
  std::string Text(const std::string& sql);

 private:
  sqlite3* db_ = nullptr;
};

// Every message logged while alive.
using testing_support::LogCapture;

// Whole content of a file ("" when missing).
std::string ReadFile(const std::string& path);
// Replaces a file's content.
void WriteFile(const std::string& path, const std::string& bytes);

// Closes the store before and after each test and leaves the frame flag off.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::SetInFrame(false);
  }
  void TearDown() override {
    engine::PlayerPrefs::SetInFrame(false);
    engine::PlayerPrefs::Close();
  }
  // Commits, closes and opens the store at path again (as a restart does).
  static void Reopen(const std::string& path) {
    engine::PlayerPrefs::Close();
    ASSERT_TRUE(engine::PlayerPrefs::Open(path));
  }

  TempDir dir_;
};

}  // namespace prefs_test
