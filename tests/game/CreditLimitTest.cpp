// The maximum credit on the real game scenes and the real store: credit entries that would pass it
// are refused with a message and book nothing; prizes, rewards and jackpot awards that would pass
// it wait as the pending prize until a pay-out makes room; the operator server's credit is always
// booked and then blocks entries and bets until a pay-out; totals that only grow never wrap.
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "platform/Config.h"
#include "platform/Input.h"

namespace game_test {
namespace {

using engine::Key;

// Most starts are written as kMax minus a small room, so the amount that still fits can be read
// off: kMax - 100 takes one touch entry of 100 and nothing more.
constexpr int kMax = 100'000'000;  // the default of the setting maxCredit

// The money keys of the store after a complete frame.
struct Books {
  // Wider than the stored ints, so that sums and differences of the keys cannot overflow in the
  // test itself.
  long long credito, pendente, entrada, saida, premio, premiado, apostado;
  static Books Read() {
    // A key that was never written reads as 0, so a snapshot of a fresh store is valid.
    auto get = [](const char* key) { return static_cast<long long>(PlayerPrefs::GetInt(key, 0)); };
    return {get("credito"), get("premio_pendente"), get("entrada"), get("saida"),
            get("premio"),  get("premiado"),        get("apostado")};
  }
};

class CreditLimitTest : public GameTest {
 protected:
  void TearDown() override {
    // The settings are shared by the whole process; a test that lowers maxCredit would otherwise
    // change the maximum for the tests after it.
    engine::Config::Reset();
    GameTest::TearDown();
  }
  // Loads the scene with this credit and a pending prize in the store (0: none).
  MainScript& OpenWith(int credit, int pending = 0, const std::string& scene = "Morvane") {
    // Must be in the store before the scene loads, because the controller picks the waiting prize
    // up at start. Writing 0 also clears a prize left by an earlier opening.
    PlayerPrefs::SetInt("premio_pendente", pending);
    return Open(credit, scene);
  }
  // A prize won and waiting for collection, as the evaluation leaves it.
  static void Win(MainScript& m, int prize) {
    // The overload with an amount sets the prize; the one without arguments has to follow it,
    // since it works on the amount already set.
    m.SetPremio(prize);
    m.SetPremio();
  }
  // Opens the pay-out screen and confirms it.
  void PayOut() {
    // The first two presses do not open the screen, the third does; Paga then pays out the whole
    // credit, not a part of it.
    for (int i = 0; i < 3; ++i) Tap("PagamentoClick");
    Tap("Paga");
  }
  // The text of the notice over the reels ("" while it is hidden or was never shown).
  static std::string Notice() {
    engine::GameObject* o = engine::GameObject::Find("TextAviso");
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "";
  }
};

// Declared ahead because the two types need each other: a case's action takes the class by
// reference, and the class returns a vector of cases.
class CreditLimitCases;

// One case of the table: a start, what is done, and what the store must hold after it.
struct LimitCase {
  const char* name;
  int credit, pending;  // at scene start
  // Runs between two snapshots of the store, after the scene has been opened with the credit and
  // pending prize above.
  std::function<void(CreditLimitCases&, MainScript&)> act;
  // These two are absolute values, while the four that follow are differences from the snapshot
  // taken before the action.
  long long credito, pendente;        // afterwards
  long long entrada, premio, premiado, saida;  // meter and total changes
  // Matched as part of a log line. This and the notice must be "" rather than null when unused,
  // because the test reads their first character.
  const char* logged;                 // a log line that must appear ("" none)
  const char* notice;                 // text of the notice on the screen ("" none)
};

// Table cases need the fixture's protected helpers.
class CreditLimitCases : public CreditLimitTest {
 public:
  using CreditLimitTest::PayOut;
  using CreditLimitTest::Tap;
  using CreditLimitTest::Win;
  static void Run(double s) { Seconds(s); }
  static void Step(int n) { Frames(n); }
  static std::vector<LimitCase> Cases();
};

std::vector<LimitCase> CreditLimitCases::Cases() {
  using T = CreditLimitCases;
  // The texts tell three situations apart: an entry turned away, a prize held back, and a credit
  // already over the maximum.
  const char* entryNotice = "CREDITO MAXIMO: ENTRADA RECUSADA";
  const char* prizeNotice = "CREDITO MAXIMO: PAGUE PARA RECEBER O PREMIO";
  const char* aboveNotice = "CREDITO ACIMA DO MAXIMO: FACA UM PAGAMENTO";
  return {
      {"touch entry that would pass the maximum is refused", kMax - 50, 0,
       [](T& t, MainScript&) { t.Tap("PoeCredito");
         // An entry is booked or refused only after a countdown, so the frames have to run before
         // the store is read.
         T::Step(40); },
       kMax - 50, 0, 0, 0, 0, 0, "Entrada de credito de 100 recusada", entryNotice},
      {"touch entry that reaches the maximum exactly is taken", kMax - 100, 0,
       [](T& t, MainScript&) { t.Tap("PoeCredito");
         T::Step(40); },
       kMax, 0, 100, 0, 0, 0, "", ""},
      {"in a burst only the entry that would pass is refused", kMax - 250, 0,
       [](T&, MainScript& m) {
         // The room is 250: two entries bring the credit to kMax - 50, the third would make it
         // kMax + 50. All are asked for before a frame runs, so entrada must grow by 200 and not
         // by 300.
         for (int i = 0; i < 3; ++i) m.PoeCredito(100);
         T::Step(40);
       },
       kMax - 50, 0, 200, 0, 0, 0, "recusada", entryNotice},
      {"an entry the credit outgrew during its countdown is refused whole", kMax - 300, 0,
       [](T&, MainScript& m) {
         // Fits when it is asked for, with a room of 300. The reward of 250 then arrives first and
         // leaves 50, so the 200 is refused as a whole instead of being cut to 50. The direct
         // reward grows premio but not premiado.
         m.PoeCredito(200);
         m.DefinirCreditos(250);
         T::Step(40);
       },
       kMax - 50, 0, 0, 250, 0, 0, "Entrada de credito de 200 recusada", entryNotice},
      {"collection that would pass the maximum leaves the whole prize pending", kMax - 100, 0,
       [](T& t, MainScript& m) {
         // kMax - 100 + 250 is 150 too much. The 100 that would fit is not taken either: a prize
         // no larger than the maximum moves whole or not at all.
         T::Win(m, 250);
         t.Tap("Jogar");
         T::Run(1);
       },
       kMax - 100, 250, 0, 0, 0, 0, "Premio de 250 retido", prizeNotice},
      {"collection that reaches the maximum exactly is made", kMax - 250, 0,
       [](T& t, MainScript& m) {
         // kMax - 250 + 250 is exactly kMax, which is still allowed: the limit is inclusive.
         T::Win(m, 250);
         t.Tap("Jogar");
         T::Run(1);
       },
       kMax, 0, 0, 250, 250, 0, "", ""},
      {"a pay-out makes room and the next spin request collects the waiting prize", kMax - 100, 0,
       [](T& t, MainScript& m) {
         T::Win(m, 250);
         // This first request collects nothing, but it makes the prize wait; the pay-out then
         // empties the credit, saida grows by kMax - 100, and the second request finds room for
         // all 250.
         t.Tap("Jogar");
         T::Run(1);
         t.PayOut();
         t.Tap("Jogar");
         T::Run(1);
       },
       250, 0, 0, 250, 250, kMax - 100, "retido", prizeNotice},
      {"a stored prize without room is picked up at start and collected after a pay-out", kMax - 100, 1000,
       [](T& t, MainScript&) {
         t.Tap("Jogar");  // no room: still pending
         T::Run(1);
         t.PayOut();
         t.Tap("Jogar");
         T::Run(1);
       },
       1000, 0, 0, 1000, 1000, kMax - 100, "Premio de 1000 retido", prizeNotice},
      {"a reward that would pass the maximum waits as the pending prize", kMax - 100, 0,
       [](T&, MainScript& m) {
         // No meter grows yet: the books count a reward when it reaches the credit, not when it is
         // granted.
         m.DefinirCreditos(1000);
         T::Step(2);
       },
       kMax - 100, 1000, 0, 0, 0, 0, "Premio de 1000 retido", prizeNotice},
      {"a waiting reward is collected after a pay-out like a prize", kMax - 100, 0,
       [](T& t, MainScript& m) {
         m.DefinirCreditos(1000);
         T::Step(2);
         t.PayOut();
         // Once it has waited, the reward is booked as a prize, so premio and premiado both grow
         // by 1000, unlike a reward that goes straight into the credit.
         t.Tap("Jogar");
         T::Run(1);
       },
       1000, 0, 0, 1000, 1000, kMax - 100, "retido", prizeNotice},
      {"the operator server's credit is booked even past the maximum", kMax - 100, 0,
       [](T&, MainScript& m) { EXPECT_TRUE(m.CreditoServidor(5)); },
       kMax + 400, 0, 500, 0, 0, 0, "passa do maximo", aboveNotice},
      {"above the maximum no bet is taken", kMax - 100, 0,
       [](T& t, MainScript& m) {
         // One unit is 100 credits, so 5 units add 500 and take kMax - 100 to kMax + 400.
         m.CreditoServidor(5);
         t.Tap("Jogar");
         // Long enough for a spin to have begun if the bet had been accepted; the test also checks
         // that apostado did not move.
         T::Run(2);
         EXPECT_FALSE(m.jogando);
       },
       kMax + 400, 0, 500, 0, 0, 0, "Aposta recusada", aboveNotice},
      {"above the maximum no entry is taken", kMax - 100, 0,
       [](T&, MainScript& m) {
         m.CreditoServidor(5);
         m.PoeCredito(100);
         T::Step(40);
       },
       kMax + 400, 0, 500, 0, 0, 0, "Entrada de credito de 100 recusada", entryNotice},
      {"above the maximum a pay-out is taken", kMax - 100, 0,
       [](T& t, MainScript& m) {
         m.CreditoServidor(5);
         // The pay-out covers the excess too: saida grows by kMax + 400 and the credit ends at 0.
         t.PayOut();
       },
       0, 0, 500, 0, 0, kMax + 400, "passa do maximo", ""},
      {"the server's credit completes an open pay-out first", 1550, 0,
       [](T& t, MainScript& m) {
         for (int i = 0; i < 3; ++i) t.Tap("PagamentoClick");
         ASSERT_TRUE(m.sPgt);
         // The order shows in the books: the open pay-out takes 1550, then the 2 units leave a
         // credit of 200. Adding the units first would have paid out 1750.
         EXPECT_TRUE(m.CreditoServidor(2));
         EXPECT_FALSE(m.sPgt);
       },
       200, 0, 200, 0, 0, 1550, "", ""},
      {"a server credit of no units books nothing", 1000, 0,
       [](T&, MainScript& m) {
         // Zero and negative units are both refused through the return value; the expected log
         // line belongs to the -3.
         EXPECT_FALSE(m.CreditoServidor(0));
         EXPECT_FALSE(m.CreditoServidor(-3));
       },
       1000, 0, 0, 0, 0, 0, "CreditoServidor: valor invalido -3", ""},
      {"a server credit the stored int cannot hold books nothing", 1000, 0,
       [](T&, MainScript& m) { EXPECT_FALSE(m.CreditoServidor(INT_MAX / 100)); },
       1000, 0, 0, 0, 0, 0, "nao cabem no credito guardado", ""},
      {"a jackpot award waits with the prize when there is no room", kMax - 100, 0,
       [](T& t, MainScript& m) {
         // Only whole pool units are awarded, at 100 credits each: 8.49 gives 800 and the fraction
         // is not paid.
         m.acumMin = 8.49f;
         // This flag selects the pool held in acumMin; PagaAcumulado adds the award to the pending
         // prize, not to the credit.
         m.outcome.saiuac2 = true;
         m.PagaAcumulado();
         m.SetPremio();
         t.Tap("Jogar");
         T::Run(1);
       },
       kMax - 100, 800, 0, 0, 0, 0, "Premio de 800 retido", prizeNotice},
      {"an animated pool award without room goes to the pending prize", kMax - 100, 0,
       [](T&, MainScript& m) {
         // 12.5 gives 1200, so a half unit is not rounded up. This road pays from a routine, which
         // needs frames to run.
         m.acumMax = 12.5f;
         m.StartRoutine(m.SaiAcumuladoMax(), "SaiAcumuladoMax");
         T::Step(2);
       },
       kMax - 100, 1200, 0, 0, 0, 0, "Premio de 1200 retido", prizeNotice},
  };
}

TEST_F(CreditLimitCases, EveryRoadIntoTheCreditKeepsToTheMaximumAndTheBooksBalance) {
  for (const LimitCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    // The whole table runs inside one test, so SetUp does not clean up between cases; the store,
    // the shared state and the log must be cleared here, or a message of the previous case could
    // satisfy this one.
    PlayerPrefs::DeleteAll();
    Variaveis::Reset();
    logs.clear();
    MainScript& m = OpenWith(c.credit, c.pending);
    // Taken after the scene has opened, so that whatever the start books is not counted as an
    // effect of the action.
    const Books before = Books::Read();
    c.act(*this, m);
    // Gives the controller a complete frame to bring the store up to date before it is compared.
    Frames(1);
    const Books after = Books::Read();
    EXPECT_EQ(after.credito, c.credito);
    EXPECT_EQ(after.pendente, c.pendente);
    EXPECT_EQ(after.entrada - before.entrada, c.entrada);
    EXPECT_EQ(after.premio - before.premio, c.premio);
    EXPECT_EQ(after.premiado - before.premiado, c.premiado);
    EXPECT_EQ(after.saida - before.saida, c.saida);
    EXPECT_EQ(after.apostado, before.apostado) << "no bet in these cases";
    EXPECT_EQ(static_cast<long long>(m.credito), after.credito) << "controller and store agree";
    // The stored key is the sum of the prize and of a reward held apart, so a restart would lose
    // neither.
    EXPECT_EQ(static_cast<long long>(m.premio) + m.recompensaRetida, after.pendente);
    // Only the cases with the operator server's credit expect more than the maximum; elsewhere
    // kMax is a hard ceiling.
    EXPECT_LE(after.credito, c.credito > kMax ? c.credito : kMax);
    if (*c.logged) {
      EXPECT_TRUE(Logged(c.logged)) << "log line: " << c.logged;
    }
    if (*c.notice) {
      EXPECT_EQ(Notice(), c.notice);
    }
  }
}

TEST_F(CreditLimitTest, TheNoticeShowsForAFewSecondsAndTheCabinetKeysAreRefusedToo) {
  MainScript& m = OpenWith(kMax - 300, 0, "GameClassico");
  // This key enters 500 credits, more than the room of 300; the 2 key further down enters 200,
  // which fits and leaves kMax - 100.
  engine::Input::PressKey(Key::Alpha5);
  Frames(40);
  EXPECT_EQ(m.credito, kMax - 300);
  EXPECT_EQ(Notice(), "CREDITO MAXIMO: ENTRADA RECUSADA");
  Seconds(5);
  EXPECT_EQ(Notice(), "") << "hidden again";
  engine::Input::PressKey(Key::Alpha2);
  Frames(40);
  EXPECT_EQ(m.credito, kMax - 100) << "an entry that fits is taken";
}

TEST_F(CreditLimitTest, AutoplayStopsWhenAPrizeHasToWait) {
  MainScript& m = OpenWith(kMax - 100);
  Win(m, 250);
  m.jogaAuto = true;
  // Autoplay would collect the 250 and spin on. With a room of 100 the collection fails, and it
  // must switch itself off rather than retry or bet over the waiting prize.
  m.StartRoutine(m.autoStart(), "autoStart");
  Seconds(1);
  EXPECT_FALSE(m.jogaAuto);
  EXPECT_EQ(m.premio, 250);
  EXPECT_TRUE(m.pgAgendado);
  // Leaves time for a delayed spin to show up in apostado.
  Seconds(5);
  EXPECT_EQ(PlayerPrefs::GetInt("apostado"), 0) << "no spin while the prize waits";
}

TEST_F(CreditLimitTest, ARewardThatArrivesDuringARoundJoinsThePrizeOnlyOnceTheRoundIsCollected) {
  constexpr int kReward = 10'000'000;
  MainScript& m = OpenWith(kMax - 1'000'000);  // room for any round's prize, none for the reward
  Tap("Jogar");  // bet 100
  ASSERT_TRUE(m.jogando);
  m.DefinirCreditos(kReward);
  EXPECT_EQ(m.premio, 0) << "held apart, so that the evaluation cannot wipe it";
  EXPECT_EQ(PlayerPrefs::GetInt("premio_pendente"), kReward) << "saved at once with the pending prize";
  ASSERT_TRUE(RoundOver());
  // A bonus can still add to the prize after the reels have stopped, so the round's prize is final
  // only when no bonus is due or showing.
  ASSERT_TRUE(Until([&] { return !m.TemBonus && !m.bonusShow; }, 30));
  const int roundPrize = m.premio;
  EXPECT_EQ(PlayerPrefs::GetInt("premio_pendente"), roundPrize + m.recompensaRetida);
  // A round without a win has nothing to collect; the reward may then join without a tap, and the
  // sums below hold with a prize of 0.
  if (m.pgAgendado) {
    Tap("Jogar");  // collects the round's prize (it fits)
    Seconds(1);
  }
  Frames(2);
  EXPECT_EQ(m.recompensaRetida, 0);
  EXPECT_EQ(m.premio, kReward);
  EXPECT_TRUE(m.pgAgendado);
  // The start of kMax - 1'000'000, less the bet of 100, plus the round's prize; the reward is not
  // in it.
  EXPECT_EQ(m.credito, kMax - 1'000'100 + roundPrize);
  EXPECT_EQ(PlayerPrefs::GetInt("premio_pendente"), kReward);
}

TEST_F(CreditLimitTest, APrizeLargerThanTheMaximumIsCollectedInPartsAfterEachPayOut) {
  // A prize above the maximum could never fit whole, so here, unlike in the table, each collection
  // takes as much as there is room for.
  engine::Config::Mutable().maxCredit = 5000;
  MainScript& m = OpenWith(4000);
  const int saida = PlayerPrefs::GetInt("saida");
  Win(m, 12000);
  struct Step {
    long long credito, pendente;
  };
  // From 4000 the first collection takes 1000 of the 12000; after each pay-out the empty credit
  // takes up to 5000, so 11000, 6000, 1000 and finally 0 remain.
  for (const Step s : {Step{5000, 11000}, Step{5000, 6000}, Step{5000, 1000}, Step{1000, 0}}) {
    SCOPED_TRACE("pending " + std::to_string(s.pendente));
    Tap("Jogar");
    Seconds(1);
    EXPECT_EQ(PlayerPrefs::GetInt("credito"), s.credito);
    EXPECT_EQ(PlayerPrefs::GetInt("premio_pendente"), s.pendente);
    EXPECT_EQ(m.pgAgendado, s.pendente > 0);
    if (s.pendente > 0) PayOut();
  }
  EXPECT_EQ(PlayerPrefs::GetInt("premiado"), 12000);
  // Three pay-outs of 5000 and the last credit of 1000 make 16000, the starting credit plus the
  // prize.
  EXPECT_EQ(PlayerPrefs::GetInt("saida") - saida + PlayerPrefs::GetInt("credito"), 4000 + 12000);
}

TEST_F(CreditLimitTest, AWaitingPrizeThatFitsStillBlocksThePayOut) {
  MainScript& m = OpenWith(1000);
  Win(m, 50);  // fits: it must be collected before a pay-out
  // The counterpart of the cases above: a pay-out may pass a waiting prize only when that prize
  // has no room.
  m.Paga();
  EXPECT_FALSE(m.sPgt);
}

TEST_F(CreditLimitTest, TotalsThatOnlyGrowStopAtTheIntLimitWithAnError) {
  MainScript& m = OpenWith(1000);
  PlayerPrefs::SetInt("nivel", INT_MAX - 1);
  m.IncreasePremio(300);  // ten level points
  EXPECT_EQ(PlayerPrefs::GetInt("nivel"), INT_MAX);
  EXPECT_TRUE(Logged("\"nivel\" would leave the int range"));
  // Ten short of the limit, so adding 100 must stop at INT_MAX instead of turning negative.
  m.SetPremio(INT_MAX - 10);
  m.IncreasePremio(100);
  EXPECT_EQ(m.premio, INT_MAX);
  EXPECT_TRUE(Logged("the pending prize would leave the int range"));
  m.ResetPremio();
  PlayerPrefs::SetInt("premiado", INT_MAX - 5);
  PlayerPrefs::SetInt("premio", INT_MAX - 5);
  Win(m, 100);
  Tap("Jogar");
  Seconds(1);
  // The credit still receives the full 100; only the two totals, five short of the limit, are cut
  // off.
  EXPECT_EQ(m.credito, 1100);
  EXPECT_EQ(PlayerPrefs::GetInt("premiado"), INT_MAX) << "saturated, not wrapped";
  EXPECT_EQ(PlayerPrefs::GetInt("premio"), INT_MAX);
}

TEST_F(CreditLimitTest, AJackpotThePendingPrizeCannotHoldIsNotPaidAndThePoolKeepsIt) {
  MainScript& m = OpenWith(1000);
  // Set so that the test can see whether a refused award uses up the order.
  PlayerPrefs::SetInt("destrava", 2);
  m.acumMin = 3.0e7f;  // 3e9 credits: beyond the int range
  m.outcome.saiuac2 = true;
  m.PagaAcumulado();
  EXPECT_EQ(m.premio, 0);
  // An award that cannot be held is refused whole: the pool is neither emptied nor reduced to the
  // part that would fit.
  EXPECT_FLOAT_EQ(m.acumMin, 3.0e7f);
  EXPECT_EQ(PlayerPrefs::GetInt("destrava"), 2) << "the release order stays";
  EXPECT_TRUE(Logged("Acumulado 1 de"));
}

}  // namespace
}  // namespace game_test
