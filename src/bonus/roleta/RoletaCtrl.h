// The wheel's own component: at start it takes its object as the wheel (`roleta`), so the
// roulette controller can find the wheel wherever the scene puts it.
#pragma once
#include "platform/Object.h"

class RoletaCtrl : public engine::Component {
 public:
  // The wheel: this component's own object (set at start).
  engine::GameObject* roleta = nullptr;

  // Takes its own object as the wheel.
  void Awake() override;
  void Start() override;
};
