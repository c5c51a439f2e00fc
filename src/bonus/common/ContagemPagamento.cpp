// The count-up steps and the payment routine of the bonus games.
#include "bonus/common/ContagemPagamento.h"

#include <utility>

namespace bonus {

int ContagemPagamento::Passos(int restante) {
  int n = 0;
  for (; restante > 0; ++n) restante -= Passo(restante);
  return n;
}

engine::Routine ContagemPagamento::Paga(int total, PorPasso porPasso) {
  int restante = total;
  for (;;) {
    const int passo = Passo(restante);
    restante -= passo;
    if (porPasso) porPasso(passo, restante);
    if (restante <= 0) co_return;
    co_await engine::WaitForSeconds{kIntervalo};
  }
}

}  // namespace bonus
