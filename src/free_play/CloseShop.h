// Hides one element of its scene when the scene starts (a panel built shown, such as a shop).
#pragma once
#include "platform/Object.h"

class CloseShop : public engine::Component {
 public:
  // The element hidden at start (set by the scene).
  engine::GameObject* canvas = nullptr;

  // Hides canvas.
  void Start() override;
};
