// The scene "Versao": the release version check of the start-up (checkUpdateScript) with its
// loading panel and its update panel, then "Login".
#include "free_play/checkUpdateScript.h"
#include "operator_link/enrolment/EnrolmentRequests.h"
#include "platform/Config.h"
#include "platform/Scene.h"
#include "scenes/StartUpScenes.h"
#include "scenes/StartUpScreenParts.h"

namespace scenes {

namespace {

using namespace startup;

// The update panel: the words, the store button, and the continue button when skipping is allowed.
void BuildUpdatePanel(engine::Scene& scene, engine::GameObject* holder, checkUpdateScript* check) {
  engine::GameObject* panel = ScreenObject(scene, holder, checkUpdateScript::kUpdatePanel, {0, 0});
  Picture(scene, panel, "painel", {0, 0}, "Login/painel", kOnScreen, {kPanel.x, 400});
  Words(scene, panel, "Titulo", {0, -150}, "NOVA VERSÃO DISPONÍVEL", 28, kGold, 440, kOnScreen);
  engine::Text* words = Words(scene, panel, "Texto", {0, -70},
                              "Há uma versão nova do jogo.\nAtualize-o na loja de aplicativos.", 20, kWhite, 440,
                              kOnScreen);
  words->size.y = 70;
  PictureButton(scene, panel, checkUpdateScript::kStoreButton, {-110, 110}, "Versao/loja", kButton, kOnScreen,
                [check] { check->goToStore(); });
  PictureButton(scene, panel, checkUpdateScript::kContinueButton, {110, 110}, "Versao/continuar", kButton, kOnScreen,
                [check] { check->goTogameScene(); });
  panel->SetActive(false);
}

void BuildVersao(engine::Scene& scene) {
  ScreenBackground(scene, "Login/fundo", 0, 0);
  engine::GameObject* holder = ScreenObject(scene, nullptr, "Atualizacao", {400, 320});
  auto* check = holder->AddComponent<checkUpdateScript>();
  check->sceneToLoad = kSceneLogin;
  check->hoursBetweenChecks = engine::Config::Value("versionCheck.hoursBetweenChecks", 24.0);
  check->needNextButtonBool = engine::Config::Value("versionCheck.needNextButton", true);
  check->storeLink = engine::Config::Value("appStoreUrl", "");
  check->server = operator_link::OperatorServerAddress();
  engine::GameObject* loading = ScreenObject(scene, holder, checkUpdateScript::kLoadingPanel, {0, 0});
  Words(scene, loading, "Texto", {0, 0}, "VERIFICANDO A VERSÃO...", 26, kGold, 500, kOnScreen);
  BuildUpdatePanel(scene, holder, check);
}

}  // namespace

// Registers the builder of the scene "Versao".
void RegisterVersaoScene() { engine::SceneManager::Register(kSceneVersao, BuildVersao); }

}  // namespace scenes
