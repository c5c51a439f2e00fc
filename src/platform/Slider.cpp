// Sliders: clamping and rounding of the value, change notification, pointer drag and drawing.
#include "platform/Slider.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/Input.h"
#include "platform/WidgetRect.h"

namespace engine {

float Slider::Clamp(float v) const {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  if (!wholeNumbers) return v;
  float wholeLo = std::ceil(lo), wholeHi = std::floor(hi);
  // A range without a whole number in it keeps the plain value.
  return wholeLo <= wholeHi ? std::clamp(std::round(v), wholeLo, wholeHi) : v;
}

// Clamps on every read, since the public limits may have changed after the value was stored.
float Slider::value() const { return Clamp(value_); }

void Slider::SetValue(float v) {
  float before = value();
  SetValueWithoutNotify(v);
  // Both sides are clamped values, so setting 12 on a 0 to 10 slider already at 10 raises nothing.
  if (value() != before) onValueChanged.Invoke(value());
}

void Slider::SetValueWithoutNotify(float v) { value_ = Clamp(v); }

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  return (value() - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + std::clamp(t, 0.0f, 1.0f) * (maxValue - minValue)); }

float Slider::ValueAtScreenPoint(Vec2 screenPoint) const {
  Vec2 p;
  if (!gameObject() || size.x <= 0 || !ScreenToLocal(*gameObject(), screenPoint, p)) return value();
  // Local x is 0 at the track's centre: on a 160 wide track, x = 40 gives (40 + 80) / 160 = 0.75.
  float t = std::clamp((p.x + size.x / 2) / size.x, 0.0f, 1.0f);
  return Clamp(minValue + t * (maxValue - minValue));
}

void Slider::Update() {
  Vec2 pointer = Input::mousePosition();
  if (interactable && Input::GetMouseButtonDown(0) && HitTest(pointer)) dragging_ = true;
  if (dragging_ && interactable) SetValue(ValueAtScreenPoint(pointer));
  // Release is handled last, so the value still follows the pointer in the frame the button goes
  // up.
  if (!Input::GetMouseButton(0)) dragging_ = false;
}

void Slider::Draw(DrawList& list) {
  if (!gameObject()) return;
  Mat2D m = gameObject()->WorldMatrix();
  Rect track = CenteredRect(size);
  float t = normalizedValue();
  list.FillRect(layer, track, trackColor, m);
  list.FillRect(layer, {track.x, track.y, track.w * t, track.h}, fillColor, m);
  // Centres the handle on the value: with the track starting at -80, width 160, t = 0.75 and a 12
  // wide handle, it starts at 34.
  float hx = track.x + track.w * t - handleWidth / 2;
  list.FillRect(layer, {hx, track.y - 2, handleWidth, track.h + 4}, handleColor, m);
}

bool Slider::HitTest(Vec2 screenPoint) const {
  return isActiveAndEnabled() && HitsCenteredRect(*gameObject(), size, screenPoint);
}

void Slider::Describe(std::map<std::string, std::string>& out) const {
  std::ostringstream s;
  s << value();
  out["value"] = s.str();
}

}  // namespace engine
