// Picture look-up by name key.
#include "Skin/SpriteLookup.h"

#include "platform/SpriteRenderer.h"

namespace Skin {

std::string_view NameKey(std::string_view spriteName) {
  // The size test matters because substr throws when the start lies past the end. "abcdef" gives
  // "def", "abc" gives "". The result points into the caller's characters and must not outlive
  // them.
  return spriteName.size() > kNamePrefixLength ? spriteName.substr(kNamePrefixLength) : std::string_view{};
}

engine::SpritePtr FindContaining(const std::vector<engine::SpritePtr>& sheet, std::string_view key) {
  for (const engine::SpritePtr& s : sheet)
    if (s && s->name.find(key) != std::string::npos) return s;
  return nullptr;
}

std::vector<engine::SpritePtr> FramesContaining(const std::vector<engine::SpritePtr>& sheet,
                                                std::string_view key) {
  std::vector<engine::SpritePtr> out;
  // Null entries are skipped, and an empty key selects every other sprite.
  for (const engine::SpritePtr& s : sheet)
    if (s && s->name.find(key) != std::string::npos) out.push_back(s);
  return out;
}

void ReskinByName(engine::SpriteRenderer& renderer, const std::vector<engine::SpritePtr>& sheet) {
  if (!renderer.sprite) return;
  // Without a match the renderer becomes empty, and later calls leave it so until something sets a
  // picture again.
  renderer.sprite = FindContaining(sheet, NameKey(renderer.sprite->name));
}

void ReskinByName(engine::SpriteRenderer& renderer, const std::vector<engine::SpritePtr>& first,
                  const std::vector<engine::SpritePtr>& second) {
  if (!renderer.sprite) return;
  const std::string_view key = NameKey(renderer.sprite->name);
  engine::SpritePtr found = FindContaining(first, key);
  // The key points into the current sprite's name, so the sprite is replaced only after both
  // searches.
  renderer.sprite = found ? found : FindContaining(second, key);
}

}  // namespace Skin
