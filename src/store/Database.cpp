// The machine store: credit, meters, parameters and jackpot pools over the preference store.
// The payout balance operations of Database live in PayoutBalance.cpp.
#include "store/Database.h"

#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include "platform/Formats.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "store/DatabaseHandler.h"
#include "store/StoreHandles.h"
#include "store/StoreKeys.h"

using engine::Debug;
using engine::PlayerPrefs;

namespace {

// True when n addresses one of the four meters.
bool IsMeter(int n) { return n >= 0 && n < static_cast<int>(kMeterKeys.size()); }

// True when n addresses one of the five pools.
bool IsPool(int n) { return n >= 0 && n < static_cast<int>(kAcum.size()); }

// Stores value under key after clamping it to the int range; an overflow is logged.
void StoreClamped(std::string_view key, long long value) {
  // The sum comes in as a long long, so it is still exact here. One credit past INT_MAX,
  // 2147483648, is logged with its true value and stored as 2147483647; a bare cast would turn it
  // into a negative total.
  if (value > INT_MAX || value < INT_MIN) {
    Debug::LogError("Database: \"" + std::string(key) + "\" would leave the int range (" +
                    std::to_string(value) + "); kept at the limit");
    value = value > INT_MAX ? INT_MAX : INT_MIN;
  }
  PlayerPrefs::SetInt(key, static_cast<int>(value));
}

// Adds delta to the int under key (absent reads 0), without overflow.
void AddToInt(std::string_view key, long long delta) {
  // The addition is done in 64 bits, so 2147483000 + 1000 reaches StoreClamped as 2147484000
  // instead of overflowing an int. A negative delta subtracts.
  StoreClamped(key, static_cast<long long>(PlayerPrefs::GetInt(key, 0)) + delta);
}

// The same through a resolved key (the meters of every spin).
void AddToInt(const storekeys::Handle& key, long long delta) {
  const long long value = static_cast<long long>(PlayerPrefs::GetInt(key, 0)) + delta;
  // A sum in range is written straight through the handle; only an overflow goes by name to
  // StoreClamped, which repeats the range test, logs and clamps.
  if (value <= INT_MAX && value >= INT_MIN) {
    PlayerPrefs::SetInt(key, static_cast<int>(value));
  } else {
    StoreClamped(key.name(), value);
  }
}

// Whole part of a float product as an int; nullopt (logged) when it is not a finite int.
std::optional<int> WholePart(float value, const char* what) {
  // NaN makes both comparisons false, so isfinite has to catch it. The upper bound is 2^31 with >=
  // because INT_MAX has no exact float and would round up to 2^31; the lower bound, -2^31, is
  // itself a valid int and passes.
  if (!std::isfinite(value) || value >= 2147483648.0f || value < -2147483648.0f) {
    Debug::LogError(std::string("Database: ") + what + " out of range; nothing stored");
    return std::nullopt;
  }
  // Rounds toward zero: 12.9 gives 12 and -12.9 gives -12. The cast is defined only because the
  // range was tested above.
  return static_cast<int>(std::trunc(value));
}

}  // namespace

// ---- Snapshot and credit -----------------------------------------------------------------------

void Database::GetAdmin() {
  // The fields are copies. A later SetAcum1Max or SetAcuPor, on this or another instance, changes
  // the stored value but not these fields until GetAdmin runs again.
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
  acupor = AcuPor();
}

// Looked up at each call and not cached, so a notifier object destroyed between two credit writes
// gives null here, not a stale pointer. SetCredito depends on that null to skip the notification.
DatabaseHandler* Database::Handler() const {
  if (databaseHandler == nullptr || databaseHandler->isDestroyed()) return nullptr;
  return databaseHandler->GetComponent<DatabaseHandler>();
}

int Database::GetCredito() { return PlayerPrefs::GetInt(storekeys::credito, kDefaultCredito); }

// The credit is stored and flushed before the notifier runs, so a listener that calls GetCredito
// from its handler already reads the new value.
void Database::SetCredito(int cred) {
  PlayerPrefs::SetInt(storekeys::credito, cred);
  PlayerPrefs::Save();
  if (DatabaseHandler* handler = Handler()) handler->RaiseOnSetCredits(this, cred);
}

// ---- Meters ------------------------------------------------------------------------------------

void Database::GetLeitura(int n) {
  // With an index outside 0 to 3, leitura keeps the value of the previous read, so a caller can't
  // tell a bad index from a repeated meter value.
  if (IsMeter(n)) leitura = PlayerPrefs::GetInt(storekeys::meters[n], 0);
}

void Database::SetLeitura(int n, int val) {
  if (IsMeter(n)) AddToInt(storekeys::meters[n], val);
}

void Database::ZerarLeituraVirtual() {
  // Each virtual meter is added to its old total before it is zeroed; the other way round, 0 would
  // be added and the count lost. With old_entrada at 500 and entrada at 120, the result is 620 and
  // 0. The single Save at the end covers all four writes.
  AddToInt(kOldEntrada, PlayerPrefs::GetInt(kEntrada, 0));
  AddToInt(kOldSaida, PlayerPrefs::GetInt(kSaida, 0));
  PlayerPrefs::SetInt(kEntrada, 0);
  PlayerPrefs::SetInt(kSaida, 0);
  PlayerPrefs::Save();
}

// ---- Bet and prize totals ----------------------------------------------------------------------

int Database::GetApostado() { return PlayerPrefs::GetInt(kApostado, 0); }

void Database::SetApostado(int valor) {
  PlayerPrefs::SetInt(kApostado, valor);
  PlayerPrefs::Save();
}

// Unlike SetApostado, which replaces the total, this reads and adds through AddToInt, so a total
// near INT_MAX stops at the limit instead of wrapping.
void Database::IncreaseApostado(int valor) {
  AddToInt(kApostado, valor);
  PlayerPrefs::Save();
}

void Database::ZerarApostado() { SetApostado(0); }

int Database::GetPremiado() { return PlayerPrefs::GetInt(kPremiado, 0); }

void Database::SetPremiado(int valor) {
  PlayerPrefs::SetInt(kPremiado, valor);
  PlayerPrefs::Save();
}

void Database::IncreasePremiado(int valor) {
  AddToInt(kPremiado, valor);
  PlayerPrefs::Save();
}

void Database::ZerarPremiado() { SetPremiado(0); }

// ---- Operator parameters -----------------------------------------------------------------------

int Database::Dificul() { return PlayerPrefs::GetInt(storekeys::dificul, kDefaultDificul); }

void Database::SetDificul(int dif) {
  if (dif == PlayerPrefs::GetInt(kDificul, 0)) return;
  Debug::Log("NOVA DIFICULDADE: " + std::to_string(dif));
  PlayerPrefs::SetInt(kDificul, dif);
  PlayerPrefs::Save();
}

int Database::GetMatematicaSlot() { return PlayerPrefs::GetInt(storekeys::matematicaSlot, 1); }

void Database::SetMatematicaSlot(int val) {
  // Written by name here but read through storekeys::matematicaSlot in the getter; both must
  // address the same key, or the getter would not see the new value.
  PlayerPrefs::SetInt(kMatematicaSlot, val);
  PlayerPrefs::Save();
  Debug::Log("Matematica Slot = " + std::to_string(val));
}

int Database::GetModoSlot() { return PlayerPrefs::GetInt(kModoSlot, 1); }

void Database::SetModoSlot(int val) {
  PlayerPrefs::SetInt(kModoSlot, val);
  PlayerPrefs::Save();
  Debug::Log("Modo Slot = " + std::to_string(val));
}

int Database::GetDestrava() { return PlayerPrefs::GetInt(storekeys::destrava, 0); }

void Database::SetDestrava(int value) {
  PlayerPrefs::SetInt(kDestrava, value);
  PlayerPrefs::Save();
}

int Database::GetCentavosBingo() { return PlayerPrefs::GetInt(kCentavosBingo, 1); }

void Database::SetCentavosBingo(int centavos) {
  PlayerPrefs::SetInt(kCentavosBingo, centavos);
  PlayerPrefs::Save();
}

// Both operands become floats before the division, so 2050 credits at 100 cents give 20.5 and not
// 20. A float holds every whole number only up to 16777216, so larger credits may be rounded.
float Database::GetCreditoBingo() {
  const int centavos = GetCentavosBingo();
  if (centavos == 0) {
    Debug::LogError("Database: cents per credit is 0; the credit in money cannot be computed");
    return 0.0f;
  }
  return static_cast<float>(GetCredito()) / static_cast<float>(centavos);
}

// At 100 cents per credit, 20.5 stores 2050. When WholePart returns nullopt, SetCredito isn't
// called: the old credit stays and no listener is told.
void Database::SetCreditoBingo(float cred) {
  if (auto credit = WholePart(static_cast<float>(GetCentavosBingo()) * cred, "credit"))
    SetCredito(*credit);
}

// The amount is added to the meter, not put in its place: 5.0 at 100 cents adds 500. The index is
// checked later, in SetLeitura.
void Database::SetLeituraBingo(int n, float val) {
  if (auto amount = WholePart(static_cast<float>(GetCentavosBingo()) * val, "meter amount"))
    SetLeitura(n, *amount);
}

bool Database::GetCreditosPorTeclado() { return PlayerPrefs::GetInt(kCreditosPorTeclado, 1) == 1; }

void Database::SetCreditosPorTeclado(bool habilitado) {
  PlayerPrefs::SetInt(kCreditosPorTeclado, habilitado ? 1 : 0);
  PlayerPrefs::Save();
}

// ---- Floats ------------------------------------------------------------------------------------

float Database::GetScore() { return PlayerPrefs::GetFloat(kScore, 0.0f); }

void Database::SetScore(float score) { PlayerPrefs::SetFloat(kScore, score); }

float Database::GetIncSlot(int id) {
  return PlayerPrefs::GetFloat(kIncSlotPrefix + std::to_string(id), 0.0f);
}

void Database::SetIncSlot(int id, float valor) {
  PlayerPrefs::SetFloat(kIncSlotPrefix + std::to_string(id), valor);
  PlayerPrefs::Save();
}

// Reads, adds and writes back in one call; the flush comes from SetIncSlot. Being a float, a large
// accumulator can absorb a very small valor without changing.
void Database::IncSlot(int id, float valor) { SetIncSlot(id, GetIncSlot(id) + valor); }

// ---- Jackpot pools -----------------------------------------------------------------------------

double Database::Acum1Ini() { return GetDouble(kAcumIni[0], kDefaultAcumIni[0]); }
double Database::Acum2Ini() { return GetDouble(kAcumIni[1], kDefaultAcumIni[1]); }
double Database::Acum3Ini() { return GetDouble(kAcumIni[2], kDefaultAcumIni[2]); }
double Database::Acum4Ini() { return GetDouble(kAcumIni[3], kDefaultAcumIni[3]); }
double Database::Acum5Ini() { return GetDouble(kAcumIni[4], kDefaultAcumIni[4]); }

void Database::SetAcum1Ini(double v) { SetDouble(kAcumIni[0], v); }
void Database::SetAcum2Ini(double v) { SetDouble(kAcumIni[1], v); }
void Database::SetAcum3Ini(double v) { SetDouble(kAcumIni[2], v); }
void Database::SetAcum1Max(double v) { SetDouble(kAcumMax[0], v); }
void Database::SetAcum2Max(double v) { SetDouble(kAcumMax[1], v); }
void Database::SetAcum3Max(double v) { SetDouble(kAcumMax[2], v); }

double Database::AcuPor() { return GetDouble(kAcuPor, kDefaultAcuPor); }

void Database::SetAcuPor(double val) { SetDouble(kAcuPor, val); }

double Database::GetAcumulado(int n) {
  if (!IsPool(n)) return 0.0;
  // The inner read supplies the fallback for a pool that is absent or holds unreadable text. It
  // runs even when the pool has a value, so a bad initial value is logged on those reads too. With
  // neither key stored, n = 1 gives 700.
  return GetDouble(kAcum[n], GetDouble(kAcumIni[n], kDefaultAcumIni[n]));
}

void Database::SetAcumulado(int n, double value) {
  if (IsPool(n)) SetDouble(kAcum[n], value);
}

// Index 0 is pool 1. The value comes from Acum1Ini, so an initial value stored by the operator
// wins over the built-in default.
void Database::ResetAcumulado() { SetAcumulado(0, Acum1Ini()); }

double Database::GetAcumefect() { return GetDouble(kAcumefect, 0.0); }

void Database::SetAcumefect(double n) { SetDouble(kAcumefect, n); }

double Database::GetAcumefect(int id) {
  // The id is appended to the key, so id 2 uses "Acumefect2". That total is separate from the one
  // without an id; writing either leaves the other as it was.
  return GetDouble(kAcumefect + std::to_string(id), 0.0);
}

void Database::SetAcumefect(int id, double valor) {
  SetDouble(kAcumefect + std::to_string(id), valor);
}

// ---- Doubles as text ---------------------------------------------------------------------------

double Database::GetDouble(std::string_view key, double defaultValue) {
  // The default is passed as text so that a stored and an absent value go through the same parse;
  // round-trip text brings back the same double. Unreadable text is not overwritten, so each later
  // read logs it again until a new value is stored.
  const std::string text = PlayerPrefs::GetString(key, DoubleToString(defaultValue));
  if (std::optional<double> value = engine::ParseDouble(text)) return *value;
  Debug::LogError("Database: \"" + std::string(key) + "\" holds \"" + text +
                  "\", which is not a number; reading " + DoubleToString(defaultValue));
  return defaultValue;
}

void Database::SetDouble(std::string_view key, double val) {
  // Kept as text because SetFloat would lose digits: 100000.01 as a float becomes 100000.0078125.
  PlayerPrefs::SetString(key, DoubleToString(val));
}

std::string Database::DoubleToString(double target) { return engine::DoubleToRoundTrip(target); }

double Database::StringToDouble(std::string_view target) {
  if (target.empty()) return 0.0;
  if (std::optional<double> value = engine::ParseDouble(target)) return *value;
  Debug::LogError("Database: \"" + std::string(target) + "\" is not a number; reading 0");
  return 0.0;
}

// ---- Code and letter ---------------------------------------------------------------------------

std::string Database::PegaSigla() { return PlayerPrefs::GetString(kSigla, kDefaultSigla); }

// Shares its name with the reader; passing an argument is what makes the call a write.
void Database::PegaSigla(std::string_view sig) { PlayerPrefs::SetString(kSigla, sig); }

int Database::letraAtul() { return PlayerPrefs::GetInt(kLetra, 0); }

void Database::setLetra(int l) { PlayerPrefs::SetInt(kLetra, l); }
