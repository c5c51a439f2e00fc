// The cauldron, the roulette and the dice cut short by a power cut, through the real game and bonus
// scenes headless on the real store: the state a cut leaves is the store after the last whole
// frame, and a restart is what the program does at start (the restore of the pending prize, then
// the game scene built afresh). The bonus game must open again on the value it had drawn (no new
// draw: its draw log line does not come again) and the round must pay its prize exactly once. A
// record damaged after the cut never pays twice: a game of which something was decided or paid
// ends with what it paid; only one of which nothing was opens afresh.
#include <functional>
#include <string>

#include "bonus/caldeirao/scriptCaldeira.h"
#include "bonus/dados/ScriptDados.h"
#include "bonus/morango/ScriptMorango.h"
#include "bonus/roleta/RoletaScript.h"
#include "infrastructure/WatchDog.h"
#include "recovery/RecoveryFixture.h"
#include "store/GameHistory.h"
#include "store/MoneyAudit.h"
#include "store/MoneyHistory.h"

namespace recovery_test {
namespace {

using engine::PlayerPrefs;
using store::GameHistory;
using store::GameRound;
using store::RoundStage;

constexpr int kCredit = 100000;

template <typename T>
T* Screen(const char* objeto) {
  engine::GameObject* o = engine::GameObject::Find(objeto);
  return o ? o->GetComponent<T>() : nullptr;
}

class BonusCutShort : public RecoveryTest {
 protected:
  int bet = 0;
  void SetUp() override {
    RecoveryTest::SetUp();
    // Each draw gets a seed of its own, so a draw made again after a restart would differ.
    const auto next = [n = std::uint64_t{31}]() mutable { return n++; };
    RoletaScript::seedSource = next;
    ScriptDados::seedSource = next;
    scriptCaldeira::seedSource = next;
  }
  void TearDown() override {
    RoletaScript::seedSource = nullptr;
    ScriptDados::seedSource = nullptr;
    scriptCaldeira::seedSource = nullptr;
    RecoveryTest::TearDown();
  }
  // Plays a round whose only bonus is of this kind (0 … 3), with a line prize for the multipliers.
  void PlayRoundWithOnly(int kind) {
    Open(kCredit);
    PlayerPrefs::SetInt("dificul", 85);  // a payout target with headroom: multipliers above 1
    const auto only = [kind](const GeneratorNew2& g) {
      const int t[4] = {g.ctrba, g.ctrbb, g.ctrbc, g.ctrbd};
      for (int k = 0; k < 4; ++k)
        if ((t[k] > 0) != (k == kind)) return false;
      return (kind == 1 || g.nBonus > 0) && !g.saiuac1 && !g.saiuac2 && !g.saiuac3;
    };
    ASSERT_TRUE(SeedWhere(only)) << "no round with only bonus kind " << kind;
    bet = main->TotalBet();
    main->Joga();
  }
  static store::BonusPlay Play() { return Newest().bonusGames.at(0); }
  // Collects what the round left and waits until it is in the credit.
  void Collect() {
    ASSERT_TRUE(Until([&] { return !main->bonusShow && !main->TemBonus && !main->jogando; }, 60));
    if (main->pgAgendado) {
      main->Joga();
      ASSERT_TRUE(Until([&] { return !main->pgAgendado; }));
    }
  }
  // After the resumed round: booked once on the same record, the credit holding the prize once.
  // decided: how many of the state's values are the draw (the rest tells whether it was paid).
  void ExpectPaidOnce(const GameRound& cut, std::size_t decided) {
    const GameRound done = Newest();
    const store::BonusPlay& play = done.bonusGames.at(0);
    EXPECT_EQ(done.id, cut.id) << "the same round";
    EXPECT_EQ(done.stage, RoundStage::Booked);
    const std::vector<int>& before = cut.bonusGames.at(0).state;
    ASSERT_GE(play.state.size(), decided);
    ASSERT_GE(before.size(), decided);
    EXPECT_EQ(std::vector<int>(play.state.begin(), play.state.begin() + static_cast<std::ptrdiff_t>(decided)),
              std::vector<int>(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(decided)))
        << "no fresh draw";
    EXPECT_EQ(play.won, cut.bonusGames.at(0).won);
    EXPECT_EQ(play.paid, play.won);
    EXPECT_EQ(PlayerPrefs::GetInt("credito", 0), kCredit - bet + play.prizeBefore + play.won);
    EXPECT_EQ(PlayerPrefs::GetInt("premiado", 0), play.prizeBefore + play.won);
    EXPECT_EQ(PlayerPrefs::GetInt("apostado", 0), bet) << "no second bet";
    EXPECT_EQ(done.prize, play.prizeBefore + play.won);
    const store::MoneyAuditResult audit = store::MoneyAudit::Check();
    EXPECT_TRUE(audit.holds) << store::MoneyAudit::Describe(audit, "no teste");
    Restart();
    Step();
    EXPECT_EQ(LoggedSinceRestart("JOGO RECUPERADO"), 0) << "nothing more to resume";
  }
};

// ---- The roulette ------------------------------------------------------------------------------

TEST_F(BonusCutShort, TheRouletteCutBeforeItsStopOpensOnItsSector) {
  PlayRoundWithOnly(bonus::BonusHost::kRoleta);
  ASSERT_TRUE(Until([] { return Screen<RoletaScript>(RoletaScript::kObjeto) != nullptr; }, 30));
  Step();
  const GameRound cut = Newest();
  const store::BonusPlay play = cut.bonusGames.at(0);
  ASSERT_TRUE(play.open);
  ASSERT_EQ(play.state.size(), 3u) << "the sector is recorded in the frame it is drawn";
  ASSERT_GT(play.prizeBefore, 0);
  ASSERT_GT(play.won, 0) << "a multiplier above 1, so a second payment would show";
  EXPECT_EQ(play.state[0], Screen<RoletaScript>(RoletaScript::kObjeto)->nextInt);
  EXPECT_EQ(play.paid, 0);

  Restart();
  ASSERT_TRUE(Until([] { return Screen<RoletaScript>(RoletaScript::kObjeto) != nullptr; }, 30));
  Step();
  RoletaScript* r = Screen<RoletaScript>(RoletaScript::kObjeto);
  EXPECT_EQ(r->nextInt, play.state[0]) << "the recorded sector";
  EXPECT_EQ(LoggedSinceRestart("Roleta: ") + LoggedSinceRestart("Rol. "), 0) << "no fresh draw";
  EXPECT_EQ(r->premio, play.prizeBefore) << "it multiplies the prize it opened over";
  r->Parar();
  Collect();
  ExpectPaidOnce(cut, 2);
}

TEST_F(BonusCutShort, TheRouletteCutAfterItsPaymentPaysNothingMore) {
  PlayRoundWithOnly(bonus::BonusHost::kRoleta);
  ASSERT_TRUE(Until([] { return Screen<RoletaScript>(RoletaScript::kObjeto) != nullptr; }, 30));
  Step();
  Screen<RoletaScript>(RoletaScript::kObjeto)->Parar();
  ASSERT_TRUE(Until([] { return Play().state.size() == 3 && Play().state[2] == 1; }, 10));
  const GameRound cut = Newest();
  const store::BonusPlay play = cut.bonusGames.at(0);
  ASSERT_TRUE(play.open) << "cut before the wheel hands back";
  EXPECT_EQ(PlayerPrefs::GetInt("premio_pendente", 0), play.prizeBefore + play.won)
      << "the payment and its record share a frame";

  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("credito", 0), kCredit - bet + play.prizeBefore + play.won);
  ASSERT_TRUE(Until([] { return Screen<RoletaScript>(RoletaScript::kObjeto) != nullptr; }, 30));
  EXPECT_TRUE(Until([&] { return Logged("Roleta retomada: setor " + std::to_string(play.state[0]) + ", paga"); }));
  Collect();
  EXPECT_EQ(main->premio, 0) << "the paid extra is not pending again";
  ExpectPaidOnce(cut, 2);
}

// ---- The dice ------------------------------------------------------------------------------------

TEST_F(BonusCutShort, TheDiceCutAfterThePickFallOnTheirFace) {
  PlayRoundWithOnly(bonus::BonusHost::kDados);
  ASSERT_TRUE(Until([] { return Screen<ScriptDados>(ScriptDados::kObjeto) != nullptr; }, 30));
  Step();
  ScriptDados* d = Screen<ScriptDados>(ScriptDados::kObjeto);
  d->abreDado(2);
  Step();  // the pick's frame: the cut comes before the die lands
  const GameRound cut = Newest();
  const store::BonusPlay play = cut.bonusGames.at(0);
  ASSERT_EQ(play.state.size(), 3u) << "the face is recorded in the frame it is drawn";
  ASSERT_EQ(play.picks, std::vector<int>{2});
  ASSERT_EQ(play.paid, 0);
  ASSERT_GT(play.prizeBefore, 0);

  Restart();
  ASSERT_TRUE(Until([] { return Screen<ScriptDados>(ScriptDados::kObjeto) != nullptr; }, 30));
  Step();
  d = Screen<ScriptDados>(ScriptDados::kObjeto);
  EXPECT_EQ(d->nsorte, play.state[0]) << "the recorded face";
  EXPECT_EQ(d->escolhido, 2) << "the picked die falls again";
  EXPECT_EQ(LoggedSinceRestart("Dado: ") + LoggedSinceRestart("Dado I: ") + LoggedSinceRestart("Dado F: "), 0) << "no fresh draw";
  Collect();
  EXPECT_EQ(Newest().bonusGames.at(0).picks, std::vector<int>{2}) << "not a second pick";
  ExpectPaidOnce(cut, 2);
}

TEST_F(BonusCutShort, TheDiceCutAfterTheirPaymentPayNothingMore) {
  PlayRoundWithOnly(bonus::BonusHost::kDados);
  ASSERT_TRUE(Until([] { return Screen<ScriptDados>(ScriptDados::kObjeto) != nullptr; }, 30));
  Step();
  Screen<ScriptDados>(ScriptDados::kObjeto)->abreDado(0);
  ASSERT_TRUE(Until([] { return Play().state.size() == 3 && Play().state[2] == 1; }, 10));
  const GameRound cut = Newest();
  const store::BonusPlay play = cut.bonusGames.at(0);
  ASSERT_TRUE(play.open);
  EXPECT_EQ(PlayerPrefs::GetInt("premio_pendente", 0), play.prizeBefore + play.won);

  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("credito", 0), kCredit - bet + play.prizeBefore + play.won);
  Collect();
  EXPECT_EQ(main->premio, 0) << "the paid extra is not pending again";
  ExpectPaidOnce(cut, 2);
}

// ---- The roulette and the dice cut in the wait before they open -------------------------------

// The round's line prize was restored into the credit at the restart; the multiplier game that
// opens then must multiply it all the same, and pay only its extra, once, through a second cut.
struct WaitCutCase {
  const char* name;
  int kind;                                          // the roulette or the dice
  const char* objeto;                                // the game's object while its screen is open
  std::function<void()> play;                        // stops the wheel, picks a die
  bool cutAfterPayment;                              // the second cut: after the payment, else before it
  const char* resumedLog;                            // logged when it opens again on its record
};

class MultiplierCutInTheWait : public BonusCutShort, public ::testing::WithParamInterface<WaitCutCase> {
 protected:
  // The store as a cut leaves it in the wait before the round's bonus game opens.
  GameRound CutInTheWait(const WaitCutCase& c) {
    PlayRoundWithOnly(c.kind);
    EXPECT_TRUE(Until([&] { return main->TemBonus && !main->bonusShow && Newest().jackpotsApplied; }, 30));
    const GameRound cut = Newest();
    EXPECT_EQ(cut.stage, RoundStage::Evaluated);
    EXPECT_TRUE(cut.bonusGames.empty()) << "it has not opened";
    EXPECT_EQ(PlayerPrefs::GetInt("premio_pendente", 0), cut.linePrize);
    return cut;
  }
};

TEST_P(MultiplierCutInTheWait, ItMultipliesTheRoundsPrizeAndPaysItsExtraOnce) {
  const WaitCutCase c = GetParam();
  const GameRound cut = CutInTheWait(c);
  const std::int64_t prize = cut.linePrize;
  ASSERT_GT(prize, 0);
  const std::int64_t restoredBefore = store::MoneyHistory::Sums().restored;

  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("credito", 0), kCredit - bet + prize) << "the restore credited the line prize";
  ASSERT_TRUE(Until([&] { return engine::GameObject::Find(c.objeto) != nullptr; }, 30));
  Step();
  const store::BonusPlay opened = Play();
  ASSERT_EQ(opened.state.size(), 3u);
  EXPECT_EQ(opened.state[1], prize) << "the prize the round had, not the emptied pending prize";
  EXPECT_EQ(opened.prizeBefore, prize);
  ASSERT_GT(opened.won, 0) << "a multiplier above 1, so the prize it multiplies shows";
  EXPECT_EQ(opened.won, prize * opened.state[0]);

  if (c.cutAfterPayment) {
    c.play();
    ASSERT_TRUE(Until([] { return Play().state[2] == 1; }, 10));
    EXPECT_EQ(PlayerPrefs::GetInt("premio_pendente", 0), opened.won) << "the extra alone";
  }
  Restart();
  EXPECT_TRUE(Until([&] { return LoggedSinceRestart(c.resumedLog) == 1; }, 30)) << logs.Dump();
  ASSERT_TRUE(Until([&] { return engine::GameObject::Find(c.objeto) != nullptr; }, 30));
  Step();
  if (!c.cutAfterPayment) c.play();
  Collect();

  const GameRound done = Newest();
  const store::BonusPlay& play = done.bonusGames.at(0);
  const std::int64_t total = prize + opened.won;
  EXPECT_EQ(done.id, cut.id);
  EXPECT_EQ(done.stage, RoundStage::Booked);
  EXPECT_EQ(play.state, std::vector<int>({opened.state[0], opened.state[1], 1})) << "the value recorded at its opening";
  EXPECT_EQ(play.paid, opened.won);
  EXPECT_EQ(done.prize, total);
  EXPECT_EQ(PlayerPrefs::GetInt("credito", 0), kCredit - bet + total) << "prize × multiplier, once";
  EXPECT_EQ(PlayerPrefs::GetInt("premiado", 0), total);
  EXPECT_EQ(PlayerPrefs::GetInt("apostado", 0), bet);
  EXPECT_EQ(store::MoneyHistory::Sums().restored - restoredBefore, prize + (c.cutAfterPayment ? opened.won : 0))
      << "the money history holds each restore";
  const store::MoneyAuditResult audit = store::MoneyAudit::Check();
  EXPECT_TRUE(audit.holds) << store::MoneyAudit::Describe(audit, "no teste");
  Restart();
  Step();
  EXPECT_EQ(LoggedSinceRestart("JOGO RECUPERADO"), 0) << "nothing more to resume";
  EXPECT_EQ(PlayerPrefs::GetInt("credito", 0), kCredit - bet + total);
}

void StopTheWheel() { Screen<RoletaScript>(RoletaScript::kObjeto)->Parar(); }
void PickADie() { Screen<ScriptDados>(ScriptDados::kObjeto)->abreDado(1); }

INSTANTIATE_TEST_SUITE_P(
    Games, MultiplierCutInTheWait,
    ::testing::Values(
        WaitCutCase{"TheRouletteThenCutAfterItsPayment", bonus::BonusHost::kRoleta, RoletaScript::kObjeto, StopTheWheel,
                    true, "Roleta retomada: setor"},
        WaitCutCase{"TheRouletteThenCutBeforeItsStop", bonus::BonusHost::kRoleta, RoletaScript::kObjeto, StopTheWheel,
                    false, "Roleta retomada: setor"},
        WaitCutCase{"TheDiceThenCutAfterTheirPayment", bonus::BonusHost::kDados, ScriptDados::kObjeto, PickADie, true,
                    "Dados retomado: face"},
        WaitCutCase{"TheDiceThenCutBeforeThePick", bonus::BonusHost::kDados, ScriptDados::kObjeto, PickADie, false,
                    "Dados retomado: face"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The cauldron --------------------------------------------------------------------------------

TEST_F(BonusCutShort, TheCauldronCutBeforeTheChoiceOpensOnItsMultiplier) {
  PlayRoundWithOnly(bonus::BonusHost::kCaldeirao);
  ASSERT_TRUE(Until([] { return Screen<scriptCaldeira>(scriptCaldeira::kObjeto) != nullptr; }, 30));
  Step();
  const GameRound cut = Newest();
  const store::BonusPlay play = cut.bonusGames.at(0);
  ASSERT_EQ(play.state.size(), 3u) << "the multiplier is recorded in the frame it is drawn";
  const int valor = Screen<scriptCaldeira>(scriptCaldeira::kObjeto)->valorAberto;
  if (valor == CaldeiraSorteio::kAbobora) GTEST_SKIP() << "this draw found the pumpkin";

  Restart();
  ASSERT_TRUE(Until([] { return Screen<scriptCaldeira>(scriptCaldeira::kObjeto) != nullptr; }, 30));
  Step();
  scriptCaldeira* c = Screen<scriptCaldeira>(scriptCaldeira::kObjeto);
  EXPECT_EQ(c->valorAberto, valor) << "the recorded multiplier";
  EXPECT_EQ(LoggedSinceRestart("Cald. F:"), 0) << "no fresh draw";
  c->Abre(3);
  Collect();
  EXPECT_EQ(Newest().bonusGames.at(0).picks, std::vector<int>{3});
  const GameRound done = Newest();
  EXPECT_EQ(done.bonusGames.at(0).won, valor * play.state[1]);
  EXPECT_EQ(PlayerPrefs::GetInt("credito", 0), kCredit - bet + play.prizeBefore + done.bonusGames.at(0).won);
}

TEST_F(BonusCutShort, TheCauldronCutInItsCountUpCountsExactlyTheRemainder) {
  PlayRoundWithOnly(bonus::BonusHost::kCaldeirao);
  ASSERT_TRUE(Until([] { return Screen<scriptCaldeira>(scriptCaldeira::kObjeto) != nullptr; }, 30));
  Step();
  if (Screen<scriptCaldeira>(scriptCaldeira::kObjeto)->valorAberto == CaldeiraSorteio::kAbobora)
    GTEST_SKIP() << "this draw found the pumpkin";
  Screen<scriptCaldeira>(scriptCaldeira::kObjeto)->Abre(1);
  ASSERT_TRUE(Until([] { return Play().paid > 0; }, 10));
  const GameRound cut = Newest();
  const store::BonusPlay play = cut.bonusGames.at(0);
  ASSERT_LT(play.paid, play.won) << "the cut falls inside the count-up";
  EXPECT_EQ(PlayerPrefs::GetInt("premio_pendente", 0), play.prizeBefore + play.paid)
      << "the counted part is in the pending prize of the same frame";

  MainScript& again = Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("credito", 0), kCredit - bet + play.prizeBefore + play.paid);
  ASSERT_TRUE(Until([] { return Screen<scriptCaldeira>(scriptCaldeira::kObjeto) != nullptr; }, 30));
  Step();
  EXPECT_TRUE(Until([] { return Screen<scriptCaldeira>(scriptCaldeira::kObjeto)->aberto == 1; }))
      << "the chosen cauldron opens again";
  EXPECT_EQ(LoggedSinceRestart("Cald. F:"), 0) << "no fresh draw";
  Collect();
  EXPECT_EQ(again.pago, play.won - play.paid) << "only the remainder";
  EXPECT_EQ(Newest().bonusGames.at(0).picks, std::vector<int>{1}) << "not a second choice";
  ExpectPaidOnce(cut, 3);
}

TEST_F(BonusCutShort, ThePumpkinRoundTheHostOpensGoesOnInTheCauldronsRecord) {
  PlayRoundWithOnly(bonus::BonusHost::kCaldeirao);
  ASSERT_TRUE(Until([] { return Screen<scriptCaldeira>(scriptCaldeira::kObjeto) != nullptr; }, 30));
  Step();
  ASSERT_EQ(Newest().bonusGames.size(), 1u);
  // The host's own way into the pumpkin round, as a pot round whose choice found the pumpkin would
  // take it: its choice recorded, its scene gone.
  main->BonusPick(0);
  engine::SceneManager::UnloadScene(MainScript::kSceneCaldeirao);
  main->ExitCaldeirao(1);
  ASSERT_TRUE(Until([] { return Play().state.size() == 3 && Play().state[0] == 1; }, 10))
      << "the pumpkin round reports";
  const GameRound cut = Newest();
  ASSERT_EQ(cut.bonusGames.size(), 1u) << "one record for the cauldron and its pumpkin round";
  EXPECT_TRUE(cut.bonusGames[0].open);

  Restart();
  EXPECT_TRUE(Until([&] { return LoggedSinceRestart("Caldeirao retomado: abobora") == 1; }, 10)) << logs.Dump();
  ASSERT_TRUE(Until([] { return Screen<scriptCaldeira>(scriptCaldeira::kObjeto) != nullptr; }, 30));
  Step();
  Screen<scriptCaldeira>(scriptCaldeira::kObjeto)->Abre(2);
  Collect();
  const GameRound done = Newest();
  EXPECT_EQ(done.stage, RoundStage::Booked);
  ASSERT_EQ(done.bonusGames.size(), 1u);
  EXPECT_EQ(done.bonusGames[0].paid, done.bonusGames[0].won);
  EXPECT_EQ(PlayerPrefs::GetInt("credito", 0), kCredit - bet + cut.bonusGames[0].prizeBefore + done.bonusGames[0].won);
}

// ---- A record that fails its checks ---------------------------------------------------------------

// A bonus record damaged after a cut: a game of which something was decided or paid ends with what
// it paid (a fresh draw could pay it twice); only one of which nothing was opens afresh.
struct DamagedCase {
  const char* name;
  int kind;
  const char* objeto;                                 // the game's object while its screen is open
  std::function<void(BonusCutShort&)> playToTheCut;   // after the screen opened
  std::function<void(store::BonusPlay&)> damage;
  bool fresh;                                         // nothing decided is left: it opens afresh
};

class DamagedRecord : public BonusCutShort, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedRecord, NeverPaysTwice) {
  const DamagedCase c = GetParam();
  PlayRoundWithOnly(c.kind);
  ASSERT_TRUE(Until([&] { return engine::GameObject::Find(c.objeto) != nullptr; }, 30));
  Step();
  c.playToTheCut(*this);
  GameRound cut = Newest();
  ASSERT_TRUE(cut.bonusGames.at(0).open);
  c.damage(cut.bonusGames.at(0));
  ASSERT_TRUE(GameHistory::Update(cut));
  Step();
  const store::BonusPlay play = cut.bonusGames.at(0);
  const int pending = PlayerPrefs::GetInt("premio_pendente", 0);

  Restart();
  const std::string error =
      "da rodada " + std::to_string(cut.id) + ": estado gravado invalido; termina com o que pagou";
  EXPECT_EQ(LoggedSinceRestart("JOGO RECUPERADO"), 1);
  EXPECT_EQ(LoggedSinceRestart(error), c.fresh ? 0 : 1) << logs.Dump();
  const bool opened = Until([&] { return engine::GameObject::Find(c.objeto) != nullptr; }, 5);
  EXPECT_EQ(opened, c.fresh) << "only a game with nothing decided opens again, afresh";
  if (c.fresh) return;  // the fresh game plays as any other
  Collect();
  const GameRound done = Newest();
  EXPECT_EQ(done.id, cut.id);
  EXPECT_EQ(done.stage, RoundStage::Booked);
  ASSERT_EQ(done.bonusGames.size(), 1u);
  EXPECT_FALSE(done.bonusGames[0].open);
  EXPECT_EQ(done.bonusGames[0].paid, play.paid) << "what it had paid, nothing more";
  EXPECT_EQ(done.prize, pending);
  EXPECT_EQ(PlayerPrefs::GetInt("credito", 0), kCredit - bet + pending) << "the pending prize of the cut, once";
  EXPECT_EQ(PlayerPrefs::GetInt("premiado", 0), pending);
  const store::MoneyAuditResult audit = store::MoneyAudit::Check();
  EXPECT_TRUE(audit.holds) << store::MoneyAudit::Describe(audit, "no teste");
  Restart();
  Step();
  EXPECT_EQ(LoggedSinceRestart("JOGO RECUPERADO"), 0) << "nothing more to resume";
}

// The open game's record as stored.
store::BonusPlay Recorded() { return GameHistory::Newest(1).at(0).bonusGames.at(0); }
bool RecordedPaid() { return Recorded().state.size() == 3 && Recorded().state[2] == 1; }

void StrawberryPicked(BonusCutShort&) {
  ScriptMorango* s = Screen<ScriptMorango>(ScriptMorango::kObjeto);
  s->morIndex = 4;
  s->AbreMorango();
  ASSERT_TRUE(engine::Engine::RunUntil([] { return Recorded().picks.size() == 1; }, 10));
}
void RouletteDrawn(BonusCutShort&) {}
void RoulettePaid(BonusCutShort&) {
  Screen<RoletaScript>(RoletaScript::kObjeto)->Parar();
  ASSERT_TRUE(engine::Engine::RunUntil(RecordedPaid, 10));
}
void DicePaid(BonusCutShort&) {
  Screen<ScriptDados>(ScriptDados::kObjeto)->abreDado(0);
  ASSERT_TRUE(engine::Engine::RunUntil(RecordedPaid, 10));
}
void CauldronCountingUp(BonusCutShort&) {
  scriptCaldeira* c = Screen<scriptCaldeira>(scriptCaldeira::kObjeto);
  if (c->valorAberto == CaldeiraSorteio::kAbobora) GTEST_SKIP() << "this draw found the pumpkin";
  c->Abre(1);
  ASSERT_TRUE(engine::Engine::RunUntil([] { return Recorded().paid > 0; }, 10));
}

INSTANTIATE_TEST_SUITE_P(
    Records, DamagedRecord,
    ::testing::Values(
        DamagedCase{"AStrawberryPickWithAPrizeOffTheBoard", bonus::BonusHost::kMorango, ScriptMorango::kObjeto,
                    StrawberryPicked, [](store::BonusPlay& p) { p.state[0] = 99; }, false},
        DamagedCase{"ARoulettePaidWithASectorOffTheWheel", bonus::BonusHost::kRoleta, RoletaScript::kObjeto,
                    RoulettePaid,
                    [](store::BonusPlay& p) { p.state[0] = 99; }, false},
        DamagedCase{"ARouletteDrawnWithAWinItsSectorDoesNotGive", bonus::BonusHost::kRoleta, RoletaScript::kObjeto,
                    RouletteDrawn, [](store::BonusPlay& p) { p.won += 1; }, false},
        DamagedCase{"TheDicePaidWithTwoPicks", bonus::BonusHost::kDados, ScriptDados::kObjeto, DicePaid,
                    [](store::BonusPlay& p) { p.picks = {0, 1}; }, false},
        DamagedCase{"TheCauldronInItsCountUpWithAWrongWin", bonus::BonusHost::kCaldeirao, scriptCaldeira::kObjeto,
                    CauldronCountingUp, [](store::BonusPlay& p) { p.won += 7; }, false},
        DamagedCase{"ARouletteWithNothingDecidedLeft", bonus::BonusHost::kRoleta, RoletaScript::kObjeto, RouletteDrawn,
                    [](store::BonusPlay& p) { p = {p.game, p.prizeBefore, p.prizeAfter, {}, true, {}, 0, 0}; }, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace recovery_test
