// The count-up of the bonus games: an amount of credits moves in steps of 500, 100, 50, 10 and 1
// (the largest step below what is left), one step every 0.05 s of engine time, so the player sees
// the prize count up and the bonus count down. The strawberry pick and the cauldron pay their
// result into the pending prize this way; the dice and roulette prize displays count with the
// same steps and pace (ContadorPremio).
#pragma once
#include <functional>

#include "platform/Routine.h"

namespace bonus {

class ContagemPagamento {
 public:
  // Seconds between two steps.
  static constexpr double kIntervalo = 0.05;

  // Called with each step (credits) and what is left after it (credits, 0 or less at the end).
  using PorPasso = std::function<void(int passo, int restante)>;

  // The next step for a remaining amount: 500 above 500, 100 above 100, 50 above 50, 10 above 10,
  // else 1 (also for 0 or less, as a payment always takes at least one step).
  static constexpr int Passo(int restante) {
    if (restante > 500) return 500;
    if (restante > 100) return 100;
    if (restante > 50) return 50;
    if (restante > 10) return 10;
    return 1;
  }

  // Number of steps that count an amount of credits (0 for 0 or less).
  static int Passos(int restante);

  // The payment routine of a total (credits): takes a step, reports it, and waits 0.05 s before
  // the next one until nothing is left; the last step is reported in the frame it is taken, with
  // no wait after it. The bonus game starts it as its own routine and moves the money in porPasso.
  static engine::Routine Paga(int total, PorPasso porPasso);
};

}  // namespace bonus
