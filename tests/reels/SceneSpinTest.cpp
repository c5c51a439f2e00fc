// The reels of the real game scene during a spin, headless, with a small test theme (ten symbols,
// four blurred images): the covers cycle their images every 0.05 s, stop one by one at the round
// controller's times and uncover cells that already show the outcome in their row's version; a
// quick stop uncovers all at once and the stepwise stop that follows changes nothing.
#include <gtest/gtest.h>

#include "game/MainScript.h"
#include "game/reels/Slot.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "scenes/SceneRegistry.h"
#include "store/Variaveis.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class SceneSpin : public testing_support::EngineTest {
 protected:
  MainScript* main = nullptr;
  std::string previousRoot;
  void SetUp() override {
    EngineTest::SetUp();
    previousRoot = Resources::AssetRoot();
    Resources::SetAssetRoot(MORVANE_SOURCE_DIR "/tests/reels/data");
    Variaveis::curScene = Variaveis::mainScene;
    scenes::RegisterAll();
    ASSERT_TRUE(SceneManager::LoadSceneNow("Morvane"));
    Engine::RunFor(0.5);
    main = GameObject::Find("Main Camera")->GetComponent<MainScript>();
    ASSERT_NE(main, nullptr);
    main->credito = 100000;
  }
  void TearDown() override {
    Resources::SetAssetRoot(previousRoot);
    EngineTest::TearDown();
  }
  static SpriteRenderer* Cover(int r) {
    return GameObject::Find(ReelSet::CoverName(r))->GetComponent<SpriteRenderer>();
  }
  // The cells of reel r show the outcome: in their row's picture (plain) or in any picture of
  // that symbol.
  void ExpectOutcomeShown(int r, bool plain) {
    const char* parts[3] = {"top", "mid", "bot"};
    for (int k = 0; k < 3; ++k) {
      Slot* cell = main->slots[r][k];
      ASSERT_NE(cell, nullptr);
      const int v = main->slotTileValues[r][k];
      EXPECT_EQ(cell->SpriteIndex(), v) << "reel " << r << " row " << k;
      const std::string shown = cell->Sprite() ? cell->Sprite()->name : "";
      const std::string symbol = "sym" + std::to_string(v) + "_";
      if (plain)
        EXPECT_EQ(shown, symbol + parts[k]) << "reel " << r << " row " << k;
      else
        EXPECT_EQ(shown.rfind(symbol, 0), 0u) << shown << " at reel " << r << " row " << k;
    }
  }
  static int Image(int r) {
    SpriteRenderer* c = Cover(r);
    return c->sprite && c->sprite->name.rfind("blur", 0) == 0 ? std::stoi(c->sprite->name.substr(4)) : -1;
  }
};

TEST_F(SceneSpin, CoversCycleAndStopOneByOneOverTheOutcome) {
  const double t0 = Time::time();  // the spin is asked between two frames, on the last frame's time
  main->Jogar();
  for (int r = 0; r < 5; ++r) ASSERT_TRUE(Cover(r)->visible) << "reel " << r;
  std::array<double, 5> stoppedAt{};
  std::vector<int> lastReelImages;
  while (Time::time() < t0 + 3 && std::find(stoppedAt.begin(), stoppedAt.end(), 0.0) != stoppedAt.end()) {
    Engine::Step();
    for (int r = 0; r < 5; ++r)
      if (stoppedAt[r] == 0 && !Cover(r)->visible) {
        stoppedAt[r] = Time::time() - t0 + 1e-9;
        if (r < 4) ExpectOutcomeShown(r, true);  // before the evaluation highlights anything
      }
    if (Cover(4)->visible) lastReelImages.push_back(Image(4));
  }
  // Stops: 0.3 s, then 0.07, 0.12, 0.17, 0.22, 0.27 s after each other (a frame of slack per wait).
  const double expected[5] = {0.37, 0.49, 0.66, 0.88, 1.15};
  for (int r = 0; r < 5; ++r) {
    EXPECT_GE(stoppedAt[r], expected[r] - 0.03) << "reel " << r;
    EXPECT_LE(stoppedAt[r], expected[r] + 0.025 * (r + 2)) << "reel " << r;
  }
  // Reel 4's cover: two frames per image, each the next of the four.
  ASSERT_GE(lastReelImages.size(), 40u);
  for (int image : lastReelImages) ASSERT_GE(image, 0);
  int changes = 0;
  for (size_t i = 1; i < lastReelImages.size(); ++i)
    if (lastReelImages[i] != lastReelImages[i - 1]) {
      EXPECT_EQ(lastReelImages[i], (lastReelImages[i - 1] + 1) % 4) << "frame " << i;
      EXPECT_TRUE(i < 2 || lastReelImages[i - 2] == lastReelImages[i - 1]) << "an image shown one frame only";
      ++changes;
    }
  EXPECT_NEAR(changes, lastReelImages.size() / 2.0, 1.5);
  // After the evaluation every cell still shows its outcome symbol (plain or highlighted).
  for (int r = 0; r < 5; ++r) ExpectOutcomeShown(r, false);
}

TEST_F(SceneSpin, AQuickStopUncoversAllReelsAndTheLaterStepwiseStopOnlyWarns) {
  main->Jogar();
  Engine::RunFor(0.5);
  ASSERT_TRUE(main->Rodando());
  int spinning = 0;
  for (int r = 0; r < 5; ++r) {
    spinning += main->rolo[r];
    EXPECT_EQ(Cover(r)->visible, main->rolo[r]) << "reel " << r;
  }
  EXPECT_EQ(spinning, 3);  // reels 0 and 1 stopped at 0.37 s and 0.49 s
  main->Jogar();  // the outcome is fixed: quick stop
  for (int r = 0; r < 5; ++r) EXPECT_FALSE(Cover(r)->visible) << "reel " << r;
  EXPECT_FALSE(main->Rodando());
  logs.clear();
  for (int f = 0; f < 60; ++f) {
    Engine::Step();
    for (int r = 0; r < 5; ++r) ASSERT_FALSE(Cover(r)->visible) << "reel " << r << " frame " << f;
  }
  int warnings = 0;
  for (auto& l : logs) warnings += l.second == "Roll animation is not running";
  EXPECT_EQ(warnings, spinning);  // the stepwise stop reaches the reels the quick stop took
}

}  // namespace
