// The touch screen's way into the operator menu: holding a finger on the game's logo for 3 s opens
// the readings screen (MainScript::OpenOperatorMenu, so only on the idle game screen). A press
// that leaves the logo or lifts early opens nothing; one press opens at most once.
#pragma once
#include "platform/Math.h"
#include "platform/Object.h"

class MainScript;

namespace operator_menu {

class LogoLongPress : public engine::Component {
 public:
  // The logo's rectangle (screen pixels) and the hold that opens the menu (seconds of engine time).
  engine::Rect logo{};
  static constexpr double kHold = 3.0;
  // The round controller (set by the scene).
  MainScript* main = nullptr;

  // Follows the press.
  void Update() override;

 private:
  double held_ = -1;    // seconds the current press has been held on the logo; -1 without one
  bool fired_ = false;  // the current press opened the menu
};

}  // namespace operator_menu
