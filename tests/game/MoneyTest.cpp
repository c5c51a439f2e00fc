// The money side of the game scene through the real scene builder and the real store: credit
// entries and their countdown, the credit keys of the cabinet, collection, rewards, the pay-out
// screen, the jackpot contributions, a jackpot award and the level points.
#include "GameFixture.h"
#include "platform/Input.h"

namespace game_test {
namespace {

using engine::Key;

class MoneyTest : public GameTest {};

TEST_F(MoneyTest, ABurstOfEntriesIsAppliedOnceThirtyThreeTicksAfterTheLast) {
  MainScript& m = Open(0);
  const int entradaBefore = PlayerPrefs::GetInt("entrada");
  m.PoeCredito(100);
  Frames(5);
  m.PoeCredito(200);
  Frames(1);
  m.PoeCredito(500);
  Frames(32);
  EXPECT_EQ(m.credito, 0) << "not before the 33rd tick";
  EXPECT_EQ(m.eFix, 800);
  EXPECT_EQ(PlayerPrefs::GetInt("entrada"), entradaBefore);
  Frames(1);
  EXPECT_EQ(m.credito, 800);
  EXPECT_EQ(m.eFix, 0);
  EXPECT_EQ(m.waiter, 0);
  EXPECT_EQ(PlayerPrefs::GetInt("credito"), 800);
  EXPECT_EQ(PlayerPrefs::GetInt("entrada"), entradaBefore + 800);
  Frames(40);
  EXPECT_EQ(m.credito, 800) << "applied once";
}

TEST_F(MoneyTest, TouchCreditButtonAndBadEntries) {
  MainScript& m = Open(0);
  Tap("PoeCredito");
  Tap("PoeCredito");
  m.PoeCredito(0);
  m.PoeCredito(-300);
  EXPECT_TRUE(Logged("PoeCredito: valor invalido -300"));
  Frames(34);
  EXPECT_EQ(m.credito, 200);
}

TEST_F(MoneyTest, CabinetCreditKeysFollowTheStoreSwitch) {
  struct Case {
    int porTeclado;
    int expected;
  };
  for (const Case c : {Case{1, 800}, Case{0, 0}}) {
    SCOPED_TRACE("creditos_por_teclado " + std::to_string(c.porTeclado));
    PlayerPrefs::SetInt("creditos_por_teclado", c.porTeclado);
    MainScript& m = Open(0, "GameClassico");
    EXPECT_TRUE(m.keyboard);
    for (Key k : {Key::Alpha1, Key::Alpha2, Key::Alpha5}) {
      engine::Input::PressKey(k);
      Frames(1);
    }
    Frames(34);
    EXPECT_EQ(m.credito, c.expected);
  }
  EXPECT_EQ(engine::GameObject::Find("PoeCredito"), nullptr) << "the cabinet has no credit button";
}

TEST_F(MoneyTest, CollectingAPrizeMovesItIntoTheCreditAndTheMeters) {
  MainScript& m = Open(1000);
  const int meter3 = PlayerPrefs::GetInt("premio");
  int paidEvents = 0;
  m.OnPago.AddListener([&] { ++paidEvents; });
  m.SetPremio(250);
  m.SetPremio();
  EXPECT_EQ(PlayerPrefs::GetInt("premio_pendente"), 250) << "saved at once";
  m.StartRoutine(m.paga(), "paga");
  Seconds(0.45);
  EXPECT_EQ(m.credito, 1000) << "collected after 0.5 s";
  Seconds(0.1);
  EXPECT_EQ(m.credito, 1250);
  EXPECT_EQ(PlayerPrefs::GetInt("credito"), 1250);
  EXPECT_EQ(PlayerPrefs::GetInt("premio"), meter3 + 250);
  EXPECT_EQ(PlayerPrefs::GetInt("premiado"), 250);
  EXPECT_EQ(PlayerPrefs::GetInt("premio_pendente"), 0);
  EXPECT_EQ(m.pago, 250);
  EXPECT_EQ(paidEvents, 1);
  Frames(1);
  EXPECT_EQ(TextOf("TextPago"), "PAGO: 250");
}

TEST_F(MoneyTest, CollectionWaitsWhileABonusIsDue) {
  MainScript& m = Open(1000);
  m.SetPremio(90);
  m.SetPremio();
  m.TemBonus = true;
  Tap("Jogar");
  Seconds(1);
  EXPECT_EQ(m.credito, 1000);
  EXPECT_EQ(m.premio, 90);
  EXPECT_TRUE(m.pgAgendado);
}

TEST_F(MoneyTest, RewardMessageCreditsAndBooksMeterThree) {
  MainScript& m = Open(500);
  const int meter3 = PlayerPrefs::GetInt("premio");
  int changes = 0;
  m.onTextCreditChange.AddListener([&] { ++changes; });
  EXPECT_EQ(engine::GameObject::Find("Main Camera")->SendMessage("DefinirCreditos", 1000), 1);
  EXPECT_EQ(m.credito, 1500);
  EXPECT_EQ(PlayerPrefs::GetInt("credito"), 1500);
  EXPECT_EQ(PlayerPrefs::GetInt("premio"), meter3 + 1000);
  EXPECT_EQ(changes, 1);
  engine::GameObject::Find("Main Camera")->SendMessage("DefinirCreditos", std::string("1000"));
  EXPECT_EQ(m.credito, 1500) << "a message of the wrong kind changes nothing";
  EXPECT_TRUE(Logged("argumento invalido para DefinirCreditos"));
}

TEST_F(MoneyTest, PayoutOfTheWholeCreditInTheCurrencyOfTheCountry) {
  PlayerPrefs::SetString("Country", "Brazil");
  MainScript& m = Open(1550);
  const int saida = PlayerPrefs::GetInt("saida");
  Tap("PagamentoClick");
  Tap("PagamentoClick");
  Tap("Aposta");  // any other button breaks the row of presses
  Tap("PagamentoClick");
  Tap("PagamentoClick");
  EXPECT_FALSE(m.sPgt);
  Tap("PagamentoClick");
  ASSERT_TRUE(m.sPgt);
  EXPECT_TRUE(engine::GameObject::Find("pgtScreen") != nullptr);
  EXPECT_EQ(TextOf("pgt_Credito"), "CREDITOS: 1550");
  EXPECT_EQ(TextOf("pgt_Dinheiro"), "R$ 15,50");
  EXPECT_TRUE(TextOf("pgt_Valida").starts_with("VALIDAÇAO: "));
  Tap("Paga");
  EXPECT_FALSE(m.sPgt);
  EXPECT_EQ(m.credito, 0);
  EXPECT_EQ(PlayerPrefs::GetInt("credito"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("saida"), saida + 1550);
  EXPECT_EQ(engine::GameObject::Find("pgtScreen"), nullptr) << "hidden";
}

TEST_F(MoneyTest, PayoutIsRefusedWithAPrizeWaitingOrDuringARound) {
  MainScript& m = Open(800);
  m.SetPremio(50);
  m.SetPremio();
  m.Paga();
  EXPECT_FALSE(m.sPgt) << "a prize waits";
  m.pgAgendado = false;
  m.ResetPremio();
  Tap("Jogar");
  m.Paga();
  EXPECT_FALSE(m.sPgt) << "a round runs";
  ASSERT_TRUE(RoundOver());
  Seconds(0.1);
  if (m.pgAgendado) Tap("Jogar"), Seconds(0.6);  // collect the round's prize first
  m.Paga();
  EXPECT_TRUE(m.sPgt);
  Tap("CancelarPagamento");
  EXPECT_FALSE(m.sPgt);
  EXPECT_GT(m.credito, 0) << "cancel pays nothing";
}

TEST_F(MoneyTest, LosingRoundsFeedPoolsTwoThreeAndOneInTurn) {
  PlayerPrefs::SetString("Acum1", "10");  // below its ceiling of 500, so it can grow
  MainScript& m = Open(2000);
  ASSERT_FLOAT_EQ(m.acupor, 5);
  const float before[3] = {m.acumMin, m.acumMed, m.acumMax};
  m.SetAcumulado(100);
  EXPECT_FLOAT_EQ(m.acumMed, before[1] + 0.005f);
  EXPECT_FLOAT_EQ(m.acumMax, before[2]);
  EXPECT_EQ(PlayerPrefs::GetString("Acum2"), "700.005");
  m.SetAcumulado(100);
  EXPECT_FLOAT_EQ(m.acumMax, before[2] + 0.005f);
  m.SetAcumulado(100);
  EXPECT_FLOAT_EQ(m.acumMin, before[0] + 0.005f);
  EXPECT_EQ(m.acuVez, 0);
  EXPECT_EQ(PlayerPrefs::GetString("Acumefect"), "15") << "5 % of the total bet of 100, three times";
}

TEST_F(MoneyTest, AcceptedSpinAddsTheContributionSharesAndALosingRoundFeedsAPool) {
  MainScript& m = Open(2000);
  Tap("Jogar");
  for (int id = 1; id <= 4; ++id) EXPECT_EQ(PlayerPrefs::GetString("Acumefect" + std::to_string(id)), "5");
  ASSERT_TRUE(RoundOver());
  EXPECT_EQ(m.acuVez, m.premio < 100 ? 1 : 0);
}

TEST_F(MoneyTest, FourPumpkinJackpotPaysThePoolsWholeUnits) {
  PlayerPrefs::SetString("Acum1", "8.49");
  PlayerPrefs::SetString("Acum1Ini", "5");
  PlayerPrefs::SetInt("destrava", 2);  // release pool 1: four pumpkins
  MainScript& m = Open(1'000'000);
  m.apBet = 2;  // a qualifying spin: 2 per line, 25 lines
  bool won = false;
  for (int spin = 0; spin < 600 && !won; ++spin) {
    ASSERT_NO_FATAL_FAILURE(Tap("Jogar"));
    ASSERT_TRUE(RoundOver());
    won = m.outcome.saiuac2;
    ASSERT_TRUE(Until([&] { return !m.TemBonus; }, 10)) << "a bonus of this build ends";
    if (m.pgAgendado && !won) {
      ASSERT_NO_FATAL_FAILURE(Tap("Jogar"));  // collects
      Seconds(0.6);
    }
  }
  ASSERT_TRUE(won) << "the release comes on one spin in about a hundred";
  EXPECT_EQ(m.premio, m.outcome.nBonus + 800);
  EXPECT_FLOAT_EQ(m.acumMin, 5);
  EXPECT_EQ(PlayerPrefs::GetString("Acum1"), "5");
  EXPECT_EQ(PlayerPrefs::GetInt("destrava"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("premio_pendente"), m.premio);
  EXPECT_FALSE(m.jogaAuto);
  EXPECT_TRUE(m.pgAgendado);
}

TEST_F(MoneyTest, LevelPointsGrowByEveryThirtyCreditsOfPrize) {
  struct Case {
    int prize;
    int points;
  };
  MainScript& m = Open(0);
  for (const Case c : {Case{100, 3}, Case{29, 0}, Case{30, 1}, Case{800, 26}}) {
    SCOPED_TRACE(c.prize);
    const int before = PlayerPrefs::GetInt("nivel");
    m.IncreasePremio(c.prize);
    EXPECT_EQ(PlayerPrefs::GetInt("nivel") - before, c.points);
  }
}

}  // namespace
}  // namespace game_test
