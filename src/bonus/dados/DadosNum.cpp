// The face display of one die.
#include "bonus/dados/DadosNum.h"

#include <string>

#include "platform/Animator.h"
#include "platform/TextElement.h"

void DadosNum::Awake() { animator = gameObject()->GetComponent<engine::Animator>(); }

void DadosNum::Start() {
  if (animator) animator->speed = kVelocidade;
  // face_ is read rather than reset, so a face set before Start stays on the label.
  if (rotulo) rotulo->text = face_ > 0 ? std::to_string(face_) : "?";
}

void DadosNum::SetDadoNum(int n) {
  face_ = n;
  // 0 selects the tumbling state and 1 to 5 a face; the label shows "?" for 0 or less.
  if (animator) animator->SetInteger("state", n);
  if (rotulo) rotulo->text = n > 0 ? std::to_string(n) : "?";
}
