// Values in the preference store: kinds and defaults, kind replacement, deletion, persistence of
// every kind across a restart, Save inside and outside a frame, and use before Open.
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>

#include "prefs/PrefsTestSupport.h"
#include "support/CaseName.h"

namespace prefs_test {
namespace {

using testing_support::PrintTo;
using engine::LogType;
using engine::PlayerPrefs;
using engine::PrefKind;

// ---- Kinds and defaults ----------------------------------------------------------------------

struct KindCase {
  const char* name;
  std::function<void()> store;  // what is stored under "k" (nothing for the absent key)
  // Each expected value is either the stored one or the default that the test passes for that
  // getter: -1, -1.5f or "dflt".
  int wantInt;
  float wantFloat;
  std::string wantString;
  // HasKey looks at the key whatever its kind, so this is true even where two of the getters fall
  // back to their defaults.
  bool present;
};

class PrefsKindTest : public StoreTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(PrefsKindTest, GettersReturnTheValueOnlyForTheirOwnKind) {
  // SQLite's name for a database without a file; these cases need no persistence.
  ASSERT_TRUE(PlayerPrefs::Open(":memory:"));
  const KindCase& c = GetParam();
  c.store();
  // The defaults are neither zero nor empty, so a getter that returned a blank value of its type
  // would be noticed.
  EXPECT_EQ(PlayerPrefs::GetInt("k", -1), c.wantInt);
  EXPECT_EQ(PlayerPrefs::GetFloat("k", -1.5f), c.wantFloat);
  EXPECT_EQ(PlayerPrefs::GetString("k", "dflt"), c.wantString);
  EXPECT_EQ(PlayerPrefs::HasKey("k"), c.present);
  EXPECT_FALSE(PlayerPrefs::HasKey("K")) << "keys are case-sensitive";
}

// NumericString shows that text "7" is not converted to a number, EmptyString that a stored empty
// text is not taken for a missing one, and Deleted that a removed key acts like one that was never
// set.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PrefsKindTest,
    ::testing::Values(
        KindCase{"Int", [] { PlayerPrefs::SetInt("k", 7); }, 7, -1.5f, "dflt", true},
        KindCase{"Float", [] { PlayerPrefs::SetFloat("k", 2.5f); }, -1, 2.5f, "dflt", true},
        KindCase{"NumericString", [] { PlayerPrefs::SetString("k", "7"); }, -1, -1.5f, "7", true},
        KindCase{"EmptyString", [] { PlayerPrefs::SetString("k", ""); }, -1, -1.5f, "", true},
        KindCase{"Absent", [] {}, -1, -1.5f, "dflt", false},
        KindCase{"Deleted", [] { PlayerPrefs::SetInt("k", 7); PlayerPrefs::DeleteKey("k"); }, -1,
                 -1.5f, "dflt", false}),
    testing_support::CaseName());

class PrefsStoreTest : public StoreTest {
 protected:
  // The base class is constructed first, so dir_ is ready for this initializer. The file itself
  // does not exist until a test opens it.
  std::string path_ = dir_.File("prefs.db");
};

TEST_F(PrefsStoreTest, ANewKindReplacesTheOldOneAndSurvivesARestart) {
  ASSERT_TRUE(PlayerPrefs::Open(path_));
  PlayerPrefs::SetInt("k", 5);
  // Committing here puts an int row in the file, so the later kinds have to replace an existing
  // row and not just a pending value.
  PlayerPrefs::CommitFrame();
  PlayerPrefs::SetFloat("k", 1.25f);
  EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
  PlayerPrefs::SetString("k", "text");
  EXPECT_EQ(PlayerPrefs::GetFloat("k", -1.0f), -1.0f);
  // Closing commits the pending string. The float before it was never committed and must leave no
  // trace.
  Reopen(path_);
  EXPECT_EQ(PlayerPrefs::GetString("k"), "text");
  EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
  auto all = PlayerPrefs::All();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].kind, PrefKind::String);
  RawDb raw(path_);
  // typeof gives SQLite's storage class, so this checks that the stored value changed type along
  // with its kind label.
  EXPECT_EQ(raw.Text("SELECT kind || '/' || typeof(value) FROM prefs WHERE key = 'k'"), "string/text");
}

TEST_F(PrefsStoreTest, AllListsEntriesSortedWithDecimalText) {
  ASSERT_TRUE(PlayerPrefs::Open(":memory:"));
  PlayerPrefs::SetString("c", "three");
  PlayerPrefs::SetInt("b", -3);
  PlayerPrefs::SetFloat("a", 0.1f);
  auto all = PlayerPrefs::All();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].key, "a");
  EXPECT_EQ(all[0].kind, PrefKind::Float);
  // The text is the short decimal form of the float, not the digits of its widened double, which
  // would begin 0.10000000149.
  EXPECT_EQ(all[0].value, "0.1");
  EXPECT_EQ(all[1].key, "b");
  EXPECT_EQ(all[1].value, "-3");
  EXPECT_EQ(all[2].value, "three");
}

// ---- Persistence -----------------------------------------------------------------------------

std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// Key "<prefix><i>".
std::string Key(char prefix, size_t i) {
  std::string key = std::to_string(i);
  key.insert(key.begin(), prefix);
  return key;
}

TEST_F(PrefsStoreTest, EveryKindRoundTripsExactlyThroughTheFile) {
  const std::vector<int> ints = {0, -1, 1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  // These are values that a detour through short decimal text would spoil, along with the
  // extremes: negative zero, the largest and smallest normal magnitudes, the smallest denormal and
  // infinity.
  const std::vector<float> floats = {0.1f, 1.0f / 3.0f, -0.0f, 16777215.0f, 3.4028235e38f,
                                     -std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                                     std::numeric_limits<float>::denorm_min(),
                                     std::numeric_limits<float>::infinity()};
  // The explicit length of 3 keeps the zero byte, at which a plain literal would end. The quotes
  // and the SQL comment marks would break a statement built by pasting values into it.
  const std::vector<std::string> strings = {"", "olá, 中文 🎰", std::string("a\0b", 3), "it's \"q\" ;--",
                                            std::string(100000, 'x')};
  ASSERT_TRUE(PlayerPrefs::Open(path_));
  for (size_t i = 0; i < ints.size(); ++i) PlayerPrefs::SetInt(Key('i', i), ints[i]);
  for (size_t i = 0; i < floats.size(); ++i) PlayerPrefs::SetFloat(Key('f', i), floats[i]);
  for (size_t i = 0; i < strings.size(); ++i) PlayerPrefs::SetString(Key('s', i), strings[i]);
  // NaN is kept out of the list because it equals nothing, itself included, and SQLite turns a
  // bound NaN into NULL.
  PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  // An empty key is a key like any other.
  PlayerPrefs::SetInt("", 42);
  PlayerPrefs::SetInt("chave com espaço ç", 43);
  Reopen(path_);
  // The default 9 is not among the stored numbers, so a lost key cannot pass for a match.
  for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(PlayerPrefs::GetInt(Key('i', i), 9), ints[i]);
  for (size_t i = 0; i < floats.size(); ++i) {
    // Comparing bits catches a lost sign on -0.0f, which == would treat as equal to 0.0f.
    EXPECT_EQ(Bits(PlayerPrefs::GetFloat(Key('f', i), 9.0f)), Bits(floats[i])) << floats[i];
  }
  for (size_t i = 0; i < strings.size(); ++i) {
    EXPECT_EQ(PlayerPrefs::GetString(Key('s', i), "?"), strings[i]) << i;
  }
  EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan", 1.0f)));
  EXPECT_EQ(PlayerPrefs::GetInt("", 0), 42);
  EXPECT_EQ(PlayerPrefs::GetInt("chave com espaço ç", 0), 43);
}

TEST_F(PrefsStoreTest, TheFileHoldsTypedValuesAnOperatorCanRead) {
  ASSERT_TRUE(PlayerPrefs::Open(path_));
  PlayerPrefs::SetInt("credito", 2000);
  PlayerPrefs::SetFloat("IncSlot1", 0.1f);
  PlayerPrefs::SetString("dispositivo", "AB12CD34");
  PlayerPrefs::CommitFrame();
  RawDb raw(path_, true);
  // WAL mode lets this second connection read while the store keeps the file open.
  EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(raw.Text("SELECT group_concat(key || ':' || kind || ':' || typeof(value) || ':' || value, ' ') "
                     "FROM (SELECT * FROM prefs ORDER BY key)"),
            "IncSlot1:float:real:0.100000001490116 credito:int:integer:2000 dispositivo:string:text:AB12CD34");
  EXPECT_NE(raw.Text("SELECT sql FROM sqlite_schema WHERE name = 'prefs'").find("CHECK(kind IN"), std::string::npos);
}

TEST_F(PrefsStoreTest, OpenCreatesMissingFoldersAndFile) {
  // None of the three folders exists yet, so Open has to create the whole chain.
  std::string nested = dir_.File("a/b/c/prefs.db");
  ASSERT_TRUE(PlayerPrefs::Open(nested));
  EXPECT_EQ(PlayerPrefs::Path(), nested);
  // The file must be there right after Open, before anything is written.
  EXPECT_TRUE(std::filesystem::exists(nested));
  PlayerPrefs::SetInt("x", 1);
  Reopen(nested);
  EXPECT_EQ(PlayerPrefs::GetInt("x"), 1);
}

// ---- Deletion --------------------------------------------------------------------------------

TEST_F(PrefsStoreTest, DeletionsReachTheFile) {
  ASSERT_TRUE(PlayerPrefs::Open(path_));
  for (const char* k : {"a", "b", "c"}) PlayerPrefs::SetInt(k, 1);
  PlayerPrefs::CommitFrame();
  PlayerPrefs::DeleteKey("b");
  // Deleting a key that does not exist must not disturb the other changes of the same commit.
  PlayerPrefs::DeleteKey("never-there");
  Reopen(path_);
  EXPECT_TRUE(PlayerPrefs::HasKey("a"));
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_TRUE(PlayerPrefs::HasKey("c"));

  // Delete everything and write a new key in the same frame: only the new key is left.
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  // The commit has to apply the deletion before this write; the other way round, d would be lost.
  PlayerPrefs::SetInt("d", 4);
  PlayerPrefs::CommitFrame();
  Reopen(path_);
  auto all = PlayerPrefs::All();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].key, "d");

  // A key set and deleted before any commit leaves nothing behind.
  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetInt("e", 5);
  // The deletion has to cancel the pending write, or the commit would still insert e.
  PlayerPrefs::DeleteKey("e");
  Reopen(path_);
  EXPECT_TRUE(PlayerPrefs::All().empty());
  RawDb raw(path_, true);
  EXPECT_EQ(raw.Text("SELECT count(*) FROM prefs"), "0");
}

// ---- Save and frames -------------------------------------------------------------------------

// The value of key as another process sees it in the file ("" when absent).
std::string OnDisk(const std::string& path, const std::string& key) {
  // A new read-only connection for each call sees committed data only, and it closes on return, so
  // no lock stays behind.
  RawDb raw(path, true);
  // The key goes into the SQL as it is, so it must not contain a single quote.
  return raw.Text("SELECT value FROM prefs WHERE key = '" + key + "'");
}

TEST_F(PrefsStoreTest, SaveWritesAtOnceOutsideAFrameAndAtTheFrameCommitInsideOne) {
  ASSERT_TRUE(PlayerPrefs::Open(path_));
  PlayerPrefs::SetInt("credito", 10);
  // The fixture leaves the frame flag off, so this shows that even outside a frame a setter alone
  // writes nothing to the file.
  EXPECT_EQ(OnDisk(path_, "credito"), "") << "a plain write waits for a commit";
  PlayerPrefs::Save();
  EXPECT_EQ(OnDisk(path_, "credito"), "10");

  PlayerPrefs::SetInFrame(true);
  PlayerPrefs::SetInt("credito", 20);
  PlayerPrefs::Save();
  EXPECT_EQ(OnDisk(path_, "credito"), "10") << "inside a frame Save defers to the frame commit";
  PlayerPrefs::CommitFrame();
  EXPECT_EQ(OnDisk(path_, "credito"), "20");

  // A save asked for in a frame that ends without a commit is still honoured.
  PlayerPrefs::SetInt("credito", 30);
  PlayerPrefs::Save();
  // CommitFrame is not called here, so the write must come from clearing the flag while a save is
  // outstanding.
  PlayerPrefs::SetInFrame(false);
  EXPECT_EQ(OnDisk(path_, "credito"), "30");
}

TEST_F(PrefsStoreTest, CloseCommitsPendingChanges) {
  ASSERT_TRUE(PlayerPrefs::Open(path_));
  PlayerPrefs::SetString("nick", "Ana");
  PlayerPrefs::Close();
  EXPECT_EQ(PlayerPrefs::Path(), "");
  // Neither Save nor CommitFrame ran, so Close itself wrote the value.
  EXPECT_EQ(OnDisk(path_, "nick"), "Ana");
}

// ---- Before Open -----------------------------------------------------------------------------

TEST_F(PrefsStoreTest, UseBeforeOpenWorksInMemoryWithOneWarning) {
  LogCapture log;
  // SetUp closed the store, so this first access is what starts the memory store and logs the
  // warning.
  EXPECT_EQ(PlayerPrefs::GetInt("credito", 5), 5);
  PlayerPrefs::SetInt("credito", 7);
  EXPECT_EQ(PlayerPrefs::GetInt("credito"), 7);
  PlayerPrefs::Save();
  PlayerPrefs::CommitFrame();
  EXPECT_EQ(PlayerPrefs::GetInt("credito"), 7);
  EXPECT_EQ(PlayerPrefs::Path(), "");
  // The whole run of calls above shares one warning instead of logging one per call.
  EXPECT_EQ(log.Count(LogType::Warning), 1u);
  EXPECT_EQ(log.Count(LogType::Error), 0u);

  ASSERT_TRUE(PlayerPrefs::Open(path_));
  // Opening the file must drop the 7 held in memory; carrying it over would put a value into the
  // file that was never meant for it.
  EXPECT_FALSE(PlayerPrefs::HasKey("credito")) << "memory values do not leak into the file store";
}

}  // namespace
}  // namespace prefs_test
