// The number display of one cauldron: shows the multiplier behind it (or the pumpkin) through its
// animator, which has one state per multiplier value (50, 75, 100, 150, 200, 250, 500, 1000, and
// 255 for the pumpkin) drawn with the result pictures of the theme.
#pragma once
#include "platform/Object.h"

namespace engine {
class Animator;
}

class numCtrl : public engine::Component {
 public:
  // Animator parameter that selects the picture shown.
  static constexpr const char* kParametro = "state";
  // The value that stands for the pumpkin.
  static constexpr int kAbobora = 255;

  // The display's animator (the one on this object unless set by the scene).
  engine::Animator* animator = nullptr;
  // Value shown (0: nothing yet).
  int state = 0;
  // Set by the scene: the display is driven elsewhere and this component writes nothing.
  bool bonus = false;

  // Shows value v, or the pumpkin when isBonus.
  void setValor(int v, bool isBonus);
  // Kept for the scene's controls; does nothing.
  void setVisible() {}

  // Takes the animator of its object when none is set.
  void Awake() override;
  // Writes a nonzero state to the animator (unless bonus is set).
  void Update() override;
};
