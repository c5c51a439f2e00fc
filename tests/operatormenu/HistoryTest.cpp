// The money-in and money-out history screens over recorded money movements (the real money
// history in the store's file): the placeholders, the 15-row window and its moves with 0, 10 and
// 16 entries, newest first, with dates, amounts and validation codes as recorded.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "operator_menu/MenuScreens.h"
#include "operator_menu/TelaHistorico.h"
#include "operatormenu/OperatorMenuFixture.h"
#include "platform/Scene.h"
#include "store/MoneyHistory.h"
#include "store/Variaveis.h"
#include "support/CaseName.h"

namespace operatormenu_test {
namespace {

using engine::Key;
using operator_menu::TelaHistorico;
using store::MoneyHistory;
using store::MoneyKind;
namespace om = operator_menu;

// The recorded clock: 1 Dec 2026 10:00:00 plus one minute per row.
int minute = 0;
std::chrono::sys_seconds Clock() {
  using namespace std::chrono;
  return sys_days{year{2026} / 12 / 1} + hours{10} + minutes{minute++};
}

class History : public OperatorMenuTest {
 protected:
  void SetUp() override {
    OperatorMenuTest::SetUp();
    minute = 0;
    MoneyHistory::SetClock(Clock);
  }
  void TearDown() override {
    MoneyHistory::SetClock(nullptr);
    OperatorMenuTest::TearDown();
  }
  // Records n pay-outs of 100, 200, ... credits with codes "V1", "V2", ...
  static void RecordPayouts(int n) {
    for (int i = 1; i <= n; ++i) ASSERT_TRUE(MoneyHistory::Append(MoneyKind::PayoutScreen, 100 * i, 0, "V" + std::to_string(i)));
  }
  // Opens a history scene over the readings screen, as the readings' key does.
  void Open(Key key, const char* scene) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(om::kSceneLeitura));
    Step();
    Press(key);
    UntilOpen(scene);
  }
  static TelaHistorico& Screen(const char* scene) {
    return *Object("Historico", scene)->GetComponent<TelaHistorico>();
  }
  // Amount and validation shown in row r of the money-out screen.
  static std::string Valor(int r) { return TextOf("TextValor_" + std::to_string(r)); }
  static std::string Valida(int r) { return TextOf("TextValida_" + std::to_string(r)); }
};

TEST_F(History, AnEmptyListShowsPlaceholdersAndDoesNotMove) {
  Open(Key::N, om::kSceneSaidas);
  for (int r = 0; r < TelaHistorico::kLinhas; ++r) {
    EXPECT_EQ(TextOf("TextData_" + std::to_string(r)), TelaHistorico::kDataVazia) << r;
    EXPECT_EQ(Valor(r), TelaHistorico::kValorVazio) << r;
    EXPECT_EQ(Valida(r), std::to_string(r)) << r;
  }
  EXPECT_TRUE(Logged("saidas: 0 index: 0"));
  Press(Key::N);
  Press(Key::Y);
  EXPECT_EQ(Screen(om::kSceneSaidas).entIndex, 0);
  EXPECT_EQ(Valida(0), "0");
  EXPECT_TRUE(Logged("Saidas: 0 index: 0"));
}

TEST_F(History, TenEntriesFillTenRowsNewestFirstAndTheWindowStays) {
  RecordPayouts(10);
  Open(Key::N, om::kSceneSaidas);
  EXPECT_EQ(Valor(0), "R$ 10,00");
  EXPECT_EQ(Valida(0), "V10");
  EXPECT_EQ(TextOf("TextData_0"), "01/12/2026 - 10:09:00");
  EXPECT_EQ(Valor(9), "R$ 1,00");
  EXPECT_EQ(Valida(9), "V1");
  for (int r = 10; r < TelaHistorico::kLinhas; ++r) {
    EXPECT_EQ(Valor(r), TelaHistorico::kValorVazio) << r;
    EXPECT_EQ(Valida(r), std::to_string(r)) << r;
  }
  Press(Key::N);
  EXPECT_EQ(Screen(om::kSceneSaidas).entIndex, 0);
  Press(Key::Y);
  EXPECT_EQ(Screen(om::kSceneSaidas).entIndex, 0);
  EXPECT_EQ(Valor(0), "R$ 10,00");
}

TEST_F(History, SixteenEntriesMoveTheWindowOneEntryAtATime) {
  RecordPayouts(16);
  Open(Key::N, om::kSceneSaidas);
  EXPECT_TRUE(Logged("saidas: 16 index: 0"));
  EXPECT_EQ(Valida(0), "V16");
  EXPECT_EQ(Valida(14), "V2");
  Press(Key::N);
  EXPECT_EQ(Screen(om::kSceneSaidas).entIndex, 1);
  EXPECT_EQ(Valida(0), "V15");
  EXPECT_EQ(Valida(14), "V1");
  Press(Key::N);
  EXPECT_EQ(Screen(om::kSceneSaidas).entIndex, 1) << "the window is at the end";
  Press(Key::Y);
  EXPECT_EQ(Screen(om::kSceneSaidas).entIndex, 0);
  EXPECT_EQ(Valida(0), "V16");
  EXPECT_TRUE(Logged("Saidas: 16 index: 0"));
  Tap("sobeLista");
  EXPECT_EQ(Valida(0), "V15") << "the buttons move it too";
}

TEST_F(History, TheMoneyInScreenListsEntriesButNoPayouts) {
  // The fresh store's start grant is the first money in.
  for (int i = 1; i <= 9; ++i) ASSERT_TRUE(MoneyHistory::Append(MoneyKind::KeyboardEntry, 100 * i, 2000 + 100 * i));
  RecordPayouts(3);
  ASSERT_TRUE(MoneyHistory::Append(MoneyKind::ServerMoneyIn, 5000, 9000));
  Open(Key::Y, om::kSceneEntradas);
  EXPECT_TRUE(Logged("entrada: 11 index: 0"));
  EXPECT_EQ(Valor(0), "R$ 50,00");
  EXPECT_EQ(Valor(1), "R$ 9,00");
  EXPECT_EQ(Valor(10), "R$ 20,00") << "the start grant";
  EXPECT_EQ(Valor(11), TelaHistorico::kValorVazio);
  EXPECT_EQ(engine::GameObject::FindIncludingInactive("TextValida_0"), nullptr) << "no validation column";
  Press(Key::B);
  UntilClosed(om::kSceneEntradas);
  EXPECT_EQ(Variaveis::curScene, Variaveis::leituraScene);
}

}  // namespace
}  // namespace operatormenu_test
