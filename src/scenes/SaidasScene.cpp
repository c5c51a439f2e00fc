// The money-out history screen "saidas", loaded over the readings screen: the recorded pay-outs
// with their validation codes, newest first, 15 rows at a time. Every object is tagged "saidas".
#include "operator_menu/MenuScreens.h"
#include "operator_menu/SaidaScript.h"
#include "platform/Scene.h"
#include "scenes/HistoricoScreen.h"

namespace scenes {

namespace {

operator_menu::TelaHistorico* Make(engine::GameObject* o) { return o->AddComponent<operator_menu::SaidaScript>(); }

void BuildSaidas(engine::Scene& scene) { BuildHistorico(scene, Make, operator_menu::kTagSaidas, "SAÍDAS", true); }

}  // namespace

// Registers the builder of the scene "saidas".
void RegisterSaidasScene() { engine::SceneManager::Register(operator_menu::kSceneSaidas, BuildSaidas); }

}  // namespace scenes
