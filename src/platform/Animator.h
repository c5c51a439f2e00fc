// A minimal sprite animator: states are sprite clips (frames shown at a frame rate, looping or
// holding the last frame); int, bool and trigger parameters drive transitions between states.
// Every frame (in Update) it advances the current state by the engine clock times speed, takes the
// first transition whose conditions hold (transitions from any state first, then those of the
// current state, each in the order added) and shows the state's current frame on the
// SpriteRenderer of its object.
//
//   animator->AddState({"idle", {idleSprite}});
//   animator->AddState({"open", openFrames, 12, false});
//   animator->AddTransition({"", "open", {{"state", AnimatorCondition::Mode::Equals, 1}}});
//   animator->SetInteger("state", 1);   // from the next frame on it plays "open"
#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Object.h"
#include "platform/Resources.h"

namespace engine {

// A state: a sprite clip.
struct AnimatorState {
  std::string name;
  std::vector<SpritePtr> frames;  // shown in order; empty: the renderer keeps its sprite
  float frameRate = 12;           // frames per second at speed 1
  bool loop = true;               // false: the last frame stays once the clip has ended
};

// A test on one parameter.
struct AnimatorCondition {
  // If / IfNot: a bool or trigger is set / clear; the others compare an int with threshold.
  enum class Mode { If, IfNot, Equals, NotEqual, Greater, Less };
  std::string parameter;
  Mode mode = Mode::If;
  int threshold = 0;
};

// A transition between states.
struct AnimatorTransition {
  std::string from;                        // source state; empty means any state
  std::string to;                          // target state
  std::vector<AnimatorCondition> conditions;  // all must hold
  bool hasExitTime = false;                // also wait until the source's normalizedTime >= exitTime
  float exitTime = 1;                      // normalized time of the source state
  float duration = 0;                      // seconds (animator time) IsInTransition stays true
  bool canTransitionToSelf = false;        // an any-state transition may restart its own target
};

class Animator : public Component {
 public:
  // Playback speed multiplier (default 1); 0 freezes the clip.
  float speed = 1;

  // Adds a state (the first one added is the default state, entered at the first frame).
  void AddState(AnimatorState state);
  // Adds a transition (its states may be added later; an unknown target is logged once).
  void AddTransition(AnimatorTransition transition);
  // True when a state of this name exists.
  bool HasState(std::string_view name) const;

  // Parameters: unknown names read as 0 / false and are created when set.
  void SetInteger(const std::string& name, int value);
  int GetInteger(std::string_view name) const;
  void SetBool(const std::string& name, bool value);
  bool GetBool(std::string_view name) const;
  // Sets a trigger: a bool that a transition taking it (condition If) clears again.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);

  // Enters a state now. With normalizedTime < 0 (the default) a state already playing goes on;
  // otherwise it starts at that normalized time. An unknown state changes nothing and is logged
  // (once per name).
  void Play(std::string_view stateName, float normalizedTime = -1);
  // Name of the current state ("" before any state is entered).
  const std::string& currentStateName() const { return current_; }
  // Time in the current state over the clip's length (1 = one full run; grows past 1). A clip
  // without frames counts as one second long.
  float normalizedTime() const;
  // Index of the frame shown in the current state's clip.
  int currentFrame() const;
  // True for `duration` seconds of animator time after a transition fired.
  bool IsInTransition() const { return transitionLeft_ > 1e-6; }

  // Advances the clip, takes a transition, shows the frame.
  void Update() override;
  // Resumes without a jump after the object was hidden.
  void OnEnable() override;
  // Adds "state" (the current state's name).
  void Describe(std::map<std::string, std::string>& out) const override;

 private:
  struct Parameter {
    int value = 0;
    bool trigger = false;
  };
  const AnimatorState* Find(std::string_view name) const;
  const AnimatorState* Current() const { return Find(current_); }
  double ClipLength(const AnimatorState& s) const;
  bool Holds(const AnimatorCondition& c) const;
  bool CanFire(const AnimatorTransition& t) const;
  void TakeTransitions();
  void Fire(const AnimatorTransition& t);
  void Enter(const AnimatorState& s, double stateSeconds);
  void ShowFrame();

  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  std::vector<bool> warned_;  // per transition: its unknown target was logged
  std::set<std::string, std::less<>> unknownPlayed_;  // names Play was given and logged once
  std::map<std::string, Parameter, std::less<>> parameters_;
  std::string current_;
  double stateTime_ = 0;       // seconds of animator time in the current state
  double transitionLeft_ = 0;  // seconds of animator time
  double lastTime_ = 0;        // engine time the clip was last advanced to
};

}  // namespace engine
