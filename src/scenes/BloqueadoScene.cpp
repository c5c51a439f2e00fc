// The blocked-device scene "Bloqueado": says that the operator switched the machine off, asks the
// operator server for its status until it is switched on again (BloqueadoScript), and offers the
// reset of the whole machine behind the operator password panel of its own.
#include "free_play/CloseShop.h"
#include "operator_link/enrolment/BloqueadoScript.h"
#include "operator_link/enrolment/EnrolmentKeys.h"
#include "operator_link/enrolment/OperatorPasswordPanel.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/TextElement.h"
#include "scenes/StartUpScenes.h"
#include "scenes/StartUpScreenParts.h"

namespace scenes {

namespace {

using namespace startup;
using operator_link::OperatorPasswordPanel;

// Most characters of the operator password.
constexpr int kPasswordLimit = 128;

// The operator password panel, built shown for its layout (the scene's CloseShop hides it).
OperatorPasswordPanel* BuildPasswordPanel(engine::Scene& scene) {
  engine::GameObject* o = Overlay(scene, "SenhaOperador", {400, 300}, true);
  auto* gate = o->AddComponent<OperatorPasswordPanel>();
  Picture(scene, o, "painel", {0, 0}, "Login/painel", kOnPanel, kPanel);
  gate->aviso = Words(scene, o, "Aviso", {0, -110}, OperatorPasswordPanel::kPedido, 24, kGold, 440, kOnPanel);
  gate->campoSenha = Field(scene, o, "Senha", {0, -35}, {300, 42}, engine::InputField::ContentType::Password,
                           kPasswordLimit, kOnPanel);
  gate->campoSenha->onSubmit.AddListener([gate](const std::string&) { gate->Confirmar(); });
  engine::Text* words = Words(scene, o, "Explicacao", {0, 35},
                              "Restaurar apaga tudo: créditos, leituras,\nparâmetros e o cadastro da máquina.", 16,
                              kGrey, 440, kOnPanel);
  words->size.y = 50;
  PictureButton(scene, o, "Confirmar", {-112, 112}, "Login/confirmar", kButton, kOnPanel, [gate] { gate->Confirmar(); });
  PictureButton(scene, o, "Cancelar", {112, 112}, "Login/cancelar", kButton, kOnPanel, [gate] { gate->Cancelar(); });
  return gate;
}

void BuildBloqueado(engine::Scene& scene) {
  ScreenBackground(scene, "Bloqueado/fundo", 0, 0);
  Words(scene, nullptr, "Titulo", {400, 90}, "MÁQUINA BLOQUEADA", 48, kAlert, 760, kOnScreen);
  engine::Text* words = Words(scene, nullptr, "Mensagem", {400, 430},
                              "O operador desligou esta máquina.\nEla volta ao jogo sozinha quando for ligada de novo.",
                              20, kWhite, 720, kOnScreen);
  words->size.y = 60;
  const std::string id = engine::PlayerPrefs::GetString(operator_link::kDispositivo, operator_link::kNotEnrolled);
  Words(scene, nullptr, "Dispositivo", {400, 482}, "DISPOSITIVO: " + id, 16, kGrey, 600, kOnScreen);
  auto* script = ScreenObject(scene, nullptr, "Bloqueado", {400, 300})->AddComponent<BloqueadoScript>();
  PictureButton(scene, nullptr, "Restaurar", {400, 542}, "Bloqueado/restaurar", kButton, kOnScreen,
                [script] { script->Restaurar(); });
  OperatorPasswordPanel* gate = BuildPasswordPanel(scene);
  gate->onAccepted.AddListener([script] { script->RestaurarConfirmado(); });
  script->senhaOperador = gate;
  script->gameObject()->AddComponent<CloseShop>()->canvas = gate->gameObject();
}

}  // namespace

// Registers the builder of the scene "Bloqueado".
void RegisterBloqueadoScene() { engine::SceneManager::Register(kSceneBloqueado, BuildBloqueado); }

}  // namespace scenes
