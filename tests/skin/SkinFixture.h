// Test fixture for the skin code: the real engine headless, the real resource store on the
// repository's assets, and helpers that build small scenes holding a skin manager and changers.
#pragma once
#include <functional>
#include <string>

#include "Skin/Manager.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace skin_test {

class SkinTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Resources::SetAssetRoot(MORVANE_SOURCE_DIR "/assets");
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Resources::SetAssetRoot("");
  }
  // Loads a scene that holds a skin manager (plus whatever extra builds) and runs one frame.
  void LoadWithManager(const std::string& name, std::function<void(engine::Scene&)> extra = {},
                       engine::LoadSceneMode mode = engine::LoadSceneMode::Single) {
    Load(name, [extra](engine::Scene& s) {
      Skin::Manager::CreateIn(s);
      if (extra) extra(s);
    }, mode);
    engine::Engine::Step();
  }
  // A renderer on a new object of the scene, showing a stand-in picture of the given name.
  static engine::SpriteRenderer* Renderer(engine::Scene& s, const std::string& object,
                                          const std::string& picture = "") {
    auto* r = s.CreateObject(object)->AddComponent<engine::SpriteRenderer>();
    if (!picture.empty()) r->sprite = Named(picture);
    return r;
  }
  // A stand-in picture that only has a name (what the scene's own animations show).
  static engine::SpritePtr Named(const std::string& name) {
    auto p = std::make_shared<engine::Sprite>();
    p->name = name;
    p->path = "test/" + name;
    return p;
  }
  // The loaded configuration of the run's manager (fails the test when there is none).
  static const Skin::GameConfig& Config() {
    Skin::Manager* m = Skin::Manager::Instance();
    EXPECT_NE(m, nullptr);
    EXPECT_NE(m->CurrentGameConfig(), nullptr);
    return *m->CurrentGameConfig();
  }
};

}  // namespace skin_test
