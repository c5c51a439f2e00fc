// A prize display for the dice and roulette screens: shows a number of credits on the Text of its
// object and, when the number grows, counts up to it in the steps and at the pace of the bonus
// games' count-up (ContagemPagamento: 500, 100, 50, 10, then 1, one step every 0.05 s of engine
// time whatever the frame rate),
// ticking a coin sound as it goes. A count that would take longer than 1 s takes several steps per
// 0.05 s, so the final value is always on screen before the game closes. It only shows: the money
// itself moves at once through the round controller.
#pragma once
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Routine.h"

namespace engine {
class Text;
class AudioSource;
}  // namespace engine

class ContadorPremio : public engine::Component {
 public:
  // Longest count-up in seconds.
  static constexpr double kDuracaoMaxima = 1.0;

  // The text shown (the Text of this object unless set).
  engine::Text* texto = nullptr;
  // Plays the tick of each step (may be null: silent).
  engine::AudioSource* som = nullptr;
  // The tick clip (may be null).
  engine::AudioClipPtr tick;

  // Shows valor: the first value (and any lower value) at once, a higher one by counting up.
  // Showing the value already shown or aimed at does nothing.
  void Mostrar(int valor);
  // The value on the screen now, and the value it counts toward.
  int mostrado() const { return mostrado_; }
  int alvo() const { return alvo_; }
  // True while a count-up runs.
  bool contando() const { return contando_; }

  // Takes the Text of its object when none is set.
  void Awake() override;

 private:
  engine::Routine Contar();
  void Escrever();
  bool primeiro_ = true;
  bool contando_ = false;
  int mostrado_ = 0;
  int alvo_ = 0;
};
