// The changers' subscription to the skin manager.
#include "Skin/Changer.h"

#include "Skin/Manager.h"
#include "Skin/SpriteLookup.h"
#include "platform/SpriteRenderer.h"

namespace Skin {

// Ties a screen to the skin manager: Start subscribes first, then replays the configuration
// already current, since its event was raised before this listener existed. Both routes run
// through Apply.
void Changer::Start() {
  manager_ = Manager::Instance();
  if (!manager_) return;
  subscription_ = manager_->OnGameConfigUpdate.AddListener(
      [this](const GameConfig& config) { Apply(config); });
  if (!updateOnAwake) return;
  if (const GameConfig* config = manager_->CurrentGameConfig()) Apply(*config);
}

void Changer::OnDestroy() {
  // Manager::OnDestroy clears the known instance, so for a destroyed manager this comparison fails
  // and the stale pointer is not dereferenced.
  if (manager_ && Manager::Known() == manager_) manager_->OnGameConfigUpdate.RemoveListener(subscription_);
  manager_ = nullptr;
  subscription_ = 0;
}

void Changer::Apply(const GameConfig& gameConfig) {
  OnGameConfigUpdate(gameConfig);
  applied_ = true;
}

void Changer::ReskinAll(const std::vector<engine::SpriteRenderer*>& renderers,
                        const std::vector<engine::SpritePtr>& sheet) {
  for (engine::SpriteRenderer* r : renderers)
    if (r) ReskinByName(*r, sheet);
}

}  // namespace Skin
