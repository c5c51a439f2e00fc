// Picture file decoding through SDL2_image (see ImageFile.h).
#include "platform/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/Log.h"

namespace engine {

// Turns picture files or encoded bytes into RGBA pixels in memory that can be read one at a time.
// Both readers pass what SDL2_image gives them, null included, to one converter, which takes over
// the surface and frees it; the readers log the failure. Coordinates outside the picture read as
// transparent black.
Color Image::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  // Rows are packed at four bytes a pixel: in a picture 10 wide, x 3 and y 2 start at byte (2 * 10
  // + 3) * 4 = 92.
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

namespace {

// The surface's pixels as RGBA rows; frees the surface. nullopt for a null surface.
std::optional<Image> ToImage(SDL_Surface* loaded) {
  SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  Image image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  // Copied row by row because the surface's pitch may exceed w * 4.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&image.rgba[static_cast<size_t>(y) * rgba->w * 4],
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace

std::optional<Image> ReadImageFile(const std::string& path) {
  std::optional<Image> image = ToImage(IMG_Load(path.c_str()));
  if (!image) Debug::LogError("Picture " + path + " could not be read: " + IMG_GetError());
  return image;
}

std::optional<Image> DecodeImage(const std::vector<uint8_t>& bytes) {
  SDL_RWops* rw = bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  std::optional<Image> image = ToImage(rw ? IMG_Load_RW(rw, 1) : nullptr);
  if (!image) Debug::LogError(std::string("Image bytes could not be decoded: ") + IMG_GetError());
  return image;
}

}  // namespace engine
