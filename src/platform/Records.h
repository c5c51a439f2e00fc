// Append-only record tables in the preference store's file: the money history, the game recall,
// the purchases and the round recovery keep their rows here, so nothing outside the engine touches
// SQLite. A table has named columns of whole numbers or text (money stays exact: no floats) and an
// "id" that counts its rows in the order they were appended. An appended row is pending until the
// store commits the frame: it is written in the same transaction as the frame's preference
// changes, so after a crash the file holds the rows and the preferences of the same last complete
// frame. A row's values may be replaced (Update) and a table trimmed to its newest rows
// (KeepNewest), both also in the frame's transaction; ids are never given twice. An operator reads a table with
// `sqlite3 <store> 'select * from <table>'`.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Kind of a record column.
enum class RecordKind { Int, Text };

// One column of a record table.
struct RecordColumn {
  std::string name;  // letters, digits and '_', not starting with a digit; never "id"
  RecordKind kind = RecordKind::Int;
};

// A value of a row: a 64-bit whole number or text, by the column's kind.
using RecordValue = std::variant<std::int64_t, std::string>;

// One row as read back.
struct Record {
  std::int64_t id = 0;               // 1 for the first row of the table, then one more per row
  std::vector<RecordValue> values;   // in the table's column order

  // The value of column i as a number (0 when it is text or absent).
  std::int64_t Int(std::size_t i) const;
  // The value of column i as text ("" when it is a number or absent).
  std::string Text(std::size_t i) const;
};

class Records {
 public:
  // Makes the table in the store's file, or finds it there with the same columns. False (with a
  // logged error) for a bad name, a table of that name with other columns, or a store without a
  // database. The table is created at once, outside the frame's transaction (it holds no rows).
  static bool CreateTable(std::string_view table, const std::vector<RecordColumn>& columns);
  // True when CreateTable made or found the table since the store opened.
  static bool HasTable(std::string_view table);
  // Appends a row to a table made by CreateTable since the store opened; it reaches the file with
  // the frame's commit. Returns the row's id, or nullopt (with a logged error, nothing appended)
  // for an unknown table or a row whose values do not match the columns in number and kind.
  static std::optional<std::int64_t> Append(std::string_view table, std::vector<RecordValue> row);
  // The newest count rows of the table, newest first (pending rows included); empty for an
  // unknown table or a failed read (logged).
  static std::vector<Record> Newest(std::string_view table, int count);
  // Replaces the values of row id (pending or in the file) with the frame's commit; false (logged,
  // nothing changed) for an unknown table, a row not kept, or values that do not match the columns.
  static bool Update(std::string_view table, std::int64_t id, std::vector<RecordValue> row);
  // Removes all but the newest count rows of the table with the frame's commit; returns how many
  // rows go (0 for an unknown table or a negative count).
  static std::int64_t KeepNewest(std::string_view table, std::int64_t count);
  // Number of rows of the table (pending rows included, trimmed rows not); 0 for an unknown table.
  static std::int64_t Count(std::string_view table);
  // Number of appended rows not yet committed to the file (all tables).
  static int PendingCount();
};

}  // namespace engine
