// The enrolment scene "Login": the start-up validation (Launcher) leads a device enabled with a nick
// on to the game (operator side) or the menu (free play); an enabled device without a nick to the
// nick and avatar panel; any other to the login panel, where the operator logs in and then
// registers the device on the nick panel (a free-play device logs in by itself). Once registered,
// the start-up runs again from "Main", so the validation stores nick and avatar and leads on.
#include "operator_link/enrolment/CadastrarDispositivo.h"
#include "operator_link/enrolment/Launcher.h"
#include "operator_link/enrolment/MachineSide.h"
#include "operator_link/enrolment/NickRules.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextElement.h"
#include "scenes/StartUpScenes.h"
#include "scenes/StartUpScreenParts.h"

namespace scenes {

namespace {

using namespace startup;
using Type = engine::InputField::ContentType;

// Most characters of a user name and of a password on the login panel.
constexpr int kNameLimit = 64;
constexpr int kPasswordLimit = 128;

// A label left of a field on a panel.
void FieldLabel(engine::Scene& scene, engine::GameObject* panel, const char* name, float y, const char* text) {
  Words(scene, panel, name, {-165, y}, text, 18, kGold, 120, kOnScreen)->alignment = engine::TextAlign::MiddleRight;
}

void BuildLoginPanel(engine::Scene& scene, CadastrarDispositivo* c) {
  engine::GameObject* panel = ScreenObject(scene, nullptr, "LoginPanel", {400, 340});
  Picture(scene, panel, "painel", {0, 0}, "Login/painel", kOnScreen, kPanel);
  Words(scene, panel, "Titulo", {0, -130}, "ENTRADA DO OPERADOR", 26, kGold, 440, kOnScreen);
  FieldLabel(scene, panel, "UsuarioRotulo", -65, "USUÁRIO");
  c->inputUsername = Field(scene, panel, "Usuario", {55, -65}, {290, 40}, Type::Standard, kNameLimit, kOnScreen);
  FieldLabel(scene, panel, "SenhaRotulo", -10, "SENHA");
  c->inputPassword = Field(scene, panel, "Senha", {55, -10}, {290, 40}, Type::Password, kPasswordLimit, kOnScreen);
  c->inputPassword->onSubmit.AddListener([c](const std::string&) { c->Autenticar(); });
  Words(scene, panel, "Dica", {0, 40}, "A conta do operador no servidor", 16, kGrey, 440, kOnScreen);
  PictureButton(scene, panel, "Autenticar", {0, 105}, "Login/entrar", kButton, kOnScreen, [c] { c->Autenticar(); });
  c->loginPanel = panel;
  panel->SetActive(false);
}

void BuildNickPanel(engine::Scene& scene, CadastrarDispositivo* c) {
  engine::GameObject* panel = ScreenObject(scene, nullptr, "gObjAvatar", {400, 340});
  Picture(scene, panel, "painel", {0, 0}, "Login/painel", kOnScreen, kPanel);
  Words(scene, panel, "Titulo", {0, -140}, "APELIDO E AVATAR", 26, kGold, 440, kOnScreen);
  c->imageAvatar = Picture(scene, panel, "imageAvatar", {0, -58}, "Avatar/avatar0", kOnScreen, kAvatar);
  PictureButton(scene, panel, "buttonLeftAvatar", {-120, -58}, "Login/seta_esquerda", kArrow, kOnScreen,
                [c] { c->buttonLeftAvatar(); });
  PictureButton(scene, panel, "buttonRightAvatar", {120, -58}, "Login/seta_direita", kArrow, kOnScreen,
                [c] { c->buttonRightAvatar(); });
  FieldLabel(scene, panel, "NickRotulo", 40, "APELIDO");
  c->inputNickName = Field(scene, panel, "inputNickName", {55, 40}, {290, 40}, Type::Standard,
                           operator_link::kNickMaximum, kOnScreen);
  c->inputNickName->onSubmit.AddListener([c](const std::string&) { c->buttonCadastrar(); });
  c->textNotification = Words(scene, panel, "textNotification", {0, 82}, "", 17, kAlert, 440, kOnScreen);
  PictureButton(scene, panel, "buttonCadastrar", {0, 128}, "Login/confirmar", kButton, kOnScreen,
                [c] { c->buttonCadastrar(); });
  c->gObjAvatar = panel;
  panel->SetActive(false);
}

void BuildNotice(engine::Scene& scene, CadastrarDispositivo* c) {
  engine::GameObject* notice = Overlay(scene, "erro_alerta", {400, 330});
  Picture(scene, notice, "aviso", {0, 0}, "Login/aviso", kOnPanel, kNotice);
  c->erro = Words(scene, notice, "erro", {0, -28}, "", 20, kAlert, 560, kOnPanel);
  c->erro->size.y = 110;
  PictureButton(scene, notice, "TentarNovamente", {0, 62}, "Login/ok", kSmallButton, kOnPanel,
                [c] { c->TentarNovamente(); });
  c->erro_alerta = notice;
}

// The three outcomes of the validation, and the end of the enrolment.
void BindOutcomes(Launcher* launcher, CadastrarDispositivo* c, engine::GameObject* checking) {
  const bool freePlay = c->contaFreePlay;
  launcher->onDeviceValidationSucess.AddListener([checking] {
    checking->SetActive(false);
    engine::SceneManager::LoadScene(operator_link::SceneAfterValidation());
  });
  launcher->onDeviceValidationFailed.AddListener([checking, c, freePlay] {
    checking->SetActive(false);
    if (freePlay) c->Autenticar();
    else if (c->loginPanel) c->loginPanel->SetActive(true);
  });
  launcher->onDeviceValidationAlter.AddListener([checking, c] {
    checking->SetActive(false);
    c->Cadastrar();
  });
  c->onAuthenticationSucess.AddListener([] { engine::SceneManager::LoadScene(kSceneMain); });
}

void BuildLogin(engine::Scene& scene) {
  ScreenBackground(scene, "Login/fundo", 0, 0);
  engine::Text* checking = Words(scene, nullptr, "Validando", {400, 330}, "VERIFICANDO O DISPOSITIVO...", 26, kGold,
                                 600, kOnScreen);
  auto* c = ScreenObject(scene, nullptr, "Cadastro", {400, 300})->AddComponent<CadastrarDispositivo>();
  c->contaFreePlay = operator_link::CurrentSide() == operator_link::Side::FreePlay;
  if (!c->contaFreePlay) BuildLoginPanel(scene, c);
  BuildNickPanel(scene, c);
  BuildNotice(scene, c);
  auto* launcher = ScreenObject(scene, nullptr, "Launcher", {400, 300})->AddComponent<Launcher>();
  BindOutcomes(launcher, c, checking->gameObject());
}

}  // namespace

// Registers the builder of the scene "Login".
void RegisterLoginScene() { engine::SceneManager::Register(kSceneLogin, BuildLogin); }

}  // namespace scenes
