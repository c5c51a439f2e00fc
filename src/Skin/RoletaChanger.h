// Puts the theme's pictures onto the roulette screen: the background, the wheel on every wheel
// renderer and the stop button (at the picture's own size).
#pragma once
#include <vector>

#include "Skin/Changer.h"

namespace engine {
class Button;
class SpriteRenderer;
}  // namespace engine

namespace Skin {

class RoletaChanger : public Changer {
 public:
  // Scene references (set by the scene builder; any of them may be null).
  engine::SpriteRenderer* background = nullptr;
  std::vector<engine::SpriteRenderer*> roleta;  // the wheel renderers
  engine::Button* stop = nullptr;

  // Applies the roulette screen of the configuration.
  void OnGameConfigUpdate(const GameConfig& gameConfig) override;
};

}  // namespace Skin
