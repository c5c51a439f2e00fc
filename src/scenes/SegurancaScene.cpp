// The password gate "seguranca", loaded over the game when the readings screen asks for the
// parameters or the system reset: it opens with the action asked (Security::pedido); closed, it
// leaves and the game is in front again; a right password for the parameters opens them in its
// place (the reset loads the enrolment itself). Every object is tagged "seguranca".
#include "operator_menu/MenuScreens.h"
#include "operator_menu/Security.h"
#include "platform/Scene.h"
#include "scenes/OperatorScreenParts.h"
#include "store/Variaveis.h"

namespace scenes {

namespace {

using operator_menu::Security;

// Unloads the gate's scene at the end of the frame.
void Leave() {
  if (engine::SceneManager::IsLoaded(operator_menu::kSceneSeguranca))
    engine::SceneManager::UnloadScene(operator_menu::kSceneSeguranca);
}

void BuildSeguranca(engine::Scene& scene) {
  Security* gate = operator_parts::BuildSecurityGate(scene);
  gate->abrirAoIniciar = Security::pedido;
  Security::pedido = 0;
  gate->onClosed.AddListener([gate] {
    Variaveis::curScene = Variaveis::mainScene;
    // The panel slides out before the scene goes.
    gate->StartRoutine([]() -> engine::Routine {
      co_await engine::WaitForSeconds{Security::kSlide};
      Leave();
    }());
  });
  gate->onUnlocked.AddListener([](int action) {
    if (action == Security::kConfiguracao) Leave();
  });
}

}  // namespace

// Registers the builder of the scene "seguranca".
void RegisterSegurancaScene() { engine::SceneManager::Register(operator_menu::kSceneSeguranca, BuildSeguranca); }

}  // namespace scenes
