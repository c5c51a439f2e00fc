// A reel cover: laid over the three cells of one reel, it cycles the theme's blurred reel images
// (one every 0.05 s) while the reel spins and is hidden while the reel stands, so that stopping a
// reel only has to hide its cover over the cells that already show the outcome.
//
// The cover's object carries an engine::SpriteRenderer (added before the Roll); the Roll takes it
// and hides it when it wakes.
#pragma once
#include <vector>

#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Routine.h"

namespace engine {
class SpriteRenderer;
}

class Roll : public engine::Component {
 public:
  // Seconds each blurred image is shown (0.05).
  static constexpr double ANIMATION_SPRITE_INTERVAL = 0.05;

  // The theme's blurred reel images (set by the theme; may be replaced at any time).
  std::vector<engine::SpritePtr> Sprites;
  // The image shown next (default 0).
  int currentSpriteIndex = 0;

  // Takes the cover's renderer and hides it.
  void Awake() override;

  // Shows the cover, picks a start image uniformly over Sprites and starts the spin animation.
  void StartAnimation();
  // Stops the spin animation and hides the cover; when none runs logs the warning "Roll animation
  // is not running" and does nothing else.
  void StopAnimation();
  // True while the spin animation runs.
  bool IsAnimating() const;
  // True while the cover is shown.
  bool IsShown() const;

 private:
  engine::Routine SpinAnimation();

  engine::SpriteRenderer* spriteRenderer = nullptr;
  engine::RoutineHandle handle;
};
