// The button: a rectangle centred on its object that raises onClick when tapped. The engine sends
// a tap to the topmost pointer target under the pointer (highest layer), so a button covered by
// another one, an inactive button and a non-interactable one get nothing (a non-interactable
// button still covers what lies behind it). Its picture and label are a SpriteRenderer and a Text
// on the same object (or, for the label, a child).
#pragma once
#include <map>
#include <string>

#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Resources.h"

namespace engine {

class SpriteRenderer;
class Text;

class Button : public Component {
 public:
  // Tap area in local pixels, centred on the object (default 160 x 30); follows the world scale.
  Vec2 size{160, 30};
  // Takes taps only while true (default true).
  bool interactable = true;
  // Stacking order among pointer targets (higher is on top; default 0).
  int layer = 0;
  // Tint of the picture while interactable / not interactable (defaults white / half-grey).
  Color normalColor;
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  // Raised by every accepted click.
  Event<> onClick;

  Button() = default;
  // A button with this tap area.
  explicit Button(Vec2 areaSize) : size(areaSize) {}

  // Clicks the button: raises onClick when it is active, enabled and interactable. Returns true
  // when it did. Taps of the engine, input scripts and tests all come here.
  bool Click();
  // The sprite renderer on the same object, or null.
  SpriteRenderer* image() const;
  // The text on the same object or a child, or null.
  Text* label() const;
  // Shows a picture through the sibling SpriteRenderer (added when missing); with nativeSize the
  // picture and the tap area take the sprite's own size.
  void SetSprite(SpritePtr sprite, bool nativeSize = false);

  // Tints the picture by the interactable state.
  void LateUpdate() override;
  // True when active, enabled and the point is in the tap area on screen.
  // A non-interactable one still catches the tap (nothing behind gets it) but ignores it.
  bool HitTest(Vec2 screenPoint) const override;
  // Stacking order among pointer targets: layer.
  int PointerOrder() const override { return layer; }
  // A tap from the engine: Click().
  void OnPointerClick() override { Click(); }
  // Adds "interactable" ("true" / "false").
  void Describe(std::map<std::string, std::string>& out) const override;
};

}  // namespace engine
