// Security, the password gate of the operator menu: a panel that slides in over a darkened screen,
// asks for the operator password (OperatorPassword.h) and unlocks one action: 1 the parameters
// screen, 2 the system reset (the store copied aside, every key deleted, then the enrolment), 3
// the acceptance of a fresh store on the out-of-service screen. A wrong password shows
// "SENHA INVÁLIDA!"; 5 in a row lock the gate for a while (PasswordBackOff.h). Keys: Return checks
// the typed password, Escape closes the panel.
#pragma once
#include <string>

#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace operator_menu {

class Security : public engine::Component {
 public:
  // What a right password unlocks.
  static constexpr int kConfiguracao = 1;
  static constexpr int kZerarSistema = 2;
  static constexpr int kAceitarLoja = 3;

  // The password field, the panel, the darkening overlay, the error notice and its text, the
  // panel's title (set by the scene).
  engine::InputField* senha = nullptr;
  engine::GameObject* loginFrame = nullptr;
  engine::GameObject* fade = nullptr;
  engine::GameObject* erro_alerta = nullptr;
  engine::Text* erro = nullptr;
  engine::Text* titulo = nullptr;
  // What a right password unlocks (0 before the panel is opened).
  int action = 0;
  // The action the panel opens with when its scene starts (0: it starts closed).
  int abrirAoIniciar = 0;
  // The action the next gate scene opens with (MenuUtils::OpenGate sets it).
  inline static int pedido = 0;
  // Raised once the panel is closed by hideLogin (not after an unlocked action).
  engine::Event<> onClosed;
  // Raised with the action after a right password, once the action ran.
  engine::Event<int> onUnlocked;

  // Panel positions (screen pixels): shown, and off screen below.
  static constexpr engine::Vec2 kShown{400, 310};
  static constexpr engine::Vec2 kHidden{400, 920};
  // Seconds the panel takes to slide in or out.
  static constexpr float kSlide = 1.0f;

  // Texts of the panel.
  static constexpr const char* kTituloZerar = "DIGITE SUA SENHA DE PARAMETROS PARA ZERAR DADOS DOS SITEMA";
  static constexpr const char* kTituloConfig = "DIGITE SUA SENHA DE PARAMETROS PARA ALTERAR CONFIGURAÇÕES";
  static constexpr const char* kTituloLoja = "DIGITE SUA SENHA DE PARAMETROS PARA ACEITAR A LOJA NOVA";
  static constexpr const char* kSenhaInvalida = "SENHA INVÁLIDA!";
  static constexpr const char* kSemSenha = "SENHA DO OPERADOR NÃO CONFIGURADA";
  static constexpr const char* kBloqueada = "MUITAS SENHAS ERRADAS: AGUARDE ";

  // Opens the panel for action escolha (the title follows it; other values keep the title).
  void showLogin(int escolha);
  // Closes the panel (slides out, hides the overlay) and raises onClosed.
  void hideLogin();
  // Checks the typed password (and empties the field): see the file's comment.
  void validarSenha();
  // Shows the overlay and the panel and slides the panel in (speed is not used).
  engine::Routine FadeIn(engine::GameObject* obj, float speed);
  // Slides the panel out and hides the overlay (speed is not used).
  engine::Routine FadeOut(engine::GameObject* obj, float speed);

  // True while the panel is open.
  bool aberto() const { return aberto_; }

  // Places the panel off screen; opens it when abrirAoIniciar is set.
  void Start() override;
  // Escape closes; the lock counts down and its notice follows.
  void Update() override;

 private:
  // Shows text on the error notice.
  void Erro(const std::string& text);
  // Runs the unlocked action.
  void Unlock();
  // Slides the panel in or out (the one running slide stops).
  void Slide(bool in);
  bool aberto_ = false;
};

}  // namespace operator_menu
