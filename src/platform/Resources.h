// The resource store: sprites and sprite sheets from our own art under assets/, and sound clips.
// A missing or broken asset is logged and gives a placeholder; it never stops the game.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Backend.h"

namespace engine {

// A picture: a texture (or a region of one) with a name (the file or sheet entry name).
struct Sprite {
  std::string name;       // e.g. "telab" or a sheet entry name
  std::string path;       // resource path it was loaded from, e.g. "Game/telab"
  TextureId texture = 0;  // 0 for a placeholder (missing asset) or in headless runs without pixels
  Rect source;            // region in the texture, pixels (w == 0: whole texture)
  float width = 0, height = 0;  // natural size in pixels
  bool missing = false;   // true for a placeholder
};
using SpritePtr = std::shared_ptr<const Sprite>;

// A sound clip created from samples we synthesized.
struct AudioClip {
  std::string name;
  SoundId sound = 0;
  double length = 0;  // seconds
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class Resources {
 public:
  // Folder that holds the assets (default: the source tree's assets/).
  static void SetAssetRoot(std::string root);
  static const std::string& AssetRoot();
  // Sprite at a resource path without extension ("Game/telab" -> assets/Game/telab.svg or .png).
  // Cached; a missing file is logged once and gives a placeholder named after the path.
  static SpritePtr LoadSprite(std::string_view path);
  // Sub-sprites of a sheet, in the fixed order its description lists them. A sheet is
  // assets/<path>.sheet.json: {"image": "<file next to it>", "sprites": [{"name","x","y","w","h"}...]}.
  // Missing or malformed sheets are logged and give an empty list.
  static std::vector<SpritePtr> LoadSheet(std::string_view path);
  // Clip from mono 16-bit samples (cached by name: a second call returns the first clip).
  static AudioClipPtr CreateClip(std::string name, const std::vector<int16_t>& samples, int sampleRate);
  // A clip created before, or null.
  static AudioClipPtr FindClip(std::string_view name);
  // Forgets every cached resource (engine reset).
  static void Clear();
};

}  // namespace engine
