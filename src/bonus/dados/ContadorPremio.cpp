// The count-up prize display of the dice and roulette screens.
#include "bonus/dados/ContadorPremio.h"

#include <string>

#include "platform/AudioSource.h"
#include "platform/TextElement.h"

int ContadorPremio::Passo(int resto) {
  // The comparisons are strict, so a rest of exactly 500 moves by 100. A step is smaller than the
  // rest or is 1, so a positive rest is not overshot.
  if (resto > 500) return 500;
  if (resto > 100) return 100;
  if (resto > 50) return 50;
  if (resto > 10) return 10;
  return 1;
}

void ContadorPremio::Awake() {
  if (!texto) texto = gameObject()->GetComponent<engine::Text>();
}

void ContadorPremio::Mostrar(int valor) {
  if (!primeiro_ && valor == alvo_) return;
  alvo_ = valor;
  // A jump during a count also ends it, as Contar then finds mostrado_ no longer below alvo_.
  if (primeiro_ || valor <= mostrado_) {
    primeiro_ = false;
    mostrado_ = valor;
    Escrever();
    return;
  }
  // One routine at a time: a higher target set during a count is picked up by the loop already
  // running.
  if (!contando_) StartRoutine(Contar(), "Contar");
}

engine::Routine ContadorPremio::Contar() {
  contando_ = true;
  while (mostrado_ < alvo_) {
    mostrado_ += Passo(alvo_ - mostrado_);
    Escrever();
    if (som && tick) som->PlayOneShot(tick, 0.6f);
    // Leaves before the wait, so contando_ clears in the frame that shows the final value.
    if (mostrado_ >= alvo_) break;
    co_await engine::WaitForSeconds{kPasso};
  }
  contando_ = false;
}

void ContadorPremio::Escrever() {
  if (texto) texto->text = std::to_string(mostrado_);
}
