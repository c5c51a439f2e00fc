// Batch-means intervals of a ratio of sums.
#include "BatchStats.h"

#include <cmath>
#include <numeric>

namespace slotsim {
namespace {

// Student's t, 97.5 % quantile, with kBatches − 1 = 31 degrees of freedom.
constexpr double kT31 = 2.0395134463964077;
static_assert(RatioBatches::kBatches == 32, "kT31 belongs to 32 batches");

}  // namespace

double RatioBatches::Value() const {
  const double den = std::accumulate(den_.begin(), den_.end(), 0.0);
  return den != 0 ? std::accumulate(num_.begin(), num_.end(), 0.0) / den : 0.0;
}

Interval RatioBatches::Ci95() const {
  const double r = Value();
  const double k = kBatches;
  const double meanDen = std::accumulate(den_.begin(), den_.end(), 0.0) / k;
  // Value() gives 0 for a zero denominator sum, so the interval shrinks to the point 0 instead of
  // dividing by zero below.
  if (meanDen == 0) return {r, r};
  double squares = 0;
  for (int b = 0; b < kBatches; ++b) {
    // What the batch won beyond the common ratio's share. These residuals sum to zero over the
    // run, so no mean is subtracted before squaring.
    const double d = num_[static_cast<std::size_t>(b)] - r * den_[static_cast<std::size_t>(b)];
    squares += d * d;
  }
  // Dividing by k − 1 gives the residuals' variance, by k that of their mean.
  const double half = kT31 * std::sqrt(squares / (k * (k - 1))) / meanDen;
  return {r - half, r + half};
}

}  // namespace slotsim
