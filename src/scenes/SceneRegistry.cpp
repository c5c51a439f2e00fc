// The list of every scene of the game. Each builder lives in its own file next to this one.
#include "scenes/SceneRegistry.h"

#include "platform/Scene.h"

namespace scenes {

// Builders registered from their own files.
void RegisterDobraScene();   // DobraScene.cpp: "dobra"
void RegisterTabelaScene();  // TabelaScene.cpp: "tabela"
void RegisterDadosScene();   // DadosScene.cpp: "dados"
void RegisterRoletaScene();  // RoletaScene.cpp: "roleta"
void RegisterMorangoScene();    // MorangoScene.cpp: "morango"
void RegisterCaldeiraoScene();  // CaldeiraoScene.cpp: "Caldeirao" and "caldeirao"
void RegisterMorvaneScene();       // MorvaneScene.cpp: "Morvane"
void RegisterGameClassicoScene();  // GameClassicoScene.cpp: "GameClassico"
void RegisterForaDeServicoScene();  // ForaDeServicoScene.cpp: "ForaDeServico"

void RegisterAll() {
  RegisterDobraScene();
  RegisterTabelaScene();
  RegisterDadosScene();
  RegisterRoletaScene();
  RegisterMorangoScene();
  RegisterCaldeiraoScene();
  RegisterMorvaneScene();
  RegisterGameClassicoScene();
  RegisterForaDeServicoScene();
}

}  // namespace scenes
