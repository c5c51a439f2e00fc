// The machine's reset (see SystemReset.h).
#include "operator_link/enrolment/SystemReset.h"

#include <string>

#include "operator_link/enrolment/EnrolmentKeys.h"
#include "operator_link/enrolment/MachineSide.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "store/StoreKeys.h"

namespace operator_link {

void SystemReset::Run() {
  engine::PlayerPrefs::DeleteAll();
  ClearStartGrant();
  engine::PlayerPrefs::Save();
  engine::Debug::Log("RESET DO SISTEMA: todas as chaves apagadas");
}

void SystemReset::ClearStartGrant() {
  if (CurrentSide() != Side::Operator) return;
  if (engine::PlayerPrefs::HasKey(kCredito) && engine::PlayerPrefs::GetInt(kCredito, 0) != 0)
    engine::Debug::Log("Cadastro: crédito " + std::to_string(engine::PlayerPrefs::GetInt(kCredito, 0)) +
                       " de antes do cadastro zerado (o crédito inicial não vale numa máquina de operador)");
  engine::PlayerPrefs::SetInt(kCredito, 0);
  engine::PlayerPrefs::SetInt(kInitCredito, 1);
}

}  // namespace operator_link
