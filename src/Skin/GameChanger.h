// Puts the theme's pictures onto the game screen: the background, the autoplay indicator, the six
// button pictures, the 25 line markers, the symbol lists and cell shape of every reel cell found
// under slotsParent, and the blurred images of every reel cover found under rollsParent.
#pragma once
#include <vector>

#include "Skin/Changer.h"

namespace engine {
class Button;
class GameObject;
class SpriteRenderer;
}  // namespace engine
class Slot;
class Roll;

namespace Skin {

class GameChanger : public Changer {
 public:
  // Scene references (set by the scene builder; any of them may be null).
  engine::SpriteRenderer* background = nullptr;
  engine::SpriteRenderer* auto_ = nullptr;  // the autoplay indicator ("auto")
  engine::Button* tableButton = nullptr;
  engine::Button* lineButton = nullptr;
  engine::Button* betButton = nullptr;
  engine::Button* maxBetButton = nullptr;
  engine::Button* playAutoButton = nullptr;
  engine::Button* playButton = nullptr;
  std::vector<engine::SpriteRenderer*> lineCuts;  // marker i of line i + 1
  engine::GameObject* slotsParent = nullptr;      // the reel cells are found under it
  engine::GameObject* rollsParent = nullptr;      // the reel covers are found under it

  // Collects the cells and covers once, then subscribes (Changer::Start).
  void Start() override;
  // Applies the game screen of the configuration.
  void OnGameConfigUpdate(const GameConfig& gameConfig) override;

  // The cells and covers collected at start.
  const std::vector<Slot*>& slots() const { return slots_; }
  const std::vector<Roll*>& rolls() const { return rolls_; }

 private:
  std::vector<Slot*> slots_;
  std::vector<Roll*> rolls_;
};

}  // namespace Skin
