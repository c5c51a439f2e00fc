// The operator password panel of the blocked screen: the operator types the configuration password
// and confirms; the typed text is checked against the setting operatorPasswordHash and dropped at
// once (never logged, stored or kept). Only a right password raises onAccepted. Without a usable
// hash in the settings nothing is accepted. The panel is the component's own object.
#pragma once
#include <string>

#include "platform/Event.h"
#include "platform/Object.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace operator_link {

class OperatorPasswordPanel : public engine::Component {
 public:
  // The password field (a password field shows '*'), set by the scene.
  engine::InputField* campoSenha = nullptr;
  // The panel's notice ("SENHA INVÁLIDA", ...), set by the scene.
  engine::Text* aviso = nullptr;
  // Raised once per right password, after the panel is hidden.
  engine::Event<> onAccepted;

  // Shows the panel with an empty field and notice, the field focused.
  void Abrir();
  // Checks the typed password (the frame waits the fraction of a second a check takes) and
  // empties the field; a right one hides the panel and raises onAccepted, a wrong one says so.
  void Confirmar();
  // Empties the field and hides the panel.
  void Cancelar();

  // Notices of the panel.
  static constexpr const char* kSenhaInvalida = "SENHA INVÁLIDA";
  static constexpr const char* kSemSenha = "SENHA DO OPERADOR NÃO CONFIGURADA: RESTAURAR BLOQUEADO";
  static constexpr const char* kPedido = "SENHA DO OPERADOR";

 private:
  // Takes the typed text out of the field.
  std::string TakeTypedPassword();
  void Say(const char* text);
};

}  // namespace operator_link
