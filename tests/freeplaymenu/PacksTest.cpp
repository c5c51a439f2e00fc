// The credit packs of the menu through the app's store dialog: each pack bought, cancelled and
// failed; the price texts; an unknown product; the log lines of the flow; a pack that would pass
// the maximum credit (it waits with the store until it fits); a crash between the
// credit and the store's consumption (the purchase is delivered again and not credited twice); a
// purchase delivered while the game is in front; and the game's second store handler, which
// credits a delivered pack without pop-ups or meter.
#include <string>

#include "free_play/credits/CreditPacks.h"
#include "free_play/credits/GamePurchaseHandler.h"
#include "free_play/credits/PackStore.h"
#include "free_play/menu/Menu.h"
#include "freeplaymenu/MenuFixture.h"
#include "platform/Prefs.h"
#include "platform/Purchases.h"
#include "platform/Records.h"
#include "platform/Scene.h"

namespace freeplay_menu_test {
namespace {

using engine::PlayerPrefs;
using engine::Records;

class PacksTest : public MenuTest {
 protected:
  // The sums the tests expect start from this credit of 1234, for example 1234 + 20000 = 21234.
  // The values are written before a test opens the menu, so the menu's first frame already finds
  // them.
  void SetUp() override {
    MenuTest::SetUp();
    PlayerPrefs::SetInt("initcredito", 1);
    PlayerPrefs::SetString("dailyCredits", "2026-03-10 08:00:00");
    PlayerPrefs::SetInt("credito", 1234);
  }
  // The menu is looked up anew on each call, so no pointer is kept across Restart() or a scene
  // change.
  static Menu& TheMenu() { return *Object("Script")->GetComponent<Menu>(); }
  // Opens the menu and waits until the store is ready.
  void OpenStore() {
    // ASSERT_TRUE needs a function that returns void, and a failure ends this helper only, not the
    // test that called it.
    OpenMenu();
    ASSERT_TRUE(Until([] { return TheMenu().store().IsInitialized(); }, 1)) << logs.Dump();
  }
  // Counts rows of the three tables that mark a purchase's way: kOrders for the order, kCompras
  // for the credit and kConsumed for the consumption.
  static long long Rows(const char* table) { return Records::Count(table); }
};

TEST_F(PacksTest, EachPackBought) {
  OpenStore();
  long long expected = 1234;
  int n = 0;
  // Credit builds up over the loop without a reset, so each pack is checked on top of the ones
  // before it and a pack credited twice would upset the later sums too.
  for (const CreditPack& pack : CreditPacks()) {
    SCOPED_TRACE(pack.id);
    Tap(pack.button);
    ASSERT_TRUE(Shown("LojaDialogo"));
    EXPECT_TRUE(TextOf("LojaProduto").starts_with(std::to_string(pack.credits)));
    Tap("LojaComprar");
    ASSERT_TRUE(Until([] { return Shown("PopCompra"); }, 1));
    expected += pack.credits;
    EXPECT_EQ(Credito(), expected);
    EXPECT_EQ(TextOf("PopCompraTexto"), pack.popup);
    EXPECT_EQ(Entrada(), 0) << "a bought pack is no money in";
    EXPECT_TRUE(logs.Contains(std::string("Purchasing product asychronously: '") + pack.id + "'"));
    // The consumption comes in a later frame than the credit, so the row counts are read only
    // after a short wait.
    Seconds(0.1);
    // n is raised here and read again by the next check, so the order of the two lines matters.
    EXPECT_EQ(Rows(PackStore::kCompras), ++n);
    EXPECT_EQ(Rows(engine::Purchases::kConsumed), n) << "consumed once the credit is in the file";
    // Lets time pass before the next pack, since a pop-up left from this one would at once satisfy
    // the next wait for PopCompra.
    Seconds(3);
  }
  // The bought packs must stay settled over a new start: a purchase the store still held would be
  // delivered within the wait and raise the credit above expected.
  Restart();
  OpenStore();
  Seconds(0.5);
  EXPECT_EQ(Credito(), expected) << "nothing is delivered again";
}

TEST_F(PacksTest, FiveHundredThousandOn1234) {
  OpenStore();
  Tap("Buy500");
  Tap("LojaComprar");
  ASSERT_TRUE(Until([] { return Shown("PopCompra"); }, 1));
  // 1234 + 500000 = 501234.
  EXPECT_EQ(Credito(), 501234);
  EXPECT_EQ(TextOf("PopCompraTexto"), "500000 Créditos!");
}

TEST_F(PacksTest, CancelledAndFailedPurchasesCreditNothing) {
  // The settings also choose the button: an empty string leaves the store as it is and the dialog
  // is cancelled, while the other case confirms the purchase and the store declines it.
  const struct {
    const char* name;
    const char* settings;
    const char* reason;
  } cases[] = {{"cancelled", "", "UserCancelled"}, {"declined", "\"purchases\": {\"fail\": true}", "PaymentDeclined"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The settings must be in place before the store opens. The log is not cleared between the
    // cases, but their reasons differ, so the second case cannot pass on the first one's line.
    Configure(c.settings);
    OpenStore();
    Tap("Buy100");
    Tap(*c.settings ? "LojaComprar" : "LojaCancelar");
    Seconds(0.1);
    EXPECT_FALSE(Shown("LojaDialogo"));
    EXPECT_TRUE(Shown("PopCompraErro"));
    EXPECT_FALSE(Shown("PopCompra"));
    EXPECT_EQ(Credito(), 1234);
    EXPECT_TRUE(logs.Contains(std::string("OnPurchaseFailed: FAIL. Product: 'morvane.100000_credits', PurchaseFailureReason: ") +
                              c.reason))
        << logs.Dump();
    // Neither way out leaves an order behind, so there is nothing a later start could deliver.
    EXPECT_EQ(Rows(engine::Purchases::kOrders), 0);
  }
}

TEST_F(PacksTest, PricesInTheDevicesCulture) {
  // Only the largest pack gets a price of its own; 1234.5 in pt-BR has a point for thousands, a
  // comma for decimals and two places: "1.234,50". The other three show the store's own prices.
  Configure("\"purchases\": {\"culture\": \"pt-BR\", \"prices\": {\"1000000_credits\": 1234.5}}");
  OpenStore();
  EXPECT_TRUE(logs.Contains("OnInitialized: PASS"));
  EXPECT_EQ(TextOf("precoBuy100"), "3,99");
  EXPECT_EQ(TextOf("precoBuy200"), "6,99");
  EXPECT_EQ(TextOf("precoBuy500"), "14,99");
  EXPECT_EQ(TextOf("precoBuy1000"), "1.234,50");
  Tap("Buy1000");
  EXPECT_EQ(TextOf("LojaPreco"), "Preço: 1.234,50");
  Tap("LojaCancelar");
}

TEST_F(PacksTest, LogLinesOfTheFlow) {
  OpenMenu();  // the store is not ready in the menu's first frame
  // OpenMenu() is used instead of OpenStore() so that these calls reach the store before it is
  // initialized and take the early way out.
  TheMenu().Buy20();
  EXPECT_TRUE(logs.Contains("BuyProductID FAIL. Not initialized."));
  TheMenu().RestorePurchases();
  EXPECT_TRUE(logs.Contains("RestorePurchases FAIL. Not initialized."));
  ASSERT_TRUE(Until([] { return TheMenu().store().IsInitialized(); }, 1));
  // The same call as before the wait now gets past the readiness check and stops at the platform
  // check instead.
  TheMenu().RestorePurchases();
  EXPECT_TRUE(logs.Contains("RestorePurchases FAIL. Not supported on this platform. Current = LinuxPlayer"));
  // Differs from the pack's id "20000_credits" only in the capital C: ids are compared by exact
  // case, and no dialog opens for an unknown one.
  TheMenu().BuyProductID("20000_Credits");
  EXPECT_TRUE(logs.Contains(
      "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase"));
  EXPECT_FALSE(Shown("LojaDialogo"));
}

TEST_F(PacksTest, UnknownProductShowsTheErrorAndCreditsNothing) {
  OpenStore();
  engine::Product wrongCase{"500000_Credits", "morvane.500000_Credits", true, 1, "1,00", "T-1"};
  // The handler is called directly, without the dialog. Its answer is Complete although nothing
  // was credited, so an unknown product is not held back the way a pack past the maximum is.
  EXPECT_EQ(TheMenu().store().ProcessPurchase(wrongCase), engine::PurchaseProcessingResult::Complete);
  EXPECT_TRUE(logs.Contains("ProcessPurchase: FAIL. Unrecognized product: '500000_Credits'"));
  EXPECT_TRUE(Shown("PopCompraErro"));
  EXPECT_EQ(Credito(), 1234);
}

TEST_F(PacksTest, APackPastTheMaximumCreditWaitsUntilItFits) {
  // With a maximum of 60000 the first pack fits (1234 + 20000 = 21234) and the second does not
  // (21234 + 50000 = 71234).
  Configure("\"maxCredit\": 60000");
  OpenStore();
  Tap("Buy20");
  Tap("LojaComprar");
  ASSERT_TRUE(Until([] { return Credito() == 21234; }, 1)) << "up to the maximum a pack goes in";
  Seconds(3.1);
  Tap("Buy50");
  Tap("LojaComprar");
  ASSERT_TRUE(Until([] { return Shown("PopCompraErro"); }, 1)) << logs.Dump();
  EXPECT_FALSE(Shown("PopCompra"));
  EXPECT_EQ(Credito(), 21234) << "71234 would pass the maximum: above it the game takes no bets";
  EXPECT_TRUE(logs.Contains("ProcessPurchase: '50000_credits' passaria do crédito máximo (60000)")) << logs.Dump();
  Seconds(0.2);
  // Two orders were placed, but only the credited one is consumed. The missing consumption is what
  // makes the store deliver the other again after the restart.
  EXPECT_EQ(Rows(engine::Purchases::kConsumed), 1) << "the second purchase stays with the store";
  EXPECT_EQ(Rows(PackStore::kCompras), 1);

  Restart();
  // Must be set before the store opens, because the waiting pack is delivered once the store is
  // ready: 5000 + 50000 = 55000 is within 60000.
  PlayerPrefs::SetInt("credito", 5000);  // played down
  OpenStore();
  ASSERT_TRUE(Until([] { return Credito() == 55000; }, 1)) << "delivered again, and it fits now\n" << logs.Dump();
  EXPECT_TRUE(Shown("PopCompra"));
  Seconds(0.2);
  EXPECT_EQ(Rows(engine::Purchases::kConsumed), 2);
  EXPECT_EQ(Rows(PackStore::kCompras), 2);
}

TEST_F(PacksTest, CrashBetweenCreditAndConsumptionCreditsOnce) {
  OpenStore();
  Tap("Buy50");
  Tap("LojaComprar");
  // Until() returns as soon as the credit is seen, which leaves the test between the credit and
  // the consumption; any further wait here would let the purchase be consumed.
  ASSERT_TRUE(Until([] { return Credito() == 51234; }, 1));
  EXPECT_EQ(Rows(engine::Purchases::kConsumed), 0) << "not consumed in the frame of the credit";
  Restart();  // the credit's frame is committed, the consumption never happened
  EXPECT_EQ(Credito(), 51234);
  OpenStore();
  Seconds(0.2);
  EXPECT_EQ(Credito(), 51234) << "delivered again, not credited again";
  EXPECT_TRUE(logs.Contains("entregue de novo")) << logs.Dump();
  EXPECT_TRUE(logs.Contains("já creditado"));
  // The second delivery finishes the consumption that the crash cut off, while kCompras keeps its
  // single row because no new credit is booked.
  EXPECT_EQ(Rows(engine::Purchases::kConsumed), 1);
  EXPECT_EQ(Rows(PackStore::kCompras), 1);
  Restart();
  // The earlier start logged the same words, so the log has to be emptied for the check below to
  // speak of this start alone.
  logs.clear();
  OpenStore();
  Seconds(0.2);
  EXPECT_FALSE(logs.Contains("entregue de novo")) << "consumed for good";
  EXPECT_EQ(Credito(), 51234);
}

TEST_F(PacksTest, CrashBeforeTheCreditIsDeliveredToTheGameHandlerOnce) {
  // A delivery delay of 600 seconds keeps the order open: it is recorded, but its credit cannot
  // come before the restart.
  Configure("\"purchases\": {\"deliverySeconds\": 600}");
  OpenStore();
  Tap("Buy20");
  Tap("LojaComprar");
  Seconds(0.2);
  EXPECT_EQ(Rows(engine::Purchases::kOrders), 1);
  EXPECT_EQ(Credito(), 1234) << "the store has not delivered yet";
  Restart();
  // Without settings the long delay is gone; with it the delivery would not come within the one
  // second waited below.
  Configure();
  // The game scene's handler is the listener now: it credits without pop-up or meter.
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Menu"));
  engine::GameObject* holder = engine::GameObject::Create("loja do jogo");
  holder->AddComponent<GamePurchaseHandler>();
  // "Script" carries the Menu, which handles purchases too. With it destroyed, the credit can only
  // come from the handler added above.
  engine::GameObject::Destroy(Object("Script"));
  ASSERT_TRUE(Until([] { return Credito() == 21234; }, 1)) << logs.Dump();
  // Time for a second delivery, if there were one, to show up in the credit.
  Seconds(0.2);
  EXPECT_EQ(Credito(), 21234);
  EXPECT_EQ(Entrada(), 0);
  EXPECT_EQ(Rows(engine::Purchases::kConsumed), 1);
}

TEST_F(PacksTest, APurchaseDeliveredWhileTheGameIsInFrontWaitsForTheMenu) {
  // One second is long enough to leave the menu after buying and short enough for the delivery to
  // fall due during the three seconds in the game.
  Configure("\"purchases\": {\"deliverySeconds\": 1}");
  ASSERT_EQ(ServerGet(std::string("/cadastrar.php?idprod=") + kDevice + "&dono=freeplay&ponto=Online&nick=Maria&avatar=7"), "C");
  Enrol("Maria", "7");  // enabled: the game's poll keeps it in the game
  PlayerPrefs::SetString("username", "freeplay");
  OpenStore();
  Tap("Buy20");
  Tap("LojaComprar");
  Tap("Jogar");
  Seconds(3);  // the delivery is due while the game scene is in front
  ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "Morvane");
  EXPECT_EQ(Credito(), 1234) << "the round controller's credit is left alone";
  // Loading the menu again brings back its purchase handler, and the purchase held since the game
  // is then credited with the usual pop-up.
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Menu"));
  ASSERT_TRUE(Until([] { return Credito() == 21234; }, 1)) << logs.Dump();
  EXPECT_TRUE(Shown("PopCompra"));
  Seconds(0.2);
  EXPECT_EQ(Rows(engine::Purchases::kConsumed), 1);
}

}  // namespace
}  // namespace freeplay_menu_test
