// Draws the lit paylines in the immediate-mode pass: for each lit line in order 1 to 25, every
// stroke of its polyline through DrawLine, in the line's colours. The standard set draws nothing
// while drawing is suppressed (dontDrawLine); the classic set ignores the suppression.
#pragma once
#include <vector>

#include "game/lines/LinePolylines.h"
#include "game/lines/LineTable.h"
#include "platform/Math.h"

namespace paylines {

// One stroke as DrawLine gets it.
struct Stroke {
  engine::Vec2 a, b;
  engine::Color color;
  float width = 1;
};

// Every stroke of line index linha in a set: bands expanded, colours applied.
std::vector<Stroke> Strokes(LineSet set, int linha);

// Draws the lit lines of the set (call from OnGUI). Returns the number of lines drawn.
int DrawLines(LineSet set, const LineFlags& linhas, bool dontDrawLine);

}  // namespace paylines
