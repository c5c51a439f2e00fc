// The payout balance rules of the machine store: the balance adjustment of the virtual meters at
// game scene start, the spin test, the bonus headroom and the two percentage moves. They compare
// the payout ratio (credit + money out) ÷ money in × 100, in single precision from the integer
// meters, with the payout target "dificul"; they read the preference store at every call and keep
// no state.
//
// The meters move one credit at a time until the ratio reaches its aim; since the ratio is a
// monotone function of the meter being moved, the first meter value that meets the aim is found
// by bisection over the same single-precision ratio, which gives the same stored values in a few
// dozen evaluations instead of one per credit.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/Prefs.h"
#include "store/Database.h"
#include "store/StoreHandles.h"
#include "store/StoreKeys.h"

using engine::Debug;
using engine::PlayerPrefs;

namespace {

// The four values the rules read.
struct Meters {
  int entrada = 0;
  int saida = 0;
  int credito = 0;
  int dificul = 0;
};

// Meters and target as the adjustment and the moves read them (every default 0).
Meters ReadMeters() {
  return {PlayerPrefs::GetInt(storekeys::meters[kMeterEntrada], 0),
          PlayerPrefs::GetInt(storekeys::meters[kMeterSaida], 0), PlayerPrefs::GetInt(storekeys::credito, 0),
          PlayerPrefs::GetInt(storekeys::dificul, 0)};
}

// (held + out) ÷ in × 100 in single precision; held + out is an integer sum.
float Ratio(long long heldPlusOut, long long in) {
  return static_cast<float>(heldPlusOut) / static_cast<float>(in) * 100.0f;
}

// Truncation toward zero of a ratio, saturating at the int range (NaN gives 0).
int Truncate(float x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483648.0f) return INT_MAX;
  if (x <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(x);
}

// The ratio in the default float text form ("40", "33.333332", "Infinity", "NaN").
std::string FloatText(float x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "Infinity" : "-Infinity";
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, x);
  return std::string(buf, res.ptr);
}

// Smallest v in lo … hi for which holds(v), for a predicate false up to some point and true from
// there on; nullopt when it holds nowhere in the range.
std::optional<long long> FirstHolding(long long lo, long long hi,
                                      const std::function<bool(long long)>& holds) {
  if (lo > hi || !holds(hi)) return std::nullopt;
  while (lo < hi) {
    const long long mid = lo + (hi - lo) / 2;
    if (holds(mid)) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return lo;
}

// The money out that a loop "saida += 1 until the ratio reaches aim" ends with (it steps at
// least once), or nullopt when no value in the int range gets there.
std::optional<int> RaiseSaida(const Meters& m, float aim) {
  const long long hi = m.credito >= 0 ? INT_MAX - static_cast<long long>(m.credito) : INT_MAX;
  auto reaches = [&](long long s) { return Ratio(m.credito + s, m.entrada) >= aim; };
  auto s = FirstHolding(static_cast<long long>(m.saida) + 1, hi, reaches);
  if (!s) return std::nullopt;
  return static_cast<int>(*s);
}

// The money in that a loop "entrada += 1 until the ratio is at most aim" ends with (it steps at
// least once), or nullopt when no value in the int range gets there.
std::optional<int> RaiseEntrada(const Meters& m, float aim) {
  const long long held = static_cast<long long>(m.credito) + m.saida;
  auto within = [&](long long e) { return Ratio(held, e) <= aim; };
  auto e = FirstHolding(static_cast<long long>(m.entrada) + 1, INT_MAX, within);
  if (!e) return std::nullopt;
  return static_cast<int>(*e);
}

// The five meter lines of a POSITIVANDO or NEGATIVANDO block.
void LogMeterLines(const Meters& m, bool after) {
  const float r = Ratio(static_cast<long long>(m.saida) + m.credito, m.entrada);
  Debug::Log(std::string(after ? "Entrada Pos..: [" : "Entrada Atual: [") +
             std::to_string(m.entrada) + "]");
  Debug::Log(std::string(after ? "Saida Pos....: [" : "Saida Atual..: [") +
             std::to_string(m.saida) + "]");
  Debug::Log(std::string(after ? "Credito Pos..: [" : "Credito Atual: [") +
             std::to_string(m.credito) + "]");
  Debug::Log("Perce Config.: [" + std::to_string(m.dificul) + "]");
  Debug::Log("Perce Atual..: [" + FloatText(r) + "]");
}

}  // namespace

void Database::AjustaLeitura() {
  const Meters m = ReadMeters();
  if (m.dificul <= 0) {
    Debug::LogWarning("AjustaLeitura ignorado: meta de pagamento " + std::to_string(m.dificul) +
                      " (dificul) nao positiva");
    return;
  }
  if (m.entrada < 0) {
    Debug::LogError("AjustaLeitura ignorado: entrada negativa (" + std::to_string(m.entrada) + ")");
    return;
  }
  igualar();
}

void Database::igualar() {
  Meters m = ReadMeters();
  const float target = static_cast<float>(m.dificul);
  float r = Ratio(static_cast<long long>(m.credito) + m.saida, m.entrada);
  if (r < target) {
    if (auto s = RaiseSaida(m, target)) {
      m.saida = *s;
      PlayerPrefs::SetInt(kSaida, m.saida);
      r = Ratio(static_cast<long long>(m.credito) + m.saida, m.entrada);
    } else {
      Debug::LogError("AjustaLeitura: nenhuma saida no limite de int alcanca a meta");
      return;
    }
  }
  if (r > target) {
    if (auto e = RaiseEntrada(m, target)) {
      PlayerPrefs::SetInt(kEntrada, *e);
    } else {
      Debug::LogError("AjustaLeitura: nenhuma entrada no limite de int alcanca a meta");
    }
  }
}

namespace {

// The meters and the accumulator that the spin test and the headroom read.
struct Held {
  int s, e, c;
  float inc;
};
Held ReadHeld() {
  return {PlayerPrefs::GetInt(storekeys::meters[kMeterSaida], 0),
          PlayerPrefs::GetInt(storekeys::meters[kMeterEntrada], 0), PlayerPrefs::GetInt(storekeys::credito, 0),
          PlayerPrefs::GetFloat(storekeys::incSlot1, 0.0f)};
}

}  // namespace

bool Database::DownDificult(int bonus) {
  const auto [s, e, c, inc] = ReadHeld();
  const int target = Dificul();
  const int divisor = e >= 1 ? e : 1000;
  const long long paid = static_cast<long long>(s) + bonus + c;
  const float x = (inc + static_cast<float>(paid)) / static_cast<float>(divisor) * 100.0f;
  return target >= Truncate(x);
}

int Database::SobraSemLog(int bonus) {
  int reference = 0, current = 0;
  return SobraDe(bonus, reference, current);
}

int Database::SobraDe(int bonus, int& reference, int& current) {
  const auto [s, e, c, inc] = ReadHeld();
  reference = GetMatematicaSlot() == 1 ? Dificul() : 80;
  const int divisor = e >= 1 ? e : 1500;
  const long long paid = static_cast<long long>(s) + c + bonus;
  const float x = (inc + static_cast<float>(paid)) / static_cast<float>(divisor) * 100.0f;
  current = Truncate(x);
  return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, 1LL * reference - current)));
}

int Database::Sobra(int bonus) {
  int reference = 0, current = 0;
  const int result = SobraDe(bonus, reference, current);
  Debug::Log("Quanto veio de bonus para somar: " + std::to_string(bonus));
  Debug::Log("PERCE CONFI: " + std::to_string(reference));
  Debug::Log("PERCE ATUAL: " + std::to_string(current));
  Debug::Log("PERCE SOBRA: " + std::to_string(result));
  return result;
}

void Database::positiva(int valor) {
  Meters m = ReadMeters();
  Debug::Log("==========POSITIVANDO=========");
  LogMeterLines(m, false);
  Debug::Log("==============================");
  const long long aimValue = static_cast<long long>(m.dificul) - valor;
  if (aimValue <= 0 || m.entrada < 0) {
    Debug::LogWarning("POSITIVANDO ignorado: meta " + std::to_string(aimValue) +
                      " nao positiva ou entrada negativa");
    return;
  }
  const float aim = static_cast<float>(aimValue);
  if (Ratio(static_cast<long long>(m.saida) + m.credito, m.entrada) > aim) {
    if (auto e = RaiseEntrada(m, aim)) {
      m.entrada = *e;
    } else {
      Debug::LogError("POSITIVANDO: nenhuma entrada no limite de int alcanca a meta");
    }
  }
  PlayerPrefs::SetInt(kEntrada, m.entrada);
  Debug::Log("^^^^^^^^^^POSITIVANDO^^^^^^^^^^^");
  LogMeterLines(m, true);
  Debug::Log("^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^");
}

void Database::negativa(int valor) {
  Meters m = ReadMeters();
  Debug::Log("==========NEGATIVANDO=========");
  LogMeterLines(m, false);
  Debug::Log("==============================");
  if (m.entrada < 0) {
    Debug::LogWarning("NEGATIVANDO ignorado: entrada negativa (" + std::to_string(m.entrada) + ")");
    return;
  }
  const float aim = static_cast<float>(static_cast<long long>(m.dificul) + valor);
  if (Ratio(static_cast<long long>(m.saida) + m.credito, m.entrada) < aim) {
    if (auto s = RaiseSaida(m, aim)) {
      m.saida = *s;
    } else {
      Debug::LogError("NEGATIVANDO: nenhuma saida no limite de int alcanca a meta");
    }
  }
  PlayerPrefs::SetInt(kSaida, m.saida);
  Debug::Log("^^^^^^^^^^NEGATIVANDO^^^^^^^^^^");
  LogMeterLines(m, true);
  Debug::Log("^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^");
}
