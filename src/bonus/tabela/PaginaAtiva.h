// One page's contents over the pay-table picture (the symbols and their multipliers): its
// children are shown exactly while the pages' animator selects this page.
#pragma once
#include "platform/Object.h"

namespace engine {
class Animator;
}  // namespace engine

class PaginaAtiva : public engine::Component {
 public:
  // The page these contents belong to (0 to 2).
  int pagina = 0;
  // The animator whose "state" selects the page (set by the scene).
  engine::Animator* animator = nullptr;

  PaginaAtiva() = default;
  // Contents of page p, following the animator a.
  PaginaAtiva(int p, engine::Animator* a) : pagina(p), animator(a) {}

  // Shows or hides the children as the page is selected or not.
  void Start() override { Acompanha(); }
  void LateUpdate() override { Acompanha(); }
  // True when the animator selects this page.
  bool Selecionada() const;

 private:
  void Acompanha();
};
