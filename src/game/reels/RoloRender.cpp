// Steady depth motion and the "animar" flag of a reel decoration.
#include "game/reels/RoloRender.h"

#include "platform/Animator.h"
#include "platform/Engine.h"

void RoloRender::Start() {
  anima = true;
  if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
  if (!animator) return;
  animator->speed = 0.7f;
  animator->SetBool("animar", true);
}

void RoloRender::Update() {
  depth += distancePerSecond * engine::Time::deltaTime();
  if (animator) animator->SetBool("animar", anima);
}
