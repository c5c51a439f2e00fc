// The pictures a reel cell shows for one symbol: the version drawn in each row of a reel and the
// two frames of its win animation. The reels do not know the theme: the scene builder fills these
// from the theme's own record (Skin::SlotSprites) whenever the theme changes.
#pragma once
#include "platform/Resources.h"

struct SlotSprites {
  engine::SpritePtr Top;         // drawn in row 0
  engine::SpritePtr Middle;      // drawn in row 1
  engine::SpritePtr Bottom;      // drawn in row 2
  engine::SpritePtr AnimationA;  // first win-animation frame (also the highlight)
  engine::SpritePtr AnimationB;  // second win-animation frame
};
