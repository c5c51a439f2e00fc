// The money history through the real game scene and the real store: every kind of credit movement
// is recorded once, with the meter change it goes with; the readers give the newest rows first
// (0, 10 and 16 entries); the meters' self-audit holds after real movements and names the
// difference when the credit was changed behind its back; deleting the preferences (the system
// reset) keeps the history on a real store file.
#include <functional>
#include <set>
#include <string>

#include "game/GameFixture.h"
#include "infrastructure/WatchDog.h"
#include "operator_link/enrolment/SystemReset.h"
#include "platform/Input.h"
#include "platform/Records.h"
#include "store/Database.h"
#include "store/GameHistory.h"
#include "store/MoneyAudit.h"
#include "store/MoneyHistory.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace history_test {
namespace {

using engine::PlayerPrefs;
using store::MoneyHistory;
using store::MoneyKind;
using store::MoneyMovement;

// A fixed local clock: 25/12/2026 07:05:09.
std::chrono::sys_seconds FixedNow() {
  using namespace std::chrono;
  // The value is used as it stands, with no time zone applied: the rows are expected to read
  // 07:05:09, the same hour as here.
  return sys_days{year{2026} / December / 25} + hours{7} + minutes{5} + seconds{9};
}

class HistoryTest : public game_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    MoneyHistory::SetClock(FixedNow);
  }
  void TearDown() override {
    // The clock is set for the whole history, not for one test object, so it is taken away here
    // before the next test runs.
    MoneyHistory::SetClock(nullptr);
    GameTest::TearDown();
  }
};

// One row of the movement table: how to open the scene, what to do there, and what the history and
// the meter must show afterwards.
struct Movement {
  const char* name;
  const char* scene;
  int credit;                             // credit the scene opens with
  std::function<void(MainScript&)> act;   // makes the movement (and runs the frames it needs)
  MoneyKind kind;
  // Checked twice: against the amount in the recorded row and against the growth of the meter, so
  // both must be in credits.
  std::int64_t amount;
  const char* meter;                      // the meter that moves with it
};

class EachMovement : public HistoryTest, public ::testing::WithParamInterface<Movement> {};

// A free function, because the lambdas in the movement table run outside the fixture and still
// have to advance the engine.
void RunFrames(int n) {
  for (int i = 0; i < n; ++i) engine::Engine::Step();
}

// The press is followed by one frame so that the scene's scripts get to see the key.
void PressKey(engine::Key key) {
  engine::Input::PressKey(key);
  RunFrames(1);
}

// Runs one movement in the real scene and compares the row it leaves with the stored credit, the
// meter and the audit. A movement that changes credit without a row, or writes a row without its
// meter, fails here.
TEST_P(EachMovement, IsRecordedOnceWithItsMeterChange) {
  const Movement& c = GetParam();
  MainScript& m = Open(c.credit, c.scene);
  // Both baselines are taken after the scene is open, so anything recorded while opening it is not
  // counted as part of the movement.
  const std::int64_t rowsBefore = engine::Records::Count(MoneyHistory::kTable);
  const int meterBefore = PlayerPrefs::GetInt(c.meter, 0);
  c.act(m);
  Frames(2);
  const std::vector<MoneyMovement> rows = MoneyHistory::Newest(10);
  // The exact count catches a missing row as well as a movement booked twice, and it guarantees
  // that rows.front() below exists.
  ASSERT_EQ(engine::Records::Count(MoneyHistory::kTable), rowsBefore + 1) << "one row per movement";
  const MoneyMovement& row = rows.front();
  EXPECT_EQ(row.kind, c.kind) << MoneyKindName(row.kind);
  EXPECT_EQ(row.amount, c.amount);
  // The fallback of -1 cannot pass for a real credit, so a missing key fails the comparison
  // instead of matching an empty balance.
  EXPECT_EQ(row.creditAfter, PlayerPrefs::GetInt("credito", -1));
  EXPECT_EQ(row.time, "25/12/2026 - 07:05:09");
  EXPECT_EQ(PlayerPrefs::GetInt(c.meter, 0) - meterBefore, c.amount) << c.meter;
  EXPECT_TRUE(store::MoneyAudit::Check().holds) << store::MoneyAudit::Describe(store::MoneyAudit::Check(), "");
  EXPECT_FALSE(Logged("AUDITORIA DOS MEDIDORES"));
}

INSTANTIATE_TEST_SUITE_P(
    History, EachMovement,
    ::testing::Values(
        Movement{"KeyboardEntry", "GameClassico", 0,
                 [](MainScript&) {
                   // The key stands for 500 credits. The entry is not complete in the frame of the
                   // press, so more frames run before the row is checked.
                   PressKey(engine::Key::Alpha5);
                   RunFrames(34);
                 },
                 MoneyKind::KeyboardEntry, 500, "entrada"},
        Movement{"TouchEntry", "Morvane", 0,
                 [](MainScript& m) {
                   m.PoeCredito(100);
                   RunFrames(34);
                 },
                 MoneyKind::TouchEntry, 100, "entrada"},
        Movement{"ServerMoneyIn", "Morvane", 300, [](MainScript& m) { m.CreditoServidor(7); },
                 MoneyKind::ServerMoneyIn, 700, "entrada"},
        Movement{"PayoutScreen", "Morvane", 1200,
                 [](MainScript& m) {
                   // The first call only brings up the pay-out screen with its validation text;
                   // the second confirms and pays. The pair must leave a single row of 1200.
                   m.Paga();
                   m.Paga();
                 },
                 MoneyKind::PayoutScreen, 1200, "saida"},
        Movement{"PayoutByServer", "Morvane", 900,
                 [](MainScript& m) {
                   // Called twice like the pay-out on the screen, and again only one row, for the
                   // full 900 credits, may result.
                   m.PagaServidor();
                   m.PagaServidor();
                 },
                 MoneyKind::PayoutServer, 900, "saida"},
        Movement{"Reward", "Morvane", 100, [](MainScript& m) { m.DefinirCreditos(250); }, MoneyKind::Reward, 250,
                 "premio"},
        Movement{"RestoredPendingPrize", "Morvane", 400,
                 [](MainScript&) {
                   // Puts a prize of 640 in the store as a run that ended before collecting it
                   // would leave it, then lets the restore book it.
                   PlayerPrefs::SetInt("premio_pendente", 640);
                   WatchDog::RestorePremio();
                 },
                 MoneyKind::RestoredPrize, 640, "premio"}),
    testing_support::CaseName());

// The names are what the store keeps, so two kinds sharing a name, or a name that does not read
// back, would make old rows ambiguous.
TEST(MoneyKinds, EachNameIsItsOwnAndReadsBack) {
  std::set<std::string_view> names;
  // The walk relies on the kinds being numbered from 0 without gaps up to kMoneyKindCount.
  for (int k = 0; k < store::kMoneyKindCount; ++k) {
    const auto kind = static_cast<MoneyKind>(k);
    const std::string_view name = MoneyKindName(kind);
    EXPECT_TRUE(names.insert(name).second) << name << " twice";
    EXPECT_EQ(store::MoneyKindFromName(name), kind) << name;
    // A kind may be neither money in nor money out, but one that was both would turn up in both
    // readers.
    EXPECT_FALSE(store::IsMoneyIn(kind) && store::IsMoneyOut(kind)) << name;
  }
  // A mere beginning of a stored name such as "pay-out by server" must not be accepted: the lookup
  // needs the whole name.
  EXPECT_EQ(store::MoneyKindFromName("pay-out"), std::nullopt);
  EXPECT_EQ(MoneyKindName(MoneyKind::PayoutServer), "pay-out by server") << "stored names never change";
}

TEST_F(HistoryTest, APayoutKeepsTheValidationTextTheScreenShowed) {
  MainScript& m = Open(1500);
  m.Paga();
  // The text has to be read between the two calls, while the pay-out waits for its confirmation.
  const std::string shown = TextOf("pgt_Valida");
  // rfind with position 0 tests whether the text starts with the prefix, without searching the
  // rest of it.
  ASSERT_EQ(shown.rfind("VALIDAÇAO: ", 0), 0u) << shown;
  m.Paga();
  Frames(1);
  const std::vector<MoneyMovement> out = MoneyHistory::NewestOut(5);
  ASSERT_EQ(out.size(), 1u);
  // Only the part after the prefix is stored. The offset is counted in bytes, as substr counts, so
  // the accented letters do not shift it.
  EXPECT_EQ(out[0].code, shown.substr(std::string("VALIDAÇAO: ").size()));
  EXPECT_EQ(out[0].creditAfter, 0);
}

TEST_F(HistoryTest, AFreshStoreBooksItsStartGrantOnce) {
  // The grant depends on the credit key being absent, so the scene is loaded directly here instead
  // of through Open, which takes a credit to start with.
  ASSERT_FALSE(PlayerPrefs::HasKey("credito"));
  engine::SceneManager::LoadSceneNow("Morvane");
  Frames(2);
  engine::SceneManager::LoadSceneNow("Morvane");  // the game again: no second grant
  Frames(2);
  const std::vector<MoneyMovement> in = MoneyHistory::NewestIn(5);
  ASSERT_EQ(in.size(), 1u);
  EXPECT_EQ(in[0].kind, MoneyKind::StartGrant);
  EXPECT_EQ(in[0].amount, 2000);
  EXPECT_EQ(Database().GetCredito(), 2000);
  EXPECT_TRUE(store::MoneyAudit::Check().holds);
}

// Edge cases of the history screens: no entry, fewer than a screen, more than a screen.
TEST_F(HistoryTest, TheReadersGiveTheNewestRowsFirst) {
  for (int n : {0, 10, 16}) {
    SCOPED_TRACE(std::to_string(n) + " entries");
    // Each count starts from a new store in memory; otherwise rows of the previous count would be
    // read as well.
    PlayerPrefs::Close();
    PlayerPrefs::Open(":memory:");
    PlayerPrefs::SetInt("credito", 0);
    ASSERT_TRUE(MoneyHistory::Open());
    for (int i = 1; i <= n; ++i) {
      MoneyHistory::Append(MoneyKind::KeyboardEntry, i * 100, i * 100);
      // Every fourth entry is followed by a pay-out, so the two kinds are interleaved and each
      // reader has to filter. Ten entries give pay-outs v4 and v8.
      if (i % 4 == 0) MoneyHistory::Append(MoneyKind::PayoutScreen, 50, i * 100 - 50, "v" + std::to_string(i));
    }
    // No engine frame runs in this loop, so the frame's commit is made by hand before reading.
    PlayerPrefs::CommitFrame();
    const std::vector<MoneyMovement> in = MoneyHistory::NewestIn(15);
    // With 16 entries the limit of 15 applies: the rows run from 1600 down to 200, and the oldest,
    // 100, is left out.
    ASSERT_EQ(in.size(), static_cast<size_t>(std::min(n, 15)));
    for (size_t k = 0; k < in.size(); ++k) {
      EXPECT_EQ(in[k].amount, (n - static_cast<int>(k)) * 100) << "row " << k;
      // Only a falling order is required, not steps of one, because the pay-outs in between are
      // rows of the same history.
      if (k > 0) EXPECT_LT(in[k].seq, in[k - 1].seq);
    }
    const std::vector<MoneyMovement> out = MoneyHistory::NewestOut(15);
    ASSERT_EQ(out.size(), static_cast<size_t>(n / 4));
    // Integer division finds the last multiple of four: 10 gives v8 and 16 gives v16.
    if (!out.empty()) EXPECT_EQ(out[0].code, "v" + std::to_string(n / 4 * 4));
  }
}

struct Tamper {
  const char* name;
  const char* key;
  int change;
  std::int64_t difference;  // credit − expected
};

class AuditTamper : public HistoryTest, public ::testing::WithParamInterface<Tamper> {};

TEST_P(AuditTamper, IsFoundAndTheDifferenceNamed) {
  MainScript& m = Open(1000);
  m.PoeCredito(200);
  Frames(34);
  ASSERT_TRUE(store::MoneyAudit::Check().holds);
  // Writes the key directly, with no history row, which is the kind of change the audit has to
  // notice.
  PlayerPrefs::SetInt(GetParam().key, PlayerPrefs::GetInt(GetParam().key, 0) + GetParam().change);
  const store::MoneyAuditResult r = store::MoneyAudit::CheckAndLog("no teste");
  EXPECT_FALSE(r.holds);
  EXPECT_EQ(r.difference, GetParam().difference);
  EXPECT_TRUE(Logged("AUDITORIA DOS MEDIDORES no teste: o credito " + std::to_string(r.credit) + " difere em " +
                     std::to_string(GetParam().difference) + " creditos"));
}

// Expected credit falls with the bet total and rises with the prize total. Raising apostado by 40
// therefore leaves the credit 40 above expectation, while raising premiado by 25 leaves it 25
// below. A change to credito itself appears with its own sign.
INSTANTIATE_TEST_SUITE_P(History, AuditTamper,
                         ::testing::Values(Tamper{"CreditRaised", "credito", 50, 50},
                                           Tamper{"CreditLowered", "credito", -30, -30},
                                           Tamper{"BetTotalRaised", "apostado", 40, 40},
                                           Tamper{"PrizeTotalRaised", "premiado", 25, -25}),
                         testing_support::CaseName());

TEST_F(HistoryTest, TheAuditHoldsAfterRoundsAndLogsNothing) {
  MainScript& m = Open(5000);
  for (int i = 0; i < 20; ++i) {
    m.Joga();
    ASSERT_TRUE(RoundOver());
    ASSERT_TRUE(Until([&] { return !m.TemBonus && !m.bonusShow; }));
    // Joga also collects a waiting prize. Without this step the next pass would spend its call on
    // collecting instead of starting a round.
    if (m.pgAgendado) {
      m.Joga();
      ASSERT_TRUE(Until([&] { return !m.pgAgendado; }));
    }
  }
  EXPECT_TRUE(store::MoneyAudit::Check().holds) << store::MoneyAudit::Describe(store::MoneyAudit::Check(), "");
  EXPECT_FALSE(Logged("AUDITORIA DOS MEDIDORES"));
}

TEST_F(HistoryTest, TheJackpotRoomsStakeCountsAsABet) {
  MainScript& m = Open(3000);
  ASSERT_TRUE(m.TakeStake(500));
  Frames(1);
  EXPECT_EQ(PlayerPrefs::GetInt("credito", 0), 2500);
  // The credit has dropped from 3000 to 2500, so the audit can hold only if the stake was booked
  // too; otherwise it would still expect 3000.
  EXPECT_TRUE(store::MoneyAudit::Check().holds) << store::MoneyAudit::Describe(store::MoneyAudit::Check(), "");
}

// The system reset deletes every preference key, on a real store file; both record tables stay.
TEST(HistoryOnAFile, DeletingThePreferencesKeepsBothTables) {
  testing_support::TempFolder dir("morvane-history");
  const std::string path = dir / "prefs.db";
  // This test does not use the game fixture, so it silences the log echo itself and turns it back
  // on at the end.
  engine::Debug::SetEcho(false);
  ASSERT_TRUE(PlayerPrefs::Open(path));
  PlayerPrefs::SetInt("credito", 100);
  MoneyHistory::Append(MoneyKind::TouchEntry, 100, 200);
  store::GameRound round;
  round.betPerLine = 4;
  round.lines = 25;
  ASSERT_TRUE(store::GameHistory::Begin(round));
  PlayerPrefs::CommitFrame();
  ASSERT_TRUE(operator_link::SystemReset::Run());
  // Closing and opening again makes the checks below read what reached the file, not what was held
  // in memory.
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_FALSE(PlayerPrefs::HasKey("dificul"));
  const std::vector<MoneyMovement> rows = MoneyHistory::Newest(10);
  // Stops the test before rows[0] and rows[1] are read from a list that is too short.
  ASSERT_GE(rows.size(), 3u) << "audit start, entry, and the reset's starting point";
  // The reset starts the audit again: a start grant on free play, an audit start at credit 0 on
  // an operator's cabinet (whose reset sets the start grant aside).
  EXPECT_TRUE(rows[0].kind == MoneyKind::StartGrant || rows[0].kind == MoneyKind::AuditStart)
      << MoneyKindName(rows[0].kind);
  EXPECT_EQ(rows[0].creditAfter, Database().GetCredito());
  // The entry directly follows the newest row, so the reset added exactly one row and kept those
  // before it.
  EXPECT_EQ(rows[1].kind, MoneyKind::TouchEntry);
  EXPECT_EQ(store::GameHistory::Newest(5).size(), 1u);
  EXPECT_TRUE(store::MoneyAudit::Check().holds);
  PlayerPrefs::Close();
  engine::Debug::SetEcho(true);
}

}  // namespace
}  // namespace history_test
