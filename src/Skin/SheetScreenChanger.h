// Puts the theme's pictures onto a bonus screen whose theme gives a background and one sheet (the
// strawberry pick, the dice): the background; it keeps the screen's sheet and late in every frame
// re-skins the animated pictures by name. The screens differ only in which screen record of the
// configuration they read: each has its own thin changer type that names it.
#pragma once
#include <optional>
#include <vector>

#include "Skin/Changer.h"

namespace engine {
class SpriteRenderer;
}

namespace Skin {

class SheetScreenChanger : public Changer {
 public:
  // Scene references (set by the scene builder; any of them may be null).
  engine::SpriteRenderer* background = nullptr;
  std::vector<engine::SpriteRenderer*> items;  // the animated pictures of the screen

  // Applies the screen of the configuration and keeps its sheet.
  void OnGameConfigUpdate(const GameConfig& gameConfig) override;
  // Re-skins the items by name (after the animators ran), once a configuration was applied.
  void LateUpdate() override;

  // The kept sheet.
  const std::vector<engine::SpritePtr>& spritesheet() const { return spritesheet_; }

 protected:
  // The pictures of a screen record; both null when the configuration has no such screen.
  struct Pictures {
    const engine::SpritePtr* background = nullptr;
    const std::vector<engine::SpritePtr>* spritesheet = nullptr;
  };
  // The pictures of a screen record with a Background and a Spritesheet.
  template <class Screen>
  static Pictures Of(const std::optional<Screen>& screen) {
    return screen ? Pictures{&screen->Background, &screen->Spritesheet} : Pictures{};
  }
  // The pictures of this changer's screen in the configuration.
  virtual Pictures ScreenPictures(const GameConfig& gameConfig) const = 0;

 private:
  std::vector<engine::SpritePtr> spritesheet_;
};

}  // namespace Skin
