// The first scene's component: when it wakes it moves a prize left pending by an interrupted run
// into the credit, then loads the next scene of the start-up. The program restores the pending prize
// itself only when it starts on another scene, so every run restores it exactly once.
#pragma once
#include <string>

#include "platform/Object.h"

class StartScene : public engine::Component {
 public:
  // The scene loaded after the restore (set by the scene; none when empty).
  std::string sceneName;

  // The pending-prize restore, then the load of sceneName.
  void Awake() override;
};
