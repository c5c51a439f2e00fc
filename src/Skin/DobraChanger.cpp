// The double-up screen's changer.
#include "Skin/DobraChanger.h"

#include "Skin/Catalogue.h"
#include "platform/Button.h"
#include "platform/SpriteRenderer.h"

namespace Skin {

// Dresses the double-up screen from the configuration and keeps a copy of its sheet for
// LateUpdate; a configuration without this screen leaves the previous pictures standing.
void DobraChanger::OnGameConfigUpdate(const GameConfig& gameConfig) {
  if (!gameConfig.Dobra) return;
  const GameConfig::DobraScreen& d = *gameConfig.Dobra;
  if (background) background->sprite = d.Background;
  if (backButton) backButton->SetSprite(d.BackButton, true);
  spritesheet_ = d.Spritesheet;
  // Index 25 needs at least 26 sprites; with a shorter sheet the marker is null and the result
  // renderers are cleared.
  const engine::SpritePtr marker =
      spritesheet_.size() > static_cast<std::size_t>(paths::kDoubledMarker) ? spritesheet_[paths::kDoubledMarker] : nullptr;
  for (engine::SpriteRenderer* r : results)
    if (r) r->sprite = marker;
}

void DobraChanger::LateUpdate() {
  if (hasApplied()) ReskinAll(items, spritesheet_);
}

}  // namespace Skin
