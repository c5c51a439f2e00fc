// The sector draw of the roulette (`CalculaRoleta`): which of the 24 sectors the wheel stops on,
// decided when the roulette scene starts from the total bet, the spin test and the headroom of the
// machine store. The result `nextInt` is the multiplier − 1. Each draw uses a new source seeded
// afresh (from the clock unless a seed source is given, as tests do).
#pragma once
#include <cstdint>
#include <functional>

class RoletaSorteio {
 public:
  // Gives the seed of the source of one draw.
  using SeedSource = std::function<std::uint64_t()>;
  // The store's headroom (`Sobra`): percentage points left with this many credits paid.
  using Headroom = std::function<int(int bonus)>;

  // Sectors of the wheel, 15 degrees each.
  static constexpr int kSetores = 24;
  static constexpr float kGrausPorSetor = 15.0f;
  // Multipliers drawn freely for small bets at or below the target (1 … 9).
  static constexpr int kMultiplicadoresLivres = 9;
  // Multipliers a machine above its target can give (1 … 4).
  static constexpr int kMultiplicadoresAcimaDaMeta = 4;
  // Largest multiplier the headroom can allow (24 is never drawn).
  static constexpr int kMaiorMultiplicador = 23;
  // Total bets up to this many credits draw freely.
  static constexpr int kApostaLivre = 100;

  // A draw whose sources are seeded from the clock.
  RoletaSorteio();
  // A draw whose sources are seeded by seed (a null function falls back to the clock).
  explicit RoletaSorteio(SeedSource seed);

  // Replaces the seed source (a null function falls back to the clock).
  void SetSeedSource(SeedSource seed);

  // The draw: totalBet in credits, abaixoDaMeta the spin test (`DownDificult` (0)), sobra the
  // headroom, premio the pending prize (credits). Logs "Roleta: " nextInt, or "Rol. I: " m and
  // "Rol. F: " nextInt for the headroom case. Returns nextInt, 0 … 22.
  int CalculaRoleta(int totalBet, bool abaixoDaMeta, const Headroom& sobra, int premio) const;
  // Largest multiplier m (0 … 23) whose extra payment premio × (m − 1) keeps the headroom
  // non-negative, asking multipliers 1, 2, … in order and stopping at the first negative answer.
  static int MaiorMultiplicador(const Headroom& sobra, int premio);
  // Wheel rotation in degrees that shows sector nextInt: 15 × nextInt, 0 for 0 or above 23.
  static float Angulo(int nextInt);

 private:
  SeedSource seed_;
};
