// The blocked-device scene "Bloqueado": says that the operator switched the machine off, asks the
// operator server for its status until it is switched on again (BloqueadoScript), and offers the
// reset of the whole machine behind the operator menu's password gate (Security, action 2: the
// store copied aside, every key deleted, then the enrolment).
#include "operator_link/enrolment/BloqueadoScript.h"
#include "operator_link/enrolment/EnrolmentKeys.h"
#include "operator_menu/Security.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/TextElement.h"
#include "scenes/OperatorScreenParts.h"
#include "scenes/StartUpScenes.h"
#include "scenes/StartUpScreenParts.h"

namespace scenes {

namespace {

using namespace startup;
using operator_menu::Security;

void BuildBloqueado(engine::Scene& scene) {
  ScreenBackground(scene, "Bloqueado/fundo", 0, 0);
  Words(scene, nullptr, "Titulo", {400, 90}, "MÁQUINA BLOQUEADA", 48, kAlert, 760, kOnScreen);
  engine::Text* words = Words(scene, nullptr, "Mensagem", {400, 430},
                              "O operador desligou esta máquina.\nEla volta ao jogo sozinha quando for ligada de novo.",
                              20, kWhite, 720, kOnScreen);
  words->size.y = 60;
  const std::string id = engine::PlayerPrefs::GetString(operator_link::kDispositivo, operator_link::kNotEnrolled);
  Words(scene, nullptr, "Dispositivo", {400, 482}, "DISPOSITIVO: " + id, 16, kGrey, 600, kOnScreen);
  ScreenObject(scene, nullptr, "Bloqueado", {400, 300})->AddComponent<BloqueadoScript>();
  // Restaurar erases everything: "ZERAR DADOS" is what the gate's title says for it.
  Security* gate = operator_parts::BuildSecurityGate(scene);
  PictureButton(scene, nullptr, "Restaurar", {400, 542}, "Bloqueado/restaurar", kButton, kOnScreen,
                [gate] { gate->showLogin(Security::kZerarSistema); });
}

}  // namespace

// Registers the builder of the scene "Bloqueado".
void RegisterBloqueadoScene() { engine::SceneManager::Register(kSceneBloqueado, BuildBloqueado); }

}  // namespace scenes
