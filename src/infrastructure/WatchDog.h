// The value watchdog of the game scene: caps how often chosen symbol values may show on one
// spin's grid (occurrences over a value's cap become a fixed low-value symbol), offers a
// payout-rate guard, and moves a pending prize left by an interrupted run into the credit at
// start-up and whenever an unhandled error is logged while play is not allowed.
#pragma once
#include <cstddef>
#include <map>
#include <vector>

#include "infrastructure/base/RandomSource.h"
#include "platform/Object.h"

class WatchDog : public engine::Component {
 public:
  // A cap: at most `limit` cells of symbol value `value` on one grid.
  struct ValueLimit {
    int value = 0;
    int limit = 0;
  };

  WatchDog();
  ~WatchDog() override;

  // The caps (values must be distinct; a repeated value is reported and its first cap wins).
  // Default: none.
  std::vector<ValueLimit> valueLimits;
  // Symbol value written over an occurrence beyond its cap. Default 3.
  int minorValue = 3;
  // Payout-rate ceiling of MaxRateWasExtrapolated. Default 0.8.
  float maxRate = 0.8f;
  // Attempts of the payout-rate guard (read through MaxRateAttempts). Default 5.
  int maxRateAttempts = 5;
  // While false, an unhandled error moves the pending prize into the credit. Default false.
  bool canPlay = false;
  // Value → cap, built from valueLimits when the component wakes.
  std::map<int, int> valueLimitsDictionary;

  // The attempts of the payout-rate guard.
  int MaxRateAttempts() const { return maxRateAttempts; }

  // The watchdog of the loaded scenes (cached; the first one found when none is cached), or null.
  static WatchDog* Instance();

  // Builds valueLimitsDictionary and starts listening to the log.
  void Awake() override;
  // Stops listening and forgets the cached instance.
  void OnDestroy() override;

  // Caps a grid in place, cells visited with the first index outermost: the first `limit` cells
  // of a capped value stay, later ones become minorValue. cells holds rows × cols values.
  void LimitValues(int* cells, std::size_t rows, std::size_t cols);
  // The same for a fixed-size grid such as the generator's slotVal.
  template <std::size_t R, std::size_t C>
  void LimitValues(int (&values)[R][C]) {
    LimitValues(&values[0][0], R, C);
  }

  // True when paying `prize` credits would lift ("saida" + "credito" + prize) ÷ "entrada" above
  // maxRate (single precision; "entrada" ≤ 0 gives the rate 0).
  bool MaxRateWasExtrapolated(int prize);

  // Writes minorValue into one randomly chosen cell that holds another value (none: unchanged).
  void ChangeAnyToMinorValue(int* cells, std::size_t rows, std::size_t cols);
  template <std::size_t R, std::size_t C>
  void ChangeAnyToMinorValue(int (&values)[R][C]) {
    ChangeAnyToMinorValue(&values[0][0], R, C);
  }

  // Moves the pending prize ("premio_pendente") into "credito", books it in the prize meter
  // ("premio") and the prize total ("premiado") as a collection would, clears it and saves the
  // store; nothing when no prize is pending. A prize that would pass the maximum credit stays
  // pending (logged) for the game screen to collect after a pay-out; one larger than the maximum
  // moves as much as fits (see CreditLimit). Needs no instance.
  static void RestorePremio();
  // The game recall's round cut short after its evaluation is booked with this many credits of
  // prize restored (a round cut short before it stays in progress). Needs no instance.
  static void BookInterruptedRound(int credited);
  // True once after a restore: the first game scene after it may resume a round the store still
  // has in progress (a game scene reloaded later in the same run leaves its round alone).
  static bool TakeRecoveryTurn();

 private:
  // Stops listening to the log (safe to call twice).
  void StopListening();

  static WatchDog* instance;
  static inline bool recoveryTurn_ = false;
  int listenerId_ = 0;
  RandomSource random_;  // picks the cell of ChangeAnyToMinorValue
};
