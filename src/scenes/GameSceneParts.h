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

// Where a game scene puts its pieces.
struct GameLayout {
  // The reel cells.
  reel_layout::Grid grid;
  // Centres of the 25 line markers.
  std::array<engine::Vec2, reel_layout::kLines> markers;
  // Height of the row of credit, bet, line, total, prize and paid texts.
  float infoY = 478;
  // The keyboard cabinet: the credit button is left out (credit comes from the keys 1, 2, 5).
  bool keyboard = false;
};

// Builds every object of a game scene at this layout.
void BuildGameScene(engine::Scene& scene, const GameLayout& layout);

}  // namespace scenes
