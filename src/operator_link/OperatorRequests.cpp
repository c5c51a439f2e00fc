// The operator-link requests: protocol URL, base address of Configs, the engine's HTTP client.
#include "operator_link/OperatorRequests.h"

#include "operator_link/Configs.h"
#include "operator_link/protocol/RequestUrl.h"
#include "operator_link/protocol/WireNumbers.h"
#include "platform/Http.h"
#include "platform/Prefs.h"

namespace operator_link {
namespace {

namespace op = operator_protocol;

// N comes from the request: too many values do not compile, but missing ones would reach BuildUrl
// as empty views. The views own nothing, so the callers keep their formatted strings in named
// locals until this returns.
template <std::size_t N>
Request Get(const op::Request<N>& request, const std::array<std::string_view, N>& values) {
  return engine::HttpRequest::Get(op::BuildUrl(Configs::Instance()->Server().Address(), request, values));
}

// With 2 decimals a float pool that widens to 8.4899997711 is sent as "8.49".
std::string Pool(double value, int decimals) {
  return decimals < 0 ? op::FormatGeneral(value) : op::FormatFixed(value, decimals);
}

std::int64_t Pref(const char* key) { return engine::PlayerPrefs::GetInt(key, 0); }

}  // namespace

// Waits for completion, not success, so a routine checks isError() before it reads the text.
engine::WaitUntil Answer(const Request& request) {
  const engine::HttpRequest* pending = request.get();
  return engine::WaitUntil{[pending] { return pending->isDone(); }};
}

// The sums are made in 64 bits. With "entrada" 120 and "old_entrada" 1000 the upload carries 1120
// as the total and 120 as the virtual meter.
Readings ReadReadings() {
  const std::int64_t entrada = Pref("entrada"), saida = Pref("saida");
  return Readings{entrada + Pref("old_entrada"), saida + Pref("old_saida"), entrada, saida};
}

Request ParametersRequest(const std::string& dispositivo) { return Get(op::kParameters, {dispositivo}); }

// The values go in the order of kReadingsUpload's fields: both totals first, then both virtual
// meters.
Request ReadingsUpload(const std::string& dispositivo, const Readings& r) {
  const std::string entrada = op::FormatWhole(r.entrada), saida = op::FormatWhole(r.saida);
  const std::string entradaVirtual = op::FormatWhole(r.entradaVirtual);
  const std::string saidaVirtual = op::FormatWhole(r.saidaVirtual);
  return Get(op::kReadingsUpload, {dispositivo, entrada, saida, entradaVirtual, saidaVirtual});
}

Request RealtimePoll(const std::string& dispositivo, const std::array<double, 3>& pools, int decimals,
                     int lastversion) {
  const std::string acum1 = Pool(pools[0], decimals), acum2 = Pool(pools[1], decimals);
  const std::string acum3 = Pool(pools[2], decimals), version = op::FormatWhole(lastversion);
  return Get(op::kRealtimePoll, {dispositivo, acum1, acum2, acum3, version});
}

Request JackpotLock(const std::string& dispositivo) { return Get(op::kJackpotLock, {dispositivo}); }

}  // namespace operator_link
