// The colours of the 25 paylines: the standard drawing's main and edge colours (the edge colour
// runs along both sides of a line's band) and the classic drawing's single colour.
#pragma once
#include "platform/Math.h"

namespace paylines {

struct LineColor {
  engine::Color main;     // standard drawing, inner strokes
  engine::Color edge;     // standard drawing, outer strokes (line 20 has none: equal to main)
  engine::Color classic;  // classic drawing
};

// Colour from red, green and blue of 255 (opaque).
constexpr engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

// The colours of line index linha (0 ... 24); a bad index gives those of line 1.
const LineColor& ColorOf(int linha);

}  // namespace paylines
