// The polylines of both payline drawings, built once from the line table over the cell grid of
// each scene (ReelLayout), with the hand-set vertices of the standard drawing's telling lines.
#include "game/lines/LinePolylines.h"

#include <array>
#include <cmath>

#include "game/lines/LineTable.h"
#include "game/reels/ReelLayout.h"

namespace paylines {

namespace {

using engine::Vec2;
using reel_layout::kReels;
using Polyline = std::vector<Segment>;
using LineSetTable = std::array<Polyline, kLines>;

// ---- Standard drawing ("Morvane") ---------------------------------------------------------------

// y of the first stroke of the band of each row; the bands are 6 strokes (y 157-162, 257-262,
// 360-365).
constexpr std::array<float, 3> kBandTop = {157, 257, 360};
// Strokes of a band that the table does not set.
constexpr int kBandStrokes = 6;
// x where a column band starts: 3 px left of its reel's centre (a 7-stroke band is centred).
constexpr int kColumnStrokes = 7;
constexpr float kColumnBottom = 431, kColumnTop = 87;
// x where a tail from a marker right of the reels starts.
constexpr float kTailX = 763;

// The segments joining points, each of `strokes` strokes of `width` px.
Polyline Chain(std::initializer_list<Vec2> points, std::initializer_list<int> strokes, float width = 1) {
  Polyline out;
  auto p = points.begin();
  auto s = strokes.begin();
  for (auto q = p + 1; q != points.end(); ++p, ++q) {
    out.push_back({*p, *q, s != strokes.end() ? *s : kBandStrokes, width});
    if (s != strokes.end()) ++s;
  }
  return out;
}

// True when b lies on the straight line from a to c (so b adds no corner).
bool Collinear(Vec2 a, Vec2 b, Vec2 c) {
  const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  return std::fabs(cross) < 1e-3f;
}

// Drops the points that add no corner.
std::vector<Vec2> Corners(const std::vector<Vec2>& points) {
  std::vector<Vec2> out;
  for (const Vec2& p : points) {
    while (out.size() >= 2 && Collinear(out[out.size() - 2], out.back(), p)) out.pop_back();
    out.push_back(p);
  }
  return out;
}

// The path of a five-cell line over a grid: from `left` at the row of reel 0 (or at startY), over
// the centre of the line's cell on each reel, to `right` at the row of reel 4.
std::vector<Vec2> CellPath(int linha, float left, float right, float startY, const std::array<float, 3>& rowY,
                           const reel_layout::Grid& grid) {
  const auto& rows = SlotLinhas()[linha];
  std::vector<Vec2> points{{left, startY}};
  for (int r = 0; r < kReels; ++r) points.push_back({grid.Center(r, 0).x, rowY[rows[r]]});
  points.push_back({right, rowY[rows[kReels - 1]]});
  return Corners(points);
}

// A standard line built over the cells: bands of 6 strokes; a line whose marker stands left of the
// reels leaves its marker, one whose marker stands right of them ends in a tail from the marker.
Polyline StandardCellLine(int linha) {
  const reel_layout::Grid& g = reel_layout::kMorvane;
  const auto& rows = SlotLinhas()[linha];
  const Vec2 marker = reel_layout::kMorvaneMarkers[linha];
  const bool right = reel_layout::MarkerOnRight(linha);
  const float half = (kBandStrokes - 1) / 2.0f;
  const float startY = right ? kBandTop[rows[0]] : marker.y - half;
  Polyline out;
  const std::vector<Vec2> path = CellPath(linha, g.left, g.Right(), startY, kBandTop, g);
  for (size_t i = 1; i < path.size(); ++i) out.push_back({path[i - 1], path[i], kBandStrokes, 1});
  if (right) out.push_back({{kTailX, marker.y - half}, path.back(), kBandStrokes, 1});
  return out;
}

// A standard column: a 7-stroke band from the bottom of the reels up to their top.
Polyline StandardColumn(int reel) {
  const float x = std::round(reel_layout::kMorvane.Center(reel, 0).x) - (kColumnStrokes - 1) / 2.0f;
  return {{{x, kColumnBottom}, {x, kColumnTop}, kColumnStrokes, 1}};
}

LineSetTable BuildStandard() {
  LineSetTable t;
  for (int l = 0; l < kLines; ++l)
    t[l] = IsColumn(l) ? StandardColumn(l - kFirstColumn) : StandardCellLine(l);
  t[0] = Chain({{196, 257}, {755, 257}}, {6});
  t[1] = Chain({{196, 157}, {755, 157}}, {6});
  t[2] = Chain({{196, 360}, {755, 360}}, {6});
  t[3] = Chain({{201, 85}, {480, 420}, {755, 88}}, {7, 7});
  t[5] = Chain({{199, 122}, {240, 157}, {418, 157}, {543, 360}, {755, 360}}, {5, 5, 6, 5});
  t[11] = Chain({{196, 360}, {430, 157}, {726, 157}}, {7, 6});
  t[11].push_back({{763, 100}, {726, 157}, 6, 1});
  t[19] = Chain({{196, 360}, {316, 257}, {645, 257}, {745, 154}}, {1, 1, 1}, 5);
  t[19].push_back({{763, 148}, {745, 154}, 1, 5});
  t[20] = Chain({{249, 431}, {249, 87}}, {7});
  return t;
}

// ---- Classic drawing ("GameClassico") -----------------------------------------------------------

// y of each row's line and the reach of the drawing.
constexpr std::array<float, 3> kClassicRowY = {173, 283.5f, 401};
constexpr float kClassicLeft = 42, kClassicRight = 746;
constexpr float kClassicColumnBottom = 485, kClassicColumnTop = 90;

// Width and strokes of a classic line: straight lines one stroke of 6, columns one of 5, lines 4
// to 11 one of 5, lines 12 to 20 two of 3.
Segment ClassicStyle(int linha) {
  if (linha < 3) return {{}, {}, 1, 6};
  if (IsColumn(linha) || linha < 11) return {{}, {}, 1, 5};
  return {{}, {}, 2, 3};
}

LineSetTable BuildClassic() {
  LineSetTable t;
  const reel_layout::Grid& g = reel_layout::kClassico;
  for (int l = 0; l < kLines; ++l) {
    const Segment style = ClassicStyle(l);
    if (IsColumn(l)) {
      const float x = g.Center(l - kFirstColumn, 0).x;
      t[l] = {{{x, kClassicColumnBottom}, {x, kClassicColumnTop}, style.strokes, style.width}};
      continue;
    }
    const std::vector<Vec2> path =
        CellPath(l, kClassicLeft, kClassicRight, kClassicRowY[SlotLinhas()[l][0]], kClassicRowY, g);
    for (size_t i = 1; i < path.size(); ++i) t[l].push_back({path[i - 1], path[i], style.strokes, style.width});
  }
  return t;
}

}  // namespace

LineSet LineSetOf(std::string_view sceneName) {
  return sceneName == "GameClassico" ? LineSet::Classic : LineSet::Standard;
}

const std::vector<Segment>& Segments(LineSet set, int linha) {
  static const LineSetTable standard = BuildStandard();
  static const LineSetTable classic = BuildClassic();
  static const Polyline none;
  if (linha < 0 || linha >= kLines) return none;
  return set == LineSet::Classic ? classic[linha] : standard[linha];
}

}  // namespace paylines
