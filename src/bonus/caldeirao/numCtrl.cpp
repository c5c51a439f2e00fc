// The cauldron number display: the value shown goes to the animator's "state" every frame.
#include "bonus/caldeirao/numCtrl.h"

#include "platform/Animator.h"

void numCtrl::setValor(int v, bool isBonus) { state = isBonus ? kAbobora : v; }

void numCtrl::Awake() {
  if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
}

void numCtrl::Update() {
  if (bonus || state == 0 || !animator) return;
  animator->SetInteger(kParametro, state);
}
