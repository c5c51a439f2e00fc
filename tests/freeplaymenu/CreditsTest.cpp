// The credit helpers of the free-play side: the credit manager (money in and credit through the
// store twin, with its notification), the purchase-complete hook, and the credit text of the
// machine store.
#include <string>

#include "free_play/credits/BuyCredits.h"
#include "free_play/credits/CreditsManager.h"
#include "free_play/credits/GetTheCredits.h"
#include "freeplaymenu/MenuFixture.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/TextElement.h"
#include "store/Database.h"
#include "store/DatabaseHandler.h"
#include "store/GameDatabase.h"

namespace freeplay_menu_test {
namespace {

using engine::PlayerPrefs;

// Fixture with a small scene of its own in place of the menu: a tagged database object, a credit
// text and the purchase hook. It is registered after the base SetUp, which starts the engine, and
// one frame is run so that the tests begin with the components already going.
class CreditsTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    engine::SceneManager::Register("Creditos", [](engine::Scene& s) {
      engine::GameObject* db = s.CreateObject("Dbase");
      db->tag = "Dbase";
      db->AddComponent<Database>();
      engine::GameObject* shown = s.CreateObject("Saldo");
      shown->AddComponent<engine::Text>();
      shown->AddComponent<GetTheCredits>();
      s.CreateObject("Compra")->AddComponent<BuyCredits>();
    });
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Creditos"));
    engine::Engine::Step();
  }
};

// Each row writes its own starting values, so the order of the rows does not matter. The maximum
// is inclusive: 99'999'800 + 200 gives exactly 100'000'000 and is taken, while 99'999'900 + 200 is
// refused and changes neither value. In the fresh store the default 2000 counts towards the credit
// (2300) but not towards the money in (300).
TEST_F(CreditsTest, AddCreditsCountsMoneyInAndReadsItsDefault) {
  const struct {
    const char* name;
    int credito;  // -1: no key yet
    int entrada;
    int added;
    int creditoAfter, entradaAfter;
  } cases[] = {
      {"daily grant of 500", 100, 7000, 500, 600, 7500},
      {"fresh store: credit read as 2000", -1, 0, 300, 2300, 300},
      {"zero", 40, 40, 0, 40, 40},
      {"past the maximum credit: refused", 99'999'900, 5, 200, 99'999'900, 5},
      {"up to the maximum credit", 99'999'800, 5, 200, 100'000'000, 205},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A negative value removes the key, which is not the same as storing 0: only a missing key
    // brings in the default.
    if (c.credito < 0) PlayerPrefs::DeleteKey("credito");
    else PlayerPrefs::SetInt("credito", c.credito);
    PlayerPrefs::SetInt("entrada", c.entrada);
    CreditsManager::AddCredits(c.added);
    EXPECT_EQ(Credito(), c.creditoAfter);
    EXPECT_EQ(Entrada(), c.entradaAfter);
    EXPECT_EQ(CreditsManager::GetCredito(), c.creditoAfter);
  }
}

// The change travels from AddCredits through the handler held by the GameDatabase instance to the
// objects in its listeners. The event carries the new total, 10 + 90 = 100, not the amount added.
TEST_F(CreditsTest, AddCreditsNotifiesTheCreditChange) {
  engine::GameObject* holder = engine::GameObject::Create("Notificador");
  engine::GameObject* receiver = engine::GameObject::Create("Recebedor");
  holder->AddComponent<DatabaseHandler>()->listeners = {receiver};
  GameDatabase::Instance()->databaseHandler = holder;
  // No credit is negative here, so -1 left at the end would mean that no message came.
  int notified = -1;
  // The Text is only there as a component that can hold the message handler; its text plays no
  // part.
  receiver->AddComponent<engine::Text>()->OnMessage(kOnSetCreditsMessage, [&](const std::any& arg) {
    notified = std::any_cast<DatabaseHandler::OnSetCreditsEvent>(arg).Value;
  });
  PlayerPrefs::SetInt("credito", 10);
  CreditsManager::AddCredits(90);
  EXPECT_EQ(notified, 100);
}

TEST_F(CreditsTest, PurchaseCompleteHookAndTheCreditText) {
  PlayerPrefs::SetInt("credito", 1000);
  PlayerPrefs::SetInt("entrada", 0);
  Object("Compra")->GetComponent<BuyCredits>()->PurchaseComplete(250);
  EXPECT_EQ(Credito(), 1250);
  EXPECT_EQ(Entrada(), 250);
  // The credit text is brought up to date by running frames, so at 40 frames a second this gives
  // it about two.
  Seconds(0.05);
  EXPECT_EQ(TextOf("Saldo"), "1250");
}

}  // namespace
}  // namespace freeplay_menu_test
