// The face display of one die: drives the die's animator, whose integer "state" picks what it
// shows (0 the tumbling clip, 1 to 5 that face). It runs at speed 1.3; the dice game raises the
// speed of the chosen die while it falls.
#pragma once
#include "platform/Object.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

class DadosNum : public engine::Component {
 public:
  // Playback speed of the die's animator at rest.
  static constexpr float kVelocidade = 1.3f;

  // The animator of this object (taken at wake-up).
  engine::Animator* animator = nullptr;
  // A number shown on the die when the theme has no dice pictures (may be null): the face, or
  // "?" while it tumbles.
  engine::Text* rotulo = nullptr;

  // Shows face n (1 to 5; 0 tumbles): sets the animator's integer "state" to n.
  void SetDadoNum(int n);
  // The face set last (0 while tumbling).
  int face() const { return face_; }

  // Takes the animator of its object.
  void Awake() override;
  // Sets the animator's speed to 1.3.
  void Start() override;

 private:
  int face_ = 0;
};
