// Runs code in the immediate-mode pass of a real frame and reads back the strokes it drew: each
// textured 1 x 1 command of the pass is turned back into the stroke from pointA to pointB of the
// given width that the stroke primitive's transform encodes.
#pragma once
#include <cmath>
#include <functional>
#include <vector>

#include "platform/Draw.h"
#include "platform/Engine.h"
#include "platform/Gui.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace lines_test {

// A component whose OnGUI runs `gui`.
class GuiHost : public engine::Component {
 public:
  std::function<void()> gui;
  void OnGUI() override {
    if (gui) gui();
  }
};

// A stroke as read back from the draw list.
struct DrawnStroke {
  engine::Vec2 a, b;
  engine::Color color;
  float width = 0;
  engine::TextureId texture = 0;
  engine::Mat2D transform;
  engine::Rect rect;
};

// The stroke a textured command of the pass draws. The primitive scales the unit rectangle at
// pointA about (pointA.x, pointA.y + 0.5) and turns it about pointA, so the middle of its left
// edge lands half a pixel beside pointA, across the stroke.
inline DrawnStroke Decode(const engine::DrawCommand& c) {
  const engine::Mat2D& m = c.transform;
  const engine::Vec2 l = m.Apply({c.rect.x, c.rect.y + 0.5f});
  const engine::Vec2 r = m.Apply({c.rect.x + 1, c.rect.y + 0.5f});
  const engine::Vec2 d = r - l;
  const float len = std::sqrt(d.x * d.x + d.y * d.y);
  const engine::Vec2 u = len > 1e-6f ? d * (1 / len) : engine::Vec2{1, 0};
  const engine::Vec2 half = engine::Vec2{-u.y, u.x} * 0.5f;
  DrawnStroke s;
  s.a = l - half;
  s.b = r - half;
  s.color = c.color;
  s.width = std::sqrt(m.c * m.c + m.d * m.d);
  s.texture = c.texture;
  s.transform = m;
  s.rect = c.rect;
  return s;
}

// Runs one frame with host->gui = gui and returns the strokes the pass drew.
inline std::vector<DrawnStroke> Capture(GuiHost* host, std::function<void()> gui) {
  host->gui = std::move(gui);
  engine::Engine::Step();
  host->gui = nullptr;
  std::vector<DrawnStroke> out;
  for (const engine::DrawCommand& c : engine::Engine::drawList().commands())
    if (c.layer == engine::GUI::kLayer && c.kind == engine::DrawCommand::Kind::Texture) out.push_back(Decode(c));
  return out;
}

// Equal within tol px (the draw list holds floats: long strokes carry some rounding).
inline bool Near(engine::Vec2 p, engine::Vec2 q, float tol = 0.05f) {
  return std::fabs(p.x - q.x) <= tol && std::fabs(p.y - q.y) <= tol;
}

inline bool SameColor(engine::Color a, engine::Color b) {
  return std::fabs(a.r - b.r) < 1e-4f && std::fabs(a.g - b.g) < 1e-4f && std::fabs(a.b - b.b) < 1e-4f &&
         std::fabs(a.a - b.a) < 1e-4f;
}

}  // namespace lines_test
