// SaidaScript, the money-out history screen (scene "saidas"): the recorded pay-outs with their
// date, amount and validation code, newest first.
#pragma once
#include "operator_menu/TelaHistorico.h"

namespace operator_menu {

class SaidaScript : public TelaHistorico {
 protected:
  std::vector<Movimento> Le() const override;
  const char* Tag() const override;
  int Cena() const override;
  const char* LogInicio() const override { return "saidas: "; }
  const char* LogMove() const override { return "Saidas: "; }
  bool ComValidacao() const override { return true; }
};

}  // namespace operator_menu
