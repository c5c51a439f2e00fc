// The cauldron screen's changer.
#include "Skin/CaldeiraoChanger.h"

#include "Skin/SpriteLookup.h"
#include "platform/SpriteRenderer.h"

namespace Skin {

// Stores the cauldron pictures when a configuration has them and puts them over the scene's
// sprites in each LateUpdate; a configuration without a cauldron screen leaves the kept ones
// untouched.
void CaldeiraoChanger::OnGameConfigUpdate(const GameConfig& gameConfig) {
  if (!gameConfig.Caldeirao) return;
  const GameConfig::CaldeiraoScreen& c = *gameConfig.Caldeirao;
  if (background) background->sprite = c.Background;
  caldeirao_ = c.CaldeiraoSpritesheet;
  abobora_ = c.AboboraSpritesheet;
  results_ = c.Results;
}

void CaldeiraoChanger::LateUpdate() {
  if (!hasApplied()) return;
  for (engine::SpriteRenderer* r : items)
    if (r) ReskinByName(*r, caldeirao_, abobora_);
  for (engine::SpriteRenderer* r : results) {
    if (!r || !r->sprite) continue;
    const std::string& key = r->sprite->name;
    // An empty name is contained in every name, so it clears the display instead of matching.
    r->sprite = key.empty() ? nullptr : FindContaining(results_, key);
  }
}

}  // namespace Skin
