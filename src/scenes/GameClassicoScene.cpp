// The keyboard cabinet's game scene "GameClassico": wider reels (x 50 to 750) with the classic
// payline drawing, the pools in a row under the logo and a console of displays and buttons, on its
// own background picture; credit comes from the keys 1, 2 and 5 while the store allows it.
#include "Skin/ScreenLayout.h"
#include "game/reels/ReelLayout.h"
#include "platform/Scene.h"
#include "scenes/GameSceneParts.h"
#include "scenes/GameScenes.h"

namespace scenes {

ScreenRects ClassicoScreen() {
  namespace L = Skin::layout;
  ScreenRects s;
  s.background = "Game/telabot_teclado";
  s.themedBackground = false;  // the theme's game background is drawn for the touch screen's reels
  s.pools = L::kClassicoPoolTexts;
  s.credit = L::kClassicoCreditText;
  s.betPerLine = L::kClassicoBetPerLineText;
  s.lines = L::kClassicoLinesText;
  s.totalBet = L::kClassicoTotalBetText;
  s.prize = L::kClassicoPrizeText;
  s.paid = L::kClassicoPaidText;
  s.linesDown = L::kClassicoLinesDownButton;
  s.linesUp = L::kClassicoLinesUpButton;
  s.betDown = L::kClassicoBetDownButton;
  s.betUp = L::kClassicoBetUpButton;
  s.maxBet = L::kClassicoMaxBetButton;
  s.autoPlay = L::kClassicoAutoButton;
  s.table = L::kClassicoTableButton;
  s.doubleUp = L::kClassicoDoubleButton;
  s.play = L::kClassicoPlayButton;
  s.menu = L::kClassicoMenuButton;
  s.payout = L::kClassicoPayoutButton;
  s.autoIndicator = L::kClassicoAutoIndicator;
  s.noCreditSign = L::kClassicoNoCreditSign;
  s.payoutPanel = L::kClassicoPayoutPanel;
  return s;
}

void BuildGameClassico(engine::Scene& scene) {
  GameLayout layout{reel_layout::kClassico, reel_layout::kClassicoMarkers, ClassicoScreen()};
  layout.keyboard = true;
  BuildGameScene(scene, layout);
}

void RegisterGameClassicoScene() { engine::SceneManager::Register("GameClassico", BuildGameClassico); }

}  // namespace scenes
