// The resource store: sprites and sprite sheets from our own art under assets/, and sound clips.
// A missing or broken asset is logged with its file and gives a placeholder; it never stops the
// game by itself (the program checks the art it needs at start, see ProblemOf).
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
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

// Why a sprite or sheet did not load.
struct ResourceProblem {
  std::string file;     // the file at fault (the missing or broken one)
  std::string message;  // the logged error line
};

class Resources {
 public:
  // Folder that holds the assets (default: the source tree's assets/).
  static void SetAssetRoot(std::string root);
  static const std::string& AssetRoot();
  // Folder of the pictures baked from the asset root's SVG files at build time (BakedArt.h): a
  // window shows a fresh bake instead of rasterizing its SVG, and rasterizes the SVG when the bake
  // is missing, stale or damaged. Defaults to the program's baked-art folder for the default asset
  // root (beside the program in a build, share/morvane/baked-art installed) and to none for
  // another root; SetAssetRoot resets it. "" for none.
  static void SetBakedRoot(std::string root);
  static const std::string& BakedRoot();
  // Sprite at a resource path without extension ("Game/telab" -> assets/Game/telab.svg or .png).
  // Cached; a missing file, or an SVG cut short before its closing </svg>, is logged once and
  // gives a placeholder named after the path.
  static SpritePtr LoadSprite(std::string_view path);
  // Sub-sprites of a sheet, in the fixed order its description lists them. A sheet is
  // assets/<path>.sheet.json: {"image": "<file next to it>", "sprites": [{"name","x","y","w","h"}...]}.
  // Missing or malformed sheets are logged and give an empty list; a sheet whose image does not
  // load keeps its entries as placeholders.
  static std::vector<SpritePtr> LoadSheet(std::string_view path);
  // The problem of the sprite or sheet at this path since the last Clear, or nullopt when it
  // loaded (or was never asked for).
  static std::optional<ResourceProblem> ProblemOf(std::string_view path);
  // Every sprite and sheet path asked for since the last Clear, sorted (tools and tests).
  static std::vector<std::string> Requested();
  // Clip from mono 16-bit samples (cached by name: a second call returns the first clip).
  static AudioClipPtr CreateClip(std::string name, const std::vector<int16_t>& samples, int sampleRate);
  // A clip created before, or null.
  static AudioClipPtr FindClip(std::string_view name);

  // The other half of each load: forgets the sprite, sheet or clip (and its logged problem) and
  // frees its texture or sound in the backend once no other cached sprite or sheet uses it. A
  // sprite or clip still held elsewhere draws or plays nothing afterwards; loading it again reads
  // the file again. False when nothing of that path or name is loaded.
  static bool UnloadSprite(std::string_view path);
  static bool UnloadSheet(std::string_view path);
  static bool UnloadClip(std::string_view name);
  // Forgets every cached resource and frees their textures and sounds (engine reset).
  static void Clear();
};

}  // namespace engine
