// Puts the theme's pictures onto the strawberry pick screen: the background; it keeps the screen's
// sheet and late in every frame re-skins the animated pictures (the twelve strawberries) by name.
#pragma once
#include "Skin/SheetScreenChanger.h"

namespace Skin {

class MorangoChanger : public SheetScreenChanger {
 protected:
  // The strawberry pick screen of the configuration.
  Pictures ScreenPictures(const GameConfig& gameConfig) const override { return Of(gameConfig.Morango); }
};

}  // namespace Skin
