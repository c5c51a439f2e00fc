// The rules of the strawberry pick outside its scene: the board and its shuffle, the first pick
// that never loses, the headroom limit that turns a later pick into the empty strawberry, and a
// whole game played by the walk of the keyboard cabinet (open the selected strawberry, move to the
// next, open it, …: board order, which on a uniformly shuffled board is as good as any order).
// The scene (ScriptMorango) and the whole-machine simulation use the same functions.
#pragma once
#include <array>
#include <functional>

class RandomSource;

class MorangoSorteio {
 public:
  // Number of strawberries.
  static constexpr int kMorangos = 12;
  // Prize indices: above kUltimoPremio is empty; kVazio the board's empty strawberry, kVazioLimite
  // a strawberry made empty by the headroom limit.
  static constexpr int kUltimoPremio = 5;
  static constexpr int kVazio = 6;
  static constexpr int kVazioLimite = 7;
  // Multipliers by prize index (the last two are empty).
  static constexpr std::array<int, 8> kValores{2, 5, 10, 20, 50, 100, 0, 0};

  // Per strawberry in board order, an index into kValores.
  using Tabuleiro = std::array<int, kMorangos>;
  // The store's headroom (`Sobra`): percentage points left with this many credits paid.
  using Sobra = std::function<int(int)>;

  // The initial board: two strawberries each of ×2 … ×50, one ×100, one empty.
  static Tabuleiro TabuleiroInicial();
  // Shuffles the board: for i = 0 … 11, exchange entry i with a uniform entry of i … 11.
  static void Embaralha(Tabuleiro& tabuleiro, RandomSource& rng);
  // The first pick, on strawberry n: when it is empty, its value is exchanged with that of the
  // first prize strawberry in board order; true when that happened.
  static bool ProtegePrimeiraEscolha(Tabuleiro& tabuleiro, int n);
  // The limit test of pick number `escolhas` (1 for the first) on the closed strawberry n with
  // trigger value t: nPremio (credits) grows by its prize; from the second pick on, a negative
  // headroom for nPremio makes it empty (kVazioLimite). True when it was made empty.
  static bool Limite(Tabuleiro& tabuleiro, int n, int t, int escolhas, int& nPremio, const Sobra& sobra);
  // A whole game on a board shuffled by rng, opened in board order: the credits won.
  static int JogaEmOrdem(int t, const Sobra& sobra, RandomSource& rng);
};
