// Leaving the game scene loses no money: credit entered while the way to the menu runs (the scene
// closes a second after MENU, before the entry's countdown ends) is booked as it closes, and MENU
// during a round leaves nothing of the round behind (the game stays until the round has ended).
#include "GameFixture.h"
#include "store/GameHistory.h"

namespace game_test {
namespace {

class LeavingTest : public GameTest {};

TEST_F(LeavingTest, CreditEnteredOnTheWayToTheMenuIsBookedWhenTheSceneCloses) {
  engine::SceneManager::Register("Menu", [](engine::Scene& s) { s.CreateObject("menu"); });
  MainScript& m = Open(1000);
  const int entradaBefore = PlayerPrefs::GetInt("entrada", 0);
  Tap("menuClik");
  Seconds(0.5);
  m.PoeCredito(500);  // counts down 33 frames (0.825 s): past the scene's close at 1 s
  ASSERT_TRUE(Until([] { return engine::SceneManager::IsLoaded("Menu"); }, 3));
  Frames(2);
  EXPECT_FALSE(engine::SceneManager::IsLoaded("Morvane"));
  EXPECT_EQ(PlayerPrefs::GetInt("credito", 0), 1500);
  EXPECT_EQ(PlayerPrefs::GetInt("entrada", 0) - entradaBefore, 500);
}

TEST_F(LeavingTest, MenuDuringARoundKeepsTheGameUntilTheRoundHasEnded) {
  engine::SceneManager::Register("Menu", [](engine::Scene& s) { s.CreateObject("menu"); });
  MainScript& m = Open(1000);
  m.Joga();
  ASSERT_TRUE(m.jogando);
  Tap("menuClik");  // while the reels spin
  Seconds(1.5);     // past the way to the menu
  ASSERT_TRUE(engine::SceneManager::IsLoaded("Morvane")) << "the game left during the round";
  EXPECT_FALSE(engine::SceneManager::IsLoaded("Menu"));
  ASSERT_TRUE(RoundOver());
  const store::GameRound round = store::GameHistory::Newest(1).at(0);
  EXPECT_NE(round.stage, store::RoundStage::BetTaken) << "the round was evaluated";
  EXPECT_TRUE(round.jackpotsApplied && round.contributionApplied) << "its pool step ran";
  EXPECT_EQ(round.linePrize, m.outcome.nBonus);
  ExpectBalanced(1000, 0, 0);
}

}  // namespace
}  // namespace game_test
