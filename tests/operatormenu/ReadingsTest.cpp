// The readings screen "leitura" built by its real builder over a store on a file: the seven
// figures, their colours and the "—" rules for the meters' edge cases, the exact currency of
// large meters, the audit line; the number texts themselves; and the statistics panel.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "operator_menu/MenuFormats.h"
#include "operator_menu/MenuScreens.h"
#include "operator_menu/ScriptLeitura.h"
#include "operator_menu/StatisticsUIslot.h"
#include "operatormenu/OperatorMenuFixture.h"
#include "platform/Formats.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/TextElement.h"
#include "store/StoreKeys.h"
#include "store/Variaveis.h"
#include "support/CaseName.h"

namespace operatormenu_test {
namespace {

using engine::PlayerPrefs;
using operator_menu::ScriptLeitura;

// Puts meters into the store, opens the readings screen and compares its texts, and also checks
// the number formats without a screen. Each MeterCase row drives one run of the Readings test.
// Meters are whole credits, 100 to one real, and the balance and both percentages are derived from
// them. The readings keep the figures they opened with, whereas the statistics panel follows the
// store, so the tests change the store after opening to tell the two apart.
struct MeterCase {
  const char* name;
  // Credits in, paid out, bet and won, in the order in which the test stores them.
  int e, s, a, p;
  const char* entradas, *saidas, *apostas, *premios, *balanco;
  // True only for a balance above zero: a balance of exactly zero is shown in kVermelho, as in
  // AllZero.
  bool azul;
  // The first is s over e, the second p over a: 2500 of 10000 gives 25,00%, and 6000 of 8000 gives
  // 75,00%.
  const char* perPagamentos, *perPremios;
};
using testing_support::PrintTo;

// The last row holds 16777217, which is 2^24 + 1 and has no exact float form; a float on the way
// would lose the last cent. Its balance is 12345678 - 16777217 = -4431539 credits, shown as -R$
// 44.315,39.
const MeterCase kMeterCases[] = {
    {"AllZero", 0, 0, 0, 0, "0 R$ 0,00", "0 R$ 0,00", "R$ 0,00", "R$ 0,00", "R$ 0,00", false, "0,00%", "0,00%"},
    {"MoreInThanOut", 10000, 2500, 8000, 6000, "10000 R$ 100,00", "2500 R$ 25,00", "R$ 80,00", "R$ 60,00",
     "R$ 75,00", true, "25,00%", "75,00%"},
    {"MoreOutThanIn", 2500, 10000, 100, 50, "2500 R$ 25,00", "10000 R$ 100,00", "R$ 1,00", "R$ 0,50", "-R$ 75,00",
     false, "400,00%", "50,00%"},
    {"NoBetsNoPrizes", 500, 0, 0, 0, "500 R$ 5,00", "0 R$ 0,00", "R$ 0,00", "R$ 0,00", "R$ 5,00", true, "0,00%",
     "0,00%"},
    {"PaidOutWithNothingIn", 0, 300, 0, 0, "0 R$ 0,00", "300 R$ 3,00", "R$ 0,00", "R$ 0,00", "-R$ 3,00", false, "—",
     "0,00%"},
    {"PrizesWithoutBets", 100, 0, 0, 40, "100 R$ 1,00", "0 R$ 0,00", "R$ 0,00", "R$ 0,40", "R$ 1,00", true, "0,00%",
     "—"},
    {"EightDigitMeters", 12345678, 16777217, 12345678, 16777217, "12345678 R$ 123.456,78",
     "16777217 R$ 167.772,17", "R$ 123.456,78", "R$ 167.772,17", "-R$ 44.315,39", false, "135,90%", "135,90%"},
};

class Readings : public OperatorMenuTest, public ::testing::WithParamInterface<MeterCase> {};

TEST_P(Readings, ShowTheMetersAsTheyWereWhenTheScreenOpened) {
  const MeterCase& c = GetParam();
  // The meters must be stored before the scene loads, because the screen takes its figures as it
  // opens.
  PlayerPrefs::SetInt(kEntrada, c.e);
  PlayerPrefs::SetInt(kSaida, c.s);
  PlayerPrefs::SetInt(kAposta, c.a);
  PlayerPrefs::SetInt(kPremio, c.p);
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow(operator_menu::kSceneLeitura));
  Step();
  EXPECT_EQ(Variaveis::curScene, Variaveis::leituraScene);
  EXPECT_EQ(TextOf("Text_Entradas"), c.entradas);
  EXPECT_EQ(TextOf("Text_Saidas"), c.saidas);
  EXPECT_EQ(TextOf("Text_Apostas"), c.apostas);
  EXPECT_EQ(TextOf("Text_Premios"), c.premios);
  EXPECT_EQ(TextOf("Text_Balanco"), c.balanco);
  EXPECT_EQ(TextOf("Text_PerPagamentos"), c.perPagamentos);
  EXPECT_EQ(TextOf("Text_PerPremios"), c.perPremios);
  const engine::Color color = Object("Text_Balanco")->GetComponent<engine::Text>()->color;
  EXPECT_EQ(color, c.azul ? ScriptLeitura::kAzul : ScriptLeitura::kVermelho);
  // The screen does not follow the meters while it is shown.
  PlayerPrefs::SetInt(kEntrada, c.e + 100);
  // The added 100 credits would change the text in every row, so a screen that read the meter
  // again would show up within these frames.
  Frames(3);
  EXPECT_EQ(TextOf("Text_Entradas"), c.entradas);
}

INSTANTIATE_TEST_SUITE_P(MeterEdges, Readings, ::testing::ValuesIn(kMeterCases), testing_support::CaseName());

TEST(MenuFormats, CurrencyIsExactAndAgreesWithTheCultureFormWhereThatIsExact) {
  struct Case {
    std::int64_t credits;
    const char* text;
  };
  // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold, so its last digit
  // survives only in integer arithmetic. For negative amounts the sign stands before the currency
  // symbol.
  const Case cases[] = {{0, "R$ 0,00"},           {5, "R$ 0,05"},           {99, "R$ 0,99"},
                        {100, "R$ 1,00"},         {123456, "R$ 1.234,56"},   {-7500, "-R$ 75,00"},
                        {100000000, "R$ 1.000.000,00"}, {2147483647, "R$ 21.474.836,47"},
                        {9007199254740993, "R$ 90.071.992.547.409,93"}};
  for (const Case& c : cases) {
    EXPECT_EQ(operator_menu::Moeda(c.credits), c.text) << c.credits;
    // The culture form goes through a floating-point division, so it is compared only below 2^24
    // credits; larger rows are checked against their text alone.
    if (c.credits < (1 << 24))
      EXPECT_EQ(operator_menu::Moeda(c.credits), engine::FormatCurrency(c.credits / 100.0, "PT-BR")) << c.credits;
  }
}

TEST(MenuFormats, PercentagesShowADashWhenTheDivisorIsZero) {
  // Nothing over nothing counts as zero percent; the dash is for a non-zero amount over zero.
  EXPECT_EQ(operator_menu::Percentual(0, 0), "0,00%");
  EXPECT_EQ(operator_menu::Percentual(1, 0), operator_menu::kSemValor);
  EXPECT_EQ(operator_menu::Percentual(1, 3), "33,33%");
  // Rounded to two places, not cut off: 66.666... becomes 66,67.
  EXPECT_EQ(operator_menu::Percentual(2, 3), "66,67%");
  EXPECT_EQ(operator_menu::Percentual(250000, 1000), "25.000,00%");
}

TEST_F(OperatorMenuTest, TheAuditLineSaysWhetherTheCreditAgreesWithTheHistory) {
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow(operator_menu::kSceneLeitura));
  Step();
  // rfind from position 0 matches only at the start, so the text after these words may vary.
  EXPECT_EQ(TextOf("TextAuditoria").rfind("AUDITORIA: CRÉDITO CONFERE", 0), 0u) << TextOf("TextAuditoria");
  // The screen has to be opened again to show an audit of the changed credit.
  engine::SceneManager::UnloadAll();
  // Credit that came from nowhere: the audit names the difference.
  PlayerPrefs::SetInt(kCredito, PlayerPrefs::GetInt(kCredito, kDefaultCredito) + 1234);
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow(operator_menu::kSceneLeitura));
  Step();
  // The 1234 credits added above, as currency.
  EXPECT_EQ(TextOf("TextAuditoria"), "AUDITORIA: DIFERENÇA DE R$ 12,34 NO CRÉDITO");
}

TEST_F(OperatorMenuTest, StatisticsPanelShowsMoneyInOutRateAndTarget) {
  PlayerPrefs::SetInt(kEntrada, 1000);
  PlayerPrefs::SetInt(kSaida, 300);
  PlayerPrefs::SetInt(kCredito, 450);
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow(operator_menu::kSceneLeitura));
  Step();
  EXPECT_EQ(TextOf("gainText"), "Entrada: 1000");
  // Money out here includes the credit still on the machine: 300 paid out + 450 credit = 750, and
  // 750 of 1000 in gives the 75,00% below.
  EXPECT_EQ(TextOf("spentText"), "Saida: 750");
  EXPECT_EQ(TextOf("rateText"), "Taxa: 75,00%");
  // No target has been stored yet, so this is the default of 40.
  EXPECT_EQ(TextOf("luckModeText"), "Modo: 40%");
  PlayerPrefs::SetInt(kDificul, 55);
  // The scene stays loaded, and a single frame is enough for the panel to pick up the new target.
  Step();
  EXPECT_EQ(TextOf("luckModeText"), "Modo: 55%") << "the panel follows the store every frame";
}

}  // namespace
}  // namespace operatormenu_test
