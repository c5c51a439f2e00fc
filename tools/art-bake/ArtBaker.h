// The art baked at build time: every SVG picture of an asset folder rasterized once, by the same
// rasterizer the window uses, into a baked file the program reads instead (platform/BakedArt.h).
#pragma once
#include <string>
#include <vector>

namespace art_bake {

// What one bake did.
struct BakeReport {
  int baked = 0;                    // pictures rasterized and written
  int fresh = 0;                    // pictures whose bake was already made from the same bytes
  std::vector<std::string> failed;  // one line per picture that could not be baked
};

// Bakes each SVG file under assetRoot into bakedRoot at the same relative path (plus ".baked"),
// leaving fresh bakes alone. A picture that cannot be baked (unreadable, cut short, not an
// image) loses its old bake and is listed in failed: the program then rasterizes (or refuses) its
// SVG and logs why, as it would without bakes.
BakeReport BakeArt(const std::string& assetRoot, const std::string& bakedRoot);

}  // namespace art_bake
