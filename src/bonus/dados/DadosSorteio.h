// The face draw of the dice game (`NumDado`): which face (1 to 5) the chosen die will land on,
// decided when the dice scene starts from the total bet, the spin test and the headroom of the
// machine store (the multiplier draw shared with the roulette, with the dice's rules). The result
// r is the face − 1 (0 … 4).
#pragma once
#include "bonus/common/SorteioMultiplicador.h"

class DadosSorteio : public SorteioMultiplicador {
 public:
  // Number of faces of a die.
  static constexpr int kFaces = 5;
  // Faces a machine above its target can give (1 or 2).
  static constexpr int kFacesAcimaDaMeta = 2;
  // Total bets up to this many credits draw all five faces freely.
  static constexpr int kApostaLivre = 100;
  // The dice's rules and log lines ("Dado: ", "Dado I: ", "Dado F: ").
  static constexpr Regras kRegras{kFaces, kFacesAcimaDaMeta, kFaces, kApostaLivre,
                                  "Dado: ", "Dado I: ", "Dado F: "};

  // A draw whose sources are seeded by seed (null: from the system's entropy).
  explicit DadosSorteio(SeedSource seed = {}) : SorteioMultiplicador(kRegras, std::move(seed)) {}

  // The draw (see SorteioMultiplicador::Sorteia). Returns r, 0 … 4.
  int NumDado(int totalBet, bool abaixoDaMeta, const Headroom& sobra, int premio) const {
    return Sorteia(totalBet, abaixoDaMeta, sobra, premio);
  }
  // Largest face m (0 … 5) whose extra payment premio × (m − 1) keeps the headroom non-negative.
  static int MaiorFace(const Headroom& sobra, int premio) { return Maior(kFaces, sobra, premio); }
};
