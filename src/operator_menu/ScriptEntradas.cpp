// The money-in history screen (see ScriptEntradas.h).
#include "operator_menu/ScriptEntradas.h"

#include "operator_menu/MenuScreens.h"
#include "store/MoneyHistory.h"
#include "store/Variaveis.h"

namespace operator_menu {

// Works like the money-out screen's Le, but reads NewestIn and leaves the third value of each row
// empty, since ComValidacao is false here and no code is shown.
std::vector<Movimento> ScriptEntradas::Le() const {
  std::vector<Movimento> out;
  for (const store::MoneyMovement& m : store::MoneyHistory::NewestIn(kMaisLidos)) out.push_back({m.time, m.amount, ""});
  return out;
}

const char* ScriptEntradas::Tag() const { return kTagEntradas; }

int ScriptEntradas::Cena() const { return Variaveis::entradaScene; }

}  // namespace operator_menu
