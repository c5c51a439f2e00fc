// Decoded pictures in memory: reads a PNG, JPEG or SVG file into RGBA pixels without a window
// (for screenshot checks in tests and tools).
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

}  // namespace engine
