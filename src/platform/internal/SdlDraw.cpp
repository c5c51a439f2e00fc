// SDL drawing primitives: RenderCopyEx for textures, RenderGeometry for quads and thick lines.
#include "platform/internal/SdlDraw.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// Draws textures, filled quads and thick lines through an SDL renderer, with positions taken
// through a 2D transform first. Textures go through Place, which reduces the transform to a
// centred rectangle, an angle and a flip. Quads and lines are sent as coloured triangles, so quads
// keep any shear. A line is transformed, cleaned of repeated points, widened to a strip of vertex
// pairs and then indexed. Nothing is drawn for a colour with no alpha.
constexpr float kMiterLimit = 4.0f;  // longest mitre, in half widths, before it is cut short

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SDL_Color ToSdl(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

Vec2 Normalized(Vec2 v) {
  float len = std::hypot(v.x, v.y);
  return len > 0 ? Vec2{v.x / len, v.y / len} : Vec2{};
}

// Left normal of a direction (x right, y down).
Vec2 Normal(Vec2 d) { return {-d.y, d.x}; }

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Each point is compared with the last one kept, not with its direct predecessor, so a run of tiny
// steps still yields a point once it has moved more than 1e-4. Every segment left has a usable
// direction.
std::vector<Vec2> Distinct(const std::vector<Vec2>& points) {
  std::vector<Vec2> out;
  for (const Vec2& p : points)
    if (out.empty() || std::hypot(p.x - out.back().x, p.y - out.back().y) > 1e-4f) out.push_back(p);
  return out;
}

// Offset of the strip's edge at point i: the mitre direction scaled to keep the width.
Vec2 EdgeOffset(const std::vector<Vec2>& p, size_t i, float half) {
  size_t n = p.size();
  if (i == 0) return Normal(Normalized(p[1] - p[0])) * half;
  if (i == n - 1) return Normal(Normalized(p[n - 1] - p[n - 2])) * half;
  Vec2 in = Normalized(p[i] - p[i - 1]), out = Normalized(p[i + 1] - p[i]);
  Vec2 tangent = Normalized(in + out);
  // Opposite directions add up to zero and have no mitre; without this case the strip would shrink
  // to no width here.
  if (tangent == Vec2{}) return Normal(in) * half;  // the path turns straight back
  Vec2 miter = Normal(tangent);
  // The mitre grows as the turn sharpens. A right angle has cosine 0.707 and an offset of 1.41
  // half widths; below 0.25 the clamp holds the offset at 4 half widths.
  float cosine = std::max(Dot(miter, Normal(in)), 1.0f / kMiterLimit);
  return miter * (half / cosine);
}

}  // namespace

Placement Place(const Rect& r, const Mat2D& m) {
  float sx = std::hypot(m.a, m.b);
  float det = m.a * m.d - m.b * m.c;
  // Dividing the determinant by the x scale gives a signed y scale, negative for a mirroring
  // transform. With a = -2, d = 3 and no b or c, sx is 2 and sy is -3: a horizontal mirror becomes
  // a 180 degree turn plus a vertical flip.
  float sy = sx > 0 ? det / sx : std::hypot(m.c, m.d);
  Vec2 centre = m.Apply({r.x + r.w / 2, r.y + r.h / 2});
  Placement p;
  p.w = r.w * sx;
  p.h = r.h * std::fabs(sy);
  p.x = centre.x - p.w / 2;
  p.y = centre.y - p.h / 2;
  p.angle = sx > 0 ? std::atan2(m.b, m.a) * 180.0 / 3.14159265358979 : 0.0;
  p.flipVertical = sy < 0;
  return p;
}

void DrawTexture(SDL_Renderer* renderer, SDL_Texture* texture, const Rect& source, const Rect& r,
                 const Mat2D& m, const Color& color) {
  if (!texture || color.a <= 0) return;
  SDL_Color c = ToSdl(color);
  // The tint is state kept in the texture, so each draw sets it again rather than inherit the last
  // one.
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  SDL_Rect src{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
               static_cast<int>(std::lround(source.w)), static_cast<int>(std::lround(source.h))};
  Placement p = Place(r, m);
  SDL_FRect dst{p.x, p.y, p.w, p.h};
  // The null centre makes SDL rotate about the middle of dst, which is the point Place centred it
  // on.
  SDL_RenderCopyExF(renderer, texture, source.w > 0 ? &src : nullptr, &dst, p.angle, nullptr,
                    p.flipVertical ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void FillQuad(SDL_Renderer* renderer, const Rect& r, const Mat2D& m, const Color& color) {
  if (color.a <= 0 || r.w == 0 || r.h == 0) return;
  SDL_Color c = ToSdl(color);
  const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    Vec2 p = m.Apply(corners[i]);
    v[i] = SDL_Vertex{{p.x, p.y}, c, {0, 0}};
  }
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  // Geometry without a texture uses the renderer's draw blend mode, so it must be set for alpha to
  // count.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer, nullptr, v, 4, kIndices, 6);
}

std::vector<Vec2> StrokeStrip(const std::vector<Vec2>& points, float width) {
  std::vector<Vec2> p = Distinct(points);
  std::vector<Vec2> out;
  // EdgeOffset reads a neighbour of each end point and needs at least two points.
  if (p.size() < 2 || width <= 0) return out;
  out.reserve(p.size() * 2);
  for (size_t i = 0; i < p.size(); ++i) {
    Vec2 offset = EdgeOffset(p, i, width / 2);
    out.push_back(p[i] + offset);
    out.push_back(p[i] - offset);
  }
  return out;
}

void DrawLine(SDL_Renderer* renderer, const std::vector<Vec2>& points, float width, const Mat2D& m,
              const Color& color) {
  if (color.a <= 0 || points.size() < 2) return;
  std::vector<Vec2> moved;
  moved.reserve(points.size());
  for (const Vec2& p : points) moved.push_back(m.Apply(p));
  // The points are transformed before widening, so the line has one width in all directions:
  // scales of 2 and 8 give sqrt(16) = 4.
  float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
  std::vector<Vec2> strip = StrokeStrip(moved, width * scale);
  // Points can coincide once transformed, leaving an empty strip, for which the unsigned size / 2
  // - 1 below would wrap round.
  if (strip.size() < 4) return;
  SDL_Color c = ToSdl(color);
  std::vector<SDL_Vertex> v;
  v.reserve(strip.size());
  for (const Vec2& p : strip) v.push_back(SDL_Vertex{{p.x, p.y}, c, {0, 0}});
  std::vector<int> idx;
  idx.reserve((strip.size() / 2 - 1) * 6);
  // Each step joins two neighbouring vertex pairs with two triangles; three points give 6 vertices
  // and 12 indices.
  for (int i = 0; i + 3 < static_cast<int>(strip.size()); i += 2) {
    idx.insert(idx.end(), {i, i + 1, i + 2, i + 1, i + 3, i + 2});
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                     static_cast<int>(idx.size()));
}

}  // namespace engine::sdl
