// The changer shared by the bonus screens themed with a background and one sheet.
#include "Skin/SheetScreenChanger.h"

#include "platform/SpriteRenderer.h"

namespace Skin {

void SheetScreenChanger::OnGameConfigUpdate(const GameConfig& gameConfig) {
  const Pictures screen = ScreenPictures(gameConfig);
  if (!screen.background || !screen.spritesheet) return;
  if (background) background->sprite = *screen.background;
  spritesheet_ = *screen.spritesheet;
}

void SheetScreenChanger::LateUpdate() {
  if (hasApplied()) ReskinAll(items, spritesheet_);
}

}  // namespace Skin
