// Base of the components that put the current theme's pictures onto one screen. At start a
// changer subscribes to the skin manager's theme event and, when updateOnAwake is set, applies the
// configuration already loaded; when destroyed it unsubscribes (if the manager still exists).
// Subclasses implement OnGameConfigUpdate; the bonus screens' changers also re-skin their animated
// pictures by name in LateUpdate, once a configuration has been applied.
#pragma once
#include <vector>

#include "Skin/GameConfig.h"
#include "platform/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace Skin {

class Manager;

class Changer : public engine::Component {
 public:
  // Apply the current configuration as soon as the changer starts (scene data; default true).
  bool updateOnAwake = true;

  // Start hook: subscribes to the manager and applies its configuration when updateOnAwake is set.
  void Start() override;
  // Destroy hook: unsubscribes when the manager still exists.
  void OnDestroy() override;

  // Puts the configuration's pictures onto this screen.
  virtual void OnGameConfigUpdate(const GameConfig& gameConfig) = 0;

  // True once a configuration has been applied to this screen.
  bool hasApplied() const { return applied_; }

 protected:
  // Runs OnGameConfigUpdate and marks the screen as themed.
  void Apply(const GameConfig& gameConfig);
  // Re-skins every renderer of the list by name from the sheet (nulls are skipped).
  static void ReskinAll(const std::vector<engine::SpriteRenderer*>& renderers,
                        const std::vector<engine::SpritePtr>& sheet);

 private:
  Manager* manager_ = nullptr;
  int subscription_ = 0;
  bool applied_ = false;
};

}  // namespace Skin
