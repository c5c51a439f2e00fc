// The sector draw of the roulette (`CalculaRoleta`): which of the 24 sectors the wheel stops on,
// decided when the roulette scene starts from the total bet, the spin test and the headroom of the
// machine store (the multiplier draw shared with the dice, with the roulette's rules). The result
// `nextInt` is the multiplier − 1.
#pragma once
#include "bonus/common/SorteioMultiplicador.h"

class RoletaSorteio : public SorteioMultiplicador {
 public:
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
  // The roulette's rules and log lines ("Roleta: ", "Rol. I: ", "Rol. F: ").
  static constexpr Regras kRegras{kMultiplicadoresLivres, kMultiplicadoresAcimaDaMeta,
                                  kMaiorMultiplicador,    kApostaLivre,
                                  "Roleta: ",             "Rol. I: ",
                                  "Rol. F: "};

  // A draw whose sources are seeded by seed (null: from the system's entropy).
  explicit RoletaSorteio(SeedSource seed = {}) : SorteioMultiplicador(kRegras, std::move(seed)) {}

  // The draw (see SorteioMultiplicador::Sorteia). Returns nextInt, 0 … 22.
  int CalculaRoleta(int totalBet, bool abaixoDaMeta, const Headroom& sobra, int premio) const {
    return Sorteia(totalBet, abaixoDaMeta, sobra, premio);
  }
  // Largest multiplier m (0 … 23) whose extra payment premio × (m − 1) keeps the headroom
  // non-negative.
  static int MaiorMultiplicador(const Headroom& sobra, int premio) {
    return Maior(kMaiorMultiplicador, sobra, premio);
  }
  // Wheel rotation in degrees that shows sector nextInt: 15 × nextInt, 0 for 0 or above 23.
  static float Angulo(int nextInt);
};
