// The money-in history screen "entradas", loaded over the readings screen: the recorded money in,
// newest first, 15 rows at a time. Every object is tagged "entradas".
#include "operator_menu/MenuScreens.h"
#include "operator_menu/ScriptEntradas.h"
#include "platform/Scene.h"
#include "scenes/HistoricoScreen.h"

namespace scenes {

namespace {

operator_menu::TelaHistorico* Make(engine::GameObject* o) { return o->AddComponent<operator_menu::ScriptEntradas>(); }

void BuildEntradas(engine::Scene& scene) {
  BuildHistorico(scene, Make, operator_menu::kTagEntradas, "ENTRADAS", false);
}

}  // namespace

// Registers the builder of the scene "entradas".
void RegisterEntradasScene() { engine::SceneManager::Register(operator_menu::kSceneEntradas, BuildEntradas); }

}  // namespace scenes
