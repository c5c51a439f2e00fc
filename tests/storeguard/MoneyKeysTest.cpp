// Money keys of the wrong kind or out of range: the check names each bad key with its stored kind
// and value, and the real program stays out of service on them with the file untouched (a credit
// is never read as its default, a pending prize is never restored onto a bad credit). Absent keys,
// 0, the int maximum and bad non-money keys are no reason to stop.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Log.h"
#include "platform/Prefs.h"
#include "store/MoneyKeysCheck.h"
#include "storeguard/ProgramRun.h"

namespace storeguard_test {
namespace {

using engine::PlayerPrefs;

// One table of bad rows feeds two parameterised tests, so what the check reports and what the
// program does about it are tested on the same data. The first seeds a file, opens it in this
// process and compares the reported problem with the row; the second seeds another file, runs the
// program on it and compares log, screen and rows. Separate tests cover acceptable values, several
// bad keys at once and a store that was repaired between two runs.
struct BadMoneyCase {
  const char* name;
  const char* rows;   // rows of the store
  const char* key;    // the key that must be reported
  const char* kind;   // its stored kind
  const char* value;  // its stored value as text
};

// The kind column and the stored value can disagree, so both are covered: text in a row marked int
// is as bad as a row marked string. 2147483648 is one more than the int maximum, and 4294967296 is
// 2 to the 32, which cut to 32 bits would pass for 0. The last row has a valid pending prize of
// 500 beside the bad credit and expects a report on the credit alone.
const BadMoneyCase kBadMoney[] = {
    {"CreditAsString", "('credito','string','7777')", "credito", "string", "7777"},
    {"CreditAsTextInAnIntRow", "('credito','int','7777')", "credito", "int", "7777"},
    {"CreditAsFloat", "('credito','float',7777.5)", "credito", "float", "7777.5"},
    {"CreditOfTwoToThe31", "('credito','int',2147483648)", "credito", "int", "2147483648"},
    {"CreditNegative", "('credito','int',-5)", "credito", "int", "-5"},
    {"CreditOfAnUnknownKind", "('credito','money',7777)", "credito", "money", "7777"},
    {"CreditWithoutValue", "('credito','int',NULL)", "credito", "int", "NULL"},
    {"MoneyInNegative", "('entrada','int',-100)", "entrada", "int", "-100"},
    {"MoneyOutAsString", "('saida','string','300')", "saida", "string", "300"},
    {"BetsMeterAsFloat", "('aposta','float',12.5)", "aposta", "float", "12.5"},
    {"PrizesMeterTooBig", "('premio','int',4294967296)", "premio", "int", "4294967296"},
    {"PendingPrizeNegative", "('premio_pendente','int',-1)", "premio_pendente", "int", "-1"},
    {"BetTotalAsText", "('apostado','int','lots')", "apostado", "int", "lots"},
    {"PrizeTotalOfAnUnknownKind", "('premiado','cents',40)", "premiado", "cents", "40"},
    {"PendingPrizeBesideABadCredit", "('credito','string','7777'), ('premio_pendente','int',500)", "credito",
     "string", "7777"},
};

// Makes failures show the case name; the struct holds only pointers, whose raw bytes would tell
// nothing.
void PrintTo(const BadMoneyCase& c, std::ostream* os) { *os << c.name; }

// The check itself, on the real store over a temporary file.
class MoneyKeysCheckTest : public ::testing::TestWithParam<BadMoneyCase> {
 protected:
  // Opens no store: SeedStore opens and closes the process-wide one itself, so the test can open
  // the file only after seeding it.
  void SetUp() override { engine::Debug::SetEcho(false); }
  void TearDown() override {
    // TearDown runs before the members are destroyed, so the store is closed by the time the
    // sandbox removes its folder.
    PlayerPrefs::Close();
    engine::Debug::SetEcho(true);
  }
  Sandbox box_;
};

TEST_P(MoneyKeysCheckTest, NamesTheKeyWithItsStoredKindAndValue) {
  const std::string path = box_.File("prefs.db");
  SeedStore(path, GetParam().rows);
  ASSERT_TRUE(PlayerPrefs::Open(path));
  const std::vector<MoneyKeyProblem> problems = MoneyKeysCheck::Run();
  // Must stop the test when it fails, because the lines below index the first problem.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].key, GetParam().key);
  EXPECT_EQ(problems[0].kind, GetParam().kind);
  EXPECT_EQ(problems[0].value, GetParam().value);
  const std::string line = MoneyKeysCheck::Describe(problems[0]);
  // Key in double quotes, value in single quotes: the program test looks for the same form in the
  // log, so a change of wording affects both.
  EXPECT_NE(line.find(std::string("\"") + GetParam().key + "\""), std::string::npos) << line;
  EXPECT_NE(line.find(std::string("'") + GetParam().value + "'"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Values, MoneyKeysCheckTest, ::testing::ValuesIn(kBadMoney),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MoneyKeysCheckGood, AcceptsAbsentZeroAndLargestValuesAndIgnoresOtherKeys) {
  engine::Debug::SetEcho(false);
  Sandbox box;
  const std::string path = box.File("prefs.db");
  // The first four rows sit on the edges of what is allowed, from 0 to 2147483647. The others have
  // a wrong kind or unreadable text, but under keys that hold no money, and must not be reported.
  SeedStore(path,
            "('credito','int',2147483647), ('entrada','int',0), ('saida','int',5), ('premio_pendente','int',0),"
            "('dificul','string','forty'), ('score','float',1.5), ('Acum1','string','12,5'), ('letra','int','x')");
  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_TRUE(MoneyKeysCheck::Run().empty());
  PlayerPrefs::Close();
  engine::Debug::SetEcho(true);
}

TEST(MoneyKeysCheckGood, ReportsEveryBadKeyInKeyOrder) {
  engine::Debug::SetEcho(false);
  Sandbox box;
  const std::string path = box.File("prefs.db");
  SeedStore(path, "('premiado','int',-1), ('credito','float',1), ('saida','int',2.5)");
  ASSERT_TRUE(PlayerPrefs::Open(path));
  const std::vector<MoneyKeyProblem> problems = MoneyKeysCheck::Run();
  ASSERT_EQ(problems.size(), 3u);
  // The rows were inserted as premiado, credito, saida, and sorted by name premiado would come
  // before saida. The expected order is neither of these but the check's own order of keys.
  EXPECT_EQ(problems[0].key, "credito");
  EXPECT_EQ(problems[1].key, "saida");
  EXPECT_EQ(problems[2].key, "premiado");
  PlayerPrefs::Close();
  engine::Debug::SetEcho(true);
}

// The real program on each bad value.
class BadMoneyProgramTest : public ::testing::TestWithParam<BadMoneyCase> {};

TEST_P(BadMoneyProgramTest, IsOutOfServiceAndTouchesNothing) {
  Sandbox box;
  const std::string path = box.File("prefs.db");
  // A valid row is added to the bad ones, so the store also has ordinary content that must come
  // through the run unchanged.
  SeedStore(path, std::string(GetParam().rows) + ", ('dificul','int',40)");
  // Taken before the program starts; the comparison at the end covers keys, kinds and values of
  // all rows.
  const std::string before = Rows(path);
  RunResult run;
  // The inputs try to change the credit through keys and a tap; they come before the dump at 1.0,
  // so any effect would show on the screen or in the rows.
  const nlohmann::json dump = box.RunAndDump(
      {"--run-for", "1.5", "--prefs", path}, {"at 0.3 key 1", "at 0.4 key Return", "at 0.5 tap PoeCredito"}, 1.0, &run);
  // Being out of service is an orderly state: the program runs its time and exits with 0, so the
  // exit code alone does not reveal it.
  EXPECT_EQ(run.code, 0) << run.err;
  const std::string named = std::string("\"") + GetParam().key + "\" holds '" + GetParam().value + "'";
  EXPECT_NE(run.err.find("[Error] Loja " + path + ": " + named), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("FORA DE SERVIÇO: loja " + path), std::string::npos) << run.err;
  EXPECT_EQ(TextOf(dump, "Titulo"), "FORA DE SERVIÇO");
  EXPECT_NE(TextOf(dump, "Motivo").find(GetParam().key), std::string::npos) << TextOf(dump, "Motivo");
  // Object gives a JSON null when no object has that name, so this demands that the credit text
  // does not exist at all, not just that it is empty.
  EXPECT_TRUE(Object(dump, "TextCredito").is_null()) << "no credit is shown, least of all a default one";
  EXPECT_EQ(Rows(path), before) << "an out-of-service run writes nothing";
}

INSTANTIATE_TEST_SUITE_P(Values, BadMoneyProgramTest, ::testing::ValuesIn(kBadMoney),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BadMoneyProgram, RepairedByTheOperatorTheMachinePlaysAgain) {
  Sandbox box;
  const std::string path = box.File("prefs.db");
  SeedStore(path, "('credito','string','7777')");
  // Asserted first, so the good run at the end can be credited to the repair and not to a program
  // that accepted the string.
  ASSERT_EQ(box.Run({"--run-for", "0.5", "--prefs", path}).err.find("em serviço"), std::string::npos);
  // Kind and value are changed together, since an int kind over text would still be a bad key. Sql
  // returns an empty string on success.
  ASSERT_EQ(Sql(path, "UPDATE prefs SET kind = 'int', value = 7777 WHERE key = 'credito'"), "");
  const RunResult run = box.Run({"--run-for", "0.5", "--prefs", path});
  EXPECT_NE(run.err.find("em serviço: credito 7777"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace storeguard_test
