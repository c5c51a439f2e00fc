// The mark of a fresh store: opened with a marker key, the fresh store made after a damaged file is
// moved aside names the moved file under that key from its first transaction; a store file that is
// missing or empty beside files moved aside earlier (a move cut short) gets the mark too, naming
// the newest of them, and a WAL left at the path by such a move joins the moved file instead of
// being replayed into the fresh store. Without a key nothing is marked.
#include <filesystem>
#include <functional>

#include "prefs/PrefsTestSupport.h"

namespace prefs_test {
namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using engine::PrefsOpenStatus;

constexpr const char* kMark = "fresh_after";
const std::string kGarbage(4096, '\x9c');

struct MarkCase {
  const char* name;
  std::function<void(const std::string& path)> make;  // the files beside (or at) the store path
  const char* aside;                                    // suffix of the file the mark must name
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class PrefsFreshMarkTest : public StoreTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(PrefsFreshMarkTest, TheFreshStoreNamesTheMovedFileAcrossRestarts) {
  const std::string path = dir_.File("prefs.db");
  GetParam().make(path);
  const std::string aside = path + GetParam().aside;
  {
    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(path, kMark));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u) << "the fresh start is an error worth reading";
  }
  EXPECT_EQ(PlayerPrefs::LastOpen().status, PrefsOpenStatus::MovedAside);
  EXPECT_EQ(PlayerPrefs::LastOpen().asidePath, aside);
  EXPECT_EQ(PlayerPrefs::GetString(kMark), aside);
  {
    RawDb raw(path, true);
    EXPECT_EQ(raw.Text("SELECT kind || '|' || value FROM prefs WHERE key = 'fresh_after'"), "string|" + aside)
        << "the mark is on disk with the fresh store";
  }
  Reopen(path);
  EXPECT_EQ(PlayerPrefs::LastOpen().status, PrefsOpenStatus::Opened);
  EXPECT_EQ(PlayerPrefs::GetString(kMark), aside) << "the mark stays until someone deletes it";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsFreshMarkTest,
    ::testing::Values(
        MarkCase{"DamagedFile", [](const std::string& p) { WriteFile(p, kGarbage); }, ".corrupt-1"},
        MarkCase{"DamagedFileBesideOlderMoves",
                 [](const std::string& p) {
                   WriteFile(p + ".corrupt-1", "old");
                   WriteFile(p + ".corrupt-3-wal", "old wal");
                   WriteFile(p, kGarbage);
                 },
                 ".corrupt-4"},
        MarkCase{"MissingFileBesideAMovedOne", [](const std::string& p) { WriteFile(p + ".corrupt-1", kGarbage); },
                 ".corrupt-1"},
        MarkCase{"EmptyFileBesideMovedOnes",
                 [](const std::string& p) {
                   WriteFile(p + ".corrupt-1", kGarbage);
                   WriteFile(p + ".corrupt-2", kGarbage);
                   WriteFile(p, "");
                 },
                 ".corrupt-2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, AWalLeftByAMoveCutShortJoinsTheMovedFile) {
  const std::string path = dir_.File("prefs.db");
  // A real store with a committed WAL, moved without its WAL, as a cut-short move leaves it.
  ASSERT_TRUE(PlayerPrefs::Open(path));
  PlayerPrefs::SetInt("credito", 7777);
  PlayerPrefs::CommitFrame();
  fs::copy_file(path, path + ".corrupt-1");
  fs::copy_file(path + "-wal", dir_.File("wal-copy"));
  PlayerPrefs::Close();
  fs::remove(path);
  fs::copy_file(dir_.File("wal-copy"), path + "-wal");
  const std::string wal = ReadFile(path + "-wal");
  ASSERT_FALSE(wal.empty());

  ASSERT_TRUE(PlayerPrefs::Open(path, kMark));
  EXPECT_EQ(PlayerPrefs::LastOpen().status, PrefsOpenStatus::MovedAside);
  EXPECT_FALSE(PlayerPrefs::HasKey("credito")) << "the old WAL must not be replayed into the fresh store";
  EXPECT_EQ(ReadFile(path + ".corrupt-1-wal"), wal);
}

TEST_F(StoreTest, WithoutAMarkerKeyNothingIsMarked) {
  const std::string path = dir_.File("prefs.db");
  WriteFile(path + ".corrupt-1", kGarbage);
  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_EQ(PlayerPrefs::LastOpen().status, PrefsOpenStatus::Opened) << "a missing file is a new store";
  EXPECT_TRUE(PlayerPrefs::All().empty());
  PlayerPrefs::Close();

  WriteFile(path, kGarbage);
  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_EQ(PlayerPrefs::LastOpen().status, PrefsOpenStatus::MovedAside);
  EXPECT_EQ(PlayerPrefs::LastOpen().asidePath, path + ".corrupt-2");
  EXPECT_TRUE(PlayerPrefs::All().empty());
}

TEST_F(StoreTest, AGoodStoreBesideMovedFilesIsNotMarked) {
  const std::string path = dir_.File("prefs.db");
  ASSERT_TRUE(PlayerPrefs::Open(path));
  PlayerPrefs::SetInt("credito", 7777);
  PlayerPrefs::Close();
  WriteFile(path + ".corrupt-1", kGarbage);
  LogCapture log;
  ASSERT_TRUE(PlayerPrefs::Open(path, kMark));
  EXPECT_EQ(PlayerPrefs::LastOpen().status, PrefsOpenStatus::Opened);
  EXPECT_FALSE(PlayerPrefs::HasKey(kMark));
  EXPECT_EQ(PlayerPrefs::GetInt("credito"), 7777);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

}  // namespace
}  // namespace prefs_test
