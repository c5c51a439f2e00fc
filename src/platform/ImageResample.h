// Bilinear resampling of decoded pictures: ranking photos arrive in any size and are shown as
// textures of one fixed size, scaled smoothly rather than by the nearest pixel.
#pragma once
#include "platform/ImageFile.h"

namespace engine {

// The picture scaled to width x height by bilinear interpolation of pixel centres (edges clamped),
// interpolating colours weighted by their alpha so transparent pixels do not darken the edges.
// An empty source or a target size below 1 gives an empty picture.
Image ResampleBilinear(const Image& source, int width, int height);

}  // namespace engine
