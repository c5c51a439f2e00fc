// The list of every scene of the game. Each builder lives in its own file next to this one.
#include "scenes/SceneRegistry.h"

#include "operator_link/OperatorLink.h"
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
void RegisterMainScene();       // MainScene.cpp: "Main", first of the start-up
void RegisterVersaoScene();     // VersaoScene.cpp: "Versao", the release version check
void RegisterLoginScene();      // LoginScene.cpp: "Login", validation and enrolment
void RegisterBloqueadoScene();  // BloqueadoScene.cpp: "Bloqueado", the switched-off device
void RegisterMenuScene();       // MenuScene.cpp: "Menu", the free-play main menu
void RegisterLeituraScene();     // LeituraScene.cpp: "leitura", the operator's readings
void RegisterEntradasScene();    // EntradasScene.cpp: "entradas", the money-in history
void RegisterSaidasScene();      // SaidasScene.cpp: "saidas", the money-out history
void RegisterParametrosScene();  // ParametrosScene.cpp: "parametros", the operator's parameters
void RegisterSegurancaScene();   // SegurancaScene.cpp: "seguranca", the operator password gate
void RegisterJogadasScene();     // JogadasScene.cpp: "jogadas", the game recall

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
  RegisterMainScene();
  RegisterVersaoScene();
  RegisterLoginScene();
  RegisterBloqueadoScene();
  RegisterMenuScene();
  RegisterLeituraScene();
  RegisterEntradasScene();
  RegisterSaidasScene();
  RegisterParametrosScene();
  RegisterSegurancaScene();
  RegisterJogadasScene();
  operator_link::RegisterOperatorLink();  // the game scenes' operator-server routines
}

}  // namespace scenes
