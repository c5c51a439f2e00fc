// The out-of-service state of the run.
#include "store/ForaDeServico.h"

#include <utility>

namespace {

struct Estado {
  bool ativo = false;
  std::string arquivo, motivo, detalhe;
};

Estado& estado() {
  static Estado e;
  return e;
}

}  // namespace

void ForaDeServico::Declara(std::string arquivo, std::string motivo, std::string detalhe) {
  estado() = {true, std::move(arquivo), std::move(motivo), std::move(detalhe)};
}

bool ForaDeServico::ativo() { return estado().ativo; }
const std::string& ForaDeServico::arquivo() { return estado().arquivo; }
const std::string& ForaDeServico::motivo() { return estado().motivo; }
const std::string& ForaDeServico::detalhe() { return estado().detalhe; }
void ForaDeServico::Reset() { estado() = {}; }
