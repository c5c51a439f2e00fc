// The scene "Main", first of the start-up: its StartScene moves a pending prize into the credit and
// loads the version check "Versao". The start-up synchroniser's idle return comes back here too.
#include "free_play/StartScene.h"
#include "platform/Scene.h"
#include "scenes/StartUpScenes.h"
#include "scenes/StartUpScreenParts.h"

namespace scenes {

namespace {

void BuildMain(engine::Scene& scene) {
  using namespace startup;
  ScreenBackground(scene, "Login/fundo", 0, 0);
  Words(scene, nullptr, "Carregando", {400, 320}, "CARREGANDO...", 26, kGold, 500, kOnScreen);
  ScreenObject(scene, nullptr, "StartScene", {400, 300})->AddComponent<StartScene>()->sceneName = kSceneVersao;
}

}  // namespace

// Registers the builder of the scene "Main".
void RegisterMainScene() { engine::SceneManager::Register(kSceneMain, BuildMain); }

}  // namespace scenes
