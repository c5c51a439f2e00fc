// Record tables in the store's file: declaring a table, appending rows that reach the file with
// the frame's commit (in the same transaction as the preferences), reading the newest rows and
// counting, bad input refused with nothing lost, and a killed process: the rows of a committed
// frame are there after reopening, the rows of the frame that never committed are not.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Records.h"
#include "prefs/PrefsTestSupport.h"
#include "support/CaseName.h"

namespace prefs_test {
namespace {

using testing_support::PrintTo;
using engine::LogType;
using engine::PlayerPrefs;
using engine::Record;
using engine::RecordColumn;
using engine::RecordKind;
using engine::Records;
using engine::RecordValue;

// The money history of the operator menu, as one would keep it.
const std::vector<RecordColumn> kHistory = {
    {"instante", RecordKind::Text}, {"valor", RecordKind::Int}, {"credito", RecordKind::Int}};

// Gives the values in the column order of kHistory, which is the order in which Text(0), Int(1)
// and Int(2) read them back.
std::vector<RecordValue> Entry(const std::string& when, std::int64_t value, std::int64_t credit) {
  return {when, value, credit};
}

class RecordsTest : public StoreTest {
 protected:
  void SetUp() override {
    // The base class closes any store still open, so it has to run before Open.
    StoreTest::SetUp();
    path_ = dir_.File("prefs.db");
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    ASSERT_TRUE(Records::CreateTable("entradas", kHistory));
  }
  // Reopens the store and declares the table again, as the next run does.
  void Restart() {
    // Closing commits what is pending, so tests can call Restart without a CommitFrame first.
    Reopen(path_);
    // A closed store forgets its declared tables, so the table is declared again; the same columns
    // are accepted for a table already in the file.
    ASSERT_TRUE(Records::CreateTable("entradas", kHistory));
  }
  std::string path_;
};

TEST_F(RecordsTest, RowsReachTheFileWithTheFrameCommitAndCountFromOne) {
  PlayerPrefs::SetInFrame(true);
  EXPECT_EQ(Records::Append("entradas", Entry("2026-01-02 10:00", 100, 100)), 1);
  EXPECT_EQ(Records::Append("entradas", Entry("2026-01-02 10:05", 500, 600)), 2);
  EXPECT_EQ(Records::Count("entradas"), 2);
  EXPECT_EQ(Records::PendingCount(), 2);
  // One connection serves the checks before and after the commit. Text finalizes its statement
  // each time, so no old snapshot is held and the next query sees the new rows.
  RawDb raw(path_, true);
  // The answer is "0" and not an error text, so the table is already in the file although its rows
  // are still waiting.
  EXPECT_EQ(raw.Text("select count(*) from entradas"), "0") << "nothing before the commit";
  PlayerPrefs::SetInFrame(false);
  PlayerPrefs::CommitFrame();
  EXPECT_EQ(Records::PendingCount(), 0);
  EXPECT_EQ(raw.Text("select group_concat(id || ':' || valor || ':' || credito, ' ') from entradas"),
            "1:100:100 2:500:600");
  EXPECT_EQ(raw.Text("select instante from entradas where id = 2"), "2026-01-02 10:05");
}

TEST_F(RecordsTest, NewestRowsComeNewestFirstAcrossCommittedAndPendingRows) {
  // Row i holds the text t<i>, the value i * 100 and the credit i, so a result shows which row it
  // came from.
  for (int i = 1; i <= 5; ++i) Records::Append("entradas", Entry("t" + std::to_string(i), i * 100, i));
  PlayerPrefs::CommitFrame();
  Records::Append("entradas", Entry("t6", 600, 6));  // still pending
  // The three newest are pending row 6 and committed rows 5 and 4, so the two sources have to be
  // merged by id.
  const std::vector<Record> newest = Records::Newest("entradas", 3);
  ASSERT_EQ(newest.size(), 3u);
  EXPECT_EQ(newest[0].id, 6);
  EXPECT_EQ(newest[0].Text(0), "t6");
  EXPECT_EQ(newest[1].id, 5);
  EXPECT_EQ(newest[1].Int(1), 500);
  EXPECT_EQ(newest[2].Int(2), 4);
  // Asking for more rows than there are gives all 6, and asking for 0 gives none.
  EXPECT_EQ(Records::Newest("entradas", 100).size(), 6u);
  EXPECT_TRUE(Records::Newest("entradas", 0).empty());
  EXPECT_EQ(Records::Count("entradas"), 6);
}

TEST_F(RecordsTest, ANextRunFindsTheRowsAndGoesOnCounting) {
  Records::Append("entradas", Entry("a", 100, 100));
  Records::Append("entradas", Entry("b", 200, 300));
  Restart();
  EXPECT_EQ(Records::Count("entradas"), 2);
  // Numbering goes on from the highest id in the file, so the third row gets 3 and not 1.
  EXPECT_EQ(Records::Append("entradas", Entry("c", 300, 600)), 3);
  PlayerPrefs::CommitFrame();
  EXPECT_EQ(Records::Newest("entradas", 1).at(0).Text(0), "c");
}

TEST_F(RecordsTest, MoneyStaysExactBeyond32Bits) {
  // This is 2^53 + 1; a double would round it to 9007199254740992, so a detour through floating
  // point would show up.
  const std::int64_t big = 9'007'199'254'740'993;  // not exact as a double
  Records::Append("entradas", Entry("x", big, -big));
  Restart();
  const Record r = Records::Newest("entradas", 1).at(0);
  EXPECT_EQ(r.Int(1), big);
  EXPECT_EQ(r.Int(2), -big);
}

TEST_F(RecordsTest, TheFrameKeepsPreferencesAndRowsTogether) {
  RawDb raw(path_, true);
  PlayerPrefs::SetInFrame(true);
  PlayerPrefs::SetInt("credito", 600);
  Records::Append("entradas", Entry("a", 500, 600));
  PlayerPrefs::SetInFrame(false);
  PlayerPrefs::CommitFrame();
  // The preference and the row below were both waiting for the same commit, so the credit and its
  // history entry cannot disagree in the file.
  EXPECT_EQ(raw.Text("select value from prefs where key = 'credito'"), "600");
  EXPECT_EQ(raw.Text("select credito from entradas"), "600");
  // A frame with only a new row commits too.
  Records::Append("entradas", Entry("b", 1, 601));
  PlayerPrefs::CommitFrame();
  EXPECT_EQ(raw.Text("select count(*) from entradas"), "2");
}

TEST_F(RecordsTest, AChangedRowIsWrittenWithTheFrameAndReadBackAtOnce) {
  Records::Append("entradas", Entry("a", 100, 100));
  Records::Append("entradas", Entry("b", 200, 300));
  PlayerPrefs::CommitFrame();
  RawDb raw(path_, true);
  EXPECT_TRUE(Records::Update("entradas", 1, Entry("a2", 150, 150)));
  // Newest first gives ids 2 and 1, so index 1 is the changed row.
  EXPECT_EQ(Records::Newest("entradas", 5).at(1).Text(0), "a2") << "read back before the commit";
  EXPECT_EQ(raw.Text("select instante from entradas where id = 1"), "a") << "not in the file before the commit";
  Records::Append("entradas", Entry("c", 1, 151));
  // Row 3 is not in the file yet, so the change has to alter the waiting row itself; the commit
  // then writes c2 and never c.
  EXPECT_TRUE(Records::Update("entradas", 3, Entry("c2", 2, 152))) << "a pending row takes its new values";
  PlayerPrefs::CommitFrame();
  EXPECT_EQ(raw.Text("select group_concat(id || ':' || instante || ':' || valor, ' ') from entradas"),
            "1:a2:150 2:b:200 3:c2:2");
  Restart();
  // After the restart the order is 3, 2, 1, so index 2 is row 1 with its new credit of 150.
  EXPECT_EQ(Records::Newest("entradas", 5).at(2).Int(2), 150);
}

TEST_F(RecordsTest, AChangeOfNoRowOrOfTheWrongShapeIsRefused) {
  Records::Append("entradas", Entry("a", 100, 100));
  LogCapture log;
  // Only row 1 exists, so 2 lies just past the newest row and 0 just below the first.
  EXPECT_FALSE(Records::Update("entradas", 2, Entry("x", 1, 1)));
  EXPECT_FALSE(Records::Update("entradas", 0, Entry("x", 1, 1)));
  // One value is given for three columns.
  EXPECT_FALSE(Records::Update("entradas", 1, {std::int64_t{1}}));
  EXPECT_FALSE(Records::Update("saidas", 1, Entry("x", 1, 1)));
  // Four refused calls log one error each.
  EXPECT_EQ(log.Of(LogType::Error).size(), 4u);
  EXPECT_EQ(Records::Newest("entradas", 1).at(0).Text(0), "a") << "nothing changed";
}

TEST_F(RecordsTest, KeepingTheNewestRowsRemovesTheOldestWithTheFrame) {
  for (int i = 1; i <= 6; ++i) Records::Append("entradas", Entry("t" + std::to_string(i), i, i));
  PlayerPrefs::CommitFrame();
  Records::Append("entradas", Entry("t7", 7, 7));  // pending
  // Six committed rows and one pending make 7; keeping 3 removes the 4 oldest, ids 1 to 4, and the
  // pending row counts among those kept.
  EXPECT_EQ(Records::KeepNewest("entradas", 3), 4);
  EXPECT_EQ(Records::Count("entradas"), 3);
  EXPECT_EQ(Records::Newest("entradas", 10).size(), 3u) << "the rows that go are gone at once";
  EXPECT_EQ(Records::KeepNewest("entradas", 5), 0) << "fewer rows than asked: none go";
  EXPECT_EQ(Records::Update("entradas", 2, Entry("x", 1, 1)), false) << "a removed row cannot change";
  PlayerPrefs::CommitFrame();
  RawDb raw(path_, true);
  // One commit both deletes the old rows and inserts the pending row 7.
  EXPECT_EQ(raw.Text("select group_concat(id, ' ') from entradas"), "5 6 7");
  Restart();
  EXPECT_EQ(Records::Count("entradas"), 3);
  // The next id follows the highest one and not the row count: three rows are left, but the new
  // one is 8.
  EXPECT_EQ(Records::Append("entradas", Entry("t8", 8, 8)), 8) << "ids are never given twice";
}

TEST_F(RecordsTest, DeletingEveryPreferenceLeavesTheRecordTablesAlone) {
  PlayerPrefs::SetInt("credito", 700);
  Records::Append("entradas", Entry("a", 700, 700));
  PlayerPrefs::CommitFrame();
  PlayerPrefs::DeleteAll();
  Records::Append("entradas", Entry("b", 1, 1));  // in the same frame as the deletion
  PlayerPrefs::CommitFrame();
  Restart();
  EXPECT_TRUE(PlayerPrefs::All().empty());
  // Both the row committed earlier and the one appended alongside the deletion must survive.
  EXPECT_EQ(Records::Count("entradas"), 2);
  EXPECT_EQ(Records::Newest("entradas", 2).at(1).Text(0), "a");
}

struct BadTable {
  const char* name;
  std::string table;
  std::vector<RecordColumn> columns;
};

// Building on RecordsTest means that entradas is already declared, which the case with other
// columns depends on.
class RecordsBadTableTest : public RecordsTest, public ::testing::WithParamInterface<BadTable> {};

TEST_P(RecordsBadTableTest, IsRefusedWithAnErrorNamingIt) {
  LogCapture log;
  EXPECT_FALSE(Records::CreateTable(GetParam().table, GetParam().columns));
  const auto errors = log.Of(LogType::Error);
  // This has to be an ASSERT because the next line reads errors[0].
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Records: table '" + GetParam().table + "'"), std::string::npos) << errors[0];
  EXPECT_EQ(Records::Count("entradas"), 0) << "the good table is untouched";
}

// The names and columns either clash with something that exists or cannot serve as plain names:
// prefs belongs to the preferences, id is the row number that tables already carry, and SQLite
// reserves names starting with sqlite_. Declaring entradas again fails here because its columns
// differ.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordsBadTableTest,
    ::testing::Values(BadTable{"ThePreferenceTable", "prefs", kHistory},
                      BadTable{"ANameWithAQuote", "a\"b", kHistory},
                      BadTable{"ANameStartingWithADigit", "1x", kHistory},
                      BadTable{"NoColumns", "empty", {}},
                      BadTable{"AColumnNamedId", "withid", {{"id", RecordKind::Int}}},
                      BadTable{"AColumnTwice", "twice", {{"a", RecordKind::Int}, {"a", RecordKind::Text}}},
                      BadTable{"TheSameTableWithOtherColumns", "entradas", {{"valor", RecordKind::Int}}},
                      BadTable{"ASystemTable", "sqlite_master", kHistory}),
    testing_support::CaseName());

struct BadRow {
  const char* name;
  std::string table;
  std::vector<RecordValue> row;
};

class RecordsBadRowTest : public RecordsTest, public ::testing::WithParamInterface<BadRow> {};

TEST_P(RecordsBadRowTest, IsRefusedAndNothingIsLost) {
  // This row is still pending when the bad one is refused, so the test also shows that a refusal
  // does not discard waiting rows.
  Records::Append("entradas", Entry("kept", 100, 100));
  LogCapture log;
  // A refused row gives no id at all, not a zero or negative number.
  EXPECT_EQ(Records::Append(GetParam().table, GetParam().row), std::nullopt);
  EXPECT_EQ(log.Of(LogType::Error).size(), 1u);
  EXPECT_EQ(Records::Append("entradas", Entry("next", 1, 101)), 2) << "no id is used up";
  Restart();
  EXPECT_EQ(Records::Count("entradas"), 2);
}

// The last two cases have the right number of values but one of the wrong kind; the text "100" is
// not converted for a number column.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordsBadRowTest,
    ::testing::Values(BadRow{"ATableNeverCreated", "saidas", Entry("x", 1, 1)},
                      BadRow{"TooFewValues", "entradas", {std::string("x"), std::int64_t{1}}},
                      BadRow{"TooManyValues", "entradas", {std::string("x"), std::int64_t{1}, std::int64_t{2},
                                                             std::int64_t{3}}},
                      BadRow{"TextWhereANumberGoes", "entradas",
                             {std::string("x"), std::string("100"), std::int64_t{1}}},
                      BadRow{"ANumberWhereTextGoes", "entradas",
                             {std::int64_t{5}, std::int64_t{100}, std::int64_t{1}}}),
    testing_support::CaseName());

// A child process appends the rows of two frames, commits only the first and is killed with
// SIGKILL before the second commits; this process then opens the file.
TEST_F(RecordsTest, AKilledRunKeepsTheRowsOfItsCommittedFramesOnly) {
  // An SQLite connection must not be carried across a fork, so the store is closed here and the
  // child opens its own.
  PlayerPrefs::Close();
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The child's results are not asserted; the parent judges them by what it finds in the file.
    PlayerPrefs::Open(path_);
    Records::CreateTable("entradas", kHistory);
    PlayerPrefs::SetInFrame(true);
    PlayerPrefs::SetInt("credito", 100);
    Records::Append("entradas", Entry("committed", 100, 100));
    PlayerPrefs::SetInFrame(false);
    PlayerPrefs::CommitFrame();
    PlayerPrefs::SetInFrame(true);
    PlayerPrefs::SetInt("credito", 600);
    Records::Append("entradas", Entry("lost", 500, 600));
    // SIGKILL cannot be caught, so no destructor or Close runs that would commit the second frame.
    raise(SIGKILL);  // the frame never ends
    // Should the signal not end the process, _exit keeps the child from going on into the test
    // runner and its teardown.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // Makes sure that the child died from the signal; an ordinary exit would not test a killed run.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  Restart();
  // The preference falls back to the committed 100 together with the rows, not to the 600 of the
  // lost frame.
  EXPECT_EQ(PlayerPrefs::GetInt("credito"), 100);
  ASSERT_EQ(Records::Count("entradas"), 1);
  EXPECT_EQ(Records::Newest("entradas", 5).at(0).Text(0), "committed");
  EXPECT_EQ(Records::Append("entradas", Entry("next", 1, 101)), 2) << "the lost row's id is free again";
}

TEST_F(RecordsTest, AFailedCommitKeepsTheRowsPendingWithTheirIds) {
  Records::Append("entradas", Entry("a", 100, 100));
  {
    RawDb other(path_);
    // The lock is taken while the row is pending, so the store's commit cannot write and has to
    // fail.
    ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE"), "");  // another writer holds the file
    LogCapture log;
    PlayerPrefs::CommitFrame();
    // The failed commit must not drop the row, or the later retry would have nothing to write.
    EXPECT_EQ(Records::PendingCount(), 1);
    EXPECT_EQ(log.Of(LogType::Error).size(), 1u);
    // The lock has to go before the second CommitFrame, which is expected to succeed.
    other.Exec("ROLLBACK");
  }
  PlayerPrefs::CommitFrame();
  EXPECT_EQ(Records::PendingCount(), 0);
  Restart();
  ASSERT_EQ(Records::Count("entradas"), 1);
  // The retry writes the row under the id it was given at first.
  EXPECT_EQ(Records::Newest("entradas", 1).at(0).id, 1);
}

// There is no fixture here, so the test closes the store itself at the start and at the end.
TEST(RecordsInMemory, AThrowawayStoreKeepsRowsForTheRun) {
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(":memory:"));
  ASSERT_TRUE(Records::CreateTable("compras", {{"produto", RecordKind::Text}}));
  Records::Append("compras", {std::string("pack1")});
  PlayerPrefs::CommitFrame();
  EXPECT_EQ(Records::Count("compras"), 1);
  PlayerPrefs::Close();
  // Each opening of ":memory:" is a new, empty database, so neither the rows nor the declared
  // table carry over.
  ASSERT_TRUE(PlayerPrefs::Open(":memory:"));
  EXPECT_EQ(Records::Count("compras"), 0) << "a closed store forgets its tables";
  PlayerPrefs::Close();
}

}  // namespace
}  // namespace prefs_test
