// The game recall through the real game scene and the real store: each round is recorded when its
// bet is taken (in progress until its prize is booked), and after 150 rounds the recall holds the
// last 100, each with the symbols shown and the prize credited.
#include <deque>

#include "game/GameFixture.h"
#include "infrastructure/WatchDog.h"
#include "platform/Records.h"
#include "store/GameHistory.h"
#include "store/MoneyAudit.h"

namespace history_test {
namespace {

using store::GameHistory;
using store::GameRound;
using store::RoundStage;

// What a round showed and paid, as the player saw it.
struct Played {
  std::array<int, 15> symbols{};
  std::int64_t creditBefore = 0;
  std::int64_t prize = 0;
  std::int64_t creditAfter = 0;
};

class GameHistoryTest : public game_test::GameTest {
 protected:
  std::array<int, 15> Shown() const {
    std::array<int, 15> cells{};
    for (int r = 0; r < MainScript::kReels; ++r)
      for (int k = 0; k < MainScript::kRows; ++k) cells[static_cast<size_t>(r * 3 + k)] = main->slotTileValues[r][k];
    return cells;
  }
  // Plays one round to its end, collecting its prize.
  Played PlayRound() {
    Played p;
    p.creditBefore = static_cast<std::int64_t>(main->credito);
    const int bet = main->TotalBet();
    main->Joga();
    Step();
    p.symbols = Shown();
    EXPECT_TRUE(RoundOver());
    EXPECT_TRUE(Until([&] { return !main->TemBonus && !main->bonusShow; }));
    if (main->pgAgendado) {
      main->Joga();
      EXPECT_TRUE(Until([&] { return !main->pgAgendado; }));
    }
    p.creditAfter = static_cast<std::int64_t>(main->credito);
    p.prize = p.creditAfter - (p.creditBefore - bet);
    return p;
  }
};

TEST_F(GameHistoryTest, ARoundIsInProgressFromItsBetUntilItsPrizeIsBooked) {
  MainScript& m = Open(10000);
  EXPECT_FALSE(GameHistory::InProgress());
  m.Joga();
  Step();
  std::optional<GameRound> open = GameHistory::InProgress();
  ASSERT_TRUE(open);
  EXPECT_EQ(open->stage, RoundStage::BetTaken);
  EXPECT_EQ(open->symbols, Shown()) << "the outcome is kept with the bet";
  EXPECT_EQ(open->creditBefore, 10000);
  EXPECT_EQ(open->creditAfter, 10000 - m.TotalBet());
  EXPECT_EQ(open->betPerLine, m.apBet);
  EXPECT_EQ(open->lines, m.lineBet);
  ASSERT_TRUE(RoundOver());
  ASSERT_TRUE(Until([&] { return !m.TemBonus && !m.bonusShow; }));
  if (m.pgAgendado) {
    ASSERT_TRUE(GameHistory::InProgress()) << "the prize waits to be collected";
    m.Joga();
    ASSERT_TRUE(Until([&] { return !m.pgAgendado; }));
  }
  EXPECT_FALSE(GameHistory::InProgress());
  EXPECT_EQ(GameHistory::Newest(1).at(0).stage, RoundStage::Booked);
}

TEST_F(GameHistoryTest, AfterOneHundredFiftyRoundsTheLastHundredAreRecalledAsPlayed) {
  Open(1'000'000);
  std::deque<Played> played;
  int won = 0;
  for (int i = 0; i < 150; ++i) {
    played.push_back(PlayRound());
    if (played.back().prize > 0) ++won;
    if (played.size() > 100) played.pop_front();
  }
  ASSERT_GT(won, 0) << "some rounds must win for the prize check to mean something";
  const std::vector<GameRound> recalled = GameHistory::Newest(200);
  ASSERT_EQ(recalled.size(), 100u);
  EXPECT_EQ(engine::Records::Count(GameHistory::kTable), 100);
  for (size_t k = 0; k < recalled.size(); ++k) {
    const Played& p = played[played.size() - 1 - k];
    const GameRound& r = recalled[k];
    SCOPED_TRACE("round " + std::to_string(r.id));
    EXPECT_EQ(r.stage, RoundStage::Booked);
    EXPECT_EQ(r.symbols, p.symbols);
    EXPECT_EQ(r.prize, p.prize);
    EXPECT_EQ(r.creditBefore, p.creditBefore);
    EXPECT_EQ(r.creditAfter, p.creditAfter);
    if (k > 0) EXPECT_EQ(r.id, recalled[k - 1].id - 1);
  }
  EXPECT_EQ(recalled.front().id, 150);
  EXPECT_TRUE(store::MoneyAudit::Check().holds);
}

// What the next start finds of a run cut short (the start-up's restore runs on the store as the
// killed run left it): a round cut short after its evaluation is booked with its restored prize; one
// cut short during its spin stays in progress, its outcome kept, for the round recovery.
TEST_F(GameHistoryTest, TheNextStartBooksARoundCutShortAfterItsEvaluationOnly) {
  MainScript& m = Open(1'000'000);
  for (int i = 0; i < 200 && m.premio == 0; ++i) {
    m.Joga();
    ASSERT_TRUE(RoundOver());
    ASSERT_TRUE(Until([&] { return !m.TemBonus && !m.bonusShow; }));
    if (m.premio == 0 && m.pgAgendado) {
      m.Joga();
      ASSERT_TRUE(Until([&] { return !m.pgAgendado; }));
    }
  }
  ASSERT_GT(m.premio, 0) << "no win in 200 rounds";
  const int pending = m.premio;
  const int credit = static_cast<int>(m.credito);
  ASSERT_EQ(GameHistory::InProgress()->stage, RoundStage::Evaluated);
  WatchDog::RestorePremio();
  const GameRound booked = GameHistory::Newest(1).at(0);
  EXPECT_EQ(booked.stage, RoundStage::Booked);
  EXPECT_EQ(booked.prize, pending);
  EXPECT_EQ(booked.creditAfter, credit + pending);

  m.premio = 0;  // as the next run finds it: collected by the restore
  m.pgAgendado = false;
  m.canDouble = false;
  m.Joga();
  Step();  // the bet is taken and the reels spin: the run is cut short here
  const int spinning = m.rodada;
  WatchDog::RestorePremio();
  std::optional<GameRound> open = GameHistory::InProgress();
  ASSERT_TRUE(open) << "round " << spinning;
  EXPECT_EQ(open->stage, RoundStage::BetTaken);
  EXPECT_EQ(open->symbols, Shown());
}

TEST_F(GameHistoryTest, ARoundsVariablePartsReadBackAsWritten) {
  Open(0);
  GameRound r;
  r.betPerLine = 3;
  r.lines = 9;
  for (int i = 0; i < 15; ++i) r.symbols[static_cast<size_t>(i)] = i % 10;
  r.lineWins = {{0, 4, 1}, {7, 2, 3}};
  r.linePrize = 90;
  r.triggers = {0, 1, 0, 2};
  r.jackpots = {false, true, false};
  r.jackpotPrize = 70000;
  r.bonusGames = {{"morango", 90, 290, {3, 1, 4}}, {"dados", 290, 590, {}}};
  r.doubleUps = {{590, 1180}, {1180, 0}};
  r.creditBefore = 500;
  r.creditAfter = 473;
  ASSERT_TRUE(GameHistory::Begin(r));
  r.stage = RoundStage::Booked;
  ASSERT_TRUE(GameHistory::Update(r));
  engine::PlayerPrefs::CommitFrame();
  const GameRound back = GameHistory::Newest(1).at(0);
  EXPECT_EQ(back.id, r.id);
  EXPECT_EQ(back.time, r.time);
  EXPECT_EQ(back.symbols, r.symbols);
  ASSERT_EQ(back.lineWins.size(), 2u);
  EXPECT_EQ(back.lineWins[1].line, 7);
  EXPECT_EQ(back.lineWins[1].level, 3);
  EXPECT_EQ(back.triggers, r.triggers);
  EXPECT_EQ(back.jackpots, r.jackpots);
  EXPECT_EQ(back.jackpotPrize, 70000);
  ASSERT_EQ(back.bonusGames.size(), 2u);
  EXPECT_EQ(back.bonusGames[0].game, "morango");
  EXPECT_EQ(back.bonusGames[0].picks, (std::vector<int>{3, 1, 4}));
  EXPECT_EQ(back.bonusGames[1].prizeAfter, 590);
  ASSERT_EQ(back.doubleUps.size(), 2u);
  EXPECT_EQ(back.doubleUps[1].result, 0);
  EXPECT_EQ(back.stage, RoundStage::Booked);
  EXPECT_EQ(back.TotalBet(), 27);
}

TEST_F(GameHistoryTest, ThePoolStepsPartsReadBackAsWrittenAndAnOlderRowCountsThemApplied) {
  Open(0);
  struct Case {
    const char* name;
    bool awarded, contributed, owed;
  };
  for (const Case& c : {Case{"neither applied", false, false, true}, Case{"the award only", true, false, true},
                        Case{"the contribution only", false, true, true}, Case{"both applied", true, true, false}}) {
    SCOPED_TRACE(c.name);
    GameRound r;
    r.stage = RoundStage::Evaluated;
    r.jackpots = {true, false, false};
    r.betPerLine = 4;
    r.lines = 25;  // a losing round of 100 credits: its contribution is due
    r.jackpotsApplied = c.awarded;
    r.contributionApplied = c.contributed;
    ASSERT_TRUE(GameHistory::Begin(r));
    engine::PlayerPrefs::CommitFrame();
    const GameRound back = GameHistory::Newest(1).at(0);
    EXPECT_EQ(back.jackpots, r.jackpots);
    EXPECT_EQ(back.jackpotsApplied, c.awarded);
    EXPECT_EQ(back.contributionApplied, c.contributed);
    EXPECT_EQ(GameHistory::PoolsOwed(back), c.owed);
    r.stage = RoundStage::Booked;
    EXPECT_FALSE(GameHistory::PoolsOwed(r)) << "a booked round owes nothing";
  }
  // A step that would change nothing does not keep a round in progress: no flag to award, and a
  // line prize of at least the bet feeds no pool.
  GameRound nothingDue;
  nothingDue.stage = RoundStage::Evaluated;
  nothingDue.betPerLine = 4;
  nothingDue.lines = 25;
  nothingDue.linePrize = 100;
  EXPECT_FALSE(GameHistory::PoolsOwed(nothingDue));
  nothingDue.linePrize = 99;
  EXPECT_TRUE(GameHistory::PoolsOwed(nothingDue)) << "one credit short of the bet feeds a pool";
  // A row of an older build holds the bare flags: whether its step ran cannot be told, so it is
  // never applied again.
  engine::Record row = engine::Records::Newest(GameHistory::kTable, 1).at(0);
  row.values.at(8) = std::string("[false,true,false]");  // the column "jackpots"
  ASSERT_TRUE(engine::Records::Update(GameHistory::kTable, row.id, row.values));
  engine::PlayerPrefs::CommitFrame();
  const GameRound old = GameHistory::Newest(1).at(0);
  EXPECT_EQ(old.jackpots, (std::array<bool, 3>{false, true, false}));
  EXPECT_TRUE(old.jackpotsApplied && old.contributionApplied);
  EXPECT_FALSE(GameHistory::PoolsOwed(old));
}

}  // namespace
}  // namespace history_test
