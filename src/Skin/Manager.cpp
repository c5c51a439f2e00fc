// The run-wide skin manager.
#include "Skin/Manager.h"

#include "platform/Log.h"
#include "platform/Scene.h"

namespace Skin {

// Keeps at most one theme loaded and one manager known. Awake claims the instance and selects the
// first theme; each selection unloads the old configuration, loads the new one and then notifies
// the subscribers.
Manager::Manager() : gameConfigs(DefaultGameConfigs()) {}

Manager::Manager(std::vector<GameConfig> configs) : gameConfigs(std::move(configs)) {}

Manager* Manager::Instance() {
  if (!instance_) instance_ = engine::GameObject::FindObjectOfType<Manager>();
  return instance_;
}

Manager* Manager::Known() { return instance_; }

void Manager::CurrentGame(GameName value) {
  // Also sets current_ to -1, which the check after the search relies on to detect an unknown
  // theme.
  UnloadCurrent();
  selected_ = value;
  for (std::size_t i = 0; i < gameConfigs.size(); ++i) {
    if (gameConfigs[i].name != value) continue;
    current_ = static_cast<int>(i);
    break;
  }
  if (current_ < 0) {
    engine::Debug::LogError("Skin: no configuration for the theme " + std::string(ToString(value)));
    return;
  }
  GameConfig& config = gameConfigs[current_];
  // Loading comes before the event because listeners copy the pictures out of the configuration
  // while it is raised.
  config.Load();
  OnGameConfigUpdate.Invoke(config);
}

const GameConfig* Manager::CurrentGameConfig() const {
  if (current_ < 0 || current_ >= static_cast<int>(gameConfigs.size())) return nullptr;
  return &gameConfigs[current_];
}

void Manager::Awake() {
  if (instance_ && instance_ != this) {
    duplicate_ = true;
    engine::GameObject::Destroy(gameObject());
    return;
  }
  instance_ = this;
  CurrentGame(GameName::Morvane);
  engine::GameObject* root = gameObject();
  while (root->parent()) root = root->parent();
  engine::GameObject::DontDestroyOnLoad(root);
}

void Manager::OnDestroy() {
  // A duplicate destroyed by Awake stops here, so it cannot clear the surviving manager's
  // instance.
  if (instance_ != this) return;
  UnloadCurrent();
  instance_ = nullptr;
}

void Manager::UnloadCurrent() {
  if (current_ >= 0 && current_ < static_cast<int>(gameConfigs.size())) gameConfigs[current_].Unload();
  current_ = -1;
}

Manager* Manager::CreateIn(engine::Scene& scene) {
  return scene.CreateObject(kObjectName)->AddComponent<Manager>();
}

}  // namespace Skin
