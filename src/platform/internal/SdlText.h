// Text drawing of the SDL backend: DejaVu Sans Bold through SDL_ttf, fonts cached per pixel size,
// rendered pieces and layouts in LRU caches, colour markup runs drawn side by side, alignment in
// the command's rectangle and word wrapping. Only the SDL backend's own files use this header.
#pragma once
#include <memory>
#include <string>

#include "platform/Draw.h"

struct SDL_Renderer;

namespace engine::sdl {

class TextRenderer {
 public:
  // Texts drawn on renderer; fonts are looked for when first needed.
  explicit TextRenderer(SDL_Renderer* renderer);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // Draws a Text command (its markup, size, colour, alignment, wrap and transform).
  void Draw(const DrawCommand& command);
  // Path of the font file in use ("" when none was found, or before the first text).
  const std::string& fontPath() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The font file to use: $MORVANE_FONT when it names a file, else the first existing one of DejaVu
// Sans Bold, DejaVu Sans (usual Linux locations) and assets/fonts/; "" when there is none.
std::string FindFontFile();

}  // namespace engine::sdl
