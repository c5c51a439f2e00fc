// The logo's long press (see LogoLongPress.h).
#include "operator_menu/LogoLongPress.h"

#include "game/MainScript.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"

namespace operator_menu {

namespace {
bool Inside(const engine::Rect& r, engine::Vec2 p) { return p.x >= r.x && p.x < r.x + r.w && p.y >= r.y && p.y < r.y + r.h; }
}  // namespace

void LogoLongPress::Update() {
  using engine::Input;
  if (!Input::GetMouseButton(0) || !Inside(logo, Input::mousePosition())) {
    held_ = -1;
    fired_ = false;
    return;
  }
  if (held_ < 0) {
    if (!Input::GetMouseButtonDown(0)) return;  // a press that began elsewhere does not count
    held_ = 0;
    return;
  }
  held_ += engine::Time::deltaTime();
  if (fired_ || held_ + 1e-6 < kHold) return;
  fired_ = true;
  if (main && main->OpenOperatorMenu()) engine::Debug::Log("Menu do operador aberto pelo logo");
}

}  // namespace operator_menu
