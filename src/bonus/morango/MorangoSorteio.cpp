// The strawberry pick's board, pick rules and a whole game.
#include "bonus/morango/MorangoSorteio.h"

#include <utility>

#include "infrastructure/base/RandomSource.h"

// Plays the rules of the pick on a plain array, with no scene needed. JogaEmOrdem applies them to
// each strawberry in a fixed order: first-pick protection, limit test, then the empty check, since
// the first two may rewrite the entry being opened.
MorangoSorteio::Tabuleiro MorangoSorteio::TabuleiroInicial() { return {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, kVazio}; }

void MorangoSorteio::Embaralha(Tabuleiro& tabuleiro, RandomSource& rng) {
  for (int i = 0; i < kMorangos; ++i) {
    const int j = i + rng.Next(kMorangos - i);
    std::swap(tabuleiro[i], tabuleiro[j]);
  }
}

bool MorangoSorteio::ProtegePrimeiraEscolha(Tabuleiro& tabuleiro, int n) {
  if (tabuleiro[n] <= kUltimoPremio) return false;
  for (int j = 0; j < kMorangos; ++j)
    if (tabuleiro[j] <= kUltimoPremio) {
      std::swap(tabuleiro[n], tabuleiro[j]);
      return true;
    }
  return false;
}

bool MorangoSorteio::Limite(Tabuleiro& tabuleiro, int n, int t, int escolhas, int& nPremio, const Sobra& sobra) {
  // The prize is added before the test and stays added when the strawberry is emptied. With 70 so
  // far, t 10 and ×50, the headroom is asked for 570; a negative answer leaves nPremio at 570
  // although nothing more is won.
  nPremio += kValores[tabuleiro[n]] * t;
  if (sobra(nPremio) < 0 && escolhas > 1) {
    tabuleiro[n] = kVazioLimite;
    return true;
  }
  return false;
}

int MorangoSorteio::JogaEmOrdem(int t, const Sobra& sobra, RandomSource& rng) {
  Tabuleiro tabuleiro = TabuleiroInicial();
  Embaralha(tabuleiro, rng);
  int nPremio = 0, ganho = 0;
  for (int n = 0; n < kMorangos; ++n) {
    const int escolhas = n + 1;
    if (escolhas == 1) ProtegePrimeiraEscolha(tabuleiro, n);
    Limite(tabuleiro, n, t, escolhas, nPremio, sobra);
    if (tabuleiro[n] > kUltimoPremio) return ganho;
    ganho += t * kValores[tabuleiro[n]];
  }
  return ganho;  // not reached: the board holds one empty strawberry
}
