// The pictures of one symbol of a theme: the version drawn in each row of a reel and the two frames
// of its win animation. The theme's sheet "Game/slots" lists them five per symbol, in this order.
// The theme owns this record; the scene builder hands its pictures to the reel cells.
#pragma once
#include <cstddef>
#include <vector>

#include "platform/Resources.h"

namespace Skin {

struct SlotSprites {
  engine::SpritePtr Top;         // drawn in row 0
  engine::SpritePtr Middle;      // drawn in row 1
  engine::SpritePtr Bottom;      // drawn in row 2
  engine::SpritePtr AnimationA;  // first win-animation frame (also the highlight)
  engine::SpritePtr AnimationB;  // second win-animation frame

  // Takes the five sprites from sprites[index] on, in field order, and advances index by five.
  // Missing entries (a short sheet) stay null.
  void Load(const std::vector<engine::SpritePtr>& sprites, std::size_t& index) {
    engine::SpritePtr* fields[] = {&Top, &Middle, &Bottom, &AnimationA, &AnimationB};
    for (engine::SpritePtr* f : fields) {
      *f = index < sprites.size() ? sprites[index] : nullptr;
      ++index;
    }
  }
};

}  // namespace Skin
