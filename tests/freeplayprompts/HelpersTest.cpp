// The screen, audio and input helpers in small scenes on the real engine: the 4:3 arithmetic and
// that inside the letterboxed 800 x 600 picture nothing is scaled a second time, the one-shot
// player, and the text field that reports the submit key once.
#include <gtest/gtest.h>

#include "free_play/helpers/AudioManager.h"
#include "free_play/helpers/ResolutionManager.h"
#include "free_play/helpers/ScreenHelper.h"
#include "free_play/helpers/SubmitInputField.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "support/EngineFixture.h"

namespace {

// Runs the helpers on a real engine, each in a small scene that a callback builds through Load.
// ResolutionManager keeps its results in statics that outlive a scene, so the fixture clears them
// at both ends of a test and only the tests here decide when they are computed. The resolution
// tests set the screen size first, load a scene and then read back the screen and the kept
// object's scale. The audio and input tests advance the engine by frames or seconds between
// actions, because their results depend on time passing.
class HelpersTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResolutionManager::ResetForRun();
  }
  void TearDown() override {
    ResolutionManager::ResetForRun();
    EngineTest::TearDown();
  }
  // A scene with a ResolutionManager keeping one object of horizontal scale 2.
  engine::GameObject* SceneWithKeptObject(const std::string& name) {
    // Filled in by the scene callback, which captures it by reference and must have run before the
    // return below.
    engine::GameObject* kept = nullptr;
    Load(name, [&kept](engine::Scene&) {
      kept = engine::GameObject::Create("logo");
      // A scale other than 1 shows that the manager multiplies the scale and does not overwrite
      // it: 2 * 0.75 gives 1.5 on x, while y stays 2.
      kept->transform.localScale = {2, 2};
      engine::GameObject::Create("resolution")->AddComponent<ResolutionManager>()->objectsToMaintain = {kept};
    });
    return kept;
  }
};

TEST_F(HelpersTest, ResolutionManagerHoldsAWideScreenTo43Once) {
  // 1920 * 3 / 4 gives the new height 1440, and 1080 / 1440 gives the proportion 0.75.
  engine::Application::SetResolution(1920, 1080, false);
  engine::GameObject* first = SceneWithKeptObject("Primeira");
  EXPECT_EQ(ResolutionManager::NEW_HEIGHT, 1440);
  EXPECT_FLOAT_EQ(ResolutionManager::INVERSE_PROPORTION, 0.75f);
  EXPECT_FLOAT_EQ(first->transform.localScale.x, 1.5f);
  EXPECT_FLOAT_EQ(first->transform.localScale.y, 2.0f);
  EXPECT_EQ(engine::Application::screenWidth(), 1920);
  EXPECT_EQ(engine::Application::screenHeight(), 1440);
  // The screen is 1920 x 1440 by now. Computing again from it would give a proportion of 1 and
  // leave this object at 2, so 1.5 proves the first result was reused.
  engine::GameObject* second = SceneWithKeptObject("Segunda");
  EXPECT_EQ(ResolutionManager::NEW_HEIGHT, 1440) << "computed once a run";
  EXPECT_FLOAT_EQ(ResolutionManager::INVERSE_PROPORTION, 0.75f);
  EXPECT_FLOAT_EQ(second->transform.localScale.x, 1.5f) << "the second scene scales its own objects";
}

TEST_F(HelpersTest, InsideTheLetterboxedPictureNothingIsScaledTwice) {
  engine::Application::SetResolution(800, 600, false);  // the picture the letterbox shows at any window size
  engine::GameObject* kept = SceneWithKeptObject("Menu43");
  EXPECT_EQ(ResolutionManager::NEW_HEIGHT, 600);
  EXPECT_FLOAT_EQ(ResolutionManager::INVERSE_PROPORTION, 1.0f);
  EXPECT_FLOAT_EQ(kept->transform.localScale.x, 2.0f);
  ScreenHelper::SetResolution(4, 3);
  EXPECT_EQ(engine::Application::screenWidth(), 800);
  EXPECT_EQ(engine::Application::screenHeight(), 600);
  // At 800 x 600 the factor is 1; the 1600 x 1200 case in the next test shows the same vector
  // doubled.
  EXPECT_EQ(ScreenHelper::ScaleVector({10, -4, 2}), (ScreenVector{10, -4, 2}));
}

TEST_F(HelpersTest, ScreenHelperKeepsTheAspectAtTheScreensWidth) {
  struct Case {
    const char* name;
    int screenWidth, width, height, expectedHeight;
  } cases[] = {
      {"4:3 at 1024", 1024, 4, 3, 768}, {"16:9 at 1280", 1280, 16, 9, 720}, {"800 x 600 at 1000", 1000, 800, 600, 750}};
  for (const Case& c : cases) {
    // The height of 100 fits none of the ratios, so the expected height can only come from
    // SetResolution: 1280 * 9 / 16 = 720, or 1000 * 600 / 800 = 750.
    engine::Application::SetResolution(c.screenWidth, 100, false);
    ScreenHelper::SetResolution(c.width, c.height);
    EXPECT_EQ(engine::Application::screenWidth(), c.screenWidth) << c.name;
    EXPECT_EQ(engine::Application::screenHeight(), c.expectedHeight) << c.name;
  }
  // Twice 800 x 600, so all three components double, the third included.
  engine::Application::SetResolution(1600, 1200, false);
  EXPECT_EQ(ScreenHelper::ScaleVector({10, -4, 2}), (ScreenVector{20, -8, 4}));
}

TEST_F(HelpersTest, AudioManagerPlaysOneShotsOverEachOther) {
  AudioManager* player = nullptr;
  Load("Sons",
       [&player](engine::Scene&) { player = engine::GameObject::Create("audio")->AddComponent<AudioManager>(); });
  ASSERT_EQ(AudioManager::Instance(), player);
  ASSERT_NE(player->audioSource, nullptr);
  // 44100 samples at 44100 a second last one second, the short clip a tenth. The short one starts
  // at 0.2 s and ends at 0.3 s; the check at 0.7 s falls inside the long clip, the one at 1.2 s
  // after both.
  const auto longClip = engine::Resources::CreateClip("longo", std::vector<int16_t>(44100, 100), 44100);
  const auto shortClip = engine::Resources::CreateClip("curto", std::vector<int16_t>(4410, 100), 44100);
  player->Play(longClip);
  Seconds(0.2);
  player->Play(shortClip);
  Seconds(0.5);
  EXPECT_TRUE(player->audioSource->isPlaying()) << "the short clip did not stop the long one";
  Seconds(0.5);
  EXPECT_FALSE(player->audioSource->isPlaying());
  Load("Outra", [](engine::Scene&) {});
  EXPECT_EQ(AudioManager::Instance(), nullptr) << "the cached player went with its scene";
}

TEST_F(HelpersTest, SubmitInputFieldReportsTheSubmitKeyOncePerPress) {
  SubmitInputField* field = nullptr;
  Load("Campo", [&field](engine::Scene&) {
    engine::GameObject* o = engine::GameObject::Create("nick");
    o->transform.localPosition = {400, 300};
    field = o->AddComponent<SubmitInputField>();
  });
  int submits = 0;
  field->OnInputSubmit.AddListener([&submits] { ++submits; });
  Step();
  // Pressed before ActivateInputField, so the key has no edit to submit and the count must stay 0.
  engine::Input::PressKey(engine::Key::Return);
  Frames(2);
  EXPECT_EQ(submits, 0) << "the field did not take input";
  field->ActivateInputField();
  Step();
  engine::Input::InjectText("Ana");
  Step();
  engine::Input::PressKey(engine::Key::Return);
  Frames(2);
  EXPECT_EQ(submits, 1) << "one press, one report";
  EXPECT_EQ(field->text(), "Ana");
  EXPECT_FALSE(field->isFocused());
  // The first press took the focus away, so this one meets an inactive field.
  engine::Input::PressKey(engine::Key::Return);
  Frames(2);
  EXPECT_EQ(submits, 1) << "the edit ended with the first press";
}

}  // namespace
