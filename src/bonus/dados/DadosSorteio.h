// The face draw of the dice game (`NumDado`): which face (1 to 5) the chosen die will land on,
// decided when the dice scene starts from the total bet, the spin test and the headroom of the
// machine store. The result r is the face − 1 (0 … 4). Each draw uses a new source seeded afresh
// (from the clock unless a seed source is given, as tests do).
#pragma once
#include <cstdint>
#include <functional>

class DadosSorteio {
 public:
  // Gives the seed of the source of one draw.
  using SeedSource = std::function<std::uint64_t()>;
  // The store's headroom (`Sobra`): percentage points left with this many credits paid.
  using Headroom = std::function<int(int bonus)>;

  // Number of faces of a die.
  static constexpr int kFaces = 5;
  // Faces a machine above its target can give (1 or 2).
  static constexpr int kFacesAcimaDaMeta = 2;
  // Total bets up to this many credits draw all five faces freely.
  static constexpr int kApostaLivre = 100;

  // A draw whose sources are seeded from the clock.
  DadosSorteio();
  // A draw whose sources are seeded by seed (a null function falls back to the clock).
  explicit DadosSorteio(SeedSource seed);

  // Replaces the seed source (a null function falls back to the clock).
  void SetSeedSource(SeedSource seed);

  // The draw: totalBet in credits, abaixoDaMeta the spin test (`DownDificult` (0)), sobra the
  // headroom, premio the pending prize (credits). Logs "Dado: " r, or "Dado I: " m and
  // "Dado F: " r for the headroom case. Returns r, 0 … 4.
  int NumDado(int totalBet, bool abaixoDaMeta, const Headroom& sobra, int premio) const;
  // Largest face m (0 … 5) whose extra payment premio × (m − 1) keeps the headroom non-negative,
  // asking faces 1, 2, … in order and stopping at the first negative answer.
  static int MaiorFace(const Headroom& sobra, int premio);

 private:
  SeedSource seed_;
};
