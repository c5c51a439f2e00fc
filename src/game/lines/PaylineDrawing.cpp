// Drawing of the lit paylines through the stroke primitive.
#include "game/lines/PaylineDrawing.h"

#include <array>
#include <cmath>

#include "game/lines/DrawLine.h"
#include "game/lines/LineColors.h"

namespace paylines {

namespace {

// Direction in which the strokes of a segment follow each other: down for a flat segment, right
// for a steep one.
engine::Vec2 BandStep(const Segment& s, float spacing) {
  const float dx = std::fabs(s.b.x - s.a.x), dy = std::fabs(s.b.y - s.a.y);
  return dx >= dy ? engine::Vec2{0, spacing} : engine::Vec2{spacing, 0};
}

// Colour of stroke k of n in a standard band: the two outer strokes in the edge colour.
engine::Color StandardColor(const LineColor& c, int k, int n) {
  if (n < 3) return c.main;
  return (k == 0 || k == n - 1) ? c.edge : c.main;
}

}  // namespace

std::vector<Stroke> Strokes(LineSet set, int linha) {
  std::vector<Stroke> out;
  const LineColor& colors = ColorOf(linha);
  const float spacing = set == LineSet::Classic ? kClassicDoubleGap : 1.0f;
  for (const Segment& s : Segments(set, linha)) {
    const engine::Vec2 step = BandStep(s, spacing);
    for (int k = 0; k < s.strokes; ++k) {
      const engine::Vec2 offset = step * static_cast<float>(k);
      const engine::Color color = set == LineSet::Classic ? colors.classic : StandardColor(colors, k, s.strokes);
      out.push_back({s.a + offset, s.b + offset, color, s.width});
    }
  }
  return out;
}

namespace {

// A stroke ready for drawing: its matrix made once.
struct PreparedStroke {
  engine::Vec2 a;
  engine::Mat2D matrix;
  engine::Color color;
};

// The strokes of every line of both sets, expanded and turned into matrices once: a lit line
// costs its draw commands only.
const std::vector<PreparedStroke>& PreparedStrokes(LineSet set, int linha) {
  using Table = std::array<std::vector<PreparedStroke>, kLines>;
  static const auto build = [](LineSet s) {
    Table t;
    for (int l = 0; l < kLines; ++l)
      for (const Stroke& k : Strokes(s, l)) t[l].push_back({k.a, DrawLine::StrokeMatrix(k.a, k.b, k.width), k.color});
    return t;
  };
  static const Table standard = build(LineSet::Standard);
  static const Table classic = build(LineSet::Classic);
  return set == LineSet::Classic ? classic[linha] : standard[linha];
}

}  // namespace

int DrawLines(LineSet set, const LineFlags& linhas, bool dontDrawLine) {
  if (set == LineSet::Standard && dontDrawLine) return 0;
  int drawn = 0;
  for (int l = 0; l < kLines; ++l) {
    if (!linhas[l]) continue;
    for (const PreparedStroke& s : PreparedStrokes(set, l)) DrawLine::CreateWithMatrix(s.a, s.matrix, s.color);
    ++drawn;
  }
  return drawn;
}

}  // namespace paylines
