// Geometry of the SDL drawing primitives: placing transformed rectangles for RenderCopyEx and the
// outline of thick line strips.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/internal/SdlDraw.h"
#include "support/CaseName.h"

namespace engine::sdl {
namespace {

using testing_support::PrintTo;

struct PlaceCase {
  const char* name;
  Rect rect;
  Mat2D m;
  Placement want;
};

class PlaceTable : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceTable, DecomposesIntoPositionScaleAndAngle) {
  const PlaceCase& c = GetParam();
  Placement p = Place(c.rect, c.m);
  EXPECT_NEAR(p.x, c.want.x, 1e-3);
  EXPECT_NEAR(p.y, c.want.y, 1e-3);
  EXPECT_NEAR(p.w, c.want.w, 1e-3);
  EXPECT_NEAR(p.h, c.want.h, 1e-3);
  EXPECT_NEAR(std::remainder(p.angle - c.want.angle, 360.0), 0, 1e-3);
  EXPECT_EQ(p.flipVertical, c.want.flipVertical);
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, PlaceTable,
    ::testing::Values(
        PlaceCase{"Identity", {10, 20, 30, 40}, {}, {10, 20, 30, 40, 0, false}},
        PlaceCase{"Translate", {0, 0, 10, 10}, Mat2D::TRS({5, 7}, {1, 1}, 0), {5, 7, 10, 10, 0, false}},
        // Scaling about the origin moves the centre (5, 5) to (10, 15).
        PlaceCase{"Scale", {0, 0, 10, 10}, Mat2D::TRS({0, 0}, {2, 3}, 0), {0, 0, 20, 30, 0, false}},
        // A 90 degree turn of a rectangle centred on the origin keeps its centre.
        PlaceCase{"Rotate", {-20, -10, 40, 20}, Mat2D::TRS({100, 50}, {1, 1}, 90),
                  {80, 40, 40, 20, 90, false}},
        PlaceCase{"MirrorY", {-5, -5, 10, 10}, Mat2D::TRS({0, 0}, {1, -1}, 0), {-5, -5, 10, 10, 0, true}},
        // Mirroring x is a half turn plus a vertical flip.
        PlaceCase{"MirrorX", {-5, -5, 10, 10}, Mat2D::TRS({0, 0}, {-2, 1}, 0),
                  {-10, -5, 20, 10, 180, true}}),
    testing_support::CaseName());

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(StrokeStrip, StraightLineKeepsItsWidthOnBothSides) {
  std::vector<Vec2> strip = StrokeStrip({{0, 0}, {100, 0}}, 10);
  ASSERT_EQ(strip.size(), 4u);
  EXPECT_EQ(strip[0], (Vec2{0, 5}));
  EXPECT_EQ(strip[1], (Vec2{0, -5}));
  EXPECT_EQ(strip[2], (Vec2{100, 5}));
  EXPECT_EQ(strip[3], (Vec2{100, -5}));
}

TEST(StrokeStrip, RightAngleGetsAMitreAndSharpTurnsAreLimited) {
  std::vector<Vec2> strip = StrokeStrip({{0, 0}, {100, 0}, {100, 100}}, 10);
  ASSERT_EQ(strip.size(), 6u);
  // The corner's outer and inner points sit on the diagonal, half width * sqrt(2) away.
  EXPECT_NEAR(Distance(strip[2], {100, 0}), 5 * std::sqrt(2.0f), 1e-3);
  EXPECT_NEAR(Distance(strip[3], {100, 0}), 5 * std::sqrt(2.0f), 1e-3);
  EXPECT_NEAR(strip[5].y, 100, 1e-4);
  // Nearly doubling back would give an endless mitre: it is cut at four half widths.
  std::vector<Vec2> hairpin = StrokeStrip({{0, 0}, {100, 0}, {0, 1}}, 10);
  EXPECT_LE(Distance(hairpin[2], {100, 0}), 4 * 5 + 1e-3);
}

TEST(StrokeStrip, RepeatedAndTooFewPointsGiveNothingToDraw) {
  EXPECT_TRUE(StrokeStrip({{1, 1}}, 5).empty());
  EXPECT_TRUE(StrokeStrip({{1, 1}, {1, 1}}, 5).empty());
  EXPECT_TRUE(StrokeStrip({{0, 0}, {1, 0}}, 0).empty());
  EXPECT_EQ(StrokeStrip({{0, 0}, {0, 0}, {10, 0}}, 2).size(), 4u);
}

}  // namespace
}  // namespace engine::sdl
