// The password gate (see Security.h).
#include "operator_menu/Security.h"

#include "operator_link/enrolment/SystemReset.h"
#include "operator_menu/MenuScreens.h"
#include "operator_menu/MenuUtils.h"
#include "operator_menu/OperatorPassword.h"
#include "operator_menu/PasswordBackOff.h"
#include "platform/Input.h"
#include "platform/InputField.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/TextElement.h"
#include "platform/Tween.h"
#include "store/FreshStoreMarker.h"
#include "store/Variaveis.h"

namespace operator_menu {

namespace {
// The scene after a system reset: the enrolment, since a reset device is not enrolled.
constexpr const char* kSceneAfterReset = "Login";
}  // namespace

// The panel is put at its hidden place first, because showLogin slides it in from wherever it
// stands. A nonzero abrirAoIniciar is the choice to open with; 0 leaves the gate closed.
void Security::Start() {
  if (loginFrame) loginFrame->transform.localPosition = kHidden;
  if (fade) fade->SetActive(false);
  if (erro_alerta) erro_alerta->SetActive(false);
  if (abrirAoIniciar) showLogin(abrirAoIniciar);
}

void Security::showLogin(int escolha) {
  // The choice is kept here until Unlock reads it after a right password.
  action = escolha;
  if (titulo) {
    if (escolha == kZerarSistema) titulo->text = kTituloZerar;
    else if (escolha == kConfiguracao) titulo->text = kTituloConfig;
    else if (escolha == kAceitarLoja) titulo->text = kTituloLoja;
  }
  if (erro_alerta) erro_alerta->SetActive(false);
  if (senha) senha->SetTextWithoutNotify("");
  aberto_ = true;
  Slide(true);
  if (senha) senha->ActivateInputField();
  // A lock that is still running is shown as soon as the gate opens, before anything is typed.
  // Update then counts it down.
  if (PasswordBackOff::SecondsLeft() > 0) Erro(kBloqueada + std::to_string(PasswordBackOff::SecondsLeft()) + " s");
}

// Closing without a password raises onClosed and not onUnlocked. The guard keeps a second call
// from raising it again.
void Security::hideLogin() {
  if (!aberto_) return;
  aberto_ = false;
  if (senha) {
    senha->SetTextWithoutNotify("");
    senha->DeactivateInputField();
  }
  Slide(false);
  onClosed.Invoke();
}

void Security::validarSenha() {
  if (!aberto_ || !senha) return;
  std::string typed = senha->text();
  senha->SetTextWithoutNotify("");
  // The lock is checked before the password, so a try during the lock is not compared, does not
  // count as wrong and does not lengthen the wait.
  if (const int left = PasswordBackOff::SecondsLeft(); left > 0) {
    engine::Debug::LogWarning("Seguranca: senha bloqueada por mais " + std::to_string(left) + " s; nada conferido");
    typed.assign(typed.size(), '\0');
    return Erro(kBloqueada + std::to_string(left) + " s");
  }
  const OperatorPassword::Result result = OperatorPassword::Check(typed);
  typed.assign(typed.size(), '\0');
  // Having no password to compare with is not a wrong try, so the back-off count is left alone.
  if (result == OperatorPassword::Result::NoPassword) return Erro(kSemSenha);
  if (result == OperatorPassword::Result::Wrong) {
    // Wrong returns 0 for the first four misses in a row, which shows kSenhaInvalida; the fifth
    // returns 30 and the notice shows the seconds instead.
    const int lock = PasswordBackOff::Wrong();
    senha->ActivateInputField();
    return Erro(lock ? kBloqueada + std::to_string(lock) + " s" : kSenhaInvalida);
  }
  // Cleared before Unlock, so the count is gone even if the unlocked action then fails.
  PasswordBackOff::Right();
  if (erro_alerta) erro_alerta->SetActive(false);
  engine::Debug::Log("Seguranca: senha do operador aceita (ação " + std::to_string(action) + ")");
  Unlock();
}

void Security::Unlock() {
  // Read once, so the branches, the screen to open and the event all use the same choice.
  const int unlocked = action;
  if (unlocked == kZerarSistema) {
    // A reset that cannot keep its copy deletes nothing; the panel stays for another try.
    if (!operator_link::SystemReset::Run()) return Erro("A LOJA NÃO PÔDE SER COPIADA: NADA FOI APAGADO");
    // The machine starts over: the game the enrolment leads to must be the screen in front again,
    // not the gate that is gone with the scenes the enrolment replaces.
    Variaveis::curScene = Variaveis::mainScene;
    engine::SceneManager::LoadScene(kSceneAfterReset);
  } else if (unlocked == kAceitarLoja) {
    // Accepting the store opens no screen here; listeners of onUnlocked get the choice and can go
    // on from there.
    FreshStoreMarker::Accept();
  }
  // Closed by hand rather than through hideLogin, which would also raise onClosed and report an
  // accepted password as a dismissed gate.
  aberto_ = false;
  senha->DeactivateInputField();
  Slide(false);
  if (unlocked == kConfiguracao) MenuUtils::OpenScreen(kSceneParametros);
  onUnlocked.Invoke(unlocked);
}

void Security::Update() {
  if (!aberto_) return;
  // Runs each frame while the gate is open, which keeps the stored seconds in step with the
  // countdown.
  PasswordBackOff::Persist();
  if (engine::Input::GetKeyDown(engine::Key::Escape)) return hideLogin();
  // The lock notice is recognised by its opening words, so other errors stay until they are
  // replaced. A new message that begins with kBloqueada would be overwritten here each frame.
  if (erro && erro->text.starts_with(kBloqueada)) {
    const int left = PasswordBackOff::SecondsLeft();
    erro->text = left > 0 ? kBloqueada + std::to_string(left) + " s" : "";
    if (left == 0 && erro_alerta) erro_alerta->SetActive(false);
  }
}

void Security::Erro(const std::string& text) {
  if (erro) erro->text = text;
  if (erro_alerta) erro_alerta->SetActive(true);
}

// The speed argument is not read; kSlide governs the movement. The fade object is switched on even
// when there is no panel to move.
engine::Routine Security::FadeIn(engine::GameObject* obj, float /*speed*/) {
  if (fade) fade->SetActive(true);
  if (!obj) co_return;
  obj->SetActive(true);
  engine::Tween* tween = engine::Tween::MoveTo(obj, kShown, kSlide);
  co_await engine::WaitUntil{[tween] { return !tween->isRunning(); }};
}

// The panel stays active at its hidden place; only the fade object is switched off.
engine::Routine Security::FadeOut(engine::GameObject* obj, float /*speed*/) {
  if (fade) fade->SetActive(false);
  if (!obj) co_return;
  engine::Tween* tween = engine::Tween::MoveTo(obj, kHidden, kSlide);
  co_await engine::WaitUntil{[tween] { return !tween->isRunning(); }};
}

void Security::Slide(bool in) {
  // Both directions share the name "Fade", so a quick open and close does not leave two routines
  // waiting side by side.
  StopRoutine("Fade");
  StartRoutine(in ? FadeIn(loginFrame, 0) : FadeOut(loginFrame, 0), "Fade");
}

}  // namespace operator_menu
