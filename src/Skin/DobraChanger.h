// Puts the theme's pictures onto the double-up screen: the background, the back button (at the
// picture's own size) and the "doubled" marker (sprite 25 of the strawberry sheet) on every result
// renderer; late in every frame it re-skins the strawberries' animated pictures by name.
#pragma once
#include <vector>

#include "Skin/Changer.h"

namespace engine {
class Button;
class SpriteRenderer;
}  // namespace engine

namespace Skin {

class DobraChanger : public Changer {
 public:
  // Scene references (set by the scene builder; any of them may be null).
  engine::SpriteRenderer* background = nullptr;
  engine::Button* backButton = nullptr;
  std::vector<engine::SpriteRenderer*> items;    // the strawberries (animated)
  std::vector<engine::SpriteRenderer*> results;  // the "doubled" markers

  // Applies the double-up screen of the configuration and keeps its sheet.
  void OnGameConfigUpdate(const GameConfig& gameConfig) override;
  // Re-skins the items by name (after the animators ran), once a configuration was applied.
  void LateUpdate() override;

  // The kept strawberry sheet.
  const std::vector<engine::SpritePtr>& spritesheet() const { return spritesheet_; }

 private:
  std::vector<engine::SpritePtr> spritesheet_;
};

}  // namespace Skin
