// Every free credit source of the menu (the start and daily grants, a rewarded advert, a bought
// pack) is a row of the money history, so the meters' self-audit holds after each of them.
#include "free_play/credits/CreditPacks.h"
#include "free_play/menu/Menu.h"
#include "freeplaymenu/MenuFixture.h"
#include "store/MoneyAudit.h"

namespace freeplay_menu_test {
namespace {

::testing::AssertionResult AuditHolds() {
  const store::MoneyAuditResult audit = store::MoneyAudit::Check();
  if (audit.holds) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << store::MoneyAudit::Describe(audit, "no teste");
}

TEST_F(MenuTest, EveryFreeCreditSourceKeepsTheAuditBalanced) {
  Configure();
  Enrol();
  OpenMenu();
  Seconds(0.1);
  EXPECT_TRUE(AuditHolds()) << "after the start and daily grants";
  const int before = Credito();

  Tap("buttonRecompensado");
  ASSERT_TRUE(Until([] { return Shown("Anuncio"); }, 1));
  ASSERT_TRUE(Until([] { return !Shown("Anuncio"); }, 16));
  EXPECT_EQ(Credito(), before + 2000);
  EXPECT_TRUE(AuditHolds()) << "after an advert watched to the end";

  Menu& menu = *Object("Script")->GetComponent<Menu>();
  ASSERT_TRUE(Until([&] { return menu.store().IsInitialized(); }, 1)) << logs.Dump();
  const CreditPack& pack = CreditPacks().front();
  Tap(pack.button);
  Tap("LojaComprar");
  ASSERT_TRUE(Until([] { return Shown("PopCompra"); }, 1));
  EXPECT_EQ(Credito(), before + 2000 + pack.credits);
  Seconds(0.1);
  EXPECT_TRUE(AuditHolds()) << "after a bought pack";
}

}  // namespace
}  // namespace freeplay_menu_test
