// Confidence intervals for the whole machine, whose spins are not independent (the spin test
// steers each by the meters all before it made): the run is cut into a fixed number of batches of
// consecutive spins, and a ratio of sums (prizes ÷ bets, money held and out ÷ money in) gets its
// interval from the spread of the batches around it (batch means with the ratio estimator's
// variance and Student's t). The balance makes neighbouring batches pull against each other, so
// the interval errs on the wide side.
#pragma once
#include <vector>

#include "RunStats.h"

namespace slotsim {

class RatioBatches {
 public:
  // Number of batches of a run.
  static constexpr int kBatches = 32;

  RatioBatches() : num_(kBatches, 0.0), den_(kBatches, 0.0) {}

  // Adds to the numerator and the denominator of batch b (0 … kBatches−1).
  void Add(int b, double num, double den) {
    num_[static_cast<std::size_t>(b)] += num;
    den_[static_cast<std::size_t>(b)] += den;
  }
  // Σ numerators ÷ Σ denominators (0 when the denominators sum to 0).
  double Value() const;
  // Its 95 % interval.
  Interval Ci95() const;

  // The batch of spin i (0-based) of a run of n spins.
  static int BatchOf(long long i, long long n) {
    return static_cast<int>(static_cast<__int128>(i) * kBatches / n);
  }
  // The first spin (0-based) of batch b of a run of n spins: the smallest i with BatchOf(i, n) = b.
  static long long FirstOf(int b, long long n) {
    return static_cast<long long>((static_cast<__int128>(b) * n + kBatches - 1) / kBatches);
  }

 private:
  std::vector<double> num_, den_;
};

}  // namespace slotsim
