// The draw of the dice face and of the roulette sector: a multiplier of the pending prize, decided
// when the bonus scene starts from the total bet, the store's spin test and its headroom. For small
// bets at or below the target it is drawn freely from the first `livres` multipliers; for larger
// bets at or below the target, from those whose extra payment keeps the headroom non-negative;
// above the target, from the first `acimaDaMeta`. The result is the multiplier − 1. Each draw uses
// a new source seeded afresh (from the system's entropy unless a seed source is given, as tests do).
#pragma once
#include <cstdint>
#include <functional>
#include <utility>

class RandomSource;

class SorteioMultiplicador {
 public:
  // Gives the seed of the source of one draw.
  using SeedSource = std::function<std::uint64_t()>;
  // The store's headroom (`Sobra`): percentage points left with this many credits paid.
  using Headroom = std::function<int(int bonus)>;

  // The rules of one game: how many multipliers each case draws from, and its log lines.
  struct Regras {
    int livres;              // drawn freely for small bets at or below the target
    int acimaDaMeta;         // drawn when the machine pays above its target
    int maior;               // the most the headroom can allow
    int apostaLivre;         // total bets up to this many credits draw freely
    const char* logLivre;    // followed by the result of a free or above-target draw
    const char* logInicio;   // followed by the headroom's largest multiplier
    const char* logFim;      // followed by the result of the headroom draw
  };

  // A draw with these rules; a null seed source falls back to the clock.
  explicit SorteioMultiplicador(const Regras& regras, SeedSource seed = {});

  // Replaces the seed source (a null function falls back to the clock).
  void SetSeedSource(SeedSource seed);

  // The draw: totalBet in credits, abaixoDaMeta the spin test (`DownDificult` (0)), sobra the
  // headroom, premio the pending prize (credits). Logs the rules' lines. Returns multiplier − 1.
  int Sorteia(int totalBet, bool abaixoDaMeta, const Headroom& sobra, int premio) const;
  // The same draw under some rules from a given source, the rules' lines logged only when
  // `registra` (the whole-machine simulation draws millions of them).
  static int Sorteia(const Regras& regras, int totalBet, bool abaixoDaMeta, const Headroom& sobra,
                     int premio, RandomSource& source, bool registra);
  // Largest multiplier m (0 … limite) whose extra payment premio × (m − 1) keeps the headroom
  // non-negative, asking 1, 2, … in order and stopping at the first negative answer.
  static int Maior(int limite, const Headroom& sobra, int premio);

 private:
  Regras regras_;
  SeedSource seed_;
};
