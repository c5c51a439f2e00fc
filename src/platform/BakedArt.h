// Pictures rasterized ahead of time: the RGBA pixels an SVG file gives, kept in a file that reads in
// a fraction of the time the SVG takes to rasterize. The build bakes the art (morvane-bake-art) and
// the resource store shows a baked picture in place of its SVG when the bake is fresh. Each baked
// file carries the fingerprint and length of the SVG bytes it was made from, so an SVG edited,
// replaced or damaged since is never shown from a stale bake (dates are not trusted: copies,
// checkouts and packages rewrite them).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ImageFile.h"

namespace engine {

class BakedArt {
 public:
  // File name ending of a baked picture: "Game/telab.svg" bakes into "Game/telab.svg.baked".
  static constexpr std::string_view kSuffix = ".baked";
  // The baked file of a source file, for a source path relative to the asset root.
  static std::string FileFor(const std::string& bakedRoot, std::string_view relativeSource);
  // 64-bit fingerprint (FNV-1a) of a source file's bytes.
  static uint64_t Fingerprint(std::string_view sourceBytes);
  // Writes the picture rasterized from sourceBytes (creating folders); false, logged, when it
  // cannot. The file is written beside and renamed into place, so a reader never sees half of it.
  static bool Write(const std::string& file, const Image& image, std::string_view sourceBytes);
  // The picture of a baked file made from exactly these source bytes; nullopt when there is no
  // such file or it was made from other bytes (stale), and nullopt with a logged error when the
  // file is damaged.
  static std::optional<Image> Read(const std::string& file, std::string_view sourceBytes);
  // True when the baked file exists, was made from these source bytes and is as long as its header
  // says (reads the header only): a bake cut short or grown is made again.
  static bool IsFresh(const std::string& file, std::string_view sourceBytes);
};

}  // namespace engine
