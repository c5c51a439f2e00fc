// The touch game scene "Morvane": the reels over x 196 to 755, the line markers beside them, the
// pools in the left panels, the console with its displays and buttons, and a button for credit
// entry, all where the theme's art draws them.
#include "Skin/ScreenLayout.h"
#include "game/MainScript.h"
#include "game/reels/ReelLayout.h"
#include "operator_menu/LogoLongPress.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "scenes/GameSceneParts.h"
#include "scenes/GameScenes.h"

namespace scenes {

namespace {
// Where the background picture draws the game's logo "MORVANE" (screen pixels).
constexpr engine::Rect kMorvaneLogo{296, 6, 360, 72};
}  // namespace

ScreenRects MorvaneScreen() {
  namespace L = Skin::layout;
  ScreenRects s;
  s.background = "Game/telabot";
  s.themedBackground = true;
  s.pools = L::kPoolTexts;
  s.credit = L::kCreditText;
  s.betPerLine = L::kBetPerLineText;
  s.lines = L::kLinesText;
  s.totalBet = L::kTotalBetText;
  s.prize = L::kPrizeText;
  s.paid = L::kPaidText;
  s.linesDown = L::kLinesDownButton;
  s.linesUp = L::kLinesUpButton;
  s.betDown = L::kBetDownButton;
  s.betUp = L::kBetUpButton;
  s.maxBet = L::kMaxBetButton;
  s.autoPlay = L::kAutoButton;
  s.table = L::kTableButton;
  s.doubleUp = L::kDoubleButton;
  s.play = L::kPlayButton;
  s.menu = L::kMenuButton;
  s.payout = L::kPayoutButton;
  s.creditButton = L::kCreditButton;
  s.autoIndicator = L::kAutoIndicator;
  s.noCreditSign = L::kNoCreditSign;
  s.payoutPanel = L::kPayoutPanel;
  return s;
}

void BuildMorvane(engine::Scene& scene) {
  GameLayout layout{reel_layout::kMorvane, reel_layout::kMorvaneMarkers, MorvaneScreen()};
  layout.keyboard = false;
  BuildGameScene(scene, layout);
  // The operator's way into the operator menu on the touch screen: a long press on the logo.
  auto* press = scene.CreateObject("LogoOperador")->AddComponent<operator_menu::LogoLongPress>();
  press->logo = kMorvaneLogo;
  for (engine::GameObject* o : scene.Objects())
    if (o->name == "Main Camera") press->main = o->GetComponent<MainScript>();
}

void RegisterMorvaneScene() { engine::SceneManager::Register("Morvane", BuildMorvane); }

}  // namespace scenes
