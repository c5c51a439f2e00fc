// The text element `Text`: a string (with optional <color=#RRGGBB>..</color> markup, see
// TextMarkup.h) drawn in a box centred on its object, under the object's world transform, with a
// font size, a colour and an alignment in the box.
#pragma once
#include <map>
#include <string>

#include "platform/Draw.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {

class Text : public Component {
 public:
  // The text shown; may hold colour markup (default empty).
  std::string text;
  // Font size in pixels (default 20).
  float fontSize = 20;
  // Colour of the text outside colour tags (default opaque white).
  Color color;
  // Alignment in the box (default middle centre).
  TextAlign alignment = TextAlign::MiddleCenter;
  // Box size in local pixels, centred on the object (default 160 x 30).
  Vec2 size{160, 30};
  // Wrap at the box's width (default false: one line per "\n").
  bool wrap = false;
  // Draw-list layer (default 0); higher is drawn later.
  int layer = 0;

  Text() = default;
  // A text element showing this text.
  explicit Text(std::string t) : text(std::move(t)) {}

  // Adds the text command to the frame's draw list (nothing for an empty text).
  void Draw(DrawList& list) override;
  // Adds "text": the text as the reader sees it (colour tags removed).
  void Describe(std::map<std::string, std::string>& out) const override;
};

}  // namespace engine
