// A timed return: 30 seconds after its scene starts it loads the scene "Main".
#pragma once
#include "platform/Object.h"
#include "platform/Routine.h"

class SceneLoader : public engine::Component {
 public:
  // Seconds of engine time before the return, and the scene it loads.
  static constexpr double kWaitSeconds = 30;
  static constexpr const char* kSceneMain = "Main";

  // Starts the wait.
  void Start() override;
  // Waits, then loads "Main".
  engine::Routine LoadMain();
};
