// Bilinear resampling (see ImageResample.h).
#include "platform/ImageResample.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Source coordinate of a target pixel centre along one axis, with the two neighbours and the
// weight of the second.
struct Tap {
  int lo = 0, hi = 0;
  float t = 0;
};

Tap TapAt(int target, int targetSize, int sourceSize) {
  const float s = (static_cast<float>(target) + 0.5f) * static_cast<float>(sourceSize) / targetSize - 0.5f;
  const float clamped = std::clamp(s, 0.0f, static_cast<float>(sourceSize - 1));
  Tap tap;
  tap.lo = static_cast<int>(std::floor(clamped));
  tap.hi = std::min(tap.lo + 1, sourceSize - 1);
  tap.t = clamped - static_cast<float>(tap.lo);
  return tap;
}

const uint8_t* At(const Image& image, int x, int y) {
  return &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
}

// One target pixel from the four source pixels around it; colour is premultiplied by alpha while
// mixing.
void Mix(const Image& src, const Tap& tx, const Tap& ty, uint8_t* out) {
  const std::array<const uint8_t*, 4> p = {At(src, tx.lo, ty.lo), At(src, tx.hi, ty.lo), At(src, tx.lo, ty.hi),
                                           At(src, tx.hi, ty.hi)};
  const std::array<float, 4> w = {(1 - tx.t) * (1 - ty.t), tx.t * (1 - ty.t), (1 - tx.t) * ty.t, tx.t * ty.t};
  float alpha = 0;
  std::array<float, 3> colour{};
  for (int i = 0; i < 4; ++i) {
    const float a = w[i] * p[i][3];
    alpha += a;
    for (int c = 0; c < 3; ++c) colour[c] += a * p[i][c];
  }
  for (int c = 0; c < 3; ++c) out[c] = alpha > 0 ? static_cast<uint8_t>(std::lround(colour[c] / alpha)) : 0;
  out[3] = static_cast<uint8_t>(std::lround(alpha));
}

}  // namespace

Image ResampleBilinear(const Image& source, int width, int height) {
  Image out;
  const bool valid = source.width > 0 && source.height > 0 &&
                     source.rgba.size() == static_cast<size_t>(source.width) * source.height * 4;
  if (!valid || width < 1 || height < 1) return out;
  out.width = width;
  out.height = height;
  out.rgba.resize(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    const Tap ty = TapAt(y, height, source.height);
    for (int x = 0; x < width; ++x)
      Mix(source, TapAt(x, width, source.width), ty, &out.rgba[(static_cast<size_t>(y) * width + x) * 4]);
  }
  return out;
}

}  // namespace engine
