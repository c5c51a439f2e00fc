// Reel covers on the real engine: hidden at rest, one blurred image every 0.05 s while spinning
// (without drift over many images), a uniform start image, and the refused stop of a cover that
// does not spin.
#include <gtest/gtest.h>

#include <set>

#include "reels/ReelFixtures.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Cover : public testing_support::EngineTest {
 protected:
  Roll* roll = nullptr;
  SpriteRenderer* renderer = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    Load("cover", [&](Scene& s) { roll = reel_test::AddCover(s, 0, 4); });
    renderer = roll->gameObject()->GetComponent<SpriteRenderer>();
  }
  // Index of the blurred image shown.
  int ShownImage() const {
    const std::string& n = renderer->sprite ? renderer->sprite->name : std::string("none");
    return n.rfind("blur", 0) == 0 ? std::stoi(n.substr(4)) : -1;
  }
};

TEST_F(Cover, IsHiddenUntilItSpins) {
  Engine::Step();
  EXPECT_FALSE(roll->IsShown());
  roll->StartAnimation();
  EXPECT_TRUE(roll->IsShown());
  EXPECT_TRUE(roll->IsAnimating());
}

TEST_F(Cover, ShowsTheNextImageEveryTwentiethOfASecondWithoutDrift) {
  Engine::Step();
  roll->StartAnimation();
  const int first = ShownImage();
  ASSERT_GE(first, 0);
  EXPECT_EQ(roll->currentSpriteIndex, (first + 1) % 4);
  // 40 frames per second: two frames per image. Check 200 images (10 s) image by image.
  for (int i = 1; i <= 200; ++i) {
    Engine::Step();
    ASSERT_EQ(ShownImage(), (first + i - 1) % 4) << "first frame of image " << i;
    Engine::Step();
    ASSERT_EQ(ShownImage(), (first + i) % 4) << "image " << i << " is due after " << i * 0.05 << " s";
  }
}

TEST_F(Cover, StartsAtEveryImageOfTheList) {
  std::set<int> starts;
  for (int i = 0; i < 200 && starts.size() < 4; ++i) {
    roll->StartAnimation();
    starts.insert(ShownImage());
    roll->StopAnimation();
  }
  EXPECT_EQ(starts, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(Cover, StoppingHidesTheCoverAndASecondStopOnlyWarns) {
  Engine::Step();
  roll->StartAnimation();
  Engine::RunFor(0.3);
  roll->StopAnimation();
  EXPECT_FALSE(roll->IsShown());
  EXPECT_FALSE(roll->IsAnimating());
  const int image = ShownImage();
  roll->StopAnimation();
  EXPECT_TRUE(Logged("Roll animation is not running"));
  Engine::RunFor(0.3);
  EXPECT_FALSE(roll->IsShown());
  EXPECT_EQ(ShownImage(), image);
}

TEST_F(Cover, ACoverThatNeverSpunRefusesToStop) {
  roll->StopAnimation();
  EXPECT_TRUE(Logged("Roll animation is not running"));
  EXPECT_FALSE(roll->IsShown());
}

TEST_F(Cover, ANewThemeWithFewerImagesMidSpinKeepsCyclingItsOwnImages) {
  Engine::Step();
  roll->StartAnimation();
  roll->Sprites = {reel_test::Pic("blur0"), reel_test::Pic("blur1")};
  Engine::Step();
  Engine::Step();  // the image shown before the change has had its time
  std::set<int> seen;
  for (int i = 0; i < 20; ++i) {
    Engine::Step();
    seen.insert(ShownImage());
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

}  // namespace
