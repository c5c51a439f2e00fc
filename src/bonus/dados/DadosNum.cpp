// The face display of one die.
#include "bonus/dados/DadosNum.h"

#include "platform/Animator.h"

void DadosNum::Awake() { animator = gameObject()->GetComponent<engine::Animator>(); }

void DadosNum::Start() {
  if (animator) animator->speed = kVelocidade;
}

void DadosNum::SetDadoNum(int n) {
  face_ = n;
  if (animator) animator->SetInteger("state", n);
}
