// Puts the theme's pictures onto the strawberry pick screen: the background; it keeps the screen's sheet
// and late in every frame re-skins the animated pictures (the twelve strawberries) by name.
#pragma once
#include <vector>

#include "Skin/Changer.h"

namespace engine {
class SpriteRenderer;
}

namespace Skin {

class MorangoChanger : public Changer {
 public:
  // Scene references (set by the scene builder; any of them may be null).
  engine::SpriteRenderer* background = nullptr;
  std::vector<engine::SpriteRenderer*> items;  // the twelve strawberries (animated)

  // Applies the strawberry pick screen of the configuration and keeps its sheet.
  void OnGameConfigUpdate(const GameConfig& gameConfig) override;
  // Re-skins the items by name (after the animators ran), once a configuration was applied.
  void LateUpdate() override;

  // The kept sheet.
  const std::vector<engine::SpritePtr>& spritesheet() const { return spritesheet_; }

 private:
  std::vector<engine::SpritePtr> spritesheet_;
};

}  // namespace Skin
