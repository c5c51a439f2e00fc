// The answers of the stand-in operator server to the device's requests, from its stored state,
// each request in one store transaction and each answer in exactly the protocol's form. The HTTP
// side (ProtocolRoutes) has already checked that every key is present; values arrive decoded.
//
// Choices of this server where the protocol leaves them open:
// - a device the server does not know (or that belongs to another operator than "dono") has the
//   status "DESCONHECIDO", is answered "SC#OFF#0#0" to a realtime poll (it may not play), and
//   "DESCONHECIDO" to parameters and readings (the device reads no version and no "OK");
// - a registration that cannot be accepted (unknown operator or location, a refused nick or
//   avatar, a device of another operator) is answered "ERRO#<why>", which carries no meaning to
//   the device and tells its log why;
// - a queued command leaves the queue in the transaction that writes the poll answer, so it is
//   delivered at most once; field 29 (meter reset) is answered 1 once and then goes back to 0;
// - a jackpot lock clears the device's release order.
#pragma once
#include <string>

#include "server/Clock.h"
#include "server/ServerSettings.h"
#include "server/storage/OperatorStore.h"

namespace morvane_server {

// An HTTP answer: status and plain-text body.
struct Reply {
  int status = 200;
  std::string body;
};

// Status text for a device the server does not know.
inline constexpr const char* kUnknownDevice = "DESCONHECIDO";
// First field of a registration the server refuses.
inline constexpr const char* kRefused = "ERRO";

class ProtocolService {
 public:
  // The service answers from the store; settings and clock must outlive it.
  ProtocolService(OperatorStore& store, const ServerSettings& settings, Clock clock);

  // "verificar_status.php": ON/OFF with avatar and nick, or DESCONHECIDO.
  Reply DeviceStatus(const std::string& idprod, const std::string& dono);
  // "verificauser.php": C with the locations, NC or V.
  Reply OperatorLogin(const std::string& login, const std::string& passwd);
  // "cadastrar.php": C, U with the totals in money units, or ERRO with the reason.
  Reply RegisterDevice(const std::string& idprod, const std::string& dono, const std::string& ponto,
                       const std::string& nick, const std::string& avatar);
  // "attnick.php": OK, or HTTP 400.
  Reply UpdateNick(const std::string& idprod, const std::string& nick, const std::string& avatar);
  // "verificar_parametros.php": the 32 fields, or DESCONHECIDO.
  Reply Parameters(const std::string& idprod);
  // "sendleiturarealtime.php": OK once stored (meters in credits), or DESCONHECIDO.
  Reply UploadReadings(const std::string& idprod, const std::string& entrada, const std::string& saida,
                       const std::string& entradaVirtual, const std::string& saidaVirtual);
  // "verificar_realtime.php": the next command, the switch and the release order.
  Reply RealtimePoll(const std::string& idprod, const std::string& acum1, const std::string& acum2,
                     const std::string& acum3, const std::string& dispversion);
  // "travar_acumulado.php": records the lock and clears the release order; OK.
  Reply JackpotLock(const std::string& idprod);
  // "get_versao.php": the published release version.
  Reply ReleaseVersion();
  // "get_data_ultimo_bonus_diario.php": the stored claim time, whole, or empty.
  Reply ReadClaimTime(const std::string& idprod);
  // "set_data_ultimo_bonus_diario.php": stores the claim time (empty clears it); OK.
  Reply WriteClaimTime(const std::string& idprod, const std::string& data);
  // "add_crashlog.php": keeps the log; "OK <number>".
  Reply UploadLog(const std::string& idprod, const std::string& platform, const std::string& version,
                  const std::string& text);

 private:
  // The registration inside its transaction: a new device, a known one, or a refusal.
  Reply Register(StoreSession& s, Device device);

  OperatorStore& store_;
  const ServerSettings& settings_;
  Clock clock_;
};

// A Reply with HTTP 400 and the reason as body.
Reply BadRequest(std::string why);

}  // namespace morvane_server
