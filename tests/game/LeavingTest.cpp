// Leaving the game scene loses no money: credit entered while the way to the menu runs (the scene
// closes a second after MENU, before the entry's countdown ends) is booked as it closes.
#include "GameFixture.h"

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

}  // namespace
}  // namespace game_test
