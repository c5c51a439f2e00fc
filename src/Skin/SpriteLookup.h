// Finding a theme's picture by name. The bonus screens animate their pieces with pictures named
// "<three-letter prefix><key>"; late in every frame the changers swap each animated picture for
// the first sprite of the theme's sheet whose name contains the key. Helpers here do that look-up
// and pick a sheet's frames by key, for scene builders that make animator clips from a sheet.
#pragma once
#include <string_view>
#include <vector>

#include "platform/Resources.h"

namespace engine {
class SpriteRenderer;
}

namespace Skin {

// Length of the prefix that the key drops from a picture name.
inline constexpr std::size_t kNamePrefixLength = 3;

// The key of a picture name: the name without its first three characters ("" for three or fewer).
std::string_view NameKey(std::string_view spriteName);

// The first sprite of the sheet whose name contains key (the empty key matches the first
// sprite), or null.
engine::SpritePtr FindContaining(const std::vector<engine::SpritePtr>& sheet, std::string_view key);

// Every sprite of the sheet whose name contains key, in sheet order (animation frames).
std::vector<engine::SpritePtr> FramesContaining(const std::vector<engine::SpritePtr>& sheet,
                                                std::string_view key);

// Re-skins one renderer: the sheet's first sprite containing the key of the picture it shows now
// (or nothing when none does). A renderer that shows nothing is left alone.
void ReskinByName(engine::SpriteRenderer& renderer, const std::vector<engine::SpritePtr>& sheet);

// The same, looking in the first sheet and then in the second.
void ReskinByName(engine::SpriteRenderer& renderer, const std::vector<engine::SpritePtr>& first,
                  const std::vector<engine::SpritePtr>& second);

}  // namespace Skin
