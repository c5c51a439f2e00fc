// Buttons that change the scene: one loads a named scene in place of the current one, one quits.
#pragma once
#include <string>

#include "platform/Object.h"

class SceneCaller : public engine::Component {
 public:
  // Loads the named scene (main, replacing the loaded ones) at the end of this frame.
  void CallScene(const std::string& sceneName);
  // Quits the app.
  void QuitApplication();
};
