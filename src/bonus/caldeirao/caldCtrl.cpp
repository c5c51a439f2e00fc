// A cauldron: its opening, its sound and the end of its opening animation.
#include "bonus/caldeirao/caldCtrl.h"

#include "bonus/caldeirao/scriptCaldeira.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "store/Variaveis.h"

void caldCtrl::Awake() {
  if (!snd) snd = gameObject()->GetComponent<engine::AudioSource>();
  if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
}

void caldCtrl::Start() {
  abobora = Variaveis::isAbobora;
  if (abobora && animator) {
    animator->SetInteger(kParametro, kAboboraParada);
    animator->speed = kVelocidadeAbobora;
  }
}

void caldCtrl::play() {
  // The sound comes before the animator check, so a cauldron without an animator is still heard.
  if (snd) snd->Play();
  if (!animator) return;
  if (abobora) animator->SetInteger(kParametro, kAboboraAbrindo);
  else if (!Variaveis::isOutros) animator->SetInteger(kParametro, kPoteAbrindo);
}

bool caldCtrl::AberturaTerminou() const {
  if (!animator || animator->IsInTransition()) return false;
  const int alvo = abobora ? kAboboraAbrindo : kPoteAbrindo;
  const char* estado = abobora ? kEstadoAboboraAbrindo : kEstadoPoteAbrindo;
  if (animator->GetInteger(kParametro) != alvo || animator->currentStateName() != estado) return false;
  const float t = animator->normalizedTime();
  // At exactly 1 the pumpkin already counts as ended, while the pot needs a time past 1.
  return abobora ? t >= 1 : t > 1;
}

void caldCtrl::Update() {
  // The condition can hold for many frames while the animator rests in the ended state, so
  // OnCaldFinish may be called again and again. The controller's abertos flag makes it act on that
  // only once.
  if (!AberturaTerminou()) return;
  if (snd) snd->Stop();
  if (caldeira) caldeira->OnCaldFinish();
}
