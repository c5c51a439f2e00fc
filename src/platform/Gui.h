// The immediate-mode drawing pass, used from Component::OnGUI: every call appends a command to
// the frame's draw list (Engine::drawList()) at GUI::kLayer, above every retained sprite and
// text, in call order. Each command takes the current GUI::matrix() (applied to its rectangle or
// points) and, where it has no colour argument, the current GUI::color().
//
// matrix() and color() return references, so they are set by assignment:
//   Mat2D saved = GUI::matrix();
//   GUI::matrix() = saved * Mat2D::TRS({x, y}, {1, 1}, 30);
//   GUI::DrawRect({0, 0, 10, 2}, Color::Hex(0xff0000));
//   GUI::matrix() = saved;
// Both start each frame as the identity and opaque white; a caller that changes them puts them
// back when done.
#pragma once
#include <string>
#include <vector>

#include "platform/Draw.h"
#include "platform/Math.h"
#include "platform/Resources.h"

namespace engine {

class GUI {
 public:
  // Draw-list layer of every immediate-mode command.
  static constexpr int kLayer = 1000000;

  // Transform applied to the following commands (identity at the start of each frame).
  static Mat2D& matrix();
  // Colour (tint) of the following commands without a colour of their own (opaque white at the
  // start of each frame).
  static Color& color();
  // Puts matrix and colour back to identity and opaque white.
  static void Reset();

  // A sprite stretched over rect, tinted by color().
  static void DrawTexture(const Rect& rect, const Sprite& sprite);
  // The same for a sprite handle (nothing for null).
  static void DrawTexture(const Rect& rect, const SpritePtr& sprite);
  // A whole texture stretched over rect, tinted by color().
  static void DrawTexture(const Rect& rect, TextureId texture);
  // A filled rectangle of colour c (color() does not apply).
  static void DrawRect(const Rect& rect, const Color& c);
  // One line of text (with optional colour markup) in rect, in color(); size in pixels.
  static void Label(const Rect& rect, const std::string& text, float size = 20,
                    TextAlign align = TextAlign::UpperLeft);
  // Text wrapped at rect's width, from its upper left corner, in color().
  static void TextArea(const Rect& rect, const std::string& text, float size = 20);
  // A line strip through points, of width pixels, in colour c (color() does not apply).
  static void DrawLine(const std::vector<Vec2>& points, float width, const Color& c);
};

}  // namespace engine
