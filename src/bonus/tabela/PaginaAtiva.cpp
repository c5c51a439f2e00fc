// Page contents that follow the pages' animator.
#include "bonus/tabela/PaginaAtiva.h"

#include "bonus/tabela/TabelaScript.h"
#include "platform/Animator.h"

// On start and on each late update, compares the animator's page number with pagina and switches
// just the children whose state differs; without an animator all are hidden.
bool PaginaAtiva::Selecionada() const {
  return animator && animator->GetInteger(TabelaScript::kParametro) == pagina;
}

void PaginaAtiva::Acompanha() {
  const bool mostra = Selecionada();
  for (engine::GameObject* filho : gameObject()->children())
    if (filho->activeSelf() != mostra) filho->SetActive(mostra);
}
