// Damaged and unusable store files: a file that is not a store is moved aside and a fresh store
// is used; rows whose value does not match their kind are skipped and can be listed with their
// stored text; a path that cannot be opened leaves a working in-memory store. Each outcome is
// reported with its reason.
#include <filesystem>
#include <functional>

#include "prefs/PrefsTestSupport.h"
#include "support/CaseName.h"

namespace prefs_test {
namespace {

using testing_support::PrintTo;

namespace fs = std::filesystem;
using engine::LogType;
using engine::PlayerPrefs;

// Builds damaged files, odd rows and unopenable paths in a temporary folder, opens PlayerPrefs on
// them, and checks the return value, the LastOpen report, the captured log and the files left on
// disk. Two parameterized suites take their setups from case tables, where a case makes a bad file
// or returns a bad path and names a fragment of the expected reason. Plain tests cover aside
// numbering, an empty file and skipped rows. PlayerPrefs is static state, so a LogCapture starts
// just before the Open whose messages are counted, and RawDb changes a file while the store is
// closed.
bool Contains(const std::vector<std::string>& lines, const std::string& part) {
  for (const auto& l : lines) {
    if (l.find(part) != std::string::npos) return true;
  }
  return false;
}

// A real store with enough rows to span many pages, closed (so its WAL is folded into the file).
void MakeLargeStore(const std::string& path) {
  // A failed ASSERT returns from this helper alone, and the calling test then carries on with its
  // own checks.
  ASSERT_TRUE(PlayerPrefs::Open(path));
  // 400 values of 200 bytes are 80,000 bytes before any overhead, about 20 pages of 4 KiB, so a
  // page can be damaged with plenty of file after it.
  for (int i = 0; i < 400; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(200, 'v'));
  PlayerPrefs::Close();
  // A leftover WAL could hold newer copies of pages and hide damage written to the main file.
  ASSERT_FALSE(fs::exists(path + "-wal"));
}

// Overwrites one 4 KiB page in the middle of a store whose first page stays intact.
void DamagePage(const std::string& path, int page) {
  std::string bytes = ReadFile(path);
  // The page index counts from 0 and the file must go on past that page: for page 3 it must be
  // longer than 16384 bytes, and bytes 12288 to 16383 are overwritten.
  ASSERT_GT(bytes.size(), static_cast<size_t>(page + 1) * 4096);
  // The pattern depends on the position, so the page is neither blank nor uniform: byte 0 becomes
  // 0x5a and byte 1 becomes 0x5a ^ 31 = 0x45.
  for (size_t i = 0; i < 4096; ++i) bytes[page * 4096 + i] = static_cast<char>(0x5a ^ (i * 31));
  WriteFile(path, bytes);
}

// One way to spoil a store file. The make function gets a path in an empty folder and must leave a
// closed file there, because the test reads the bytes back right after it.
struct DamageCase {
  const char* name;
  std::function<void(const std::string& path)> make;
  const char* reason;  // part of the logged explanation
};

// StoreTest supplies a new dir_ for each case, so the aside number starts at 1 each time.
class PrefsDamagedFileTest : public StoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PrefsDamagedFileTest, IsMovedAsideAndAFreshStoreUsed) {
  const std::string path = dir_.File("prefs.db");
  GetParam().make(path);
  // The bytes are read before Open, which moves the file; they are the reference for the aside
  // copy.
  const std::string before = ReadFile(path);
  {
    // The inner block ends this capture before the second one starts, so the error expected here
    // is not counted against the reopening below.
    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(path));
    auto errors = log.Of(LogType::Error);
    // This has to be an ASSERT because the checks below index errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(Contains(errors, path + ".corrupt-1")) << errors[0];
    EXPECT_TRUE(Contains(errors, GetParam().reason)) << errors[0];
  }
  EXPECT_EQ(ReadFile(path + ".corrupt-1"), before) << "the damaged file is kept for inspection";
  EXPECT_TRUE(PlayerPrefs::All().empty());
  const engine::PrefsOpenReport& report = PlayerPrefs::LastOpen();
  EXPECT_EQ(report.status, engine::PrefsOpenStatus::MovedAside);
  EXPECT_EQ(report.fault, engine::StoreFault::Damaged);
  EXPECT_EQ(report.asidePath, path + ".corrupt-1");
  EXPECT_NE(report.reason.find(GetParam().reason), std::string::npos) << report.reason;
  // Writing to the replacement and reading it back after a reopen shows that the fresh store is a
  // real file and not a memory fallback.
  PlayerPrefs::SetInt("credito", 3);
  PlayerPrefs::Close();

  LogCapture log;
  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_EQ(PlayerPrefs::GetInt("credito"), 3);
  EXPECT_EQ(log.Count(LogType::Error), 0u);
  // A second aside file would mean that the replacement was itself judged damaged on reopening.
  EXPECT_FALSE(fs::exists(path + ".corrupt-2"));
  EXPECT_EQ(PlayerPrefs::LastOpen().status, engine::PrefsOpenStatus::Opened);
  // The reason of the earlier, failed attempt must not linger in the report of a good open.
  EXPECT_EQ(PlayerPrefs::LastOpen().reason, "");
}

// The cases get past more and more of the checks: the first two are not SQLite files, the next two
// are sound databases with the wrong tables, and the last has the right table but a broken page
// that is found by looking through the file.
INSTANTIATE_TEST_SUITE_P(
    Files, PrefsDamagedFileTest,
    ::testing::Values(
        DamageCase{"GarbageBytes", [](const std::string& p) { WriteFile(p, std::string(5000, '\x9c') + "junk"); },
                   "not a database"},
        DamageCase{"TextFile", [](const std::string& p) { WriteFile(p, "credito=2000\n"); }, "not a database"},
        DamageCase{"OtherSchema",
                   [](const std::string& p) {
                     // The connection is local to the lambda, so it is closed before the test
                     // reads the file.
                     RawDb raw(p);
                     ASSERT_EQ(raw.Exec("CREATE TABLE scores(name TEXT, points INTEGER);"
                                        "INSERT INTO scores VALUES('ana', 3)"), "");
                   },
                   "without a prefs table"},
        DamageCase{"PrefsTableOfOtherShape",
                   [](const std::string& p) {
                     // The table has the expected name but lacks the key, kind and value columns,
                     // so looking for the name alone would accept it.
                     RawDb raw(p);
                     ASSERT_EQ(raw.Exec("CREATE TABLE prefs(k TEXT, v TEXT)"), "");
                   },
                   "wrong columns"},
        DamageCase{"DamagedPage",
                   [](const std::string& p) {
                     MakeLargeStore(p);
                     DamagePage(p, 3);
                   },
                   "quick_check"}),
    testing_support::CaseName());

TEST_F(StoreTest, EachDamagedFileGetsItsOwnAsideNameWithItsWal) {
  const std::string path = dir_.File("prefs.db");
  WriteFile(path, "first damage, not a database at all................................................");
  // The WAL has to move together with its database; left behind, it would sit beside a fresh store
  // it does not belong to.
  WriteFile(path + "-wal", "stale wal");
  ASSERT_TRUE(PlayerPrefs::Open(path));
  PlayerPrefs::Close();
  // The suffix goes after the aside name, so the moved pair still follows SQLite's naming of a
  // database and its WAL.
  EXPECT_EQ(ReadFile(path + ".corrupt-1-wal"), "stale wal");

  // This overwrites the healthy store that the first Open created. The name ending in 1 is taken
  // by now, so the second file must get 2.
  WriteFile(path, "second damage, not a database either..............................................");
  ASSERT_TRUE(PlayerPrefs::Open(path));
  PlayerPrefs::SetInt("x", 1);
  PlayerPrefs::Close();
  // The first aside file must still hold its own text, which shows that a later move does not
  // overwrite an earlier one.
  EXPECT_NE(ReadFile(path + ".corrupt-1").find("first"), std::string::npos);
  EXPECT_NE(ReadFile(path + ".corrupt-2").find("second"), std::string::npos);
  RawDb raw(path, true);
  EXPECT_EQ(raw.Text("PRAGMA integrity_check"), "ok");
  EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'x'"), "1");
}

// SQLite treats a file of zero length as an empty database, so the missing table is created here,
// unlike in a database that already holds other tables.
TEST_F(StoreTest, AnEmptyFileBecomesAStoreWithoutComplaint) {
  const std::string path = dir_.File("prefs.db");
  WriteFile(path, "");
  LogCapture log;
  ASSERT_TRUE(PlayerPrefs::Open(path));
  PlayerPrefs::SetInt("x", 2);
  Reopen(path);
  EXPECT_EQ(PlayerPrefs::GetInt("x"), 2);
  EXPECT_EQ(log.Count(LogType::Error), 0u);
  EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
}

TEST_F(StoreTest, RowsWhoseValueDoesNotMatchTheirKindAreSkippedWithAWarning) {
  const std::string path = dir_.File("prefs.db");
  ASSERT_TRUE(PlayerPrefs::Open(path));
  // Opening and closing once creates the file with its table, ready for rows that the setters
  // could not write.
  PlayerPrefs::Close();
  {
    RawDb raw(path);
    // The six bad rows cover text, a fraction and 2^40 (beyond 32 bits) as int, text and 1e300
    // (beyond the float range) as float, and a number as string. An integer 3 under float is
    // acceptable and reads as 3.0f.
    ASSERT_EQ(raw.Exec("INSERT INTO prefs VALUES"
                       "('i_text','int','12'), ('i_real','int',2.5), ('i_big','int',1099511627776),"
                       "('f_text','float','x'), ('f_huge','float',1e300), ('s_int','string',5),"
                       "('ok_i','int',7), ('ok_f','float',3), ('ok_s','string','hi')"),
              "");
  }
  LogCapture log;
  ASSERT_TRUE(PlayerPrefs::Open(path));
  auto warnings = log.Of(LogType::Warning);
  EXPECT_EQ(warnings.size(), 6u);
  for (const char* key : {"i_text", "i_real", "i_big", "f_text", "f_huge", "s_int"}) {
    // The key is searched for with its quotes, so a match on part of another word does not count.
    EXPECT_TRUE(Contains(warnings, std::string("\"") + key + "\"")) << key;
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
  }
  EXPECT_EQ(log.Count(LogType::Error), 0u);
  EXPECT_FALSE(fs::exists(path + ".corrupt-1")) << "a bad row does not make the file damaged";
  EXPECT_EQ(PlayerPrefs::GetInt("ok_i"), 7);
  EXPECT_EQ(PlayerPrefs::GetFloat("ok_f"), 3.0f);
  EXPECT_EQ(PlayerPrefs::GetString("ok_s"), "hi");
  EXPECT_EQ(PlayerPrefs::LastOpen().status, engine::PrefsOpenStatus::Opened);

  // The skipped rows, with their stored kind and value as an operator would read them.
  std::vector<std::string> skipped;
  // Each row is flattened to key|kind|value for one comparison. The expected list is in key order,
  // not in the order of insertion.
  for (const auto& row : PlayerPrefs::Skipped()) skipped.push_back(row.key + "|" + row.kind + "|" + row.value);
  EXPECT_EQ(skipped, (std::vector<std::string>{"f_huge|float|1.0e+300", "f_text|float|x",
                                               "i_big|int|1099511627776", "i_real|int|2.5", "i_text|int|12",
                                               "s_int|string|5"}));
  EXPECT_FALSE(PlayerPrefs::Entry("i_text").has_value()) << "a skipped row is no entry";
  ASSERT_TRUE(PlayerPrefs::Entry("ok_f").has_value());
  EXPECT_EQ(PlayerPrefs::Entry("ok_f")->kind, engine::PrefKind::Float);
  // A whole float is listed without a decimal point.
  EXPECT_EQ(PlayerPrefs::Entry("ok_f")->value, "3");

  // Deleting or rewriting a skipped key repairs its row.
  PlayerPrefs::DeleteKey("i_text");
  PlayerPrefs::SetInt("i_big", 1);
  // Six skipped rows less the two repaired ones leave four, and the list is already up to date
  // before the commit.
  EXPECT_EQ(PlayerPrefs::Skipped().size(), 4u) << "repaired rows are no longer skipped";
  PlayerPrefs::CommitFrame();
  RawDb raw(path, true);
  EXPECT_EQ(raw.Text("SELECT count(*) FROM prefs WHERE key = 'i_text'"), "0");
  EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'i_big'"), "1");
  // Four bad rows that were never loaded as entries are still in the file, so deleting just the
  // known keys would leave them there.
  PlayerPrefs::DeleteAll();
  PlayerPrefs::CommitFrame();
  EXPECT_EQ(raw.Text("SELECT count(*) FROM prefs"), "0") << "DeleteAll also removes skipped rows";
}

TEST_F(StoreTest, ARowOfAnUnknownKindIsSkippedAndTheFileKept) {
  const std::string path = dir_.File("prefs.db");
  ASSERT_TRUE(PlayerPrefs::Open(path));
  PlayerPrefs::SetInt("ok", 1);
  PlayerPrefs::Close();
  {
    RawDb raw(path);
    ASSERT_EQ(raw.Exec("PRAGMA ignore_check_constraints = ON;"
                       "INSERT INTO prefs VALUES('credito', 'money', 7777), ('blob', 'int', X'00FF')"),
              "");
  }
  LogCapture log;
  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_EQ(log.Count(LogType::Error), 0u);
  EXPECT_FALSE(fs::exists(path + ".corrupt-1")) << "a row that breaks the kind check is no damaged file";
  EXPECT_EQ(PlayerPrefs::GetInt("ok"), 1);
  const auto skipped = PlayerPrefs::Skipped();
  ASSERT_EQ(skipped.size(), 2u);
  // Rows come back in key order, so blob is first although it was inserted second, and its bytes
  // are shown as an SQL hex literal.
  EXPECT_EQ(skipped[0].key + "|" + skipped[0].kind + "|" + skipped[0].value, "blob|int|X'00FF'");
  EXPECT_EQ(skipped[1].key + "|" + skipped[1].kind + "|" + skipped[1].value, "credito|money|7777");
  EXPECT_NE(skipped[1].problem.find("unknown kind"), std::string::npos) << skipped[1].problem;
}

// Unlike DamageCase, make chooses the path itself, since here the path is what is wrong.
struct UnusablePathCase {
  const char* name;
  std::function<std::string(const TempDir& dir)> make;  // returns the path to open
  engine::StoreFault fault;                              // what the report must name
  const char* reason;                                    // part of the reported reason
};

class PrefsUnusablePathTest : public StoreTest, public ::testing::WithParamInterface<UnusablePathCase> {};

TEST_P(PrefsUnusablePathTest, LeavesAWorkingMemoryStore) {
  const std::string path = GetParam().make(dir_);
  LogCapture log;
  // A damaged file still gives true because a fresh file replaces it; false means that no file is
  // in use.
  EXPECT_FALSE(PlayerPrefs::Open(path));
  EXPECT_EQ(log.Count(LogType::Error), 1u);
  // The store has no file, so its path is empty, while the report below keeps the path that was
  // asked for.
  EXPECT_EQ(PlayerPrefs::Path(), "");
  const engine::PrefsOpenReport report = PlayerPrefs::LastOpen();
  EXPECT_EQ(report.status, engine::PrefsOpenStatus::Unavailable);
  EXPECT_EQ(report.fault, GetParam().fault) << engine::StoreFaultName(report.fault);
  EXPECT_EQ(report.path, path);
  EXPECT_NE(report.reason.find(GetParam().reason), std::string::npos) << report.reason;
  PlayerPrefs::SetInt("credito", 9);
  PlayerPrefs::Save();
  // Both ways of committing are tried, and the error count must stay at the one logged by Open.
  PlayerPrefs::CommitFrame();
  EXPECT_EQ(PlayerPrefs::GetInt("credito"), 9);
  EXPECT_EQ(log.Count(LogType::Error), 1u) << "commits in memory do not fail";
  // File("") is the temporary folder itself, and the walk is recursive so that names in subfolders
  // are seen too.
  for (const auto& entry : fs::recursive_directory_iterator(dir_.File(""))) {
    EXPECT_EQ(entry.path().string().find(".corrupt"), std::string::npos) << "nothing is moved aside";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PrefsUnusablePathTest,
    ::testing::Values(UnusablePathCase{"ParentIsAFile",
                                       [](const TempDir& d) {
                                         WriteFile(d.File("file"), "x");
                                         return d.File("file/prefs.db");
                                       },
                                       engine::StoreFault::ParentIsFile, "is a file, not a folder"},
                      UnusablePathCase{"PathIsAFolder",
                                       [](const TempDir& d) {
                                         fs::create_directories(d.File("dir.db"));
                                         return d.File("dir.db");
                                       },
                                       engine::StoreFault::PathIsFolder, "is a folder"},
                      UnusablePathCase{"ParentOfTheFolderIsAFile",
                                       [](const TempDir& d) {
                                         // The obstacle is not the direct parent: file/a/b does
                                         // not exist, so the report has to name the ancestor that
                                         // blocks it. The expected fragment includes the closing
                                         // quote after that name.
                                         WriteFile(d.File("file"), "x");
                                         return d.File("file/a/b/prefs.db");
                                       },
                                       engine::StoreFault::ParentIsFile, "file' is a file"},
                      UnusablePathCase{"EmptyPath", [](const TempDir&) { return std::string(); },
                                       engine::StoreFault::NoPath, "no path given"}),
    testing_support::CaseName());

}  // namespace
}  // namespace prefs_test
