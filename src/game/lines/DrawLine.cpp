// The stroke primitive: a 1 x 1 white texture scaled and turned onto the stroke.
#include "game/lines/DrawLine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/Engine.h"
#include "platform/Gui.h"
#include "platform/Log.h"

namespace {

// A PNG of one opaque white pixel (8-bit RGBA).
const std::vector<uint8_t> kWhitePixelPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
    0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4,
    0x89, 0x00, 0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0x0f, 0x04, 0x00,
    0x09, 0xfb, 0x03, 0xfd, 0xfb, 0x5e, 0x6b, 0x2b, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44,
    0xae, 0x42, 0x60, 0x82};

// Degrees per radian, as the stroke angle uses it.
constexpr double kDegrees = 57.29578;

// made is kept apart from id because an id of 0 marks a failed load: the failure is remembered too
// and not tried again at each stroke.
struct LineTexState {
  engine::TextureId id = 0;
  const engine::Backend* backend = nullptr;  // the backend that holds the texture
  bool made = false;
};

LineTexState& Tex() {
  static LineTexState s;
  return s;
}

}  // namespace

engine::TextureId DrawLine::LineTex() {
  LineTexState& s = Tex();
  const engine::Backend* backend = &engine::Engine::backend();
  // The id is tied to the backend that made the texture, so a changed backend pointer forces a new
  // load even though made is set.
  if (s.made && s.backend == backend) return s.id;
  int w = 0, h = 0;
  s.id = engine::Engine::backend().LoadTextureFromMemory(kWhitePixelPng, w, h);
  s.backend = backend;
  s.made = true;
  if (s.id == 0) engine::Debug::LogWarning("The line texture could not be made");
  return s.id;
}

// Drops only the remembered state; the texture itself is not released here.
void DrawLine::ResetLineTex() { Tex() = {}; }

float DrawLine::StrokeAngle(engine::Vec2 a, engine::Vec2 b) {
  const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
  const double length = std::sqrt(dx * dx + dy * dy);
  // Keeps the division below from running on a zero length when both points coincide.
  if (length < 1e-15) return 0;
  // Rounding can push the ratio just past 1, where acos gives NaN, hence the clamp.
  const double angle = std::acos(std::clamp(dx / length, -1.0, 1.0)) * kDegrees;
  // acos carries no sign, so the y order supplies it: from (0, 0) to (0, -10) the ratio is 0, the
  // angle 90 and the result -90.
  return static_cast<float>(b.y < a.y ? -angle : angle);
}

engine::Mat2D DrawLine::StrokeMatrix(engine::Vec2 a, engine::Vec2 b, float width) {
  const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
  const float length = static_cast<float>(std::sqrt(dx * dx + dy * dy));
  // The pivot lies halfway down the left edge of the unit square, so the width spreads evenly up
  // and down while that edge stays at a.x: with a.y = 100 and width 5 the band covers 98 to 103
  // before the rotation.
  const engine::Vec2 pivot{a.x, a.y + 0.5f};
  // Scale by (length, width) about the pivot: T(pivot) S T(-pivot).
  const engine::Mat2D scale = engine::Mat2D::TRS(pivot, {1, 1}, 0) * engine::Mat2D::TRS({}, {length, width}, 0) *
                              engine::Mat2D::TRS(pivot * -1.0f, {1, 1}, 0);
  // Then rotate about pointA: T(a) R T(-a).
  const engine::Mat2D rotate = engine::Mat2D::TRS(a, {1, 1}, StrokeAngle(a, b)) *
                               engine::Mat2D::TRS(a * -1.0f, {1, 1}, 0);
  // The right-hand factor acts first. Stretching after the turn would skew a slanted stroke.
  return rotate * scale;
}

void DrawLine::Create(engine::Vec2 a, engine::Vec2 b, engine::Color color, float width) {
  CreateWithMatrix(a, StrokeMatrix(a, b, width), color);
}

void DrawLine::CreateWithMatrix(engine::Vec2 a, const engine::Mat2D& stroke, engine::Color color) {
  engine::Mat2D& matrix = engine::GUI::matrix();  // the pass's state, for the whole call
  engine::Color& current = engine::GUI::color();
  const engine::Mat2D savedMatrix = matrix;
  const engine::Color savedColor = current;
  const engine::TextureId tex = LineTex();
  current = color;
  // The pass's own matrix stays on the left, so a transform already set there also applies to the
  // stroke.
  matrix = savedMatrix * stroke;
  engine::GUI::DrawTexture(engine::Rect{a.x, a.y, 1, 1}, tex);
  matrix = savedMatrix;
  current = savedColor;
}

void DrawLine::Create(engine::Vec2 a, engine::Vec2 b, float width) { Create(a, b, engine::GUI::color(), width); }

void DrawLine::Create(engine::Vec2 a, engine::Vec2 b, engine::Color color) { Create(a, b, color, 1.0f); }

void DrawLine::Create(engine::Vec2 a, engine::Vec2 b) { Create(a, b, engine::GUI::color(), 1.0f); }

void DrawLine::Create(engine::Rect r, engine::Color color, float width) {
  // The rectangle gives two end points, not an outline: {10, 20, 30, 0} draws from (10, 20) to
  // (40, 20).
  Create(engine::Vec2{r.x, r.y}, engine::Vec2{r.x + r.w, r.y + r.h}, color, width);
}

void DrawLine::Create(engine::Rect r, float width) { Create(r, engine::GUI::color(), width); }

void DrawLine::Create(engine::Rect r, engine::Color color) { Create(r, color, 1.0f); }

void DrawLine::Create(engine::Rect r) { Create(r, engine::GUI::color(), 1.0f); }
