// Every SQL statement of the operator server's store, in one place. Values are always bound as
// parameters (?1, ?2, ...), never written into the text. Times are seconds since 1970 (UTC);
// money columns are whole credits.
#pragma once

namespace morvane_server::sql {

// The schema; run at every open (IF NOT EXISTS), then user_version records it.
inline constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS operators(
  name TEXT PRIMARY KEY,
  password_hash TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS locations(
  id INTEGER PRIMARY KEY,
  operator TEXT NOT NULL REFERENCES operators(name),
  name TEXT NOT NULL,
  UNIQUE(operator, name));
CREATE TABLE IF NOT EXISTS devices(
  id TEXT PRIMARY KEY,
  owner TEXT NOT NULL REFERENCES operators(name),
  location TEXT NOT NULL,
  nick TEXT NOT NULL,
  avatar INTEGER NOT NULL,
  is_on INTEGER NOT NULL,
  release_order INTEGER NOT NULL DEFAULT 0,
  enrolled_at INTEGER NOT NULL,
  last_reading INTEGER,
  polled_at INTEGER,
  acum1 REAL, acum2 REAL, acum3 REAL,
  disp_version INTEGER,
  seen_at INTEGER);
CREATE TABLE IF NOT EXISTS readings(
  id INTEGER PRIMARY KEY,
  device TEXT NOT NULL,
  at INTEGER NOT NULL,
  entrada INTEGER NOT NULL,
  saida INTEGER NOT NULL,
  entrada_virtual INTEGER NOT NULL,
  saida_virtual INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS readings_by_device ON readings(device, id);
CREATE TABLE IF NOT EXISTS parameter_sets(
  device TEXT PRIMARY KEY,
  version INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS parameter_values(
  device TEXT NOT NULL,
  field INTEGER NOT NULL CHECK(field BETWEEN 1 AND 31),
  value TEXT NOT NULL,
  PRIMARY KEY(device, field));
CREATE TABLE IF NOT EXISTS commands(
  id INTEGER PRIMARY KEY,
  device TEXT NOT NULL,
  value INTEGER NOT NULL,
  queued_at INTEGER NOT NULL,
  delivered_at INTEGER,
  readings_before INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS commands_by_device ON commands(device, delivered_at, id);
CREATE TABLE IF NOT EXISTS jackpot_locks(
  id INTEGER PRIMARY KEY,
  device TEXT NOT NULL,
  at INTEGER NOT NULL,
  release_order INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS claim_times(
  device TEXT PRIMARY KEY,
  claim_time TEXT NOT NULL,
  updated_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS logs(
  id INTEGER PRIMARY KEY,
  device TEXT NOT NULL,
  platform TEXT NOT NULL,
  version TEXT NOT NULL,
  text TEXT NOT NULL,
  at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS logs_by_device ON logs(device, id);
CREATE TABLE IF NOT EXISTS server_state(
  key TEXT PRIMARY KEY,
  value TEXT NOT NULL);
PRAGMA user_version = 1;
)sql";

inline constexpr const char* kFindOperator = "SELECT name, password_hash FROM operators WHERE name = ?1";
inline constexpr const char* kListOperators = "SELECT name, password_hash FROM operators ORDER BY name";
inline constexpr const char* kInsertOperator = "INSERT INTO operators(name, password_hash) VALUES(?1, ?2)";
inline constexpr const char* kSetOperatorPassword = "UPDATE operators SET password_hash = ?2 WHERE name = ?1";
// Rows come back in id order, and SQLite gives a new row an id above the largest one present, so a
// location just added is listed last.
inline constexpr const char* kLocationsOf = "SELECT name FROM locations WHERE operator = ?1 ORDER BY id";
// The conflict target is the UNIQUE(operator, name) pair: adding a location twice keeps the first
// row and so its place in the list. An operator name that does not exist is not covered by this
// clause and still fails on the foreign key.
inline constexpr const char* kAddLocation =
    "INSERT INTO locations(operator, name) VALUES(?1, ?2) ON CONFLICT(operator, name) DO NOTHING";

// Columns of a device row, in the order SqliteStore reads them.
#define MORVANE_DEVICE_COLUMNS                                                                    \
  "d.id, d.owner, d.location, d.nick, d.avatar, d.is_on, d.release_order, d.enrolled_at, "       \
  "r.id, r.at, r.entrada, r.saida, r.entrada_virtual, r.saida_virtual, "                          \
  "d.polled_at, d.acum1, d.acum2, d.acum3, d.disp_version, "                                      \
  "(SELECT count(*) FROM commands c WHERE c.device = d.id AND c.delivered_at IS NULL), d.seen_at "
// The LEFT JOIN keeps a device whose last_reading is still NULL; its reading columns (8 to 13,
// counted from zero) then arrive as NULL. An inner join would make such a device look unknown. The
// queued count is column 19 and seen_at column 20, so a column added in the middle shifts the
// numbers in ReadDevice.
inline constexpr const char* kFindDevice =
    "SELECT " MORVANE_DEVICE_COLUMNS "FROM devices d LEFT JOIN readings r ON r.id = d.last_reading "
    "WHERE d.id = ?1";
inline constexpr const char* kListDevices =
    "SELECT " MORVANE_DEVICE_COLUMNS "FROM devices d LEFT JOIN readings r ON r.id = d.last_reading "
    "ORDER BY d.owner, d.id";
#undef MORVANE_DEVICE_COLUMNS
// The reading, poll and contact columns are left out and start as NULL, which ReadDevice takes as
// "nothing received yet".
inline constexpr const char* kInsertDevice =
    "INSERT INTO devices(id, owner, location, nick, avatar, is_on, release_order, enrolled_at) "
    "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)";
// Owner, switch, release order and enrolment time are left alone, so registering again neither
// moves a device to another operator nor turns it back on.
inline constexpr const char* kUpdateEnrolment =
    "UPDATE devices SET location = ?2, nick = ?3, avatar = ?4 WHERE id = ?1";
inline constexpr const char* kUpdateNick = "UPDATE devices SET nick = ?2, avatar = ?3 WHERE id = ?1";
inline constexpr const char* kSetSwitch = "UPDATE devices SET is_on = ?2 WHERE id = ?1";
inline constexpr const char* kSetReleaseOrder = "UPDATE devices SET release_order = ?2 WHERE id = ?1";
inline constexpr const char* kTouchDevice = "UPDATE devices SET seen_at = ?2 WHERE id = ?1";
// Each poll overwrites the one before it; no history is kept. polled_at is written together with
// the other four columns, so a non-NULL polled_at tells the reader that the group was filled.
inline constexpr const char* kRecordPoll =
    "UPDATE devices SET polled_at = ?2, acum1 = ?3, acum2 = ?4, acum3 = ?5, disp_version = ?6 WHERE id = ?1";

// The id is left to SQLite; RecordReading fetches it afterwards and hands it to kSetLastReading.
inline constexpr const char* kInsertReading =
    "INSERT INTO readings(device, at, entrada, saida, entrada_virtual, saida_virtual) "
    "VALUES(?1, ?2, ?3, ?4, ?5, ?6)";
inline constexpr const char* kSetLastReading = "UPDATE devices SET last_reading = ?2 WHERE id = ?1";
// Columns of a reading row, in the order ReadReading reads them.
#define MORVANE_SELECT_READINGS "SELECT id, at, entrada, saida, entrada_virtual, saida_virtual FROM readings "
// "Newest" means the highest id, not the latest time in `at`. The index on (device, id) serves
// both the filter and the order. SQLite takes a negative LIMIT as no limit.
inline constexpr const char* kListReadings =
    MORVANE_SELECT_READINGS "WHERE device = ?1 ORDER BY id DESC LIMIT ?2";
// max() over no rows is NULL, so coalesce turns a device without readings into 0. That lies below
// every id SQLite assigns here, which lets 0 serve as a lower bound in kFirstReadingAfter.
inline constexpr const char* kLastReadingId =
    "SELECT coalesce(max(id), 0) FROM readings WHERE device = ?1";
inline constexpr const char* kReadingById = MORVANE_SELECT_READINGS "WHERE id = ?1";
// Strictly greater and ascending: with readings 5, 7 and 9 of a device and ?2 = 7, the row
// returned is 9.
inline constexpr const char* kFirstReadingAfter =
    MORVANE_SELECT_READINGS "WHERE device = ?1 AND id > ?2 ORDER BY id LIMIT 1";
#undef MORVANE_SELECT_READINGS

// A row here is what makes a parameter set exist; without it FindParameters reports none, whatever
// kParameterValues would return.
inline constexpr const char* kFindParameterSet = "SELECT version FROM parameter_sets WHERE device = ?1";
inline constexpr const char* kParameterValues =
    "SELECT field, value FROM parameter_values WHERE device = ?1 ORDER BY field";
// `excluded` is the row that could not be inserted, so the first save creates the version row and
// later ones replace its number.
inline constexpr const char* kSaveParameterSet =
    "INSERT INTO parameter_sets(device, version) VALUES(?1, ?2) "
    "ON CONFLICT(device) DO UPDATE SET version = excluded.version";
// The upsert works on one field at a time. It handles only a repeated (device, field) pair; a
// field number outside 1 to 31 still fails the CHECK of the table.
inline constexpr const char* kSaveParameterValue =
    "INSERT INTO parameter_values(device, field, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(device, field) DO UPDATE SET value = excluded.value";

// delivered_at is left NULL, and that NULL is the queued state which the other command statements
// test for. readings_before takes its default 0 until delivery.
inline constexpr const char* kQueueCommand =
    "INSERT INTO commands(device, value, queued_at) VALUES(?1, ?2, ?3)";
// The lowest id goes first, so commands leave in the order they were queued. The index on (device,
// delivered_at, id) fits this filter and order.
inline constexpr const char* kNextQueuedCommand =
    "SELECT id, value, queued_at FROM commands WHERE device = ?1 AND delivered_at IS NULL "
    "ORDER BY id LIMIT 1";
// The NULL test is repeated here so that a command can be marked only once; a second attempt
// changes no row, which TakeNextCommand checks by the change count.
inline constexpr const char* kMarkDelivered =
    "UPDATE commands SET delivered_at = ?2, readings_before = ?3 WHERE id = ?1 AND delivered_at IS NULL";
inline constexpr const char* kListCommands =
    "SELECT id, value, queued_at, delivered_at, readings_before FROM commands WHERE device = ?1 "
    "ORDER BY id DESC LIMIT ?2";
// The device must match as well as the id, so a command cannot be cancelled through another
// device. Delivered commands stay as history.
inline constexpr const char* kCancelCommand =
    "DELETE FROM commands WHERE device = ?1 AND id = ?2 AND delivered_at IS NULL";

inline constexpr const char* kInsertJackpotLock =
    "INSERT INTO jackpot_locks(device, at, release_order) VALUES(?1, ?2, ?3)";
inline constexpr const char* kListJackpotLocks =
    "SELECT at, release_order FROM jackpot_locks WHERE device = ?1 ORDER BY id DESC LIMIT ?2";

inline constexpr const char* kFindClaimTime = "SELECT claim_time FROM claim_times WHERE device = ?1";
// The text and its time are replaced together. The table has no foreign key to devices, so a claim
// time can be stored for an identifier that is not enrolled.
inline constexpr const char* kSaveClaimTime =
    "INSERT INTO claim_times(device, claim_time, updated_at) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(device) DO UPDATE SET claim_time = excluded.claim_time, updated_at = excluded.updated_at";

inline constexpr const char* kInsertLog =
    "INSERT INTO logs(device, platform, version, text, at) VALUES(?1, ?2, ?3, ?4, ?5)";
// Columns of a log header, in the order ReadLogHeader reads them.
#define MORVANE_SELECT_LOG_HEADER "SELECT id, device, platform, version, length(CAST(text AS BLOB)), at"
// The header's size column is in bytes: length() of a text counts characters, so the text is cast
// to BLOB first. In UTF-8 "é" is one character but two bytes.
inline constexpr const char* kListLogs = MORVANE_SELECT_LOG_HEADER " FROM logs ORDER BY id DESC LIMIT ?1";
// The limit stays ?1 as in kListLogs and the device comes second, so ListLogs can bind the limit
// before it looks at the device.
inline constexpr const char* kListLogsOfDevice =
    MORVANE_SELECT_LOG_HEADER " FROM logs WHERE device = ?2 ORDER BY id DESC LIMIT ?1";
// The text follows the six header columns as column 6, so ReadLogHeader can read this row too.
inline constexpr const char* kFindLog = MORVANE_SELECT_LOG_HEADER ", text FROM logs WHERE id = ?1";
#undef MORVANE_SELECT_LOG_HEADER

inline constexpr const char* kFindState = "SELECT value FROM server_state WHERE key = ?1";
// One row per key: saving again replaces the value, so no earlier value remains.
inline constexpr const char* kSaveState =
    "INSERT INTO server_state(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";

}  // namespace morvane_server::sql
