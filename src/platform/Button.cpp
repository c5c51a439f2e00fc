// Buttons: tap area, click, picture tint and dump entry.
#include "platform/Button.h"

#include "platform/SpriteRenderer.h"
#include "platform/TextElement.h"
#include "platform/WidgetRect.h"

namespace engine {

bool Button::Click() {
  // Checked here as well as in HitTest, because scripts and tests call Click without a hit test.
  if (!interactable || !isActiveAndEnabled()) return false;
  onClick.Invoke();
  return true;
}

SpriteRenderer* Button::image() const { return gameObject() ? gameObject()->GetComponent<SpriteRenderer>() : nullptr; }

Text* Button::label() const { return gameObject() ? gameObject()->GetComponentInChildren<Text>() : nullptr; }

void Button::SetSprite(SpritePtr sprite, bool nativeSize) {
  if (!gameObject()) return;
  SpriteRenderer* r = image();
  if (!r) r = gameObject()->AddComponent<SpriteRenderer>();
  r->sprite = std::move(sprite);
  // A null sprite leaves the tap area as it was, since there is no picture to measure.
  if (!nativeSize || !r->sprite) return;
  // Clear the explicit size before DrawSize is asked, so the tap area follows the new sprite and
  // not the previous picture's size.
  r->size = {};
  size = r->DrawSize();
}

void Button::LateUpdate() {
  // Set again on every update, so a tint written straight to the renderer does not last; change
  // normalColor or disabledColor instead.
  if (SpriteRenderer* r = image()) r->tint = interactable ? normalColor : disabledColor;
}

bool Button::HitTest(Vec2 screenPoint) const {
  return isActiveAndEnabled() && HitsCenteredRect(*gameObject(), size, screenPoint);
}

void Button::Describe(std::map<std::string, std::string>& out) const {
  out["interactable"] = interactable ? "true" : "false";
}

}  // namespace engine
