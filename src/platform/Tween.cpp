// Tweened moves on the engine clock.
#include "platform/Tween.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace engine {

Tween* Tween::MoveTo(GameObject* object, Vec2 target, float seconds, std::function<void()> onDone, Ease ease) {
  if (!object) {
    Debug::LogError("Tween::MoveTo needs an object");
    return nullptr;
  }
  Tween* t = object->GetComponent<Tween>();
  if (!t) t = object->AddComponent<Tween>();
  t->Begin(target, seconds, std::move(onDone), ease);
  return t;
}

float Tween::Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (ease == Ease::Linear) return t;
  // Cubic ease in and out: symmetric about the middle, flat at both ends.
  return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
}

void Tween::Begin(Vec2 target, float seconds, std::function<void()> onDone, Ease ease) {
  from_ = gameObject()->transform.localPosition;
  to_ = target;
  startTime_ = Time::time();
  seconds_ = seconds;
  ease_ = ease;
  onDone_ = std::move(onDone);
  running_ = true;
  if (seconds <= 0) Finish();
}

void Tween::Update() {
  if (!running_) return;
  double elapsed = Time::time() - startTime_;
  if (elapsed + 1e-9 >= seconds_) return Finish();
  float k = Evaluate(ease_, static_cast<float>(elapsed / seconds_));
  gameObject()->transform.localPosition = from_ + (to_ - from_) * k;
}

void Tween::Finish() {
  gameObject()->transform.localPosition = to_;
  running_ = false;
  auto done = std::move(onDone_);
  onDone_ = nullptr;
  if (done) done();  // may start the next move on this object
}

}  // namespace engine
