// Drawing primitives of the SDL backend in picture units: textured rectangles under a 2D
// transform, filled (transformed) rectangles and thick line strips. Only the SDL backend's own
// files use this header; it names SDL types by declaration only.
#pragma once
#include <vector>

#include "platform/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// Where a transformed rectangle lands for SDL_RenderCopyEx: the axis-aligned destination around
// the transformed centre, the rotation in degrees (clockwise on screen, y down) and a vertical
// flip for a mirroring transform. Shear is dropped.
struct Placement {
  float x = 0, y = 0, w = 0, h = 0;
  double angle = 0;
  bool flipVertical = false;
};

// Decomposes m applied to r into position, scale and rotation.
Placement Place(const Rect& r, const Mat2D& m);

// Draws a texture (or its source region in pixels; w == 0: all of it) into r under m, tinted by
// color (alpha included).
void DrawTexture(SDL_Renderer* renderer, SDL_Texture* texture, const Rect& source, const Rect& r,
                 const Mat2D& m, const Color& color);

// Fills r under m (any affine transform, shear included) with color, alpha-blended.
void FillQuad(SDL_Renderer* renderer, const Rect& r, const Mat2D& m, const Color& color);

// Triangle-strip outline of a polyline of the given width (mitred joins, limited at sharp turns):
// two vertices per point, left then right of the path. Repeated points are dropped; fewer than two
// distinct points give nothing.
std::vector<Vec2> StrokeStrip(const std::vector<Vec2>& points, float width);

// Draws a line strip of width (picture units, scaled with m) through points under m.
void DrawLine(SDL_Renderer* renderer, const std::vector<Vec2>& points, float width, const Mat2D& m,
              const Color& color);

}  // namespace engine::sdl
