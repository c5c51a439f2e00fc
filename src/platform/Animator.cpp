// The sprite animator: clip timing on the engine clock, parameters, transitions and the frame
// shown on the object's sprite renderer.
#include "platform/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"

namespace engine {

namespace {

// Slack for frame boundaries that float steps of the clock reach a hair too early.
constexpr double kFrameSlack = 1e-4;

}  // namespace

void Animator::AddState(AnimatorState state) { states_.push_back(std::move(state)); }

void Animator::AddTransition(AnimatorTransition transition) {
  transitions_.push_back(std::move(transition));
  // warned_ runs parallel to transitions_ and is read with the same index, so both must grow
  // together.
  warned_.push_back(false);
}

bool Animator::HasState(std::string_view name) const { return Find(name) != nullptr; }

// Returns the first state added under the name, so a later duplicate is never reached. The pointer
// goes stale when AddState makes the vector grow, which is why the current state is kept by name.
const AnimatorState* Animator::Find(std::string_view name) const {
  for (const AnimatorState& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

// ---- parameters --------------------------------------------------------------------------------

void Animator::SetInteger(const std::string& name, int value) { parameters_[name] = {value, false}; }

int Animator::GetInteger(std::string_view name) const {
  auto it = parameters_.find(name);
  return it == parameters_.end() ? 0 : it->second.value;
}

// Bools share the integer store as 0 or 1, so integer conditions can test them too. Setting a name
// this way also removes its trigger mark, and Fire then no longer clears it.
void Animator::SetBool(const std::string& name, bool value) { parameters_[name] = {value ? 1 : 0, false}; }

bool Animator::GetBool(std::string_view name) const { return GetInteger(name) != 0; }

void Animator::SetTrigger(const std::string& name) { parameters_[name] = {1, true}; }

void Animator::ResetTrigger(const std::string& name) { parameters_[name] = {0, true}; }

// ---- playback ----------------------------------------------------------------------------------

void Animator::Play(std::string_view stateName, float normalizedTime) {
  const AnimatorState* s = Find(stateName);
  if (!s) {
    // emplace reports false for a name already in the set, which keeps a Play repeated every frame
    // from flooding the log.
    if (!unknownPlayed_.emplace(stateName).second) return;
    Debug::LogWarning("Animator of '" + (gameObject() ? gameObject()->name : std::string("?")) +
                      "' has no state '" + std::string(stateName) + "'");
    return;
  }
  if (normalizedTime < 0 && current_ == s->name) return;
  // Turns the normalized start into seconds: 6 frames at 12 per second last 0.5 s, so 0.5 starts
  // the clip at 0.25 s.
  Enter(*s, normalizedTime < 0 ? 0.0 : normalizedTime * ClipLength(*s));
  // Ends any running transition period, so the next Update may take a transition out of this
  // state.
  transitionLeft_ = 0;
  ShowFrame();
}

double Animator::ClipLength(const AnimatorState& s) const {
  // The one-second length also covers a frame rate of zero or less and keeps the divisions by the
  // clip length valid.
  if (s.frames.empty() || s.frameRate <= 0) return 1.0;
  return s.frames.size() / static_cast<double>(s.frameRate);
}

float Animator::normalizedTime() const {
  const AnimatorState* s = Current();
  return s ? static_cast<float>(stateTime_ / ClipLength(*s)) : 0.0f;
}

int Animator::currentFrame() const {
  const AnimatorState* s = Current();
  if (!s || s->frames.empty() || s->frameRate <= 0) return 0;
  long long count = static_cast<long long>(s->frames.size());
  // At 12 frames per second, 0.25 s should be frame 3, but a sum of float steps may give 2.99999;
  // the slack lifts it over the boundary before the floor.
  long long n = static_cast<long long>(std::floor(stateTime_ * s->frameRate + kFrameSlack));
  // A negative speed can make n negative, and % keeps the sign, hence the second modulo: with 6
  // frames, -1 becomes 5.
  if (s->loop) return static_cast<int>(((n % count) + count) % count);
  return static_cast<int>(n < 0 ? 0 : (n >= count ? count - 1 : n));
}

void Animator::Enter(const AnimatorState& s, double stateSeconds) {
  current_ = s.name;
  stateTime_ = stateSeconds;
  // Without this, the next Update would add the time that passed before the state was entered.
  lastTime_ = Time::time();
}

// Order matters: the clock advances first, so exit times are tested against the new time, and the
// frame is drawn last, so a state entered in this call shows its first frame at once.
void Animator::Update() {
  if (current_.empty()) {
    if (states_.empty()) return;
    Enter(states_.front(), 0);
  }
  double now = Time::time();
  double step = (now - lastTime_) * speed;
  lastTime_ = now;
  stateTime_ += step;
  // The absolute value lets the transition period run down under a negative speed as well; at
  // speed 0 it stands still.
  if (transitionLeft_ > 0) transitionLeft_ = std::max(0.0, transitionLeft_ - std::fabs(step));
  // While a transition period lasts no other transition is taken; a trigger set meanwhile stays
  // set and is tested afterwards.
  if (!IsInTransition()) TakeTransitions();
  ShowFrame();
}

void Animator::OnEnable() { lastTime_ = Time::time(); }

void Animator::ShowFrame() {
  const AnimatorState* s = Current();
  if (!s || s->frames.empty() || !gameObject()) return;
  if (auto* r = gameObject()->GetComponent<SpriteRenderer>()) r->sprite = s->frames[currentFrame()];
}

// ---- transitions -------------------------------------------------------------------------------

bool Animator::Holds(const AnimatorCondition& c) const {
  int v = GetInteger(c.parameter);
  switch (c.mode) {
    case AnimatorCondition::Mode::If: return v != 0;
    case AnimatorCondition::Mode::IfNot: return v == 0;
    case AnimatorCondition::Mode::Equals: return v == c.threshold;
    case AnimatorCondition::Mode::NotEqual: return v != c.threshold;
    case AnimatorCondition::Mode::Greater: return v > c.threshold;
    case AnimatorCondition::Mode::Less: return v < c.threshold;
  }
  return false;
}

bool Animator::CanFire(const AnimatorTransition& t) const {
  // Without this test an any-state transition whose condition stays true, such as an integer that
  // keeps its value, would restart its target on every frame.
  if (t.from.empty() && t.to == current_ && !t.canTransitionToSelf) return false;
  // normalizedTime keeps growing past 1, so an exit time of 2 waits for two full runs of the clip.
  if (t.hasExitTime && normalizedTime() + kFrameSlack < t.exitTime) return false;
  for (const AnimatorCondition& c : t.conditions)
    if (!Holds(c)) return false;
  return true;
}

void Animator::TakeTransitions() {
  // Any-state transitions first, then the current state's, each in the order added.
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < transitions_.size(); ++i) {
      const AnimatorTransition& t = transitions_[i];
      bool fromHere = pass == 0 ? t.from.empty() : t.from == current_;
      if (!fromHere || !CanFire(t)) continue;
      // The target is looked up on each attempt, so a state added later makes the transition work.
      // Until then it is skipped without clearing its triggers, and later transitions still get
      // their turn.
      if (!Find(t.to)) {
        if (!warned_[i])
          Debug::LogWarning("Animator of '" + gameObject()->name + "': transition to unknown state '" + t.to + "'");
        warned_[i] = true;
        continue;
      }
      Fire(t);
      // One transition per call: Fire has changed current_, and going on would test the remaining
      // ones against the new state.
      return;
    }
}

void Animator::Fire(const AnimatorTransition& t) {
  // Clears only the triggers this transition tested with If; others stay set for later
  // transitions.
  for (const AnimatorCondition& c : t.conditions) {
    auto it = parameters_.find(c.parameter);
    if (it != parameters_.end() && it->second.trigger && c.mode == AnimatorCondition::Mode::If)
      it->second.value = 0;
  }
  // The dereference relies on TakeTransitions having found the target just before; any new caller
  // must check it too.
  Enter(*Find(t.to), 0);
  transitionLeft_ = t.duration;
}

void Animator::Describe(std::map<std::string, std::string>& out) const {
  if (!current_.empty()) out["state"] = current_;
}

}  // namespace engine
