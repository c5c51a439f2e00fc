// The part the two synchronisers without a game screen share (`ServerSync` on a `Database`,
// `ServerSynchronizer` on a `GameDatabase`): their own store object, the held credit and pools,
// money in from the poll and the pay-out without a screen, which takes two calls: the first
// announces it, the second books it.
#pragma once
#include <climits>
#include <string>

#include "operator_link/LinkStore.h"
#include "operator_link/ServerRoutines.h"
#include "operator_link/SyncState.h"
#include "operator_link/protocol/AnswerFields.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "store/MoneyHistory.h"

template <class Store>
class StandaloneSync : public SyncState, public ServerRoutines {
 public:
  // The synchroniser's own store object (all store objects share the same keys).
  Store dbase;

  // Reloads the held values from the store: snapshot, credit, pools 1 to 3.
  void GetDbValues() {
    dbase.GetAdmin();
    credito = dbase.GetCredito();
    for (int n = 0; n < 3; ++n) HeldPool(n) = dbase.GetAcumulado(n);
  }

  // Pay-out without a screen: the first call announces it (and uploads the readings), the second
  // books the credit in the money-out meter and sets it to 0.
  void Paga() override {
    lastActivity = 0;
    if (credito <= 0) return;
    if (!sPgt) {
      sPgt = true;
      EnviarLeitura();
      return;
    }
    const int paid = credito;
    dbase.SetLeitura(1, credito);
    EnviarLeitura();
    dbase.SetCredito(0);
    store::MoneyHistory::Append(store::MoneyKind::PayoutServer, paid, 0);
    credito = 0;
    GetDbValues();
    sPgt = false;
    PayoutBooked();
  }

 protected:
  explicit StandaloneSync(const HolderRules& rules)
      : ServerRoutines(rules, Fields{dispositivo, lastversion, lastActivity, lastSync, enviarLeitura}), link_(dbase) {}

  // Reads "dispositivo" and "lastversion" (the device's identity for the requests).
  void LoadIdentity() {
    dispositivo = engine::PlayerPrefs::GetString("dispositivo", "default");
    lastversion = engine::PlayerPrefs::GetInt("lastversion", 0);
  }

  LinkStore& store() override { return link_; }
  double HeldCredit() const override { return credito; }
  std::array<double, 3> HeldPools() const override { return {acumMin, acumMed, acumMax}; }
  void SetHeldPool(int n, double value) override {
    HeldPool(n) = value;
    PoolsChanged();
  }

  void MoneyIn(int units) override {
    if (sPgt) Paga();
    demoMode = false;
    const long long amount = static_cast<long long>(units) * operator_protocol::kCreditsPerMoneyUnit;
    if (credito + amount > INT_MAX) {
      engine::Debug::LogError(std::string(rules().holder) + ": credito de " + std::to_string(units) +
                              " unidades nao cabe no credito " + std::to_string(credito) + "; nada lancado");
      return;
    }
    credito += static_cast<int>(amount);
    dbase.SetLeitura(0, static_cast<int>(amount));
    dbase.SetCredito(credito);
    store::MoneyHistory::Append(store::MoneyKind::ServerMoneyIn, amount, credito);
    EnviarLeitura();
    CreditsReceived(static_cast<int>(amount));
  }

  // Raises the holder's onCreditsReceived.
  virtual void CreditsReceived(int credits) = 0;
  // A pay-out was booked.
  virtual void PayoutBooked() {}
  // The held pools changed (a holder with pool texts shows them).
  virtual void PoolsChanged() {}

 private:
  double& HeldPool(int n) { return n == 0 ? acumMin : n == 1 ? acumMed : acumMax; }

  LinkStoreOf<Store> link_;
};
