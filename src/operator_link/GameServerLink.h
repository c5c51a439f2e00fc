// The operator link of the game scenes "Morvane" and "GameClassico": the routines of
// ServerRoutines held by the round controller `MainScript` (its fields, store, credit, pools,
// `CreditoServidor` and `Paga`), on a component beside it on "Main Camera". The controller starts
// it in MainScript::StartOperatorServerRoutines through the starter this link installs.
#pragma once
#include <memory>

#include "game/ServerLink.h"
#include "operator_link/ServerRoutines.h"

class Database;
class MainScript;

class GameServerLink : public ServerRoutines, public ServerLink {
 public:
  explicit GameServerLink(MainScript& main);
  ~GameServerLink() override;

  // Attaches the link to the controller's object and starts its routines; null (logged) when the
  // build has no operator server. The controller's store must be set.
  static ServerLink* Attach(MainScript& main);

  void StartReadingsUpload() override { EnviarLeitura(); }
  void ReportJackpotLock() override { SendJackpotLock(); }

 protected:
  LinkStore& store() override { return *store_; }
  double HeldCredit() const override;
  std::array<double, 3> HeldPools() const override;
  void SetHeldPool(int n, double value) override;
  void MoneyIn(int units) override;
  void Paga() override;

 private:
  MainScript& main_;
  std::unique_ptr<LinkStore> store_;
};
