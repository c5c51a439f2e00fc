// The strawberry pick's score hook.
#include "bonus/morango/Morangos.h"

#include "bonus/common/PontosTorneio.h"

// Turns the shown count into tournament points: 7 gives 700, while 11 gives 2000 instead of 1100.
int Morangos::Pontos() const {
  const int v = bonus::TextoInteiro(transcript).value_or(0);
  return v == 11 ? 2000 : v * 100;
}

void Morangos::GetPrize() { bonus::EnviaPontos(Pontos()); }
