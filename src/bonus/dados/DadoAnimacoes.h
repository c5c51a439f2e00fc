// The states of a die's animator, built from the pictures of the dice sheet ("Game/dado"):
// "rolando" (the tumbling clip, integer "state" 0) and "face1" … "face5" (one picture each,
// "state" 1 to 5), with a transition from any state to the state its "state" value names.
//
// Pictures are taken from the sheet by name: face n is the first picture whose name contains
// "face" followed by n (or "face_" followed by n), tumbling frames are those whose names contain
// "rola"; a sheet without such names gives faces 1 … 5 from its first five pictures, in order, and
// tumbling frames from the rest (or the five faces when there is no rest).
#pragma once
#include <vector>

#include "platform/Resources.h"

namespace engine {
class Animator;
}

namespace dado_animacoes {

// Frames per second of the tumbling clip at speed 1.
inline constexpr float kQuadrosPorSegundo = 3.0f;

// Face pictures 1 … 5 (index 0 … 4; null where the sheet has none) and the tumbling frames.
struct Quadros {
  std::vector<engine::SpritePtr> faces;
  std::vector<engine::SpritePtr> rolando;
};

// Sorts the sheet's pictures into faces and tumbling frames as described above.
Quadros Separa(const std::vector<engine::SpritePtr>& sheet);
// Adds the states and transitions to the animator; the die starts tumbling at rest.
void Monta(engine::Animator& animator, const Quadros& quadros);

}  // namespace dado_animacoes
