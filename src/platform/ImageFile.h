// Decoded pictures in memory: reads a PNG, JPEG or SVG file, or downloaded image bytes, into RGBA
// pixels without a window (screenshot checks in tests and tools, ranking photos).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace engine {

// An RGBA picture, 8 bits per component, rows top to bottom.
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes
  // Colour of the pixel at (x, y); transparent black outside the picture.
  Color Pixel(int x, int y) const;
};

// The picture in a file, or nullopt (with a logged error) when it cannot be read.
std::optional<Image> ReadImageFile(const std::string& path);
// The picture in encoded bytes (PNG or JPEG, as downloaded), or nullopt (with a logged error).
std::optional<Image> DecodeImage(const std::vector<uint8_t>& bytes);

}  // namespace engine
