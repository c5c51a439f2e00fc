// The money-out history screen (see SaidaScript.h).
#include "operator_menu/SaidaScript.h"

#include "operator_menu/MenuScreens.h"
#include "store/MoneyHistory.h"
#include "store/Variaveis.h"

namespace operator_menu {

// Asks the store for kMaisLidos pay-outs and turns each into a row in the order received; the code
// goes along because ComValidacao is true on this screen.
std::vector<Movimento> SaidaScript::Le() const {
  std::vector<Movimento> out;
  for (const store::MoneyMovement& m : store::MoneyHistory::NewestOut(kMaisLidos))
    out.push_back({m.time, m.amount, m.code});
  return out;
}

const char* SaidaScript::Tag() const { return kTagSaidas; }

int SaidaScript::Cena() const { return Variaveis::saidaScene; }

}  // namespace operator_menu
