// The out-of-service state of the run.
#include "store/ForaDeServico.h"

#include <utility>

namespace {

struct Estado {
  bool ativo = false;
  std::string arquivo, motivo, detalhe;
  ForaDeServico::Causa causa = ForaDeServico::Causa::Loja;
};

Estado& estado() {
  // Built on first use, so Declara can be called at any point of start-up. The references handed
  // out by arquivo, motivo and detalhe point into this object, so their text changes with the next
  // Declara or Reset.
  static Estado e;
  return e;
}

}  // namespace

void ForaDeServico::Declara(std::string arquivo, std::string motivo, std::string detalhe, Causa causa) {
  // Replaces the whole record, so a second call leaves nothing of the first.
  estado() = {true, std::move(arquivo), std::move(motivo), std::move(detalhe), causa};
}

bool ForaDeServico::ativo() { return estado().ativo; }
ForaDeServico::Causa ForaDeServico::causa() { return estado().causa; }
const std::string& ForaDeServico::arquivo() { return estado().arquivo; }
const std::string& ForaDeServico::motivo() { return estado().motivo; }
const std::string& ForaDeServico::detalhe() { return estado().detalhe; }
void ForaDeServico::Reset() { estado() = {}; }
