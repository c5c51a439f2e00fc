// The roulette screen's changer.
#include "Skin/RoletaChanger.h"

#include "platform/Button.h"
#include "platform/SpriteRenderer.h"

namespace Skin {

// Sets the roulette pictures directly, with no per-frame work afterwards; null references are
// skipped, and a configuration without this screen changes nothing.
void RoletaChanger::OnGameConfigUpdate(const GameConfig& gameConfig) {
  if (!gameConfig.Roleta) return;
  const GameConfig::RoletaScreen& r = *gameConfig.Roleta;
  if (background) background->sprite = r.Background;
  for (engine::SpriteRenderer* wheel : roleta)
    if (wheel) wheel->sprite = r.Roleta;
  if (stop) stop->SetSprite(r.Stop, true);
}

}  // namespace Skin
