// The count-up prize display of the dice and roulette screens.
#include "bonus/common/ContadorPremio.h"

#include <algorithm>
#include <string>

#include "bonus/common/ContagemPagamento.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/TextElement.h"

void ContadorPremio::Awake() {
  if (!texto) texto = gameObject()->GetComponent<engine::Text>();
}

void ContadorPremio::Mostrar(int valor) {
  // primeiro_ lets the first call through even for 0, which equals the initial alvo_; without it a
  // starting 0 would not be written.
  if (!primeiro_ && valor == alvo_) return;
  alvo_ = valor;
  // If a count is running when a lower value comes, setting mostrado_ equal to alvo_ makes Contar
  // end at its next check.
  if (primeiro_ || valor <= mostrado_) {
    primeiro_ = false;
    mostrado_ = valor;
    Escrever();
    return;
  }
  // A running Contar rereads alvo_ on each pass and goes on to the new target; a second routine
  // would move mostrado_ as well.
  if (!contando_) StartRoutine(Contar(), "Contar");
}

engine::Routine ContadorPremio::Contar() {
  using bonus::ContagemPagamento;
  constexpr double kPasso = ContagemPagamento::kIntervalo;
  contando_ = true;
  const int ticksMaximos = static_cast<int>(kDuracaoMaxima / kPasso);
  const int passos = ContagemPagamento::Passos(alvo_ - mostrado_);
  // Division rounded up, with 20 ticks in the longest count: 1000 credits take 20 steps, so 1 per
  // tick; 1500 take 21, so 2 per tick.
  const int porTick = std::max(1, (passos + ticksMaximos - 1) / ticksMaximos);
  const double inicio = engine::Time::time();
  int ticks = 0;
  while (mostrado_ < alvo_) {
    // Every tick due by now (one per 0.05 s since the start, the first at once).
    const int devidos = static_cast<int>((engine::Time::time() - inicio) / kPasso + 1e-6) + 1;
    const int antes = mostrado_;
    // ticks carries over between frames, so a slow frame catches up: 0.12 s after the start, three
    // ticks are due. Both loops stop at the target.
    for (; ticks < devidos && mostrado_ < alvo_; ++ticks)
      for (int k = 0; k < porTick && mostrado_ < alvo_; ++k)
        mostrado_ += ContagemPagamento::Passo(alvo_ - mostrado_);
    // However many steps this frame took, the text is written once and one tick sounds.
    if (mostrado_ != antes) {
      Escrever();
      if (som && tick) som->PlayOneShot(tick, 0.6f);
    }
    if (mostrado_ >= alvo_) break;
    co_await engine::WaitForNextFrame{};
  }
  contando_ = false;
}

void ContadorPremio::Escrever() {
  if (texto) texto->text = std::to_string(mostrado_);
}
