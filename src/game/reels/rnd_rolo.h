// Gives an animated reel decoration a random phase: when it starts (and each time it is enabled
// again) the animator runs at a random whole speed from 1 to 29 for 0.1 s, then at speed 1.
// One fix routine runs at a time; while a fix is due (needFix) each frame starts it if none runs.
#pragma once
#include "platform/Object.h"
#include "platform/Routine.h"

namespace engine {
class Animator;
}

class rnd_rolo : public engine::Component {
 public:
  // Lowest and highest random speed (whole numbers, both included).
  static constexpr int kMinSpeed = 1;
  static constexpr int kMaxSpeed = 29;
  // Seconds the random speed lasts.
  static constexpr double kFixSeconds = 0.1;

  // The animator of the object (taken by the fix routine; may be linked by the scene builder).
  engine::Animator* ani = nullptr;
  // A fix is due (set when the component is disabled).
  bool needFix = false;

  // Runs the fix routine.
  void Start() override;
  // While a fix is due and none runs, starts the fix routine.
  void Update() override;
  // Marks a fix as due.
  void OnDisable() override;

 private:
  engine::Routine Fix();
  engine::RoutineHandle fix_;
};
