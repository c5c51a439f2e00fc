// The game scene's operator link, working through the round controller.
#include "operator_link/GameServerLink.h"

#include "game/MainScript.h"
#include "store/Database.h"

// The fields are handed over as references into the controller, so a routine's write to
// lastversion or lastSync is seen there at once. The controller and its store must outlive this
// link.
GameServerLink::GameServerLink(MainScript& main)
    : ServerRoutines(kGameSceneRules,
                     Fields{main.dispositivo, main.lastversion, main.lastActivity, main.lastSync, main.enviarLeitura}),
      main_(main),
      store_(std::make_unique<LinkStoreOf<Database>>(*main.dbase)) {}

GameServerLink::~GameServerLink() = default;

ServerLink* GameServerLink::Attach(MainScript& main) {
  // Tested before the component is added, so a build without an operator server leaves the
  // controller's object unchanged.
  if (!ServerConfigured(kGameSceneRules)) return nullptr;
  auto* link = main.gameObject()->AddComponent<GameServerLink>(main);
  link->StartRoutines();
  return link;
}

double GameServerLink::HeldCredit() const { return main_.credito; }

std::array<double, 3> GameServerLink::HeldPools() const { return {main_.acumMin, main_.acumMed, main_.acumMax}; }

void GameServerLink::SetHeldPool(int n, double value) {
  // An n other than 0 or 1 picks acumMax, so callers must keep to 0 to 2.
  float& pool = n == 0 ? main_.acumMin : n == 1 ? main_.acumMed : main_.acumMax;
  pool = static_cast<float>(value);  // the pool texts show it from here
}

void GameServerLink::MoneyIn(int units) { main_.CreditoServidor(units); }

void GameServerLink::Paga() { main_.PagaServidor(); }
