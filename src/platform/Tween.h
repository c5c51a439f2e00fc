// Tweens: move an object's local position to a target over a time on the engine clock, eased in
// and out, then call back. A tween is a component on the moved object; a new MoveTo on the same
// object replaces the running move (whose callback is then not called).
//
//   Tween::MoveTo(panel, {0, -4}, 1.0f, [] { Debug::Log("panel in place"); });
#pragma once
#include <functional>

#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {

class Tween : public Component {
 public:
  // How progress maps to distance: constant speed, or easing in and out (slow start and end).
  enum class Ease { Linear, InOut };

  // Moves object's local position (its screen position for a root object) to target in seconds
  // of engine time, starting from where it is now; onDone runs once on arrival. With seconds <= 0
  // the object jumps there and onDone runs at once. Returns the tween, or null for a null object.
  static Tween* MoveTo(GameObject* object, Vec2 target, float seconds, std::function<void()> onDone = {},
                       Ease ease = Ease::InOut);
  // Share of the distance covered at share t (0..1) of the time.
  static float Evaluate(Ease ease, float t);

  // True while a move is under way.
  bool isRunning() const { return running_; }
  // Stops the move where it is (onDone is not called).
  void Stop() { running_ = false; }
  // The target of the last move.
  Vec2 target() const { return to_; }

  // Moves the object along.
  void Update() override;

 private:
  void Begin(Vec2 target, float seconds, std::function<void()> onDone, Ease ease);
  void Finish();
  Vec2 from_{}, to_{};
  double startTime_ = 0;
  float seconds_ = 0;
  Ease ease_ = Ease::InOut;
  bool running_ = false;
  std::function<void()> onDone_;
};

}  // namespace engine
