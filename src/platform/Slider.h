// The slider: a value between minValue and maxValue (optionally whole numbers) set by code or by
// pressing and dragging the pointer along the slider's width. It draws a track, a fill up to the
// value and a handle, centred on its object, and raises onValueChanged whenever the value changes.
#pragma once
#include <map>
#include <string>

#include "platform/Draw.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {

class Slider : public Component {
 public:
  // Range of the value (defaults 0 and 1); a range changed later clamps the value read from then on.
  float minValue = 0;
  float maxValue = 1;
  // Round the value to whole numbers (default false).
  bool wholeNumbers = false;
  // Takes the pointer only while true (default true).
  bool interactable = true;
  // Track size in local pixels, centred on the object (default 160 x 20).
  Vec2 size{160, 20};
  // Draw-list layer and pointer stacking order (default 0).
  int layer = 0;
  // Colours of the track, the filled part and the handle.
  Color trackColor = Color::Hex(0x303030);
  Color fillColor = Color::Hex(0x4a90d9);
  Color handleColor = Color::Hex(0xf0f0f0);
  // Handle width in local pixels (default 12).
  float handleWidth = 12;
  // Raised with the new value whenever it changes (by code, drag or tap).
  Event<float> onValueChanged;

  // The value, clamped to the range (and rounded with wholeNumbers).
  float value() const;
  // Sets the value (clamped, rounded); raises onValueChanged when the value changes.
  void SetValue(float v);
  // Sets the value without raising onValueChanged.
  void SetValueWithoutNotify(float v);
  // The value as 0..1 of the range (0 for an empty range).
  float normalizedValue() const;
  // Sets the value from 0..1 of the range (raises onValueChanged when it changes).
  void SetNormalizedValue(float t);
  // The value the slider takes for a pointer at this screen point (clamped to the track).
  float ValueAtScreenPoint(Vec2 screenPoint) const;
  // True while a press that began on the slider is held.
  bool isDragging() const { return dragging_; }

  // Follows a press that began on the slider while the pointer is held.
  void Update() override;
  // Track, fill and handle.
  void Draw(DrawList& list) override;
  // True when active, enabled and the point is on the track.
  // A non-interactable one still catches the tap (nothing behind gets it) but ignores it.
  bool HitTest(Vec2 screenPoint) const override;
  // Stacking order among pointer targets: layer.
  int PointerOrder() const override { return layer; }
  // Adds "value".
  void Describe(std::map<std::string, std::string>& out) const override;
  // Stops a drag when hidden.
  void OnDisable() override { dragging_ = false; }

 private:
  float Clamp(float v) const;
  float value_ = 0;
  bool dragging_ = false;
};

}  // namespace engine
