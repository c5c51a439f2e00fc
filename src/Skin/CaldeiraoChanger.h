// Puts the theme's pictures onto the cauldron screen (pot and pumpkin rounds): the background; it
// keeps the cauldron and pumpkin sheets and the result pictures, and late in every frame re-skins
// the animated pieces by name (cauldron sheet first, then the pumpkin sheet) and the number
// displays by the full name of the picture they show.
#pragma once
#include <vector>

#include "Skin/Changer.h"

namespace engine {
class SpriteRenderer;
}

namespace Skin {

class CaldeiraoChanger : public Changer {
 public:
  // Scene references (set by the scene builder; any of them may be null).
  engine::SpriteRenderer* background = nullptr;
  std::vector<engine::SpriteRenderer*> items;    // cauldrons and pumpkins (animated)
  std::vector<engine::SpriteRenderer*> results;  // the number displays

  // Applies the cauldron screen of the configuration and keeps its sheets and results.
  void OnGameConfigUpdate(const GameConfig& gameConfig) override;
  // Re-skins items and results by name, once a configuration was applied.
  void LateUpdate() override;

  // The kept pictures.
  const std::vector<engine::SpritePtr>& caldeiraoSpritesheet() const { return caldeirao_; }
  const std::vector<engine::SpritePtr>& aboboraSpritesheet() const { return abobora_; }
  const std::vector<engine::SpritePtr>& resultSprites() const { return results_; }

 private:
  std::vector<engine::SpritePtr> caldeirao_;
  std::vector<engine::SpritePtr> abobora_;
  std::vector<engine::SpritePtr> results_;
};

}  // namespace Skin
