// A reel cover: cycles the blurred reel images while its reel spins.
#include "game/reels/Roll.h"


#include "game/reels/Pacing.h"
#include "infrastructure/base/RandomSource.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"

namespace {

// The source of the covers' start images (cosmetic; shared by the five covers).
RandomSource& CoverRandom() {
  // Created on first use and then kept, so each start continues one common sequence instead of
  // every cover beginning its own.
  static RandomSource source;
  return source;
}

}  // namespace

void Roll::Awake() {
  spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  if (!spriteRenderer) {
    engine::Debug::LogError("Roll '" + gameObject()->name + "' has no sprite renderer");
    return;
  }
  spriteRenderer->visible = false;
}

void Roll::StartAnimation() {
  if (spriteRenderer) spriteRenderer->visible = true;
  currentSpriteIndex = CoverRandom().Next(static_cast<int>(Sprites.size()));
  // A restart must end the earlier routine first; otherwise two loops would advance the same index
  // and the images would change too fast.
  if (handle) StopRoutine(handle);
  handle = StartRoutine(SpinAnimation(), "SpinAnimation");
}

void Roll::StopAnimation() {
  if (!engine::Routines::IsRunning(handle)) {
    engine::Debug::LogWarning("Roll animation is not running");
    return;
  }
  StopRoutine(handle);
  handle.reset();
  if (spriteRenderer) spriteRenderer->visible = false;
}

bool Roll::IsAnimating() const { return engine::Routines::IsRunning(handle); }

bool Roll::IsShown() const { return spriteRenderer && spriteRenderer->visible; }

engine::Routine Roll::SpinAnimation() {
  double due = engine::Time::time();
  for (;;) {
    if (!Sprites.empty()) {
      // Sprites can be swapped for a shorter list between steps, so the index is wrapped before
      // use: 7 with five images becomes 2.
      currentSpriteIndex %= static_cast<int>(Sprites.size());
      if (spriteRenderer) spriteRenderer->sprite = Sprites[currentSpriteIndex];
      currentSpriteIndex = (currentSpriteIndex + 1) % static_cast<int>(Sprites.size());
    }
    // Advancing the due time, not the current time, keeps late frames from adding up. With no
    // images the loop still waits here, so a list set later is picked up.
    due += ANIMATION_SPRITE_INTERVAL;
    co_await pacing::WaitUntilTime(due);
  }
}
