// Random phase for an animated reel decoration.
#include "game/reels/rnd_rolo.h"

#include "infrastructure/base/RandomSource.h"
#include "platform/Animator.h"

namespace {

// One source shared by all decorations, so those starting in the same frame take successive draws
// of one sequence.
RandomSource& PhaseRandom() {
  static RandomSource source;
  return source;
}

}  // namespace

void rnd_rolo::Start() { fix_ = StartRoutine(Fix(), "Fix"); }

void rnd_rolo::Update() {
  if (needFix && !engine::Routines::IsRunning(fix_)) fix_ = StartRoutine(Fix(), "Fix");
}

void rnd_rolo::OnDisable() { needFix = true; }

engine::Routine rnd_rolo::Fix() {
  if (engine::Animator* own = gameObject()->GetComponent<engine::Animator>()) ani = own;
  // Next(29) gives 0 … 28, hence speeds 1 … 29.
  if (ani) ani->speed = static_cast<float>(kMinSpeed + PhaseRandom().Next(kMaxSpeed - kMinSpeed + 1));
  co_await engine::WaitForSeconds{kFixSeconds};
  if (ani) ani->speed = 1;
  // Cleared only after the wait: a routine stopped earlier leaves the fix due for Update.
  needFix = false;
}
