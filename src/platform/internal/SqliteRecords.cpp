// The record tables (see Records.h) in the preference store's SQLite file. Appended rows, changed
// rows and trims wait in memory, in the order they were asked for (rows with their ids already
// given), and are written inside the store's commit transaction (StoreConnection.h); a failed
// commit keeps them pending for the next one, with the same ids.
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "platform/Log.h"
#include "platform/Records.h"
#include "platform/internal/StoreConnection.h"

namespace engine {
namespace {

// Ids of a table's rows run without gaps from firstId to nextId - 1 (rows are only appended, and
// only the oldest are trimmed).
struct Table {
  std::vector<RecordColumn> columns;
  std::int64_t nextId = 1;   // id of the next row appended
  std::int64_t firstId = 1;  // id of the oldest row kept (nextId when the table is empty)
};

// A change waiting for the commit: an appended row, a row's new values, or the removal of the
// rows older than id (a trim).
struct PendingRow {
  enum class Op { Insert, Update, Trim };
  std::string table;
  std::int64_t id = 0;
  std::vector<RecordValue> values;
  Op op = Op::Insert;
};

struct RecordsState {
  std::map<std::string, Table, std::less<>> tables;  // made by CreateTable since the store opened
  std::vector<PendingRow> pending;                   // appended, not yet committed, oldest first
};

int WritePending(sqlite3* db);

// Never destroyed: the store may commit from its own destructor at exit.
RecordsState& S() {
  static RecordsState* state = [] {
    auto* s = new RecordsState;
    store::Join({.hasPending = [s] { return !s->pending.empty(); },
                 .write = [](sqlite3* db) { return WritePending(db); },
                 .committed = [s] { s->pending.clear(); },
                 .reset = [s] { *s = RecordsState{}; }});
    return s;
  }();
  return *state;
}

const char* SqlType(RecordKind kind) { return kind == RecordKind::Int ? "INTEGER" : "TEXT"; }

bool IsName(std::string_view name) {
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// Why the table cannot be declared so, or "".
std::string NameProblem(std::string_view table, const std::vector<RecordColumn>& columns) {
  if (!IsName(table)) return "the name is not letters, digits and '_'";
  if (table == "prefs" || table.substr(0, 7) == "sqlite_") return "the name is taken by the store";
  if (columns.empty()) return "it has no columns";
  for (size_t i = 0; i < columns.size(); ++i) {
    if (!IsName(columns[i].name) || columns[i].name == "id") return "column '" + columns[i].name + "' is not a name";
    for (size_t j = 0; j < i; ++j)
      if (columns[j].name == columns[i].name) return "column '" + columns[i].name + "' appears twice";
  }
  return "";
}

std::string CreateSql(std::string_view table, const std::vector<RecordColumn>& columns) {
  std::string sql = "CREATE TABLE IF NOT EXISTS \"" + std::string(table) + "\"(id INTEGER PRIMARY KEY";
  for (const RecordColumn& c : columns) sql += ", \"" + c.name + "\" " + SqlType(c.kind) + " NOT NULL";
  return sql + ")";
}

// The columns of the table in the file as "name TYPE" after id, or "" when it is not there.
std::string FileColumns(sqlite3* db, std::string_view table) {
  sqlite3_stmt* stmt = nullptr;
  std::string cols;
  const std::string sql = "PRAGMA table_info(\"" + std::string(table) + "\")";
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) return cols;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
    cols += std::string(cols.empty() ? "" : ",") + (name ? name : "") + " " + (type ? type : "");
  }
  sqlite3_finalize(stmt);
  return cols;
}

std::string DeclaredColumns(const std::vector<RecordColumn>& columns) {
  std::string cols = "id INTEGER";
  for (const RecordColumn& c : columns) cols += "," + c.name + " " + SqlType(c.kind);
  return cols;
}

// One number of a one-row query (0 when it fails).
std::int64_t QueryNumber(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  std::int64_t n = 0;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
    n = sqlite3_column_int64(stmt, 0);
  sqlite3_finalize(stmt);
  return n;
}

bool Fail(std::string_view table, const std::string& why) {
  Debug::LogError("Records: table '" + std::string(table) + "': " + why);
  return false;
}

bool Matches(const std::vector<RecordColumn>& columns, const std::vector<RecordValue>& row) {
  if (row.size() != columns.size()) return false;
  for (size_t i = 0; i < row.size(); ++i)
    if ((columns[i].kind == RecordKind::Int) != std::holds_alternative<std::int64_t>(row[i])) return false;
  return true;
}

void Bind(sqlite3_stmt* stmt, int at, const RecordValue& v) {
  if (const auto* n = std::get_if<std::int64_t>(&v)) {
    sqlite3_bind_int64(stmt, at, *n);
  } else {
    const std::string& text = std::get<std::string>(v);
    sqlite3_bind_text64(stmt, at, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
}

std::string InsertSql(const std::string& table, const Table& t) {
  std::string sql = "INSERT INTO \"" + table + "\"(id";
  for (const RecordColumn& c : t.columns) sql += ", \"" + c.name + "\"";
  sql += ") VALUES(?1";
  for (size_t i = 0; i < t.columns.size(); ++i) sql += ", ?" + std::to_string(i + 2);
  return sql + ")";
}

std::string UpdateSql(const std::string& table, const Table& t) {
  std::string sql = "UPDATE \"" + table + "\" SET ";
  for (size_t i = 0; i < t.columns.size(); ++i)
    sql += (i ? ", \"" : "\"") + t.columns[i].name + "\" = ?" + std::to_string(i + 2);
  return sql + " WHERE id = ?1";
}

// The statement of one pending change: insert or update (both bind the id as ?1 and the values
// from ?2 on), or trim (the id only).
std::string RowSql(const PendingRow& row) {
  switch (row.op) {
    case PendingRow::Op::Insert: return InsertSql(row.table, S().tables[row.table]);
    case PendingRow::Op::Update: return UpdateSql(row.table, S().tables[row.table]);
    case PendingRow::Op::Trim: break;
  }
  return "DELETE FROM \"" + row.table + "\" WHERE id < ?1";
}

// Runs the statement for one pending change.
int WriteRow(sqlite3* db, const PendingRow& row) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, RowSql(row).c_str(), -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_bind_int64(stmt, 1, row.id);
    for (size_t i = 0; i < row.values.size(); ++i) Bind(stmt, static_cast<int>(i) + 2, row.values[i]);
    rc = sqlite3_step(stmt) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db);
  }
  sqlite3_finalize(stmt);
  return rc;
}

int WritePending(sqlite3* db) {
  for (const PendingRow& row : S().pending)
    if (int rc = WriteRow(db, row); rc != SQLITE_OK) return rc;
  return SQLITE_OK;
}

RecordValue ColumnValue(sqlite3_stmt* stmt, int col, RecordKind kind) {
  if (kind == RecordKind::Int) return RecordValue(static_cast<std::int64_t>(sqlite3_column_int64(stmt, col)));
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
  return RecordValue(text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, col))) : "");
}

// The newest rows of the file below id `below` and from the oldest row kept on, newest first, up to
// count.
std::vector<Record> FileRows(sqlite3* db, const std::string& table, const Table& t, std::int64_t below, int count) {
  std::string sql = "SELECT id";
  for (const RecordColumn& c : t.columns) sql += ", \"" + c.name + "\"";
  sql += " FROM \"" + table + "\" WHERE id < " + std::to_string(below) + " AND id >= " + std::to_string(t.firstId) +
         " ORDER BY id DESC LIMIT " + std::to_string(count);
  sqlite3_stmt* stmt = nullptr;
  std::vector<Record> out;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    Fail(table, std::string("could not be read: ") + sqlite3_errmsg(db));
    return out;
  }
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    Record r{sqlite3_column_int64(stmt, 0), {}};
    for (size_t i = 0; i < t.columns.size(); ++i) r.values.push_back(ColumnValue(stmt, int(i) + 1, t.columns[i].kind));
    out.push_back(std::move(r));
  }
  sqlite3_finalize(stmt);
  return out;
}

}  // namespace

std::int64_t Record::Int(std::size_t i) const {
  const auto* n = i < values.size() ? std::get_if<std::int64_t>(&values[i]) : nullptr;
  return n ? *n : 0;
}

std::string Record::Text(std::size_t i) const {
  const auto* t = i < values.size() ? std::get_if<std::string>(&values[i]) : nullptr;
  return t ? *t : "";
}

bool Records::CreateTable(std::string_view table, const std::vector<RecordColumn>& columns) {
  RecordsState& s = S();
  if (std::string why = NameProblem(table, columns); !why.empty()) return Fail(table, why);
  sqlite3* db = store::Connection();
  if (!db) return Fail(table, "the store has no database");
  char* error = nullptr;
  if (sqlite3_exec(db, CreateSql(table, columns).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::string why = error ? error : "unknown error";
    sqlite3_free(error);
    return Fail(table, "could not be created: " + why);
  }
  const std::string found = FileColumns(db, table);
  if (found != DeclaredColumns(columns))
    return Fail(table, "the store holds it with other columns (" + found + ")");
  const std::string name(table);
  Table t{columns, QueryNumber(db, "SELECT coalesce(max(id), 0) + 1 FROM \"" + name + "\""), 1};
  t.firstId = QueryNumber(db, "SELECT coalesce(min(id), 0) FROM \"" + name + "\"");
  if (t.firstId == 0) t.firstId = t.nextId;
  for (const PendingRow& row : s.pending) {  // declared again in the same run: its changes stay pending
    if (row.table != name) continue;
    if (row.op == PendingRow::Op::Insert) t.nextId = std::max(t.nextId, row.id + 1);
    if (row.op == PendingRow::Op::Insert) t.firstId = std::min(t.firstId, row.id);
    if (row.op == PendingRow::Op::Trim) t.firstId = std::max(t.firstId, row.id);
  }
  s.tables.insert_or_assign(name, std::move(t));
  return true;
}

bool Records::HasTable(std::string_view table) { return S().tables.find(table) != S().tables.end(); }

std::optional<std::int64_t> Records::Append(std::string_view table, std::vector<RecordValue> row) {
  RecordsState& s = S();
  auto it = s.tables.find(table);
  if (it == s.tables.end()) {
    Fail(table, "not created in this store; the row is not kept");
    return std::nullopt;
  }
  if (!Matches(it->second.columns, row)) {
    Fail(table, "a row does not match the columns " + DeclaredColumns(it->second.columns) + "; it is not kept");
    return std::nullopt;
  }
  const std::int64_t id = it->second.nextId++;
  s.pending.push_back({it->first, id, std::move(row)});
  return id;
}

std::vector<Record> Records::Newest(std::string_view table, int count) {
  RecordsState& s = S();
  auto it = s.tables.find(table);
  std::vector<Record> out;
  if (it == s.tables.end() || count <= 0) return out;
  const Table& t = it->second;
  // Rows not yet in the file have the newest ids: from the oldest pending insert on.
  std::int64_t firstPending = t.nextId;
  for (auto p = s.pending.rbegin(); p != s.pending.rend(); ++p) {
    if (p->table != it->first || p->op != PendingRow::Op::Insert) continue;
    firstPending = std::min(firstPending, p->id);
    if (static_cast<int>(out.size()) < count) out.push_back({p->id, p->values});
  }
  const int rest = count - static_cast<int>(out.size());
  sqlite3* db = rest > 0 ? store::Connection() : nullptr;
  if (!db) return out;
  for (Record& r : FileRows(db, it->first, t, firstPending, rest)) {
    for (const PendingRow& p : s.pending)  // a change not yet written shows already
      if (p.table == it->first && p.op == PendingRow::Op::Update && p.id == r.id) r.values = p.values;
    out.push_back(std::move(r));
  }
  return out;
}

bool Records::Update(std::string_view table, std::int64_t id, std::vector<RecordValue> row) {
  RecordsState& s = S();
  auto it = s.tables.find(table);
  if (it == s.tables.end()) return Fail(table, "not created in this store; the change is not kept");
  if (!Matches(it->second.columns, row))
    return Fail(table, "a change does not match the columns " + DeclaredColumns(it->second.columns) + "; it is not kept");
  if (id < it->second.firstId || id >= it->second.nextId)
    return Fail(table, "there is no row " + std::to_string(id) + " to change");
  for (PendingRow& p : s.pending)
    if (p.table == it->first && p.op != PendingRow::Op::Trim && p.id == id) {
      p.values = std::move(row);  // not written yet: it is written with its newest values
      return true;
    }
  s.pending.push_back({it->first, id, std::move(row), PendingRow::Op::Update});
  return true;
}

std::int64_t Records::KeepNewest(std::string_view table, std::int64_t count) {
  RecordsState& s = S();
  auto it = s.tables.find(table);
  if (it == s.tables.end() || count < 0) return 0;
  Table& t = it->second;
  const std::int64_t cut = t.nextId - count;
  if (cut <= t.firstId) return 0;
  const std::int64_t removed = cut - t.firstId;
  std::erase_if(s.pending, [&](const PendingRow& p) {
    return p.table == it->first && p.op != PendingRow::Op::Trim && p.id < cut;
  });
  s.pending.push_back({it->first, cut, {}, PendingRow::Op::Trim});
  t.firstId = cut;
  return removed;
}

std::int64_t Records::Count(std::string_view table) {
  auto it = S().tables.find(table);
  return it == S().tables.end() ? 0 : it->second.nextId - it->second.firstId;
}

int Records::PendingCount() {
  const auto& pending = S().pending;
  return static_cast<int>(
      std::count_if(pending.begin(), pending.end(), [](const PendingRow& p) { return p.op == PendingRow::Op::Insert; }));
}

}  // namespace engine
