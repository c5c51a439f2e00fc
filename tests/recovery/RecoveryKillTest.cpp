// The real program killed with SIGKILL at chosen moments of a round (MORVANE_KILL_AT: the frame
// after the one that logged a text, so the store holds exactly that frame), then started again on
// the same store file: during the spin, during the strawberry pick's count-up, inside the pick
// after a pick, during the double-up, and around the pool step (a jackpot between its evaluation
// and its award or right after it, a round that won less than its bet before its contribution).
// After each restart the round ends once on its stored
// outcome, the meters and the money history agree (the self-audit holds), and a further restart
// finds nothing to resume. The program plays as a cabinet player on "GameClassico"; its draws are
// its own, so a scenario that needs a given draw (a strawberry pick, a double-up) plays rounds
// until it comes. MORVANE_RECOVERY_KILLS asks for more cuts per scenario (default 2).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Prefs.h"
#include "store/GameHistory.h"
#include "store/MoneyAudit.h"
#include "store/MoneyHistory.h"
#include "support/ProgramRunner.h"
#include "support/TempFolder.h"

namespace recovery_test {
namespace {

using store::GameHistory;
using store::GameRound;
using store::RoundStage;
using testing_support::ProgramResult;

int Kills() {
  const char* more = std::getenv("MORVANE_RECOVERY_KILLS");
  return more && std::atoi(more) > 0 ? std::atoi(more) : 2;
}

// What the store file holds between two runs, read through the real store.
struct StoreView {
  GameRound newest;
  std::vector<GameRound> recent;  // the newest rounds, newest first
  bool any = false;
  int credito = 0, pendente = 0, apostado = 0, premiado = 0;
  int destrava = 0;                 // the jackpot release order
  std::string acum1;                // pool 1 as stored
  double acum2 = 0, acumefect = 0;  // pool 2, and the contributions' share since the last award
  std::int64_t restored = 0;        // the money history's restored pending prizes
  store::MoneyAuditResult audit;
};

// A cabinet player: a spin request every 2.5 s (it also collects), and the bonus games' keys in
// between: B opens the selected strawberry (or stops the wheel, opens the die, …), N selects the
// next; the game screen has neither key.
std::string Player(double seconds) {
  std::string s;
  for (double t = 1; t < seconds; t += 2.5) {
    s += "at " + std::to_string(t) + " key Return\n";
    for (double k = 0.3; k < 2.4; k += 0.6)
      s += "at " + std::to_string(t + k) + " key B\nat " + std::to_string(t + k + 0.3) + " key N\n";
  }
  return s;
}

class RecoveryKill : public ::testing::Test {
 protected:
  testing_support::TempFolder dir{"morvane-recovery-kill"};
  const std::string storePath = dir / "prefs.db";
  const std::string scriptPath = dir / "player.txt";

  void SetUp() override {
    // Credit for a long session and a payout target that gives prizes.
    engine::PlayerPrefs::Open(storePath);
    engine::PlayerPrefs::SetInt("credito", 1000000);
    engine::PlayerPrefs::SetInt("dificul", 85);
    engine::PlayerPrefs::Close();
  }
  // Runs the program for seconds of game time with the script; killed at the nth log line
  // containing killAt when it is not empty.
  ProgramResult Run(const std::string& script, double seconds, const std::string& killAt = "", int nth = 1) {
    std::ofstream(scriptPath) << "# a cabinet player\n" << script;
    return testing_support::RunProgram(
        MORVANE_PATH,
        {"--headless", "--prefs", storePath, "--scene", "GameClassico", "--input-script", scriptPath, "--run-for",
         std::to_string(seconds)},
        {{"MORVANE_KILL_AT", killAt}, {"MORVANE_KILL_COUNT", std::to_string(nth)}});
  }
  StoreView Read() {
    StoreView v;
    engine::PlayerPrefs::Open(storePath);
    v.recent = GameHistory::Newest(5);
    v.any = !v.recent.empty();
    if (v.any) v.newest = v.recent.front();
    v.credito = engine::PlayerPrefs::GetInt("credito", 0);
    v.pendente = engine::PlayerPrefs::GetInt("premio_pendente", 0);
    v.apostado = engine::PlayerPrefs::GetInt("apostado", 0);
    v.premiado = engine::PlayerPrefs::GetInt("premiado", 0);
    v.destrava = engine::PlayerPrefs::GetInt("destrava", 0);
    v.acum1 = engine::PlayerPrefs::GetString("Acum1", "");
    v.acum2 = std::stod(engine::PlayerPrefs::GetString("Acum2", "700"));
    v.acumefect = std::stod(engine::PlayerPrefs::GetString("Acumefect", "0"));
    v.restored = store::MoneyHistory::Sums().restored;
    v.audit = store::MoneyAudit::Check();
    engine::PlayerPrefs::Close();
    return v;
  }
  // A run that ends by itself, with the audit holding at its start and after its rounds.
  ProgramResult RunClean(const std::string& script, double seconds) {
    ProgramResult r = Run(script, seconds);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_FALSE(r.Logged("AUDITORIA DOS MEDIDORES")) << r.err;
    return r;
  }
  // A run that must end by its kill point.
  ProgramResult RunKilled(const std::string& script, double seconds, const std::string& killAt, int nth = 1) {
    ProgramResult r = Run(script, seconds, killAt, nth);
    EXPECT_EQ(r.code, -1) << "not killed at '" << killAt << "':\n" << r.err.substr(r.err.size() > 4000 ? r.err.size() - 4000 : 0);
    return r;
  }
  static int Count(const std::string& log, const std::string& text) {
    int n = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
  }
  // A further restart finds nothing to resume and leaves the money as it is.
  void ExpectNothingLeft() {
    const StoreView before = Read();
    const ProgramResult again = RunClean("", 2);
    EXPECT_FALSE(again.Logged("JOGO RECUPERADO")) << again.err;
    const StoreView after = Read();
    EXPECT_EQ(after.credito, before.credito + before.pendente) << "only the pending prize moves, once";
    EXPECT_EQ(after.apostado, before.apostado);
    EXPECT_TRUE(after.audit.holds) << store::MoneyAudit::Describe(after.audit, "depois");
  }
  // Plays sessions until one is cut at killAt inside a round whose only bonus is the strawberry
  // pick (a session may end first, or cut a round that won more: that round is played out).
  StoreView CutInsideAStrawberryPick(const std::string& killAt) { return CutInside(killAt, 0); }
  // The same for a round whose only bonus is of this kind (0 strawberry … 3 dice).
  // linePrize: the round must have won on its lines too.
  StoreView CutInside(const std::string& killAt, int kind, bool linePrize = false) {
    StoreView cut;
    for (int attempt = 0; attempt < 8; ++attempt) {
      const ProgramResult r = Run(Player(3000), 3000, killAt);
      cut = Read();
      if (r.code == -1 && OnlyBonus(cut.newest, kind) && cut.newest.stage == RoundStage::Evaluated &&
          (!linePrize || cut.newest.linePrize > 0))
        return cut;
      RunClean(Player(60), 60);
    }
    return cut;
  }
  static bool OnlyStrawberry(const GameRound& r) { return OnlyBonus(r, 0); }
  static bool OnlyBonus(const GameRound& r, int kind) {
    for (int k = 0; k < 4; ++k)
      if ((r.triggers[static_cast<std::size_t>(k)] > 0) != (k == kind)) return false;
    return !r.jackpots[0] && !r.jackpots[1] && !r.jackpots[2];
  }
  // The round of this id among the newest ones (a later spin may have followed it).
  static const GameRound* Round(const StoreView& v, std::int64_t id) {
    for (const GameRound& r : v.recent)
      if (r.id == id) return &r;
    return nullptr;
  }
};

TEST_F(RecoveryKill, DuringTheSpinTheRoundEndsOnceOnItsStoredOutcome) {
  for (int k = 0; k < Kills(); ++k) {
    SCOPED_TRACE("cut " + std::to_string(k));
    // The reels spin 1.15 s from the spin request; the cut comes 0.5 s into it.
    RunKilled("at 1.0 key Return\nat 1.5 tap KillPoint\n", 10, "'KillPoint'");
    const StoreView cut = Read();
    ASSERT_TRUE(cut.any);
    ASSERT_EQ(cut.newest.stage, RoundStage::BetTaken) << "the bet and the outcome were committed together";
    EXPECT_TRUE(cut.audit.holds) << store::MoneyAudit::Describe(cut.audit, "no corte");

    const ProgramResult resumed = RunClean("", 6);
    EXPECT_EQ(Count(resumed.err, "JOGO RECUPERADO"), 1) << resumed.err;
    const StoreView after = Read();
    EXPECT_EQ(after.newest.id, cut.newest.id) << "the same round, no new one";
    EXPECT_EQ(after.newest.symbols, cut.newest.symbols) << "the same outcome";
    EXPECT_NE(after.newest.stage, RoundStage::BetTaken);
    EXPECT_EQ(after.apostado, cut.apostado) << "the bet taken once";
    const bool bonus = cut.newest.triggers[0] + cut.newest.triggers[1] + cut.newest.triggers[2] + cut.newest.triggers[3] > 0;
    if (!bonus && !cut.newest.jackpots[0] && !cut.newest.jackpots[1] && !cut.newest.jackpots[2]) {
      EXPECT_EQ(after.pendente, cut.newest.linePrize) << "the stored line prize is pending";
    }
    EXPECT_TRUE(after.audit.holds) << store::MoneyAudit::Describe(after.audit, "depois");
    if (bonus) break;  // its bonus game waits on the screen; the other scenarios play those
    ExpectNothingLeft();
  }
}

TEST_F(RecoveryKill, DuringTheStrawberryCountUpOnlyTheRemainderIsPaid) {
  for (int k = 0; k < Kills(); ++k) {
    SCOPED_TRACE("cut " + std::to_string(k));
    const StoreView cut = CutInsideAStrawberryPick("Morango: pagando");
    ASSERT_TRUE(OnlyStrawberry(cut.newest)) << "no strawberry pick was reached";
    const store::BonusPlay play = cut.newest.bonusGames.at(0);
    ASSERT_TRUE(play.open);
    ASSERT_GT(play.paid, 0) << "the first step is counted in the frame the count-up starts";
    EXPECT_EQ(cut.pendente, play.prizeBefore + play.paid);

    const ProgramResult resumed = RunClean("at 8 key Return\n", 10);
    EXPECT_EQ(Count(resumed.err, "JOGO RECUPERADO"), 1) << resumed.err;
    EXPECT_TRUE(resumed.Logged("Morango retomado")) << resumed.err;
    const StoreView after = Read();
    const store::BonusPlay& done = after.newest.bonusGames.at(0);
    EXPECT_EQ(after.newest.id, cut.newest.id);
    EXPECT_EQ(after.newest.stage, RoundStage::Booked);
    EXPECT_EQ(done.state, play.state) << "no fresh draw";
    EXPECT_EQ(done.won, play.won);
    EXPECT_EQ(done.paid, play.won) << "the remainder, no more";
    EXPECT_EQ(after.premiado - cut.premiado, play.prizeBefore + play.won)
        << "the counted part restored at start, the remainder after the pick: the prize once";
    EXPECT_EQ(after.newest.prize, play.prizeBefore + play.won);
    EXPECT_TRUE(after.audit.holds) << store::MoneyAudit::Describe(after.audit, "depois");
    ExpectNothingLeft();
  }
}

TEST_F(RecoveryKill, InsideTheStrawberryPickAfterAPickItOpensAtThatPick) {
  const StoreView cut = CutInsideAStrawberryPick("Valor no Morango");
  ASSERT_TRUE(OnlyStrawberry(cut.newest)) << "no strawberry pick was reached";
  const store::BonusPlay play = cut.newest.bonusGames.at(0);
  ASSERT_EQ(play.picks.size(), 1u);
  ASSERT_GT(play.won, 0);
  EXPECT_EQ(play.paid, 0);

  // The player picks on after the restart, then collects.
  std::string script;
  for (double t = 2; t < 30; t += 0.6) script += "at " + std::to_string(t) + " key B\nat " + std::to_string(t + 0.3) + " key N\n";
  script += "at 40 key Return\n";
  const ProgramResult resumed = RunClean(script, 45);
  EXPECT_TRUE(resumed.Logged("Morango retomado: 1 escolhas")) << resumed.err;
  const StoreView after = Read();
  const store::BonusPlay& done = after.newest.bonusGames.at(0);
  EXPECT_EQ(after.newest.id, cut.newest.id);
  EXPECT_EQ(after.newest.stage, RoundStage::Booked);
  EXPECT_EQ(done.picks.front(), play.picks.front());
  EXPECT_GE(done.won, play.won) << "what was won before the cut stays won";
  EXPECT_EQ(done.paid, done.won);
  EXPECT_EQ(after.newest.prize, done.prizeBefore + done.won);
  EXPECT_TRUE(after.audit.holds) << store::MoneyAudit::Describe(after.audit, "depois");
  ExpectNothingLeft();
}

TEST_F(RecoveryKill, DuringTheDoubleUpTheRiskedPrizeIsNeitherLostNorDoubled) {
  int cuts = 0;
  for (int attempt = 0; attempt < 40 && cuts < Kills(); ++attempt) {
    // Spin, take the double-up when offered (F), pick (N), cut in the frame after the pick.
    RunKilled("at 1.0 key Return\nat 5.0 key F\nat 6.0 key N\nat 6.02 tap KillPoint\n", 10, "'KillPoint'");
    const StoreView cut = Read();
    if (cut.newest.doubleUps.empty()) {
      // No double-up this time: finish the round (B and N play a bonus game it resumed or won).
      std::string finish = "at 0.5 key Return\n";
      for (double t = 1; t < 11.5; t += 0.6)
        finish += "at " + std::to_string(t) + " key B\nat " + std::to_string(t + 0.3) + " key N\n";
      RunClean(finish + "at 12 key Return\n", 14);
      continue;
    }
    ++cuts;
    SCOPED_TRACE("cut " + std::to_string(cuts));
    const store::DoubleUpStep step = cut.newest.doubleUps.back();
    ASSERT_GT(step.risked, 0);
    EXPECT_TRUE(cut.pendente == step.risked || cut.pendente == 0 || cut.pendente == 2 * step.risked)
        << "pending " << cut.pendente << " of a risk of " << step.risked;
    const ProgramResult again = RunClean("", 2);
    EXPECT_FALSE(again.Logged("JOGO RECUPERADO")) << "a double-up is not played again";
    const StoreView after = Read();
    EXPECT_EQ(after.credito, cut.credito + cut.pendente) << "the pending prize of the cut, once";
    EXPECT_EQ(after.newest.stage, RoundStage::Booked);
    EXPECT_EQ(after.newest.prize, cut.pendente);
    EXPECT_TRUE(after.audit.holds) << store::MoneyAudit::Describe(after.audit, "depois");
  }
  EXPECT_EQ(cuts, Kills()) << "the double-up was reached";
}

// The cauldron, the roulette and the dice, each cut at a moment of its own.
struct BonusKill {
  const char* name;
  int kind;            // bonus kind of the round cut
  const char* killAt;  // the log text of the frame the cut follows
  const char* resumed; // the log text of the bonus game opening again at its recorded state
};

class BonusGameKill : public RecoveryKill, public ::testing::WithParamInterface<BonusKill> {};

TEST_P(BonusGameKill, ItOpensAgainAtItsRecordedStateAndPaysOnce) {
  const BonusKill c = GetParam();
  const StoreView cut = CutInside(c.killAt, c.kind);
  ASSERT_TRUE(OnlyBonus(cut.newest, c.kind)) << "no round with only that bonus was cut";
  ASSERT_FALSE(cut.newest.bonusGames.empty());
  const store::BonusPlay play = cut.newest.bonusGames.back();
  ASSERT_TRUE(play.open);
  ASSERT_EQ(play.state.size(), 3u) << "its draw is recorded";
  EXPECT_EQ(cut.pendente, play.prizeBefore + play.paid) << "the pending prize and the record agree";

  // The player plays on (B stops the wheel, N picks) and collects.
  std::string script;
  for (double t = 2; t < 12; t += 0.6) script += "at " + std::to_string(t) + " key B\nat " + std::to_string(t + 0.3) + " key N\n";
  script += "at 16 key Return\n";
  const ProgramResult resumed = RunClean(script, 18);
  EXPECT_EQ(Count(resumed.err, "JOGO RECUPERADO"), 1) << resumed.err;
  EXPECT_TRUE(resumed.Logged(c.resumed)) << resumed.err;
  const StoreView after = Read();
  const GameRound* round = Round(after, cut.newest.id);
  ASSERT_NE(round, nullptr);
  const store::BonusPlay& done = round->bonusGames.back();
  EXPECT_EQ(round->stage, RoundStage::Booked);
  // The pot round's pumpkin leads to the pumpkin round, whose draw is made once it opens.
  const bool pumpkin = c.kind == 1 && play.state[0] == 0 && play.state[2] == 4;
  if (!pumpkin) {
    // The roulette's and the dice's last value tells whether they paid; the rest is their draw.
    const std::size_t decided = c.kind == 1 ? 3 : 2;
    ASSERT_EQ(done.state.size(), 3u);
    EXPECT_TRUE(std::equal(play.state.begin(), play.state.begin() + static_cast<std::ptrdiff_t>(decided), done.state.begin()))
        << "no fresh draw";
    EXPECT_EQ(done.won, play.won);
  }
  EXPECT_EQ(done.paid, done.won) << "the remainder, no more";
  EXPECT_EQ(round->prize, play.prizeBefore + done.won);
  EXPECT_EQ(after.premiado - cut.premiado, play.prizeBefore + done.won) << "the prize once";
  EXPECT_EQ(after.apostado - cut.apostado, after.newest.id == cut.newest.id ? 0 : after.newest.TotalBet());
  EXPECT_TRUE(after.audit.holds) << store::MoneyAudit::Describe(after.audit, "depois");
  ExpectNothingLeft();
}

INSTANTIATE_TEST_SUITE_P(
    Bonuses, BonusGameKill,
    ::testing::Values(BonusKill{"TheCauldronInItsCountUp", 1, "Caldeira: ", "Caldeirao retomado"},
                      BonusKill{"TheRouletteBetweenItsStopAndItsPayment", 2, "rodando = false", "Roleta retomada"},
                      BonusKill{"TheDiceAtTheirLanding", 3, "Collision", "Dados retomado"}),
    [](const auto& info) { return std::string(info.param.name); });

// The roulette and the dice cut in the wait before they open: the restart credits the round's
// line prize, and the game that opens then multiplies that prize all the same, paying its extra.
struct WaitKill {
  const char* name;
  int kind;            // bonus kind of the round cut
  const char* killAt;  // the log text of the frame that starts the wait
};

class MultiplierWaitKill : public RecoveryKill, public ::testing::WithParamInterface<WaitKill> {};

TEST_P(MultiplierWaitKill, TheGameMultipliesTheRoundsPrizeOnce) {
  const WaitKill c = GetParam();
  const StoreView cut = CutInside(c.killAt, c.kind, true);
  ASSERT_TRUE(OnlyBonus(cut.newest, c.kind)) << "no round with only that bonus was cut";
  ASSERT_TRUE(cut.newest.bonusGames.empty()) << "cut before it opened";
  const std::int64_t prize = cut.newest.linePrize;
  ASSERT_GT(prize, 0) << "no such round won on its lines";
  EXPECT_EQ(cut.pendente, prize);

  // B stops the wheel, N picks a die; what the game adds stays pending (no key starts a round).
  std::string script;
  for (double t = 3; t < 12; t += 0.6) script += "at " + std::to_string(t) + " key B\nat " + std::to_string(t + 0.3) + " key N\n";
  const ProgramResult resumed = RunClean(script, 16);
  EXPECT_EQ(Count(resumed.err, "JOGO RECUPERADO"), 1) << resumed.err;
  const StoreView played = Read();
  ASSERT_EQ(played.newest.id, cut.newest.id);
  ASSERT_EQ(played.newest.bonusGames.size(), 1u);
  const store::BonusPlay& done = played.newest.bonusGames.back();
  ASSERT_EQ(done.state.size(), 3u);
  EXPECT_FALSE(done.open);
  EXPECT_EQ(done.state[1], prize) << "the prize the round had, not the emptied pending prize";
  EXPECT_EQ(done.won, prize * done.state[0]);
  EXPECT_EQ(done.paid, done.won);
  EXPECT_EQ(played.pendente, done.won) << "the extra alone is added";
  EXPECT_EQ(played.credito - cut.credito, prize) << "the line prize restored once";
  EXPECT_EQ(played.restored - cut.restored, prize);
  EXPECT_EQ(played.apostado, cut.apostado);

  ExpectNothingLeft();  // the extra is restored in its turn
  const StoreView after = Read();
  const GameRound* round = Round(after, cut.newest.id);
  ASSERT_NE(round, nullptr);
  EXPECT_EQ(round->stage, RoundStage::Booked);
  EXPECT_EQ(round->prize, prize + done.won);
  EXPECT_EQ(after.premiado - cut.premiado, prize + done.won) << "prize × multiplier, once";
  EXPECT_EQ(after.credito - cut.credito, prize + done.won);
  EXPECT_EQ(after.restored - cut.restored, prize + done.won) << "the money history holds both restores";
  EXPECT_TRUE(after.audit.holds) << store::MoneyAudit::Describe(after.audit, "depois");
}

INSTANTIATE_TEST_SUITE_P(
    Waits, MultiplierWaitKill,
    ::testing::Values(WaitKill{"TheRouletteInTheWaitBeforeItOpens", 2, "Bonus roleta da rodada"},
                      WaitKill{"TheDiceInTheWaitBeforeTheyOpen", 3, "Bonus dados da rodada"}),
    [](const auto& info) { return std::string(info.param.name); });

// The pool step, after the presentation of a round's wins, each cut at a moment of its own.
struct PoolKill {
  const char* name;
  bool jackpot;        // a four-pumpkin jackpot round (release order 2), else one that won less than its bet
  const char* killAt;  // the log text of the frame the cut follows
  bool applied;        // the cut follows the frame of the pool step
};

class PoolStepKill : public RecoveryKill, public ::testing::WithParamInterface<PoolKill> {
 protected:
  static constexpr int kAward = 800;  // pool 1 of 8.49 units pays its 8 whole units × 100
  // Plays sessions (for a jackpot each with the release order of pool 1) until one is cut at killAt
  // in a round of the case's kind without bonus games (another round cut there is played out).
  StoreView CutInAPoolStep(const PoolKill& c) {
    StoreView cut;
    for (int attempt = 0; attempt < 8; ++attempt) {
      if (c.jackpot) {
        engine::PlayerPrefs::Open(storePath);
        engine::PlayerPrefs::SetInt("destrava", 2);
        engine::PlayerPrefs::SetString("Acum1", "8.49");
        engine::PlayerPrefs::SetString("Acum1Ini", "5");
        engine::PlayerPrefs::Close();
      }
      const ProgramResult r = Run(Player(3000), 3000, c.killAt);
      cut = Read();
      const GameRound& n = cut.newest;
      if (r.code == -1 && PlainRound(n, c.jackpot) && n.stage == RoundStage::Evaluated) return cut;
      RunClean(Player(60), 60);
    }
    return cut;
  }
  // One cut at the case's moment, the restart, and the checks of both.
  void CutAndRestart(const PoolKill& c);
  // No bonus game, and the four-pumpkin flag alone or no flag.
  static bool PlainRound(const GameRound& r, bool jackpot) {
    return r.triggers == std::array<int, 4>{} && r.jackpots == std::array<bool, 3>{false, jackpot, false};
  }
};

TEST_P(PoolStepKill, TheAwardAndTheContributionAreAppliedOnce) {
  for (int k = 0; k < Kills(); ++k) {
    SCOPED_TRACE("cut " + std::to_string(k));
    CutAndRestart(GetParam());
    if (HasFatalFailure()) return;
  }
}

void PoolStepKill::CutAndRestart(const PoolKill& c) {
  const StoreView cut = CutInAPoolStep(c);
  ASSERT_TRUE(PlainRound(cut.newest, c.jackpot)) << "no round of that kind was cut there";
  ASSERT_EQ(cut.newest.jackpotsApplied, c.applied);
  ASSERT_EQ(cut.newest.contributionApplied, c.applied);
  const std::int64_t award = c.jackpot ? kAward : 0;
  const std::int64_t prize = cut.newest.linePrize + award;
  EXPECT_EQ(cut.pendente, c.applied ? prize : cut.newest.linePrize) << "the award is pending from its own frame";
  EXPECT_EQ(cut.destrava, c.jackpot && !c.applied ? 2 : 0);

  // The award made after the restart is pending: the spin key collects it. Anything else pending at
  // the cut is credited by the restart itself (the key would start a new round).
  const ProgramResult resumed = RunClean(c.jackpot && !c.applied ? "at 4 key Return\n" : "", 6);
  EXPECT_EQ(Count(resumed.err, "JOGO RECUPERADO"), c.applied ? 0 : 1) << resumed.err;
  EXPECT_EQ(Count(resumed.err, "Acumulado 1 pago"), c.jackpot && !c.applied ? 1 : 0) << resumed.err;
  const StoreView after = Read();
  const GameRound* round = Round(after, cut.newest.id);
  ASSERT_NE(round, nullptr);
  EXPECT_EQ(round->stage, RoundStage::Booked);
  EXPECT_TRUE(round->jackpotsApplied && round->contributionApplied);
  EXPECT_EQ(round->jackpotPrize, award);
  EXPECT_EQ(round->prize, prize);
  EXPECT_EQ(after.premiado - cut.premiado, prize) << "the line prize and the award once";
  EXPECT_EQ(after.credito, cut.credito + prize) << "nothing else moved";
  EXPECT_EQ(after.apostado, cut.apostado);
  if (c.jackpot) {
    EXPECT_EQ(after.destrava, 0) << "the release order is used up";
    EXPECT_EQ(after.acum1, "5") << "the pool starts again from its initial value";
  } else {
    const int bet = static_cast<int>(cut.newest.TotalBet());
    const double fed = c.applied ? 0.0 : (bet - prize) / 1000.0 / 100.0 * 5.0;
    EXPECT_NEAR(after.acum2, cut.acum2 + fed, 2e-4) << "the first contribution of a run goes to pool 2";
    EXPECT_DOUBLE_EQ(after.acumefect, cut.acumefect + (c.applied ? 0.0 : bet * 0.05));
  }
  EXPECT_TRUE(after.audit.holds) << store::MoneyAudit::Describe(after.audit, "depois");
  ExpectNothingLeft();
}

INSTANTIATE_TEST_SUITE_P(
    Pools, PoolStepKill,
    ::testing::Values(PoolKill{"AJackpotBetweenItsEvaluationAndItsAward", true, "acumulado pago apos a apresentacao",
                               false},
                      PoolKill{"AJackpotRightAfterItsAward", true, "Acumulado 1 pago", true},
                      PoolKill{"ALosingRoundBeforeItsContribution", false,
                               "contribuicao aos acumulados apos a apresentacao", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace recovery_test
