// The count-up payment of the strawberry pick and the cauldron: a bonus total is moved into the
// pending prize in steps of 500, 100, 50, 10 and 1 credits, one step every 0.05 s, so the player
// sees the prize count up and the bonus count down.
#pragma once

namespace bonus {

// Seconds between two payment steps.
inline constexpr double kIntervaloPagamento = 0.05;

// The next step for a remaining amount: 500 above 500, 100 above 100, 50 above 50, 10 above 10,
// else 1 (also for 0 or less, as the payment loop always takes one step).
constexpr int PassoPagamento(int restante) {
  if (restante > 500) return 500;
  if (restante > 100) return 100;
  if (restante > 50) return 50;
  if (restante > 10) return 10;
  return 1;
}

}  // namespace bonus
