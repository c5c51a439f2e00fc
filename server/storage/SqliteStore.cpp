// The operator server's store in one SQLite file.
#include "server/storage/SqliteStore.h"

#include "server/storage/SqlStatements.h"
#include "server/storage/SqliteFile.h"

namespace morvane_server {
namespace {

// `first` is the column of the reading's id; the other five follow it. Plain reading rows start at
// 0, the reading joined to a device row at 8.
Reading ReadReading(const Query& q, int first) {
  Reading r;
  r.id = q.Int(first);
  r.at = q.Int(first + 1);
  r.meters = Meters{q.Int(first + 2), q.Int(first + 3), q.Int(first + 4), q.Int(first + 5)};
  return r;
}

// Reads by position, so it has to stay in step with MORVANE_DEVICE_COLUMNS; a mismatch would not
// fail, since SQLite converts column types silently.
Device ReadDevice(const Query& q) {
  Device d;
  d.id = q.Text(0);
  d.owner = q.Text(1);
  d.location = q.Text(2);
  d.nick = q.Text(3);
  d.avatar = static_cast<int>(q.Int(4));
  d.on = q.Int(5) != 0;
  d.releaseOrder = static_cast<std::int32_t>(q.Int(6));
  d.enrolledAt = q.Int(7);
  // Column 8 is the id of the joined reading. It is NULL only when the join found no row, so it
  // stands for the whole group of six.
  if (!q.IsNull(8)) d.lastReading = ReadReading(q, 8);
  // polled_at decides for the poll group: before the first poll, lastPoll stays empty rather than
  // showing pools of 0.
  if (!q.IsNull(14))
    d.lastPoll = PollReport{q.Int(14), q.Real(15), q.Real(16), q.Real(17), static_cast<std::int32_t>(q.Int(18))};
  d.pendingCommands = static_cast<int>(q.Int(19));
  if (!q.IsNull(20)) d.lastContact = q.Int(20);
  return d;
}

// Leaves the text empty; `size` still gives its length in bytes, so a list can show it without
// loading the text.
UploadedLog ReadLogHeader(const Query& q) {
  UploadedLog log;
  log.id = q.Int(0);
  log.device = q.Text(1);
  log.platform = q.Text(2);
  log.version = q.Text(3);
  log.size = q.Int(4);
  log.at = q.Int(5);
  return log;
}

}  // namespace

// Keeps no data between calls, only the file and its connection, so one session object can serve
// every transaction. Each operation gets its statement from SqliteFile, and the Query resets it at
// the end of its scope. The same statement must therefore not be prepared again while a Query on
// it is still being stepped.
class SqliteStore::Session final : public StoreSession {
 public:
  explicit Session(SqliteFile& file) : file_(file), db_(file.db()) {}

  std::optional<OperatorAccount> FindOperator(std::string_view name) override {
    Query q = Prepare(sql::kFindOperator);
    q.Bind(1, name);
    if (!q.Step()) return std::nullopt;
    OperatorAccount account{q.Text(0), q.Text(1), {}};
    // Runs while q is still open, which works because LocationsOf uses a different statement.
    account.locations = LocationsOf(account.name);
    return account;
  }

  std::vector<OperatorAccount> ListOperators() override {
    std::vector<OperatorAccount> list;
    {
      Query q = Prepare(sql::kListOperators);
      while (q.Step()) list.push_back(OperatorAccount{q.Text(0), q.Text(1), {}});
    }
    // Filled in after the account query has been closed, with one further query per account; an
    // account without locations keeps an empty list.
    for (auto& account : list) account.locations = LocationsOf(account.name);
    return list;
  }

  void InsertOperator(const std::string& name, const std::string& passwordHash) override {
    // The temporary Query lives to the end of the whole expression, so it is reset right after
    // Run. A name already taken breaks the primary key, and Step throws StoreError, which rolls
    // the transaction back if it leaves the work.
    Prepare(sql::kInsertOperator).Bind(1, name).Bind(2, passwordHash).Run();
  }

  void SetOperatorPassword(const std::string& name, const std::string& passwordHash) override {
    // An unknown name changes no row and raises no error, so a caller that needs to know looks the
    // account up first.
    Prepare(sql::kSetOperatorPassword).Bind(1, name).Bind(2, passwordHash).Run();
  }

  void AddLocation(const std::string& name, const std::string& location) override {
    Prepare(sql::kAddLocation).Bind(1, name).Bind(2, location).Run();
  }

  std::optional<Device> FindDevice(std::string_view id) override {
    Query q = Prepare(sql::kFindDevice);
    q.Bind(1, id);
    if (!q.Step()) return std::nullopt;
    return ReadDevice(q);
  }

  std::vector<Device> ListDevices() override {
    std::vector<Device> list;
    Query q = Prepare(sql::kListDevices);
    while (q.Step()) list.push_back(ReadDevice(q));
    return list;
  }

  // The owner must already be an operator (foreign key) and the id must be new (primary key);
  // otherwise this throws. Last reading, last poll, queued count and last contact in `d` are not
  // stored.
  void InsertDevice(const Device& d) override {
    Prepare(sql::kInsertDevice)
        .Bind(1, d.id).Bind(2, d.owner).Bind(3, d.location).Bind(4, d.nick).Bind(5, d.avatar)
        .Bind(6, d.on ? 1 : 0).Bind(7, d.releaseOrder).Bind(8, d.enrolledAt)
        .Run();
  }

  void UpdateEnrolment(const std::string& id, const std::string& location, const std::string& nick,
                       int avatar) override {
    Prepare(sql::kUpdateEnrolment).Bind(1, id).Bind(2, location).Bind(3, nick).Bind(4, avatar).Run();
  }

  void UpdateNick(const std::string& id, const std::string& nick, int avatar) override {
    Prepare(sql::kUpdateNick).Bind(1, id).Bind(2, nick).Bind(3, avatar).Run();
  }

  void SetSwitch(const std::string& id, bool on) override {
    Prepare(sql::kSetSwitch).Bind(1, id).Bind(2, on ? 1 : 0).Run();
  }

  void SetReleaseOrder(const std::string& id, std::int32_t order) override {
    Prepare(sql::kSetReleaseOrder).Bind(1, id).Bind(2, order).Run();
  }

  void TouchDevice(const std::string& id, Seconds at) override {
    Prepare(sql::kTouchDevice).Bind(1, id).Bind(2, at).Run();
  }

  void RecordPoll(const std::string& id, const PollReport& p) override {
    Prepare(sql::kRecordPoll)
        .Bind(1, id).Bind(2, p.at).Bind(3, p.acum1).Bind(4, p.acum2).Bind(5, p.acum3)
        .Bind(6, p.parameterVersion)
        .Run();
  }

  std::int64_t RecordReading(const std::string& id, Seconds at, const Meters& m) override {
    Prepare(sql::kInsertReading)
        .Bind(1, id).Bind(2, at).Bind(3, m.entrada).Bind(4, m.saida).Bind(5, m.entradaVirtual)
        .Bind(6, m.saidaVirtual)
        .Run();
    // Read straight after the insert, because the next INSERT on this connection would replace it.
    // Transact's lock keeps other threads from inserting in between.
    const std::int64_t readingId = sqlite3_last_insert_rowid(db_);
    // Without this step the reading would be in the history while FindDevice still showed the one
    // before it. Both writes share the transaction, so they are kept or undone together.
    Prepare(sql::kSetLastReading).Bind(1, id).Bind(2, readingId).Run();
    return readingId;
  }

  std::vector<Reading> ListReadings(const std::string& id, int limit) override {
    std::vector<Reading> list;
    Query q = Prepare(sql::kListReadings);
    q.Bind(1, id).Bind(2, limit);
    while (q.Step()) list.push_back(ReadReading(q, 0));
    return list;
  }

  std::optional<ParameterSet> FindParameters(const std::string& id) override {
    ParameterSet set;
    {
      Query q = Prepare(sql::kFindParameterSet);
      q.Bind(1, id);
      if (!q.Step()) return std::nullopt;
      set.version = static_cast<std::int32_t>(q.Int(0));
    }
    // Slot 0 carries the version as text. It is rebuilt from the version row, because the values
    // table holds only fields from 1 up.
    set.fields[0] = std::to_string(set.version);
    Query q = Prepare(sql::kParameterValues);
    q.Bind(1, id);
    while (q.Step()) {
      const auto field = q.Int(0);
      // Keeps a stored field number from indexing outside the array. A field without a row keeps
      // the value it got when `set` was created.
      if (field >= 1 && field < static_cast<std::int64_t>(set.fields.size()))
        set.fields[static_cast<std::size_t>(field)] = q.Text(1);
    }
    return set;
  }

  void SaveParameters(const std::string& id, const ParameterSet& set) override {
    Prepare(sql::kSaveParameterSet).Bind(1, id).Bind(2, set.version).Run();
    // Starts at 1 because slot 0 mirrors the version, saved above, and the table refuses field 0.
    // Every field is written, empty ones too, so no value of an earlier set survives; a failure
    // part way undoes the whole set if it leaves the transaction.
    for (std::size_t field = 1; field < set.fields.size(); ++field)
      Prepare(sql::kSaveParameterValue)
          .Bind(1, id).Bind(2, static_cast<int>(field)).Bind(3, set.fields[field])
          .Run();
  }

  std::int64_t QueueCommand(const std::string& id, std::int32_t value, Seconds at) override {
    Prepare(sql::kQueueCommand).Bind(1, id).Bind(2, value).Bind(3, at).Run();
    return sqlite3_last_insert_rowid(db_);
  }

  // Choosing the command and marking it delivered happen in one transaction, so two requests of a
  // device cannot take the same one.
  std::optional<Command> TakeNextCommand(const std::string& id, Seconds at) override {
    Command command;
    {
      Query q = Prepare(sql::kNextQueuedCommand);
      q.Bind(1, id);
      if (!q.Step()) return std::nullopt;
      command = Command{q.Int(0), id, static_cast<std::int32_t>(q.Int(1)), q.Int(2), at, 0};
    }
    // Fixes the boundary between the readings before and after delivery. If the device's newest
    // reading is 40, 40 is stored, and its next upload, say 43, later counts as the first one
    // after the command.
    command.readingsBefore = LastReadingId(id);
    Prepare(sql::kMarkDelivered).Bind(1, command.id).Bind(2, at).Bind(3, command.readingsBefore).Run();
    // Exactly one row must have changed; otherwise the command is not handed out and the exception
    // undoes the transaction.
    if (sqlite3_changes(db_) != 1) FailSql(db_, "entrega de comando");
    return command;
  }

  std::vector<CommandHistory> ListCommands(const std::string& id, int limit) override {
    std::vector<CommandHistory> list;
    {
      Query q = Prepare(sql::kListCommands);
      q.Bind(1, id).Bind(2, limit);
      while (q.Step()) {
        // A NULL delivered_at becomes an empty deliveredAt, which AddReadingsAround uses to
        // recognise a queued command.
        Command c{q.Int(0), id, static_cast<std::int32_t>(q.Int(1)), q.Int(2), q.MaybeInt(3), q.Int(4)};
        list.push_back(CommandHistory{c, std::nullopt, std::nullopt});
      }
    }
    for (auto& entry : list) AddReadingsAround(entry);
    return list;
  }

  bool CancelCommand(const std::string& id, std::int64_t commandId) override {
    Prepare(sql::kCancelCommand).Bind(1, id).Bind(2, commandId).Run();
    // The id is the primary key, so at most one row goes. Zero covers an unknown id, another
    // device's command and one already delivered.
    return sqlite3_changes(db_) == 1;
  }

  void InsertJackpotLock(const std::string& id, const JackpotLock& lock) override {
    Prepare(sql::kInsertJackpotLock).Bind(1, id).Bind(2, lock.at).Bind(3, lock.releaseOrder).Run();
  }

  std::vector<JackpotLock> ListJackpotLocks(const std::string& id, int limit) override {
    std::vector<JackpotLock> list;
    Query q = Prepare(sql::kListJackpotLocks);
    q.Bind(1, id).Bind(2, limit);
    while (q.Step()) list.push_back(JackpotLock{q.Int(0), static_cast<std::int32_t>(q.Int(1))});
    return list;
  }

  std::optional<std::string> FindClaimTime(const std::string& id) override {
    Query q = Prepare(sql::kFindClaimTime);
    q.Bind(1, id);
    if (!q.Step()) return std::nullopt;
    // An empty stored text comes back as an empty string, distinct from the nullopt of an
    // identifier without a row.
    return q.Text(0);
  }

  void SaveClaimTime(const std::string& id, const std::string& text, Seconds at) override {
    Prepare(sql::kSaveClaimTime).Bind(1, id).Bind(2, text).Bind(3, at).Run();
  }

  std::int64_t InsertLog(const UploadedLog& log) override {
    // The id and size in `log` are not used: SQLite assigns the number, and the size is computed
    // from the text when it is read.
    Prepare(sql::kInsertLog)
        .Bind(1, log.device).Bind(2, log.platform).Bind(3, log.version).Bind(4, log.text).Bind(5, log.at)
        .Run();
    return sqlite3_last_insert_rowid(db_);
  }

  std::vector<UploadedLog> ListLogs(const std::optional<std::string>& device, int limit) override {
    std::vector<UploadedLog> list;
    Query q = Prepare(device ? sql::kListLogsOfDevice : sql::kListLogs);
    q.Bind(1, limit);
    // Only the statement for one device has a ?2; binding it on the other would fail as out of
    // range.
    if (device) q.Bind(2, *device);
    while (q.Step()) list.push_back(ReadLogHeader(q));
    return list;
  }

  std::optional<UploadedLog> FindLog(std::int64_t id) override {
    Query q = Prepare(sql::kFindLog);
    q.Bind(1, id);
    if (!q.Step()) return std::nullopt;
    UploadedLog log = ReadLogHeader(q);
    log.text = q.Text(6);
    return log;
  }

  std::optional<std::string> FindReleaseVersion() override {
    Query q = Prepare(sql::kFindState);
    q.Bind(1, kReleaseVersionKey);
    if (!q.Step()) return std::nullopt;
    return q.Text(0);
  }

  void SaveReleaseVersion(const std::string& version) override {
    Prepare(sql::kSaveState).Bind(1, kReleaseVersionKey).Bind(2, version).Run();
  }

 private:
  static constexpr const char* kReleaseVersionKey = "release_version";

  Query Prepare(const char* sql) { return file_.Prepare(sql); }

  std::vector<std::string> LocationsOf(const std::string& name) {
    std::vector<std::string> list;
    Query q = Prepare(sql::kLocationsOf);
    q.Bind(1, name);
    while (q.Step()) list.push_back(q.Text(0));
    return list;
  }

  std::int64_t LastReadingId(const std::string& id) {
    Query q = Prepare(sql::kLastReadingId);
    q.Bind(1, id);
    // The statement yields a row even without readings, with 0 as its value.
    return q.Step() ? q.Int(0) : 0;
  }

  // Uses the boundary stored at delivery, so the result does not depend on comparing clock times.
  // With readings_before 40 and readings 40, 43 and 45, `before` is 40 and `after` is 43; `after`
  // stays empty until the device uploads again.
  void AddReadingsAround(CommandHistory& entry) {
    if (!entry.command.deliveredAt) return;
    // 0 means the device had no reading at delivery, so `before` stays empty and the query below
    // returns the device's very first reading.
    if (entry.command.readingsBefore > 0) {
      Query q = Prepare(sql::kReadingById);
      q.Bind(1, entry.command.readingsBefore);
      if (q.Step()) entry.before = ReadReading(q, 0);
    }
    Query q = Prepare(sql::kFirstReadingAfter);
    q.Bind(1, entry.command.device).Bind(2, entry.command.readingsBefore);
    if (q.Step()) entry.after = ReadReading(q, 0);
  }

  SqliteFile& file_;
  sqlite3* db_;
};

// The session is built from *file_, so file_ must be initialised first; the order of the members
// in the class decides that, not the order written here.
SqliteStore::SqliteStore(const std::string& path)
    : file_(std::make_unique<SqliteFile>(path, sql::kSchema)), session_(std::make_unique<Session>(*file_)) {}

// Defined here, where Session and SqliteFile are complete types, as destroying them through their
// owning pointers requires.
SqliteStore::~SqliteStore() = default;

// Calling this again from inside `work` would lock the same non-recursive mutex twice on one
// thread. The session reference is meant for the duration of the call only, as outside it neither
// the lock nor the transaction is held.
void SqliteStore::Transact(const std::function<void(StoreSession&)>& work) {
  file_->Transact([&] { work(*session_); });
}

}  // namespace morvane_server
