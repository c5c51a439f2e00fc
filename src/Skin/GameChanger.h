// Puts the theme's pictures onto the game screen: the background, the autoplay indicator, the six
// button pictures and the 25 line markers. The reels belong to the game, which the theme does not
// know: onGameScreen hands each applied game screen to whoever themes them (the scene builder's
// scenes/ReelSkin: symbol lists and cell shape of the cells, blurred images of the covers).
#pragma once
#include <vector>

#include "Skin/Changer.h"
#include "platform/Event.h"

namespace engine {
class Button;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Skin {

class GameChanger : public Changer {
 public:
  // Scene references (set by the scene builder; any of them may be null).
  engine::SpriteRenderer* background = nullptr;
  engine::SpriteRenderer* auto_ = nullptr;  // the autoplay indicator ("auto")
  engine::Button* tableButton = nullptr;
  engine::Button* lineButton = nullptr;
  engine::Button* betButton = nullptr;
  engine::Button* maxBetButton = nullptr;
  engine::Button* playAutoButton = nullptr;
  engine::Button* playButton = nullptr;
  std::vector<engine::SpriteRenderer*> lineCuts;  // marker i of line i + 1

  // Raised with the configuration after its game screen is applied (not for a theme without one).
  engine::Event<const GameConfig&> onGameScreen;

  // Applies the game screen of the configuration, then raises onGameScreen.
  void OnGameConfigUpdate(const GameConfig& gameConfig) override;
};

}  // namespace Skin
