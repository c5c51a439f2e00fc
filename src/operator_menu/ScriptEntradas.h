// ScriptEntradas, the money-in history screen (scene "entradas"): the recorded credit entries,
// start grants and money-in from the operator server with their date and amount, newest first.
#pragma once
#include "operator_menu/TelaHistorico.h"

namespace operator_menu {

class ScriptEntradas : public TelaHistorico {
 protected:
  std::vector<Movimento> Le() const override;
  const char* Tag() const override;
  int Cena() const override;
  const char* LogInicio() const override { return "entrada: "; }
  const char* LogMove() const override { return "entrada: "; }
  bool ComValidacao() const override { return false; }
};

}  // namespace operator_menu
