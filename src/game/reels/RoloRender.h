// Moves a reel decoration steadily along its depth axis and keeps its animator's bool "animar"
// equal to `anima`. The engine draws in 2D: the depth is kept in `depth` (px along the object's
// own depth axis) for renderers that order by it; it has no effect on the picture's x and y.
#pragma once
#include "platform/Object.h"

namespace engine {
class Animator;
}

class RoloRender : public engine::Component {
 public:
  // The animator of the object (linked by the scene builder; taken from the object when null).
  engine::Animator* animator = nullptr;
  // Whether the animation plays (default true).
  bool anima = true;
  // Speed along the depth axis (units per second, default 0.78).
  float distancePerSecond = 0.78f;
  // Distance travelled along the depth axis since the start.
  float depth = 0;

  // anima := true, animator speed := 0.7, "animar" := true.
  void Start() override;
  // depth += distancePerSecond x frame time; "animar" := anima.
  void Update() override;
  // Sets distancePerSecond.
  void setRate(float rate) { distancePerSecond = rate; }
  // Sets anima.
  void animate(bool animar) { anima = animar; }
};
