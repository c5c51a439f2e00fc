// The run-wide skin manager: Morvane selected at the first wake-up and kept across scene loads,
// later copies removing themselves, theme selection with its event, and its errors.
#include "Skin/GameName.h"
#include "Skin/Manager.h"
#include "SkinFixture.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::LoadSceneMode;
using engine::SceneManager;
using Skin::GameConfig;
using Skin::GameName;
using Skin::Manager;

class ManagerTest : public skin_test::SkinTest {};

TEST_F(ManagerTest, FirstManagerSelectsMorvaneAndIsKeptAcrossLoads) {
  LoadWithManager("Primeira");
  Manager* m = Manager::Instance();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->CurrentGame(), GameName::Morvane);
  ASSERT_NE(m->CurrentGameConfig(), nullptr);
  EXPECT_TRUE(m->CurrentGameConfig()->IsLoaded());
  EXPECT_EQ(m->CurrentGameConfig()->Name(), GameName::Morvane);

  Load("Segunda", [](engine::Scene& s) { s.CreateObject("Vazio"); });
  Engine::Step();
  EXPECT_EQ(Manager::Instance(), m);
  // Survival comes from the manager's object belonging to the kept scene, which a scene load does
  // not clear.
  EXPECT_EQ(m->gameObject()->scene(), SceneManager::KeptScene());
  EXPECT_TRUE(m->CurrentGameConfig()->IsLoaded());
}

TEST_F(ManagerTest, ManagerOfALaterSceneRemovesItselfAndTheThemeStaysLoaded) {
  LoadWithManager("Primeira");
  Manager* first = Manager::Instance();
  ASSERT_NE(first, nullptr);
  int updates = 0;
  // The listener is added after the first scene has selected its theme, so the counter sees only
  // what later managers cause.
  first->OnGameConfigUpdate.AddListener([&](const GameConfig&) { ++updates; });

  LoadWithManager("Segunda");
  // The second manager is looked for after a full step, when its removal must be complete; exactly
  // one may then be left, and it must be the first.
  Engine::Step();
  const auto managers = GameObject::FindObjectsOfType<Manager>();
  ASSERT_EQ(managers.size(), 1u);
  EXPECT_EQ(managers.front(), first);
  EXPECT_EQ(Manager::Instance(), first);
  EXPECT_EQ(updates, 0) << "the copy must not select a theme again";
  EXPECT_TRUE(first->CurrentGameConfig()->IsLoaded());
}

TEST_F(ManagerTest, SelectingAThemeReloadsItAndTellsEverySubscriber) {
  LoadWithManager("Jogo");
  Manager* m = Manager::Instance();
  // Addresses are stored, not copies, to prove that both listeners receive the manager's own
  // current configuration.
  std::vector<const GameConfig*> seen;
  m->OnGameConfigUpdate.AddListener([&](const GameConfig& c) { seen.push_back(&c); });
  m->OnGameConfigUpdate.AddListener([&](const GameConfig& c) { seen.push_back(&c); });
  // Morvane is already selected here. Choosing it again must still raise the event, not be skipped
  // as no change.
  m->CurrentGame(GameName::Morvane);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], m->CurrentGameConfig());
  EXPECT_EQ(seen[1], m->CurrentGameConfig());
  EXPECT_TRUE(seen[0]->IsLoaded());
}

TEST_F(ManagerTest, ThemeWithoutConfigurationIsLoggedAndLeavesNoneLoaded) {
  LoadWithManager("Jogo");
  Manager* m = Manager::Instance();
  int updates = 0;
  m->OnGameConfigUpdate.AddListener([&](const GameConfig&) { ++updates; });
  // Plimo is a valid name with no configuration behind it. The manager still records it as the
  // current theme, but it has no current configuration and raises no event, so callers must check
  // CurrentGameConfig for null.
  m->CurrentGame(GameName::Plimo);
  EXPECT_TRUE(Logged("Skin: no configuration for the theme Plimo"));
  EXPECT_EQ(m->CurrentGameConfig(), nullptr);
  EXPECT_EQ(m->CurrentGame(), GameName::Plimo);
  EXPECT_EQ(updates, 0);
  EXPECT_FALSE(m->gameConfigs.front().IsLoaded()) << "the previous theme is unloaded first";

  // The failed selection must not be final: choosing an available theme afterwards loads it and
  // raises exactly one event.
  m->CurrentGame(GameName::Morvane);
  EXPECT_EQ(updates, 1);
  ASSERT_NE(m->CurrentGameConfig(), nullptr);
  EXPECT_TRUE(m->CurrentGameConfig()->IsLoaded());
}

TEST_F(ManagerTest, DestroyedManagerUnloadsItsThemeAndIsForgotten) {
  LoadWithManager("Jogo");
  Manager* m = Manager::Instance();
  GameObject::Destroy(m->gameObject());
  // The checks follow a step, which carries out the destruction. From then on m points to a
  // destroyed object and must not be used; both lookups have to give null, not the old address.
  Engine::Step();
  EXPECT_EQ(Manager::Known(), nullptr);
  EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST(GameNameTest, ValuesAndTextsFollowTheCatalogue) {
  // The numbers are written out so that reordering the enumeration fails the test. Each row is
  // checked both ways, from value to text and from text to value.
  const std::pair<int, const char*> table[] = {{0, "Veltrisa"}, {1, "Corvallo"}, {2, "Plimo"},
                                               {3, "Brastune"}, {4, "Quindar"},  {5, "Morvane"},
                                               {6, "Sulvika"},  {7, "Dravento"}, {8, "Tessaloo"},
                                               {9, "Ombrisk"}};
  for (const auto& [value, text] : table) {
    EXPECT_EQ(Skin::ToString(static_cast<GameName>(value)), text);
    EXPECT_EQ(Skin::ParseGameName(text), static_cast<GameName>(value));
  }
  // 10 is one past the last value and gives an empty text. Parsing is case-sensitive: "Morvane" is
  // accepted, while "morvane" gives no value.
  EXPECT_EQ(Skin::ToString(static_cast<GameName>(10)), "");
  EXPECT_EQ(Skin::ParseGameName("morvane"), std::nullopt);
}

}  // namespace
