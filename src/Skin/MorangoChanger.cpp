// The strawberry pick screen's changer.
#include "Skin/MorangoChanger.h"

#include "platform/SpriteRenderer.h"

namespace Skin {

// Copies the strawberry screen's background and sheet from the configuration; without that screen
// both stay as they were, and LateUpdate re-skins from the kept sheet.
void MorangoChanger::OnGameConfigUpdate(const GameConfig& gameConfig) {
  if (!gameConfig.Morango) return;
  if (background) background->sprite = gameConfig.Morango->Background;
  spritesheet_ = gameConfig.Morango->Spritesheet;
}

void MorangoChanger::LateUpdate() {
  if (hasApplied()) ReskinAll(items, spritesheet_);
}

}  // namespace Skin
