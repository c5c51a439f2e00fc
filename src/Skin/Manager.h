// The skin manager: one for the whole run of the app. It holds the theme list, keeps the current
// theme's configuration loaded and tells every subscriber (the changers) when the theme changes.
// The first manager to wake selects Morvane and is kept across scene loads; a manager that wakes
// while another is known destroys its own object.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Skin/GameConfig.h"
#include "Skin/GameName.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace engine {
class Scene;
}

namespace Skin {

class Manager : public engine::Component {
 public:
  // Name of the object CreateIn makes.
  static constexpr const char* kObjectName = "SkinManager";

  // A manager with the app's theme list (DefaultGameConfigs).
  Manager();
  // A manager with the given theme list.
  explicit Manager(std::vector<GameConfig> configs);

  // The theme list (scene data); selecting a theme takes the first entry of that name.
  std::vector<GameConfig> gameConfigs;
  // Raised with the new configuration after every theme selection.
  engine::Event<const GameConfig&> OnGameConfigUpdate;

  // The one manager: the known one, else the first found in the loaded scenes (then remembered);
  // null when there is none.
  static Manager* Instance();
  // The known manager without searching (null when none is known); changers unsubscribe through it.
  static Manager* Known();

  // Selects a theme: unloads the current configuration, takes the first configuration of that
  // name, loads it and raises OnGameConfigUpdate. With no configuration of that name, logs an
  // error and no configuration is current.
  void CurrentGame(GameName value);
  // The selected theme, or nullopt before any selection.
  std::optional<GameName> CurrentGame() const { return selected_; }
  // The loaded configuration, or null.
  const GameConfig* CurrentGameConfig() const;

  // Wake-up: destroys this object when another manager is known; else becomes the instance,
  // selects Morvane and keeps its object across scene loads.
  void Awake() override;
  // Unloads the current configuration and forgets the instance when it is this one.
  void OnDestroy() override;

  // True when this manager found another one at wake-up and removed itself.
  bool isDuplicate() const { return duplicate_; }

  // Adds a root object named kObjectName with a manager (and the app's theme list) to the scene.
  static Manager* CreateIn(engine::Scene& scene);

 private:
  void UnloadCurrent();

  inline static Manager* instance_ = nullptr;
  std::optional<GameName> selected_;
  int current_ = -1;  // index into gameConfigs of the loaded configuration
  bool duplicate_ = false;
};

}  // namespace Skin
