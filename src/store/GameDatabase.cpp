// The store twin: the operations shared with Database go through one unattached Database (they use
// no state of their own); the credit, the pool reads and GetDouble are the twin's own.
#include "store/GameDatabase.h"

#include <optional>
#include <string>

#include "platform/Formats.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "store/Database.h"
#include "store/DatabaseHandler.h"
#include "store/StoreKeys.h"

using engine::Debug;
using engine::PlayerPrefs;

namespace {

// The machine store used for the operations that behave as in Database.
Database& Shared() {
  // Built on the first call and then kept for the whole run, so every GameDatabase object forwards
  // to this same instance.
  static Database store;
  return store;
}

// True when n addresses one of the five pools.
bool IsPool(int n) { return n >= 0 && n < static_cast<int>(kAcum.size()); }

}  // namespace

// ---- Snapshot and credit -----------------------------------------------------------------------

void GameDatabase::GetAdmin() {
  // The key arrays count from 0, so index 0 is pool 1. The fields are a snapshot: the setters
  // below write only to the store, so a changed ceiling, initial value or percentage shows up here
  // after the next GetAdmin.
  acum1max = GetDouble(kAcumMax[0], kDefaultAcumMax[0]);
  acum2max = GetDouble(kAcumMax[1], kDefaultAcumMax[1]);
  acum3max = GetDouble(kAcumMax[2], kDefaultAcumMax[2]);
  acum4max = GetDouble(kAcumMax[3], kDefaultAcumMax[3]);
  acum5max = GetDouble(kAcumMax[4], kDefaultAcumMax[4]);
  acum1ini = Acum1Ini();
  acum2ini = Acum2Ini();
  acum3ini = Acum3Ini();
  acum4ini = Acum4Ini();
  acum5ini = Acum5Ini();
  acupor = GetDouble(kAcuPor, kDefaultAcuPor);
}

// Looks the component up anew on each call, because the linked object can be destroyed while this
// pointer to it is still set. The null test has to come first, as isDestroyed is called through
// the pointer.
DatabaseHandler* GameDatabase::Handler() const {
  if (databaseHandler == nullptr || databaseHandler->isDestroyed()) return nullptr;
  return databaseHandler->GetComponent<DatabaseHandler>();
}

int GameDatabase::GetCredito() {
  credito = PlayerPrefs::GetInt(kCredito, kDefaultCredito);
  return credito;
}

// The field and the store are both updated before the event goes out, so a listener that reads the
// credit back gets the new value from either. No history row or total is written here: raising
// 2000 to 2500 with no matching movement makes MoneyAudit::Check report a difference of 500.
void GameDatabase::SetCredito(int cred) {
  credito = cred;
  PlayerPrefs::SetInt(kCredito, cred);
  PlayerPrefs::Save();
  if (DatabaseHandler* handler = Handler()) handler->RaiseOnSetCredits(this, cred);
}

// ---- Meters and parameters ---------------------------------------------------------------------

void GameDatabase::SetLeitura(int n, int val) { Shared().SetLeitura(n, val); }
void GameDatabase::ZerarLeituraVirtual() { Shared().ZerarLeituraVirtual(); }

int GameDatabase::dificul() { return PlayerPrefs::GetInt(kDificul, kDefaultDificul); }
void GameDatabase::SetDificul(int dif) { Shared().SetDificul(dif); }
void GameDatabase::SetCentavosBingo(int centavos) { Shared().SetCentavosBingo(centavos); }
bool GameDatabase::GetCreditosPorTeclado() { return Shared().GetCreditosPorTeclado(); }
void GameDatabase::SetCreditosPorTeclado(bool habilitado) {
  Shared().SetCreditosPorTeclado(habilitado);
}

// ---- Jackpot pools -----------------------------------------------------------------------------

double GameDatabase::Acum1Ini() { return GetDouble(kAcumIni[0], kDefaultAcumIni[0]); }
double GameDatabase::Acum2Ini() { return GetDouble(kAcumIni[1], kDefaultAcumIni[1]); }
double GameDatabase::Acum3Ini() { return GetDouble(kAcumIni[2], kDefaultAcumIni[2]); }
double GameDatabase::Acum4Ini() { return GetDouble(kAcumIni[3], kDefaultAcumIni[3]); }
double GameDatabase::Acum5Ini() { return GetDouble(kAcumIni[4], kDefaultAcumIni[4]); }

void GameDatabase::SetAcum1Ini(double v) { SetDouble(kAcumIni[0], v); }
void GameDatabase::SetAcum1Max(double v) { SetDouble(kAcumMax[0], v); }
void GameDatabase::SetAcum2Ini(double v) { SetDouble(kAcumIni[1], v); }
void GameDatabase::SetAcum2Max(double v) { SetDouble(kAcumMax[1], v); }
void GameDatabase::SetAcum3Ini(double v) { SetDouble(kAcumIni[2], v); }
void GameDatabase::SetAcum3Max(double v) { SetDouble(kAcumMax[2], v); }
void GameDatabase::SetAcuPor(double v) { SetDouble(kAcuPor, v); }

// The inner read supplies the fallback and runs even when the pool has a stored value. With
// neither key stored, n = 1 gives 700, the default initial value of pool 2. A pool stored as empty
// text reads 0, not its initial value.
double GameDatabase::GetAcumulado(int n) {
  if (!IsPool(n)) return 0.0;
  return GetDouble(kAcum[n], GetDouble(kAcumIni[n], kDefaultAcumIni[n]));
}

void GameDatabase::SetAcumulado(int n, double value) {
  // The range test keeps n inside the key array.
  if (IsPool(n)) SetDouble(kAcum[n], value);
}

// ---- Doubles as text ---------------------------------------------------------------------------

double GameDatabase::GetDouble(std::string_view key, double defaultValue) {
  // The default goes through text as well, so an absent key takes the same parsing path as a
  // stored number.
  const std::string text = PlayerPrefs::GetString(key, DoubleToString(defaultValue));
  // Tested before parsing, so an empty text gives 0 whatever the default is, and logs nothing.
  if (text.empty()) return 0.0;
  if (std::optional<double> value = engine::ParseDouble(text)) return *value;
  // The unreadable text stays in the store, so each later read logs again until SetDouble replaces
  // it.
  Debug::LogError("GameDatabase: \"" + std::string(key) + "\" holds \"" + text +
                  "\", which is not a number; reading " + DoubleToString(defaultValue));
  return defaultValue;
}

void GameDatabase::SetDouble(std::string_view key, double val) { Shared().SetDouble(key, val); }

std::string GameDatabase::DoubleToString(double target) { return Database::DoubleToString(target); }

double GameDatabase::StringToDouble(std::string_view target) {
  return Database::StringToDouble(target);
}
