// The theme on the reels of a game screen. The theme's changer does not know the reels (the game
// and the theme are separate layers), so this component, on the changer's object, collects every
// reel cell (Slot) under slotsParent and every reel cover (Roll) under rollsParent once when it
// wakes, and puts each game screen the changer applies onto them: the cell shape (square, or the
// cell's own height), the theme's symbol pictures, the covers' blurred images.
#pragma once
#include <vector>

#include "game/reels/SlotSprites.h"
#include "platform/Object.h"
#include "Skin/GameConfig.h"

class Roll;
class Slot;
namespace Skin {
class GameChanger;
}

namespace scenes {

class ReelSkin : public engine::Component {
 public:
  // Scene references, set by the scene builder (either may be null).
  engine::GameObject* slotsParent = nullptr;  // the reel cells are found under it, at any depth
  engine::GameObject* rollsParent = nullptr;  // the reel covers are found under it, at any depth

  // Collects the cells and covers, then follows the game screens of the changer on this object.
  void Awake() override;
  // Stops following the changer.
  void OnDestroy() override;

  // Applies one game screen to the collected cells and covers.
  void Apply(const Skin::GameConfig& gameConfig);

  // The cells and covers collected when the component woke.
  const std::vector<Slot*>& slots() const { return slots_; }
  const std::vector<Roll*>& rolls() const { return rolls_; }

  // The reels' copy of one symbol of the theme.
  static SlotSprites ForReels(const Skin::SlotSprites& theme);

 private:
  std::vector<Slot*> slots_;
  std::vector<Roll*> rolls_;
  Skin::GameChanger* changer_ = nullptr;
  int subscription_ = 0;
};

}  // namespace scenes
