// Local rectangles of widgets and renderers, and screen points mapped into them.
#include "platform/WidgetRect.h"

#include <algorithm>

#include "platform/Object.h"

namespace engine {

Rect CenteredRect(Vec2 size) { return {-size.x / 2, -size.y / 2, size.x, size.y}; }

bool Invert(const Mat2D& m, Mat2D& out) {
  float det = m.a * m.d - m.b * m.c;
  // Only an exact zero is refused; a tiny determinant still yields an inverse, with very large
  // entries.
  if (det == 0) return false;
  Mat2D r;
  r.a = m.d / det;
  r.b = -m.b / det;
  r.c = -m.c / det;
  r.d = m.a / det;
  // The translation uses the inverted entries, so it comes after them. For scale 2 and tx 10, r.a
  // is 0.5 and r.tx is -5, which takes 10 back to 0.
  r.tx = -(r.a * m.tx + r.c * m.ty);
  r.ty = -(r.b * m.tx + r.d * m.ty);
  // Writing through a temporary lets out be the same matrix as m.
  out = r;
  return true;
}

bool ScreenToLocal(const GameObject& object, Vec2 screenPoint, Vec2& local) {
  Mat2D inverse;
  if (!Invert(object.WorldMatrix(), inverse)) return false;
  local = inverse.Apply(screenPoint);
  return true;
}

bool HitsCenteredRect(const GameObject& object, Vec2 size, Vec2 screenPoint) {
  Vec2 p;
  if (size.x <= 0 || size.y <= 0 || !ScreenToLocal(object, screenPoint, p)) return false;
  // Edges count as inside, so that a rectangle scaled to any size keeps its border.
  return p.x >= -size.x / 2 && p.x <= size.x / 2 && p.y >= -size.y / 2 && p.y <= size.y / 2;
}

Rect ScreenBounds(const GameObject& object, Vec2 size) {
  Mat2D m = object.WorldMatrix();
  Rect r = CenteredRect(size);
  // All four corners are needed, since rotation can make any of them the extreme one: a 100 x 100
  // square turned by 45 degrees has bounds about 141 wide.
  Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                     m.Apply({r.x + r.w, r.y + r.h})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vec2& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
