// What an operator can do and see, shared by the admin command line and the web console: accounts
// and locations, the switch, credit commands, pay-out requests, release orders, parameters, the
// release version, and the views of devices, their history and their uploaded logs. Every action
// checks its input (InputRules) and runs in one store transaction.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/Clock.h"
#include "server/ParameterSets.h"
#include "server/ServerSettings.h"
#include "server/storage/OperatorStore.h"

namespace morvane_server {

// The outcome of an action: done, or why not (a Portuguese sentence for the operator).
struct ActionResult {
  bool ok = false;
  std::string message;

  static ActionResult Done(std::string message) { return {true, std::move(message)}; }
  static ActionResult Refused(std::string why) { return {false, std::move(why)}; }
};

// Everything the console shows on a device's page.
struct DeviceDetail {
  Device device;
  ParameterSet parameters;
  std::vector<CommandHistory> commands;  // newest first
  std::vector<Reading> readings;         // newest first
  std::vector<JackpotLock> locks;        // newest first
  std::vector<UploadedLog> logs;         // newest first, without text
};

class Administration {
 public:
  // Works on the store; settings and clock must outlive it.
  Administration(OperatorStore& store, const ServerSettings& settings, Clock clock);

  // Creates the accounts of the settings that the store does not have; never changes one.
  void CreateMissingAccounts();

  // A new account with at least one location; its password is stored only as a hash.
  ActionResult AddOperator(const std::string& name, const std::string& password,
                           const std::vector<std::string>& locations);
  // A new password for an account.
  ActionResult SetOperatorPassword(const std::string& name, const std::string& password);
  // One more location at the end of an account's list.
  ActionResult AddLocation(const std::string& name, const std::string& location);

  // The operator's switch: off sends the device to its blocked screen at its next poll.
  ActionResult Switch(const std::string& device, bool on);
  // Queues N money units of credit (N x 100 credits on the device).
  ActionResult Credit(const std::string& device, std::int64_t units);
  // Queues a pay-out request (-7): the first one opens the device's pay-out screen, the next books it.
  ActionResult PayOut(const std::string& device);
  // Removes a command that was not delivered yet.
  ActionResult CancelCommand(const std::string& device, std::int64_t commandId);
  // The jackpot release order: 2, 3, 4, or 0 for none.
  ActionResult Release(const std::string& device, std::int64_t order);
  // Changes parameters by field name; a new version.
  ActionResult SetParameters(const std::string& device, const ParameterChanges& changes);
  // Publishes the version answered to "get_versao.php" (one to three whole numbers).
  ActionResult SetReleaseVersion(const std::string& version);

  // Every device, by owner then identifier.
  std::vector<Device> Devices();
  // One device with its history (each list at most historyLimit long); nullopt when unknown.
  std::optional<DeviceDetail> Detail(const std::string& device, int historyLimit = 50);
  // Every account with its locations; password hashes left empty.
  std::vector<OperatorAccount> Operators();
  // Uploaded logs without text, newest first; of one device when given.
  std::vector<UploadedLog> Logs(const std::optional<std::string>& device, int limit = 200);
  // One uploaded log with its text.
  std::optional<UploadedLog> Log(std::int64_t id);
  // The published release version, or the settings' until one is published.
  std::string ReleaseVersion();

  // The settings the server runs with.
  const ServerSettings& settings() const { return settings_; }

 private:
  ActionResult QueueCommand(const std::string& device, std::int32_t value, std::string done);

  OperatorStore& store_;
  const ServerSettings& settings_;
  Clock clock_;
};

}  // namespace morvane_server
