// Puts the theme's pictures onto the dice screen: the background; it keeps the screen's sheet and
// late in every frame re-skins the animated pictures (the five dice) by name.
#pragma once
#include "Skin/SheetScreenChanger.h"

namespace Skin {

class DadosChanger : public SheetScreenChanger {
 protected:
  // The dice screen of the configuration.
  Pictures ScreenPictures(const GameConfig& gameConfig) const override { return Of(gameConfig.Dados); }
};

}  // namespace Skin
