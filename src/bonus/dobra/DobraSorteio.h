// The draw of one double-up pick: a uniform integer 0 … 9 from a source seeded afresh for the
// pick (from the system's entropy unless a seed source is given); the pick wins when the number is above 6,
// three chances in ten.
#pragma once
#include <cstdint>
#include <functional>

class DobraSorteio {
 public:
  // Gives the seed of the source of one pick.
  using SeedSource = std::function<std::uint64_t()>;

  // Number of equally likely outcomes of a draw (0 … 9).
  static constexpr int kFaces = 10;
  // A draw above this number wins.
  static constexpr int kLimite = 6;

  // A draw whose sources are seeded from the system's entropy.
  DobraSorteio();
  // A draw whose sources are seeded by seed (a null function falls back to the clock).
  explicit DobraSorteio(SeedSource seed);

  // Replaces the seed source (a null function falls back to the clock).
  void SetSeedSource(SeedSource seed);
  // One draw, 0 … 9, from a new source seeded for it.
  int Sorteia() const;
  // True when the drawn number wins (above 6).
  static bool Ganha(int r) { return r > kLimite; }

 private:
  SeedSource seed_;
};
