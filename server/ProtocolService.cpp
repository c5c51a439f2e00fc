// The answers of the stand-in operator server to the device's requests.
#include "server/ProtocolService.h"

#include <algorithm>

#include "operator_link/protocol/AnswerFields.h"
#include "operator_link/protocol/AnswerForms.h"
#include "operator_link/protocol/WireNumbers.h"
#include "server/InputRules.h"
#include "server/ParameterSets.h"
#include "server/Passwords.h"

namespace morvane_server {
namespace {

namespace op = operator_protocol;

// Answers device requests with short plain-text bodies built from the store. An operation first
// checks the form of its values where it needs to, then does its lookups, writes and answer inside
// one store_.With call, so that what the device is told matches what was saved. Operations that
// find an enrolled device also note the contact with TouchDevice. Outcomes the protocol has a text
// for go out as HTTP 200, while malformed input becomes HTTP 400 through BadRequest.
Reply Ok(std::string body) { return Reply{200, std::move(body)}; }

// The outcome stands in the body, not in the status: an unknown operator gives HTTP 200 with
// "ERRO#operador desconhecido".
Reply Refused(const std::string& why) {
  std::string body = kRefused;
  body.append("#").append(why);
  return Ok(std::move(body));
}

// A hash to verify against when the user name is unknown, so that both cases take as long.
const std::string& StandInHash() {
  // Made once, on first use, because hashing costs about as much as the check it stands in for.
  // The random password is not kept anywhere.
  static const std::string hash = HashPassword(RandomToken(16));
  return hash;
}

// Identifiers in requests that only read or store by identifier ("default" allowed).
bool IsRequestId(const std::string& id) { return id == kUnenrolledDevice || CheckDeviceId(id).empty(); }

std::optional<Meters> ReadMeters(const std::string& e, const std::string& s, const std::string& ev,
                                 const std::string& sv) {
  const auto a = op::ParseWhole64(e), b = op::ParseWhole64(s), c = op::ParseWhole64(ev), d = op::ParseWhole64(sv);
  // One bad value drops the whole reading, so meters are never stored in part: "0" is accepted,
  // "-1" or text is not.
  if (!a || !b || !c || !d || *a < 0 || *b < 0 || *c < 0 || *d < 0) return std::nullopt;
  return Meters{*a, *b, *c, *d};
}

}  // namespace

Reply BadRequest(std::string why) { return Reply{400, std::move(why)}; }

ProtocolService::ProtocolService(OperatorStore& store, const ServerSettings& settings, Clock clock)
    : store_(store), settings_(settings), clock_(std::move(clock)) {}

Reply ProtocolService::DeviceStatus(const std::string& idprod, const std::string& dono) {
  return store_.With([&](StoreSession& s) {
    const auto device = s.FindDevice(idprod);
    // A wrong owner gets the same answer as an unknown device, and neither counts as contact with
    // it.
    if (!device || device->owner != dono) return Ok(kUnknownDevice);
    s.TouchDevice(idprod, clock_());
    const auto status = device->on ? op::status_answer::kOn : op::realtime_answer::kOff;
    return Ok(op::StatusAnswer(status, device->avatar, device->nick));
  });
}

Reply ProtocolService::OperatorLogin(const std::string& login, const std::string& passwd) {
  if (login.empty() || passwd.empty()) return Ok(op::LoginEmptyAnswer());
  // The account is copied out and the store call ends before the password check, so the slow
  // hashing does not keep the store busy.
  const auto account = store_.With([&](StoreSession& s) { return s.FindOperator(login); });
  // The check runs before the account is tested, so an unknown name costs a hash verification too;
  // returning early for it would make the two cases differ in time.
  const bool match = VerifyPassword(account ? account->passwordHash : StandInHash(), passwd);
  if (!account || !match) return Ok(op::LoginWrongAnswer());
  return Ok(op::LoginAcceptedAnswer(account->locations));
}

Reply ProtocolService::RegisterDevice(const std::string& idprod, const std::string& dono, const std::string& ponto,
                                      const std::string& nick, const std::string& avatar) {
  if (const auto why = CheckDeviceId(idprod); !why.empty()) return Refused(why);
  if (const auto why = CheckNick(nick); !why.empty()) return Refused(why);
  if (const auto why = CheckAvatar(avatar); !why.empty()) return Refused(why);
  Device device;
  device.id = idprod;
  device.owner = dono;
  device.location = ponto;
  device.nick = nick;
  // The dereference relies on CheckAvatar above letting through only text that ParseWhole can
  // read.
  device.avatar = *op::ParseWhole(avatar);
  // Counts for a new device only: Register does not pass the switch on when the device is already
  // known.
  device.on = settings_.newDevicesOn;
  return store_.With([&](StoreSession& s) { return Register(s, device); });
}

// Checks the operator, then the location, then whether the device exists; the refusals all come
// before the first write. A known device keeps its parameters and readings and gets only location,
// nick and avatar renewed.
Reply ProtocolService::Register(StoreSession& s, Device device) {
  const auto account = s.FindOperator(device.owner);
  if (!account) return Refused("operador desconhecido");
  const auto& locations = account->locations;
  if (std::find(locations.begin(), locations.end(), device.location) == locations.end())
    return Refused("ponto desconhecido para este operador");
  const Seconds now = clock_();
  if (const auto known = s.FindDevice(device.id)) {
    if (known->owner != device.owner) return Refused("dispositivo cadastrado por outro operador");
    s.UpdateEnrolment(device.id, device.location, device.nick, device.avatar);
    s.TouchDevice(device.id, now);
    // A device that enrolled but never sent readings gets the totals of an empty Meters. Meters
    // are kept in credits, the answer is in money units.
    const Meters m = known->lastReading ? known->lastReading->meters : Meters{};
    return Ok(op::KnownDeviceAnswer(m.entrada / op::kCreditsPerMoneyUnit, m.saida / op::kCreditsPerMoneyUnit));
  }
  device.enrolledAt = now;
  s.InsertDevice(device);
  // Saved together with the device, since Parameters answers DESCONHECIDO for a device that has no
  // set.
  s.SaveParameters(device.id, InitialParameters(settings_));
  s.TouchDevice(device.id, now);
  return Ok(op::RegisteredAnswer());
}

Reply ProtocolService::UpdateNick(const std::string& idprod, const std::string& nick, const std::string& avatar) {
  if (const auto why = CheckNick(nick); !why.empty()) return BadRequest(why);
  if (const auto why = CheckAvatar(avatar); !why.empty()) return BadRequest(why);
  return store_.With([&](StoreSession& s) {
    if (!s.FindDevice(idprod)) return BadRequest("dispositivo desconhecido");
    s.UpdateNick(idprod, nick, *op::ParseWhole(avatar));
    s.TouchDevice(idprod, clock_());
    return Ok("OK");
  });
}

Reply ProtocolService::Parameters(const std::string& idprod) {
  return store_.With([&](StoreSession& s) {
    const auto device = s.FindDevice(idprod);
    auto set = device ? s.FindParameters(idprod) : std::nullopt;
    if (!device || !set) return Ok(kUnknownDevice);
    s.TouchDevice(idprod, clock_());
    // The answer is composed before the reset field is cleared below, so this one still carries
    // "1" and the next carries "0". Clearing it does not raise the version.
    const Reply reply = Ok(op::ParametersAnswer(AnswerFields(*set, *device)));
    auto& reset = set->fields[op::parameters_answer::kZerarLeitura];
    if (reset == "1") {  // the reset is asked for once
      reset = "0";
      s.SaveParameters(idprod, *set);
    }
    return reply;
  });
}

Reply ProtocolService::UploadReadings(const std::string& idprod, const std::string& entrada, const std::string& saida,
                                      const std::string& entradaVirtual, const std::string& saidaVirtual) {
  const auto meters = ReadMeters(entrada, saida, entradaVirtual, saidaVirtual);
  if (!meters) return BadRequest("leituras devem ser números inteiros de 0 para cima");
  return store_.With([&](StoreSession& s) {
    // Readings of an unknown device are dropped, but only after their form was checked: malformed
    // numbers get HTTP 400 whether the device is known or not.
    if (!s.FindDevice(idprod)) return Ok(kUnknownDevice);
    const Seconds now = clock_();
    s.RecordReading(idprod, now, *meters);
    s.TouchDevice(idprod, now);
    return Ok(op::ReadingsStoredAnswer());
  });
}

Reply ProtocolService::RealtimePoll(const std::string& idprod, const std::string& acum1, const std::string& acum2,
                                    const std::string& acum3, const std::string& dispversion) {
  const auto a1 = op::ParseDecimal(acum1), a2 = op::ParseDecimal(acum2), a3 = op::ParseDecimal(acum3);
  const auto version = op::ParseWhole(dispversion);
  if (!a1 || !a2 || !a3 || !version) return BadRequest("acumulados devem ser decimais e dispversion inteiro");
  return store_.With([&](StoreSession& s) {
    const auto device = s.FindDevice(idprod);
    // The second argument means "off", which is why the known device below passes its switch
    // negated.
    if (!device) return Ok(op::RealtimeAnswer(std::nullopt, true, 0));
    const Seconds now = clock_();
    s.RecordPoll(idprod, PollReport{now, *a1, *a2, *a3, *version});
    s.TouchDevice(idprod, now);
    // One command is taken per poll, so three queued commands need three polls. No command is
    // passed on as an empty optional, which keeps it apart from a command with value 0.
    const auto command = s.TakeNextCommand(idprod, now);
    const auto value = command ? std::optional<std::int32_t>(command->value) : std::nullopt;
    return Ok(op::RealtimeAnswer(value, !device->on, device->releaseOrder));
  });
}

Reply ProtocolService::JackpotLock(const std::string& idprod) {
  return store_.With([&](StoreSession& s) {
    const auto device = s.FindDevice(idprod);
    if (!device) return BadRequest("dispositivo desconhecido");
    const Seconds now = clock_();
    // The lock records the release order as it was read above, before it is set to 0; later polls
    // and parameter answers then report 0. The type is written with its namespace because the
    // method of the same name hides it here.
    s.InsertJackpotLock(idprod, morvane_server::JackpotLock{now, device->releaseOrder});
    s.SetReleaseOrder(idprod, 0);
    s.TouchDevice(idprod, now);
    return Ok("OK");
  });
}

Reply ProtocolService::ReleaseVersion() {
  const auto stored = store_.With([&](StoreSession& s) { return s.FindReleaseVersion(); });
  // A version saved in the store wins over the one from the settings file.
  return Ok(stored.value_or(settings_.releaseVersion));
}

Reply ProtocolService::ReadClaimTime(const std::string& idprod) {
  if (!IsRequestId(idprod)) return BadRequest(CheckDeviceId(idprod));
  // No device lookup here or in WriteClaimTime: a claim time is kept by identifier alone, so it
  // works before enrolment.
  const auto stored = store_.With([&](StoreSession& s) { return s.FindClaimTime(idprod); });
  return Ok(stored.value_or(""));
}

Reply ProtocolService::WriteClaimTime(const std::string& idprod, const std::string& data) {
  if (!IsRequestId(idprod)) return BadRequest(CheckDeviceId(idprod));
  if (const auto why = CheckClaimTime(data); !why.empty()) return BadRequest(why);
  store_.With([&](StoreSession& s) { s.SaveClaimTime(idprod, data, clock_()); });
  return Ok("OK");
}

Reply ProtocolService::UploadLog(const std::string& idprod, const std::string& platform, const std::string& version,
                                 const std::string& text) {
  // A log may come without an identifier; one that is given must be well formed.
  if (!idprod.empty() && !IsRequestId(idprod)) return BadRequest(CheckDeviceId(idprod));
  if (platform.size() > 256 || version.size() > 64) return BadRequest("platform ou version longos demais");
  // The leading 0 is not the log's number: InsertLog returns that, and the answer quotes it, as in
  // "OK 7". The size counts bytes, so an accented letter in UTF-8 adds two.
  const UploadedLog log{0, idprod, platform, version, text, static_cast<std::int64_t>(text.size()), clock_()};
  const auto id = store_.With([&](StoreSession& s) { return s.InsertLog(log); });
  return Ok("OK " + std::to_string(id));
}

}  // namespace morvane_server
