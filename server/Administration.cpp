// What an operator can do and see.
#include "server/Administration.h"

#include "operator_link/protocol/AnswerFields.h"
#include "operator_link/protocol/ReleaseVersion.h"
#include "server/InputRules.h"
#include "server/Passwords.h"

namespace morvane_server {
namespace {

// Carries out the operator's actions and views against the store. Input that can be judged without
// the store is checked first, where an empty text from a check means accepted. Each store access
// then goes through With, and lookups that guard a write share a call with it, so nothing can
// change between the two. A refusal comes back as an ActionResult sentence rather than an
// exception. Credit and PayOut both end in QueueCommand, whose command number CancelCommand later
// takes.
std::string UnknownDevice(const std::string& id) { return "dispositivo desconhecido: " + id; }

// Answers with the first reason found, in the order name, password, list, then each location, so
// an operator who makes two mistakes hears of the second only after mending the first.
std::string CheckNewAccount(const std::string& name, const std::string& password,
                            const std::vector<std::string>& locations) {
  if (auto why = CheckOperatorName(name); !why.empty()) return why;
  if (auto why = CheckPassword(password); !why.empty()) return why;
  // An empty list would slip through the loop below without a single check, so it is refused here.
  if (locations.empty()) return "informe pelo menos um ponto (--location)";
  for (const auto& location : locations)
    if (auto why = CheckLocation(location); !why.empty()) return why;
  return "";
}

}  // namespace

// Store and settings are kept by reference and must outlive this object; the clock is moved in and
// owned.
Administration::Administration(OperatorStore& store, const ServerSettings& settings, Clock clock)
    : store_(store), settings_(settings), clock_(std::move(clock)) {}

void Administration::CreateMissingAccounts() {
  for (const auto& account : settings_.accounts) {
    // Asking first spares a known account the password hashing in AddOperator. It also means that
    // a password changed in the settings does not reach an account that already exists.
    const bool known = store_.With([&](StoreSession& s) { return s.FindOperator(account.name).has_value(); });
    if (!known) AddOperator(account.name, account.password, account.locations);
  }
}

ActionResult Administration::AddOperator(const std::string& name, const std::string& password,
                                         const std::vector<std::string>& locations) {
  if (auto why = CheckNewAccount(name, password, locations); !why.empty()) return ActionResult::Refused(why);
  // Hashed before the transaction opens, so the store is not held during the work; the plain
  // password is not handed to the store.
  const std::string hash = HashPassword(password);
  return store_.With([&](StoreSession& s) {
    // The name is looked up in the same transaction as the insert. The lookup in
    // CreateMissingAccounts runs in an earlier one and cannot stand in for this.
    if (s.FindOperator(name)) return ActionResult::Refused("operador já existe: " + name);
    s.InsertOperator(name, hash);
    // Runs after the insert, since the locations belong to the account just made, and keeps the
    // order given by the caller.
    for (const auto& location : locations) s.AddLocation(name, location);
    return ActionResult::Done("operador " + name + " criado");
  });
}

ActionResult Administration::SetOperatorPassword(const std::string& name, const std::string& password) {
  if (auto why = CheckPassword(password); !why.empty()) return ActionResult::Refused(why);
  // The hash is made even when the name later proves unknown; that is the price of keeping the
  // work outside the transaction.
  const std::string hash = HashPassword(password);
  return store_.With([&](StoreSession& s) {
    if (!s.FindOperator(name)) return ActionResult::Refused("operador desconhecido: " + name);
    s.SetOperatorPassword(name, hash);
    return ActionResult::Done("senha de " + name + " alterada");
  });
}

ActionResult Administration::AddLocation(const std::string& name, const std::string& location) {
  if (auto why = CheckLocation(location); !why.empty()) return ActionResult::Refused(why);
  return store_.With([&](StoreSession& s) {
    if (!s.FindOperator(name)) return ActionResult::Refused("operador desconhecido: " + name);
    s.AddLocation(name, location);
    return ActionResult::Done("ponto \"" + location + "\" de " + name);
  });
}

// Sets the state it is given instead of toggling, so repeating a call asks for the same state
// again.
ActionResult Administration::Switch(const std::string& device, bool on) {
  return store_.With([&](StoreSession& s) {
    if (!s.FindDevice(device)) return ActionResult::Refused(UnknownDevice(device));
    s.SetSwitch(device, on);
    return ActionResult::Done(device + (on ? " ligado" : " desligado"));
  });
}

ActionResult Administration::Credit(const std::string& device, std::int64_t units) {
  // The check must precede the cast below, which would cut a larger 64-bit number: 4294967297
  // would turn into 1. This relies on maxCreditUnits itself fitting in 32 bits. The lower bound of
  // 1 also keeps credits apart from the negative pay-out value in the same queue.
  if (auto why = CheckCreditUnits(units, settings_.maxCreditUnits); !why.empty()) return ActionResult::Refused(why);
  return QueueCommand(device, static_cast<std::int32_t>(units),
                      "crédito de " + std::to_string(units) + " unidades na fila de " + device);
}

// Travels as an ordinary queued command with a reserved value, so it is numbered and can be
// cancelled just like a credit.
ActionResult Administration::PayOut(const std::string& device) {
  return QueueCommand(device, operator_protocol::realtime_answer::kPayOut, "pedido de pagamento na fila de " + device);
}

// Does not check the value, so callers must have done it. `done` is the start of the success
// sentence; the number from the store is appended, as in "... (comando 12)", because the operator
// needs it to cancel.
ActionResult Administration::QueueCommand(const std::string& device, std::int32_t value, std::string done) {
  return store_.With([&](StoreSession& s) {
    if (!s.FindDevice(device)) return ActionResult::Refused(UnknownDevice(device));
    const auto id = s.QueueCommand(device, value, clock_());
    return ActionResult::Done(done + " (comando " + std::to_string(id) + ")");
  });
}

ActionResult Administration::CancelCommand(const std::string& device, std::int64_t commandId) {
  // The store gives one yes or no for the pair of device and number, which is why the refusal
  // names both possible causes and no separate device lookup is made.
  return store_.With([&](StoreSession& s) {
    if (!s.CancelCommand(device, commandId))
      return ActionResult::Refused("comando " + std::to_string(commandId) + " já entregue ou inexistente");
    return ActionResult::Done("comando " + std::to_string(commandId) + " cancelado");
  });
}

ActionResult Administration::Release(const std::string& device, std::int64_t order) {
  if (auto why = CheckReleaseOrder(order); !why.empty()) return ActionResult::Refused(why);
  return store_.With([&](StoreSession& s) {
    if (!s.FindDevice(device)) return ActionResult::Refused(UnknownDevice(device));
    // The cast loses nothing, as only 0, 2, 3 and 4 get past the check above.
    s.SetReleaseOrder(device, static_cast<std::int32_t>(order));
    return ActionResult::Done("ordem de liberação " + std::to_string(order) + " para " + device);
  });
}

ActionResult Administration::SetParameters(const std::string& device, const ParameterChanges& changes) {
  return store_.With([&](StoreSession& s) {
    // An unknown device and a device without a parameter set both end up as nullopt and get the
    // same refusal.
    auto set = s.FindDevice(device) ? s.FindParameters(device) : std::nullopt;
    if (!set) return ActionResult::Refused(UnknownDevice(device));
    // The changes are made to a local copy. A refusal returns before SaveParameters, so the stored
    // set stays whole even if some of the changes had already been applied to the copy.
    if (auto why = ApplyParameterChanges(*set, changes); !why.empty()) return ActionResult::Refused(why);
    s.SaveParameters(device, *set);
    return ActionResult::Done("parâmetros de " + device + " na versão " + std::to_string(set->version));
  });
}

ActionResult Administration::SetReleaseVersion(const std::string& version) {
  if (!operator_protocol::IsReleaseVersionText(version))
    return ActionResult::Refused("versão deve ter de um a três números separados por \".\" (1.2.10)");
  store_.With([&](StoreSession& s) { s.SaveReleaseVersion(version); });
  return ActionResult::Done("versão publicada: " + version);
}

std::vector<Device> Administration::Devices() {
  return store_.With([](StoreSession& s) { return s.ListDevices(); });
}

std::optional<DeviceDetail> Administration::Detail(const std::string& device, int historyLimit) {
  // One transaction covers the device, its parameters and the four lists, so the page shows a
  // single moment. The limit counts for each list separately: 50 allows up to 200 rows. The return
  // type is spelled out because nullopt and DeviceDetail would otherwise not deduce to one type.
  return store_.With([&](StoreSession& s) -> std::optional<DeviceDetail> {
    auto found = s.FindDevice(device);
    auto parameters = found ? s.FindParameters(device) : std::nullopt;
    if (!found || !parameters) return std::nullopt;
    return DeviceDetail{*found, *parameters, s.ListCommands(device, historyLimit),
                        s.ListReadings(device, historyLimit), s.ListJackpotLocks(device, historyLimit),
                        s.ListLogs(device, historyLimit)};
  });
}

std::vector<OperatorAccount> Administration::Operators() {
  auto list = store_.With([](StoreSession& s) { return s.ListOperators(); });
  // Clears the copies in the returned list only, so that hashes do not travel on to whoever
  // displays the accounts.
  for (auto& account : list) account.passwordHash.clear();
  return list;
}

std::vector<UploadedLog> Administration::Logs(const std::optional<std::string>& device, int limit) {
  return store_.With([&](StoreSession& s) { return s.ListLogs(device, limit); });
}

std::optional<UploadedLog> Administration::Log(std::int64_t id) {
  return store_.With([&](StoreSession& s) { return s.FindLog(id); });
}

// Reads the store at each call, so a newly published version takes over from the settings without
// a restart.
std::string Administration::ReleaseVersion() {
  const auto stored = store_.With([](StoreSession& s) { return s.FindReleaseVersion(); });
  return stored.value_or(settings_.releaseVersion);
}

}  // namespace morvane_server
