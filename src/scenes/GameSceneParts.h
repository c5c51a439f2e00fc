// The pieces both game scenes are built from: the controller's camera object with the generator,
// the store object, the reels, the line markers, the button panel (every button named after the
// operation it calls), the texts, the pay-out screen and the sounds bound to the controller's
// events. The two scene builders call BuildGameScene with their layout.
#pragma once
#include <array>
#include <string>

#include "game/reels/ReelLayout.h"
#include "platform/Math.h"

namespace engine {
class Scene;
}

namespace scenes {

// Where the texts, buttons and panels of a game screen stand (screen pixels, origin top left):
// the windows and plates its background picture draws around them.
struct ScreenRects {
  // Picture of the whole screen (800 x 600).
  std::string background;
  // True when the theme's game-screen background replaces it (the touch screen's picture).
  bool themedBackground = true;
  // Windows of the pool texts TextAcum_3, TextAcum_2, TextAcum_1.
  std::array<engine::Rect, 3> pools;
  // Windows of TextCredito, TextAposta2, the line count, TextAposta, TextPremio and TextPago.
  engine::Rect credit, betPerLine, lines, totalBet, prize, paid;
  // Buttons (each picture carries its own label; drawn at the rectangle's size).
  engine::Rect linesDown, linesUp, betDown, betUp, maxBet, autoPlay, table, doubleUp, play, menu, payout;
  // The credit button PoeCredito (touch screen only).
  engine::Rect creditButton;
  // The autoplay indicator "auto" and the no-credit sign "ic".
  engine::Rect autoIndicator, noCreditSign;
  // The pay-out screen pgtScreen; its texts and buttons keep their places inside it.
  engine::Rect payoutPanel;
};

// Where a game scene puts its pieces.
struct GameLayout {
  // The reel cells.
  reel_layout::Grid grid;
  // Centres of the 25 line markers.
  std::array<engine::Vec2, reel_layout::kLines> markers;
  // Texts, buttons and panels.
  ScreenRects screen;
  // The keyboard cabinet: the credit button is left out (credit comes from the keys 1, 2, 5).
  bool keyboard = false;
};

// The touch screen "Morvane" as its art draws it.
ScreenRects MorvaneScreen();
// The keyboard cabinet "GameClassico" as its art draws it.
ScreenRects ClassicoScreen();

// Builds every object of a game scene at this layout.
void BuildGameScene(engine::Scene& scene, const GameLayout& layout);

}  // namespace scenes
