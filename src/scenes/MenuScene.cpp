// The scene "Menu", standing in for the free-play main menu until it is built: the player's avatar,
// nick and credit, the play button (SceneCaller), the pumpkin that also starts the game
// (NonCanvasButton) and the quit button. The game's MENU button, Esc and the idle return lead here.
#include "free_play/NonCanvasButton.h"
#include "free_play/PlaceholderMenu.h"
#include "free_play/SceneCaller.h"
#include "operator_link/enrolment/MachineSide.h"
#include "platform/Collider2D.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "scenes/StartUpScenes.h"
#include "scenes/StartUpScreenParts.h"

namespace scenes {

namespace {

using namespace startup;

void BuildMenu(engine::Scene& scene) {
  ScreenBackground(scene, "Login/fundo", 0, 0);
  engine::GameObject* holder = ScreenObject(scene, nullptr, "Menu", {400, 300});
  auto* menu = holder->AddComponent<PlaceholderMenu>();
  auto* caller = holder->AddComponent<SceneCaller>();
  const std::string game = operator_link::GameScene();
  menu->gameScene = game;
  menu->imageAvatar = Picture(scene, nullptr, "imageAvatar", {400, 190}, "Avatar/avatar0", kOnScreen, kAvatar);
  menu->textNick = Words(scene, nullptr, "textNick", {400, 275}, "", 26, kGold, 500, kOnScreen);
  menu->textCredito = Words(scene, nullptr, "coinMenu", {400, 315}, "", 22, kWhite, 500, kOnScreen);
  PictureButton(scene, nullptr, "Jogar", {400, 405}, "Menu/jogar", {240, 70}, kOnScreen,
                [caller, game] { caller->CallScene(game); });
  PictureButton(scene, nullptr, "Sair", {400, 490}, "Menu/sair", kSmallButton, kOnScreen,
                [caller] { caller->QuitApplication(); });
  engine::GameObject* pumpkin = Picture(scene, nullptr, "Abobora", {150, 430}, "Menu/abobora", kOnScreen)->gameObject();
  pumpkin->AddComponent<engine::BoxCollider2D>(engine::Vec2{140, 140});
  pumpkin->AddComponent<NonCanvasButton>()->OnClicked.AddListener([caller, game] { caller->CallScene(game); });
}

}  // namespace

// Registers the builder of the scene "Menu".
void RegisterMenuScene() { engine::SceneManager::Register(kSceneMenu, BuildMenu); }

}  // namespace scenes
