// The payline drawings of both game scenes, read back from a real immediate-mode pass: every one
// of the 25 lines in each set is a strip that crosses, on each reel, the cell of its row in the
// line table (columns: the whole reel); the set's colours, widths and stroke counts; the telling
// vertices of the standard set; the suppression that only the standard set obeys; the order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "game/lines/DrawLine.h"
#include "game/lines/LineColors.h"
#include "game/lines/LineMarkers.h"
#include "game/lines/PaylineDrawing.h"
#include "lines/GuiCapture.h"
#include "lines/LinesFixtures.h"
#include "platform/Gui.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace paylines;
using lines_test::Capture;
using lines_test::DrawnStroke;
using lines_test::Near;
using lines_test::SameColor;

namespace {

// Lights chosen flags, runs DrawLines inside a captured GUI pass and compares the recorded strokes
// with independent sources: the rows of SlotLinhas, the cells of the reel grid, the colours of
// ColorOf and the data of Segments and Strokes. DrawOnly serves the tests that look at one line,
// while the suppression and order tests capture with their own flags. The strokes come back in
// drawing order, and several tests rely on that to match them to segments by position.
class Paylines : public testing_support::EngineTest {
 protected:
  lines_test::GuiHost* host = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    // The markers share the scene with the GUI host because the suppression test calls
    // InitMarkers, which needs them to exist.
    Load("gui", [&](Scene& s) {
      host = s.CreateObject("gui")->AddComponent<lines_test::GuiHost>();
      lines_test::BuildMarkers(s);
    });
  }
  std::vector<DrawnStroke> DrawOnly(LineSet set, int linha, bool dontDrawLine = false) {
    LineFlags lit{};
    lit[linha] = true;
    return Capture(host, [=] { DrawLines(set, lit, dontDrawLine); });
  }
};

const reel_layout::Grid& GridOf(LineSet set) {
  return set == LineSet::Classic ? reel_layout::kClassico : reel_layout::kMorvane;
}

// Slack around a cell for the hand-set vertices that reach past the reel area (px).
constexpr float kCellSlack = 8;

// y values at x of every stroke that spans x (vertical strokes excluded).
std::vector<float> YsAt(const std::vector<DrawnStroke>& strokes, float x) {
  std::vector<float> ys;
  for (const DrawnStroke& s : strokes) {
    const float lo = std::min(s.a.x, s.b.x), hi = std::max(s.a.x, s.b.x);
    // A vertical stroke has no single y at x, and its zero width would be the divisor below. The
    // 0.1 px margin keeps strokes that end exactly at x.
    if (hi - lo < 1e-3f || x < lo - 0.1f || x > hi + 0.1f) continue;
    // Linear interpolation along the stroke: from (201, 85) to (480, 420), x = 340.5 is halfway,
    // which gives y = 85 + 335 × 0.5 = 252.5.
    ys.push_back(s.a.y + (s.b.y - s.a.y) * (x - s.a.x) / (s.b.x - s.a.x));
  }
  return ys;
}

TEST_F(Paylines, EveryLineOfBothSetsCrossesTheCellsOfItsRows) {
  for (LineSet set : {LineSet::Standard, LineSet::Classic}) {
    const reel_layout::Grid& g = GridOf(set);
    for (int l = 0; l < kLines; ++l) {
      SCOPED_TRACE((set == LineSet::Classic ? "classic line " : "standard line ") + std::to_string(l + 1));
      const std::vector<DrawnStroke> strokes = DrawOnly(set, l);
      ASSERT_FALSE(strokes.empty());
      if (IsColumn(l)) {
        const Rect reel = g.Reel(l - kFirstColumn);
        for (const DrawnStroke& s : strokes) {
          // The y is fixed just inside the reel so that Contains judges the x alone; the column
          // strokes may run past the reel's top and bottom.
          EXPECT_TRUE(reel.Contains({s.a.x, reel.y + 1}) && reel.Contains({s.b.x, reel.y + 1}));
          EXPECT_LE(std::min(s.a.y, s.b.y), g.Center(0, 0).y);
          EXPECT_GE(std::max(s.a.y, s.b.y), g.Center(0, 2).y);
        }
        continue;
      }
      for (int r = 0; r < 5; ++r) {
        const Rect cell = g.Cell(r, SlotLinhas()[l][r]);
        const std::vector<float> ys = YsAt(strokes, g.Center(r, 0).x);
        // Without this check a gap in the line would pass, since the loop below would have no y to
        // test.
        ASSERT_FALSE(ys.empty()) << "nothing drawn over reel " << r;
        // A band gives several values here, one per parallel stroke that spans the centre, and all
        // of them must stay within the cell plus the slack.
        for (float y : ys) {
          EXPECT_GE(y, cell.y - kCellSlack) << "reel " << r;
          EXPECT_LE(y, cell.y + cell.h + kCellSlack) << "reel " << r;
        }
      }
      // From the left edge of the drawing to its right edge.
      float left = 1e9f, right = -1e9f;
      for (const DrawnStroke& s : strokes) {
        left = std::min({left, s.a.x, s.b.x});
        right = std::max({right, s.a.x, s.b.x});
      }
      EXPECT_LE(left, set == LineSet::Classic ? 42.1f : 201.1f);
      EXPECT_GE(right, set == LineSet::Classic ? 745.9f : 744.9f);
    }
  }
}

TEST_F(Paylines, EachPolylineIsOneConnectedStripWithTailsFromTheMarkers) {
  for (LineSet set : {LineSet::Standard, LineSet::Classic})
    for (int l = 0; l < kLines; ++l) {
      const std::vector<Segment>& segs = Segments(set, l);
      ASSERT_FALSE(segs.empty());
      for (size_t i = 1; i < segs.size(); ++i) {
        const bool tail = segs[i].a.x >= 760;  // drawn from the marker to the line's end
        const Vec2 joint = tail ? segs[i].b : segs[i].a;
        EXPECT_TRUE(Near(segs[i - 1].b, joint)) << "line " << l + 1 << " segment " << i;
      }
    }
}

TEST_F(Paylines, TheStandardSetDrawsBandsWithEdgesAndTheClassicSetPlainStrokes) {
  for (int l = 0; l < kLines; ++l) {
    SCOPED_TRACE("line " + std::to_string(l + 1));
    const LineColor& c = ColorOf(l);
    const std::vector<DrawnStroke> standard = DrawOnly(LineSet::Standard, l);
    // Index of the current segment's first stroke in the captured list. It grows by the stroke
    // count of each segment and ends as the total, so a surplus stroke is noticed too.
    size_t expected = 0;
    for (const Segment& s : Segments(LineSet::Standard, l)) {
      if (l == 19) {
        EXPECT_EQ(s.strokes, 1);
        EXPECT_EQ(s.width, 5);
      } else {
        EXPECT_GE(s.strokes, 5);
        EXPECT_LE(s.strokes, 7);
        EXPECT_EQ(s.width, 1);
      }
      // Stroke k of the band: the outer two in the edge colour, the others in the main colour.
      for (int k = 0; k < s.strokes; ++k) {
        ASSERT_LT(expected + k, standard.size());
        const DrawnStroke& d = standard[expected + k];
        const bool outer = s.strokes > 1 && (k == 0 || k == s.strokes - 1);
        EXPECT_TRUE(SameColor(d.color, outer ? c.edge : c.main)) << "stroke " << k;
        EXPECT_NEAR(d.width, s.width, 1e-4);
        EXPECT_NEAR(std::fabs(d.a.x - s.a.x) + std::fabs(d.a.y - s.a.y), float(k), 0.05) << "one pixel apart";
      }
      expected += s.strokes;
    }
    EXPECT_EQ(standard.size(), expected);

    for (const DrawnStroke& d : DrawOnly(LineSet::Classic, l)) {
      EXPECT_TRUE(SameColor(d.color, c.classic));
      EXPECT_TRUE(d.width == 3 || d.width == 5 || d.width == 6) << d.width;
    }
    for (const Segment& s : Segments(LineSet::Classic, l)) EXPECT_TRUE(s.strokes == 1 || s.strokes == 2);
  }
}

// The telling vertices of the standard set, and the strokes per segment.
struct Telling {
  // Counts from 1, unlike the indices elsewhere; the loop subtracts 1 before drawing.
  int line;
  std::vector<Vec2> vertices;  // consecutive pairs are segments: a0 b0 a1 b1 ...
  std::vector<int> strokes;
};

TEST_F(Paylines, TheStandardSetKeepsItsTellingVertices) {
  const std::vector<Telling> table = {
      {1, {{196, 257}, {755, 257}}, {6}},
      {4, {{201, 85}, {480, 420}, {480, 420}, {755, 88}}, {7, 7}},
      {6, {{199, 122}, {240, 157}, {240, 157}, {418, 157}, {418, 157}, {543, 360}, {543, 360}, {755, 360}},
       {5, 5, 6, 5}},
      {12, {{196, 360}, {430, 157}, {430, 157}, {726, 157}, {763, 100}, {726, 157}}, {7, 6, 6}},
      {20, {{196, 360}, {316, 257}, {316, 257}, {645, 257}, {645, 257}, {745, 154}, {763, 148}, {745, 154}},
       {1, 1, 1, 1}},
      {21, {{249, 431}, {249, 87}}, {7}},
  };
  for (const Telling& t : table) {
    SCOPED_TRACE("line " + std::to_string(t.line));
    const std::vector<DrawnStroke> drawn = DrawOnly(LineSet::Standard, t.line - 1);
    size_t at = 0;
    for (size_t i = 0; i < t.strokes.size(); ++i) {
      ASSERT_LT(at, drawn.size());
      EXPECT_TRUE(Near(drawn[at].a, t.vertices[2 * i])) << "segment " << i;
      EXPECT_TRUE(Near(drawn[at].b, t.vertices[2 * i + 1])) << "segment " << i;
      at += t.strokes[i];
    }
    EXPECT_EQ(at, drawn.size());
  }
  // The straight bands: line 1 at y 257 to 262, line 2 at 157 to 162, line 3 at 360 to 365.
  for (auto [line, top] : {std::pair{0, 257.0f}, std::pair{1, 157.0f}, std::pair{2, 360.0f}}) {
    const std::vector<DrawnStroke> band = DrawOnly(LineSet::Standard, line);
    ASSERT_EQ(band.size(), 6u);
    for (size_t k = 0; k < band.size(); ++k) {
      EXPECT_TRUE(Near(band[k].a, {196, top + k}));
      EXPECT_TRUE(Near(band[k].b, {755, top + k}));
    }
  }
}

TEST_F(Paylines, TheClassicSetSpansItsWiderArea) {
  for (auto [line, y] : {std::pair{0, 283.5f}, std::pair{1, 173.0f}, std::pair{2, 401.0f}}) {
    const std::vector<DrawnStroke> d = DrawOnly(LineSet::Classic, line);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_TRUE(Near(d[0].a, {42, y}));
    EXPECT_TRUE(Near(d[0].b, {746, y}));
  }
  const float xs[5] = {120, 260, 400, 540, 680};
  for (int k = 0; k < 5; ++k) {
    // Index 20 + k is the column line of reel k, drawn upwards as a single stroke.
    const std::vector<DrawnStroke> d = DrawOnly(LineSet::Classic, 20 + k);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_TRUE(Near(d[0].a, {xs[k], 485}));
    EXPECT_TRUE(Near(d[0].b, {xs[k], 90}));
  }
}

TEST_F(Paylines, SuppressionStopsOnlyTheStandardSetAndLeavesTheMarkers) {
  LineMarkers markers;
  ASSERT_TRUE(markers.InitMarkers());
  // Sets the flags that DrawLines reads and shows the marker objects as well, so both effects of
  // the suppression can be checked on the same state.
  markers.LightFirst(25);
  EXPECT_TRUE(Capture(host, [&] { DrawLines(LineSet::Standard, markers.linhas, true); }).empty());
  EXPECT_EQ(lines_test::ShownMarkers().size(), 25u);
  EXPECT_FALSE(Capture(host, [&] { DrawLines(LineSet::Classic, markers.linhas, true); }).empty());
  // The flags are reused after the suppressed pass, which shows that suppression skips the drawing
  // without putting the lines out.
  EXPECT_FALSE(Capture(host, [&] { DrawLines(LineSet::Standard, markers.linhas, false); }).empty());
}

TEST_F(Paylines, LitLinesAreDrawnInOrderAndUnlitOnesNotAtAll) {
  LineFlags lit{};
  // Lit out of order on purpose: the strokes must follow the line index, 0, 12, 24. The returned
  // count is of lines, 3 here, while the captured list counts strokes.
  lit[24] = lit[0] = lit[12] = true;
  int drawn = 0;
  const std::vector<DrawnStroke> all = Capture(host, [&] { drawn = DrawLines(LineSet::Classic, lit, false); });
  EXPECT_EQ(drawn, 3);
  ASSERT_FALSE(all.empty());
  EXPECT_TRUE(SameColor(all.front().color, ColorOf(0).classic));
  EXPECT_TRUE(SameColor(all.back().color, ColorOf(24).classic));
  size_t expected = 0;
  for (int l : {0, 12, 24}) expected += Strokes(LineSet::Classic, l).size();
  EXPECT_EQ(all.size(), expected);
  EXPECT_TRUE(Capture(host, [&] { DrawLines(LineSet::Standard, LineFlags{}, false); }).empty());
}

// The commands of the stroke primitive called on every stroke of the lines, one by one.
std::vector<DrawnStroke> DrawnOneByOne(lines_test::GuiHost* host, LineSet set, std::vector<int> lines,
                                       const Mat2D& under) {
  return Capture(host, [=] {
    // The matrix is set inside the pass, before the first stroke, just as the DrawLines side of
    // the comparison does it; otherwise the transforms could not match.
    GUI::matrix() = under;
    for (int l : lines)
      for (const Stroke& s : Strokes(set, l)) DrawLine::Create(s.a, s.b, s.color, s.width);
  });
}

// Compares the transforms bit for bit, with no tolerance, so both ways of drawing must arrive at
// identical floats and not merely close ones. The sizes are checked first because the loop indexes
// both lists by the length of x.
bool SameCommands(const std::vector<DrawnStroke>& x, const std::vector<DrawnStroke>& y) {
  if (x.size() != y.size()) return false;
  for (size_t i = 0; i < x.size(); ++i)
    if (std::memcmp(&x[i].transform, &y[i].transform, sizeof(Mat2D)) != 0 || !(x[i].rect == y[i].rect) ||
        !(x[i].color == y[i].color) || x[i].texture != y[i].texture)
      return false;
  return true;
}

TEST_F(Paylines, ANewWinReplacesTheLinesOfTheLastOneStrokeForStroke) {
  // With a matrix other than the identity, drawing that ignored or replaced the one already set
  // would give different commands.
  const Mat2D under = Mat2D::TRS({5, -3}, {1.5f, 1.5f}, 0);  // a pass that is scaled and moved
  for (LineSet set : {LineSet::Standard, LineSet::Classic}) {
    LineFlags first{};
    first[2] = true;
    LineFlags next{};
    next[6] = next[14] = next[22] = true;
    const auto draw = [=](const LineFlags& lit) {
      // The returned closure holds its own copy of the flags, the set and the matrix, so it does
      // not depend on the arguments of draw once that has returned.
      return [=] {
        GUI::matrix() = under;
        DrawLines(set, lit, false);
      };
    };
    EXPECT_TRUE(SameCommands(Capture(host, draw(first)), DrawnOneByOne(host, set, {2}, under)));
    EXPECT_TRUE(SameCommands(Capture(host, draw(next)), DrawnOneByOne(host, set, {6, 14, 22}, under)))
        << "the new win's lines, and nothing of the last one";
    // The lines go from index 2 to 6, 14 and 22 and back to 2, so strokes kept over from an
    // earlier pass would show up in one of the comparisons.
    EXPECT_TRUE(SameCommands(Capture(host, draw(first)), DrawnOneByOne(host, set, {2}, under))) << "and back";
  }
}

TEST(LineSetOf, TheKeyboardSceneUsesTheClassicSet) {
  EXPECT_EQ(LineSetOf("GameClassico"), LineSet::Classic);
  EXPECT_EQ(LineSetOf("Morvane"), LineSet::Standard);
  EXPECT_EQ(LineSetOf(""), LineSet::Standard);
}

}  // namespace
