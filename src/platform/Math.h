// Small value types of the engine: 2D vectors, rectangles, colours and a 2D affine matrix.
#pragma once
#include <cmath>
#include <cstdint>

namespace engine {

// A 2D vector in screen units (x right, y down; the picture is 800 x 600).
struct Vec2 {
  float x = 0, y = 0;
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float k) const { return {x * k, y * k}; }
  bool operator==(const Vec2&) const = default;
};

// An axis-aligned rectangle: top-left corner and size.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  bool operator==(const Rect&) const = default;
};

// An RGBA colour, components 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  // Colour from 0xRRGGBB and an alpha 0..1.
  static Color Hex(uint32_t rgb, float alpha = 1.0f) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }
  bool operator==(const Color&) const = default;
};

// A 2D affine transform: [a c tx; b d ty].
struct Mat2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Mat2D operator*(const Mat2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  // Translation, scale and rotation (degrees, about the view axis).
  static Mat2D TRS(Vec2 t, Vec2 s, float degrees) {
    float r = degrees * 3.14159265358979f / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
  bool IsIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
  bool operator==(const Mat2D&) const = default;
};

}  // namespace engine
