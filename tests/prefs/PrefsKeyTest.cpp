// Resolved keys (PlayerPrefs::PrefKey): reads and writes through a handle are those by name, on a
// real store file, across deletion, DeleteAll, a restart (the handle finds its entry again) and
// a row skipped at load; and a write of the value a key holds already changes nothing to commit.
#include <functional>
#include <string>

#include "prefs/PrefsTestSupport.h"
#include "support/CaseName.h"

namespace prefs_test {
namespace {

using engine::PlayerPrefs;
using testing_support::PrintTo;
using Key = PlayerPrefs::PrefKey;

// One write sequence and what key "k" must read as afterwards. Both getters are called with the
// default -1, so an expected -1 means the key is absent or holds another kind: AnInt wants 42 from
// GetInt and -1 from GetFloat.
struct HandleCase {
  const char* name;
  std::function<void(const Key&)> write;  // through the handle of "k"
  int wantInt;                             // GetInt("k", -1) afterwards
  // Compared exactly, so the cases use fractions such as 2.5 and 0.25, which a binary float holds
  // without rounding.
  float wantFloat;                         // GetFloat("k", -1) afterwards
};

class PrefsKey : public StoreTest, public ::testing::WithParamInterface<HandleCase> {};

TEST_P(PrefsKey, AWriteThroughAHandleIsAWriteByNameAndReachesTheFile) {
  const std::string path = dir_.File("prefs.db");
  ASSERT_TRUE(PlayerPrefs::Open(path));
  const Key k{"k"};
  GetParam().write(k);
  EXPECT_EQ(PlayerPrefs::GetInt("k", -1), GetParam().wantInt);
  EXPECT_EQ(PlayerPrefs::GetFloat("k", -1), GetParam().wantFloat);
  EXPECT_EQ(PlayerPrefs::GetInt(k, -1), GetParam().wantInt) << "the handle reads what the name reads";
  EXPECT_EQ(PlayerPrefs::GetFloat(k, -1), GetParam().wantFloat);
  // No CommitFrame runs between the write and this point, so the values read below also show that
  // a pending change reached the file before the store was loaded again.
  Reopen(path);
  EXPECT_EQ(PlayerPrefs::GetInt(k, -1), GetParam().wantInt) << "after a restart";
  EXPECT_EQ(PlayerPrefs::GetFloat(k, -1), GetParam().wantFloat) << "after a restart";
}

INSTANTIATE_TEST_SUITE_P(
    PrefsKey, PrefsKey,
    ::testing::Values(HandleCase{"AnInt", [](const Key& k) { PlayerPrefs::SetInt(k, 42); }, 42, -1},
                      HandleCase{"AFloat", [](const Key& k) { PlayerPrefs::SetFloat(k, 2.5f); }, -1, 2.5f},
                      HandleCase{"AnIntReplacedByAFloat",
                                 [](const Key& k) {
                                   PlayerPrefs::SetInt(k, 7);
                                   // A key holds one kind at a time: after this write GetInt must
                                   // give its default, neither the old 7 nor a truncated 0.
                                   PlayerPrefs::SetFloat(k, 0.25f);
                                 },
                                 -1, 0.25f},
                      HandleCase{"AStringReplacedByAnInt",
                                 [](const Key& k) {
                                   PlayerPrefs::SetString("k", "text");
                                   PlayerPrefs::SetInt(k, -3);
                                 },
                                 -3, -1},
                      HandleCase{"AnIntThenDeleted",
                                 [](const Key& k) {
                                   PlayerPrefs::SetInt(k, 5);
                                   // Deleting by name must also be seen through the handle, which
                                   // has already been used for a write.
                                   PlayerPrefs::DeleteKey("k");
                                 },
                                 -1, -1},
                      HandleCase{"DeletedByDeleteAllThenWrittenAgain",
                                 [](const Key& k) {
                                   PlayerPrefs::SetInt(k, 5);
                                   PlayerPrefs::DeleteAll();
                                   // The read must miss and give its default, so 10 + 1 = 11 is
                                   // stored; a handle still seeing the deleted 5 would store 6.
                                   PlayerPrefs::SetInt(k, PlayerPrefs::GetInt(k, 10) + 1);
                                 },
                                 11, -1}),
    testing_support::CaseName());

TEST_F(StoreTest, AHandleFindsItsKeyInEachStoreItIsUsedWith) {
  // Built before any store is open and kept across three reopenings, so the handle cannot depend
  // on an entry found once.
  const Key credito{"credito"};
  const std::string first = dir_.File("a.db"), second = dir_.File("b.db");
  ASSERT_TRUE(PlayerPrefs::Open(first));
  PlayerPrefs::SetInt(credito, 100);
  Reopen(second);
  EXPECT_EQ(PlayerPrefs::GetInt(credito, 0), 0) << "a fresh store has no credit";
  PlayerPrefs::SetInt(credito, 200);
  Reopen(first);
  EXPECT_EQ(PlayerPrefs::GetInt(credito, 0), 100);
  PlayerPrefs::SetInt("credito", 150);  // by name, on the entry the handle reads
  EXPECT_EQ(PlayerPrefs::GetInt(credito, 0), 150);
  Reopen(second);
  EXPECT_EQ(PlayerPrefs::GetInt(credito, 0), 200);
}

TEST_F(StoreTest, AWriteOfTheSameValueLeavesNothingToCommit) {
  const std::string path = dir_.File("prefs.db");
  ASSERT_TRUE(PlayerPrefs::Open(path));
  const Key k{"k"}, f{"f"};
  PlayerPrefs::SetInt(k, 1);
  // Negative zero equals 0.0f under ==, which lets the later write of 0.0f show that values are
  // compared by their bits.
  PlayerPrefs::SetFloat(f, -0.0f);
  PlayerPrefs::CommitFrame();
  RawDb raw(path);
  // The store still remembers 1, so 99 survives only if the next commit leaves this row alone.
  ASSERT_EQ(raw.Exec("UPDATE prefs SET value = 99 WHERE key = 'k'"), "");  // behind the store's back
  PlayerPrefs::SetInt(k, 1);
  PlayerPrefs::SetFloat(f, -0.0f);
  PlayerPrefs::CommitFrame();
  EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'k'"), "99") << "nothing was written";
  PlayerPrefs::SetFloat(f, 0.0f);  // other bits: a change
  PlayerPrefs::SetInt(k, 2);
  PlayerPrefs::CommitFrame();
  EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'k'"), "2");
  // Checks the stored text because a float comparison could not tell 0.0f from -0.0f.
  EXPECT_EQ(PlayerPrefs::Entry("f")->value, "0");
}

TEST_F(StoreTest, AHandleWriteRepairsARowSkippedAtLoad) {
  const std::string path = dir_.File("prefs.db");
  ASSERT_TRUE(PlayerPrefs::Open(path));
  // The first opening only creates the prefs table; the store is closed so that the next Open has
  // to load the row inserted below.
  PlayerPrefs::Close();
  {
    RawDb raw(path);
    // The kind says int but the text is no number, so loading skips the row and lists it in
    // Skipped().
    ASSERT_EQ(raw.Exec("INSERT INTO prefs VALUES ('entrada','int','lots')"), "");
  }
  ASSERT_TRUE(PlayerPrefs::Open(path));
  ASSERT_EQ(PlayerPrefs::Skipped().size(), 1u);
  const Key entrada{"entrada"};
  EXPECT_EQ(PlayerPrefs::GetInt(entrada, -1), -1) << "a skipped row reads as absent";
  PlayerPrefs::SetInt(entrada, 300);
  // The write itself clears the skipped record, before any explicit commit; the reopening then
  // shows that 300 replaced the bad row in the file.
  EXPECT_TRUE(PlayerPrefs::Skipped().empty());
  Reopen(path);
  EXPECT_EQ(PlayerPrefs::GetInt("entrada", -1), 300);
}

}  // namespace
}  // namespace prefs_test
