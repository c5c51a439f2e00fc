// The operator server's storage, behind one narrow interface: every request runs its work in one
// transaction through Transact, and the session offers plain data operations. SqliteStore keeps it
// in one SQLite file; a shared database server can take its place by implementing these two
// classes (all statements of SqliteStore are in SqlStatements.h).
#pragma once
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/storage/StoreRecords.h"

namespace morvane_server {

// A failure of the storage itself (file, disk, database); requests answer it with HTTP 500.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The data operations, valid only inside one Transact call.
class StoreSession {
 public:
  virtual ~StoreSession() = default;

  // The account with its locations; nullopt when there is none of that name.
  virtual std::optional<OperatorAccount> FindOperator(std::string_view name) = 0;
  // Every account, by name.
  virtual std::vector<OperatorAccount> ListOperators() = 0;
  // A new account without locations (the name must be free).
  virtual void InsertOperator(const std::string& name, const std::string& passwordHash) = 0;
  // Replaces the account's password hash.
  virtual void SetOperatorPassword(const std::string& name, const std::string& passwordHash) = 0;
  // Adds a location to the end of the operator's list; nothing when it is there already.
  virtual void AddLocation(const std::string& name, const std::string& location) = 0;

  // The device with its last reading, last poll and queued count; nullopt when unknown.
  virtual std::optional<Device> FindDevice(std::string_view id) = 0;
  // Every device, by owner then identifier.
  virtual std::vector<Device> ListDevices() = 0;
  // A new device (id, owner, location, nick, avatar, switch, release order, enrolment time).
  virtual void InsertDevice(const Device& device) = 0;
  // Location, nick and avatar of a device that registered again.
  virtual void UpdateEnrolment(const std::string& id, const std::string& location,
                               const std::string& nick, int avatar) = 0;
  // Nick and avatar of a device.
  virtual void UpdateNick(const std::string& id, const std::string& nick, int avatar) = 0;
  // The operator's switch.
  virtual void SetSwitch(const std::string& id, bool on) = 0;
  // The jackpot release order (0 none).
  virtual void SetReleaseOrder(const std::string& id, std::int32_t order) = 0;
  // Notes that a request of the device arrived (its last contact).
  virtual void TouchDevice(const std::string& id, Seconds at) = 0;
  // The pools, version and time of a realtime poll.
  virtual void RecordPoll(const std::string& id, const PollReport& poll) = 0;
  // Stores a readings upload as the device's last one and in its history; returns its id.
  virtual std::int64_t RecordReading(const std::string& id, Seconds at, const Meters& meters) = 0;
  // The newest readings of a device, newest first, at most `limit`.
  virtual std::vector<Reading> ListReadings(const std::string& id, int limit) = 0;

  // The device's parameter set; nullopt when it has none.
  virtual std::optional<ParameterSet> FindParameters(const std::string& id) = 0;
  // Stores the whole set (version and fields 1 to 31).
  virtual void SaveParameters(const std::string& id, const ParameterSet& parameters) = 0;

  // Puts a command at the end of the device's queue; returns its id.
  virtual std::int64_t QueueCommand(const std::string& id, std::int32_t value, Seconds at) = 0;
  // The oldest queued command of the device, marked delivered at `at`; nullopt when none waits.
  virtual std::optional<Command> TakeNextCommand(const std::string& id, Seconds at) = 0;
  // Every command of the device, newest first, at most `limit`, with the readings around delivery.
  virtual std::vector<CommandHistory> ListCommands(const std::string& id, int limit) = 0;
  // Removes a command that is still queued; false when it was delivered or does not exist.
  virtual bool CancelCommand(const std::string& id, std::int64_t commandId) = 0;

  // Records a jackpot lock reported by the device.
  virtual void InsertJackpotLock(const std::string& id, const JackpotLock& lock) = 0;
  // The device's locks, newest first, at most `limit`.
  virtual std::vector<JackpotLock> ListJackpotLocks(const std::string& id, int limit) = 0;

  // The calendar claim time stored for the identifier; nullopt when none was ever stored.
  virtual std::optional<std::string> FindClaimTime(const std::string& id) = 0;
  // Stores the claim time text (an empty text is kept as empty).
  virtual void SaveClaimTime(const std::string& id, const std::string& text, Seconds at) = 0;

  // Keeps an uploaded log; returns its number.
  virtual std::int64_t InsertLog(const UploadedLog& log) = 0;
  // Logs without their text, newest first; of one device when `device` is given.
  virtual std::vector<UploadedLog> ListLogs(const std::optional<std::string>& device, int limit) = 0;
  // One log with its text; nullopt when there is none of that number.
  virtual std::optional<UploadedLog> FindLog(std::int64_t id) = 0;

  // The published release version; nullopt until one is published.
  virtual std::optional<std::string> FindReleaseVersion() = 0;
  // Publishes a release version.
  virtual void SaveReleaseVersion(const std::string& version) = 0;
};

class OperatorStore {
 public:
  virtual ~OperatorStore() = default;
  // Runs work inside one transaction: committed when it returns, rolled back when it throws (the
  // exception then goes on to the caller). Calls are serialised; work must not call Transact.
  virtual void Transact(const std::function<void(StoreSession&)>& work) = 0;

  // Transact for work that returns a value.
  template <class Work>
  auto With(Work&& work) -> decltype(work(std::declval<StoreSession&>())) {
    using Result = decltype(work(std::declval<StoreSession&>()));
    if constexpr (std::is_void_v<Result>) {
      Transact([&](StoreSession& s) { work(s); });
    } else {
      std::optional<Result> result;
      Transact([&](StoreSession& s) { result.emplace(work(s)); });
      return std::move(*result);
    }
  }
};

}  // namespace morvane_server
