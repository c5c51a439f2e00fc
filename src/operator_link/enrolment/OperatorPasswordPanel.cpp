// The operator password panel (see OperatorPasswordPanel.h).
#include "operator_link/enrolment/OperatorPasswordPanel.h"

#include <string>

#include "platform/Config.h"
#include "platform/InputField.h"
#include "platform/Log.h"
#include "platform/PasswordHash.h"
#include "platform/TextElement.h"

namespace operator_link {

void OperatorPasswordPanel::Abrir() {
  gameObject()->SetActive(true);
  // The returned text is dropped on purpose: the call is made only to clear what an earlier
  // opening may have left in the field.
  TakeTypedPassword();
  Say(kPedido);
  if (campoSenha) campoSenha->ActivateInputField();
}

void OperatorPasswordPanel::Confirmar() {
  const std::string& hash = engine::Config::Get().operatorPasswordHash;
  // The text is taken before the hash is looked at, so the field is emptied on every path, also
  // when the setting is unusable.
  std::string typed = TakeTypedPassword();
  // An unusable setting gets its own notice and an error in the log, so that it is not mistaken
  // for a wrong password.
  if (!engine::PasswordHash::LooksLikeHash(hash)) {
    engine::Debug::LogError("Restaurar: the setting operatorPasswordHash holds no password hash; the reset "
                            "stays locked (make one with `morvane-server hash-password`, docs/CONFIG.md)");
    return Say(kSemSenha);
  }
  const bool right = engine::PasswordHash::Verify(hash, typed);
  // The result is already held in "right", so the local copy can be overwritten before either
  // outcome is handled.
  typed.assign(typed.size(), '\0');
  if (!right) {
    engine::Debug::LogWarning("Restaurar: senha do operador recusada");
    return Say(kSenhaInvalida);
  }
  engine::Debug::Log("Restaurar: senha do operador aceita");
  // The panel is hidden before the event, so listeners run with it already closed and may open
  // another screen. A wrong password returns earlier and leaves it open for another try.
  gameObject()->SetActive(false);
  onAccepted.Invoke();
}

void OperatorPasswordPanel::Cancelar() {
  TakeTypedPassword();
  gameObject()->SetActive(false);
}

std::string OperatorPasswordPanel::TakeTypedPassword() {
  // Without a field set by the scene the typed text counts as empty; the callers need no check of
  // their own.
  if (!campoSenha) return "";
  std::string typed = campoSenha->text();
  campoSenha->SetTextWithoutNotify("");
  return typed;
}

void OperatorPasswordPanel::Say(const char* text) {
  if (aviso) aviso->text = text;
}

}  // namespace operator_link
