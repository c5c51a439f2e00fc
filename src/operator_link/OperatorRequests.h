// The requests the operator-link routines send, each built by the protocol's one URL builder on
// the base address of `Configs` at the moment of sending, and started at once (they complete
// while frames go on; a routine waits for `isDone()`).
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Routine.h"

namespace engine {
class HttpRequest;
}

namespace operator_link {

using Request = std::shared_ptr<engine::HttpRequest>;

// The four meters a readings upload carries, in credits.
struct Readings {
  std::int64_t entrada = 0;         // total money in: "entrada" + "old_entrada"
  std::int64_t saida = 0;           // total money out: "saida" + "old_saida"
  std::int64_t entradaVirtual = 0;  // "entrada" (since the last virtual reset)
  std::int64_t saidaVirtual = 0;    // "saida"
};

// The wait of a routine for the request's answer: `co_await Answer(request);` (the caller's frame
// holds the request; the wait sees it by plain pointer, since GCC 12 releases a shared_ptr that a
// lambda inside a co_await expression captures once too often).
engine::WaitUntil Answer(const Request& request);

// The meters as the preference store holds them now.
Readings ReadReadings();

// "verificar_parametros.php": the parameter set of the device.
Request ParametersRequest(const std::string& dispositivo);
// "sendleiturarealtime.php": the money meters.
Request ReadingsUpload(const std::string& dispositivo, const Readings& readings);
// "verificar_realtime.php": the three pools in money units (with `decimals` decimals, or in the
// general form when -1) and the parameter version applied last.
Request RealtimePoll(const std::string& dispositivo, const std::array<double, 3>& pools, int decimals,
                     int lastversion);
// "travar_acumulado.php": the lock of an awarded jackpot (its answer is not read).
Request JackpotLock(const std::string& dispositivo);

}  // namespace operator_link
