// The recorded money history: every credit movement (the start grant, each keyboard or touch credit
// entry, each money-in from the operator server, each pay-out, each restored pending prize) is a
// row of the record table "money_history" in the store's file. A row is appended in the same frame
// as the credit and meter change it records, so the store's frame commit keeps both or neither.
// The money-in and money-out screens read it newest first; the meter self-audit (MoneyAudit.h)
// adds it up. The table is not a preference key: deleting the preferences leaves it whole.
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace store {

// What moved the credit. The text names (MoneyKindName) are stored in the table and never change.
enum class MoneyKind {
  StartGrant,     // "start grant": the credit a fresh store starts with (also after a system reset)
  KeyboardEntry,  // "keyboard entry": credit keys 1, 2, 5 of the cabinet
  TouchEntry,     // "touch entry": the CRÉDITO button of the touch screen
  ServerMoneyIn,  // "server money-in": credit sent by the operator server
  PayoutScreen,   // "pay-out screen": confirmed on the pay-out screen
  PayoutServer,   // "pay-out by server": cash-out ordered by the operator server
  RestoredPrize,  // "restored pending prize": a prize an interrupted run left pending, credited
  Reward,         // "reward": a reward of the free-play side credited at once (DefinirCreditos,
                  // an advert watched)
  Purchase,       // "purchase": a credit pack bought on the free-play side, or credits added by
                  // its credit manager
  AuditStart,     // "audit start": the meters' starting point (the history began on a used store,
                  // or the operator reset the bet and prize totals); amount 0
};

// Number of kinds (they run from 0 to kMoneyKindCount − 1).
inline constexpr int kMoneyKindCount = 10;

// Stable text name of a kind.
std::string_view MoneyKindName(MoneyKind kind);
// The kind of a stored name; nullopt for a text that names none.
std::optional<MoneyKind> MoneyKindFromName(std::string_view name);
// True for the kinds that bring credit in from outside (start grant, entries, server money-in,
// rewards, purchases).
bool IsMoneyIn(MoneyKind kind);
// True for the kinds that take credit out (the pay-outs).
bool IsMoneyOut(MoneyKind kind);

// One row of the money history.
struct MoneyMovement {
  std::int64_t seq = 0;         // 1 for the first row, then one more per row (the table's id)
  std::string time;             // "dd/MM/yyyy - HH:mm:ss", local time when it was recorded
  MoneyKind kind = MoneyKind::StartGrant;
  std::int64_t amount = 0;      // credits moved (positive; 0 for an audit start)
  std::int64_t creditAfter = 0; // the player's credit right after the movement (credits)
  std::string code;             // a pay-out's validation text; "" for the other kinds
};

// Money moved since the meters' starting point (the newest start grant or audit start).
struct MoneySums {
  std::int64_t startSeq = 0;     // seq of that starting row; 0 when the history is empty
  std::int64_t startCredit = 0;  // the credit the starting row left (credits)
  std::int64_t startApostado = 0;  // bet total at the starting row ("apostado", 0 for a grant)
  std::int64_t startPremiado = 0;  // prize total at the starting row ("premiado", 0 for a grant)
  std::int64_t in = 0;           // money in after the starting row (entries, server money-in)
  std::int64_t out = 0;          // money out after the starting row (pay-outs)
  std::int64_t restored = 0;     // restored pending prizes after it (also counted in "premiado")
};

class MoneyHistory {
 public:
  // Name of the record table.
  static constexpr const char* kTable = "money_history";

  // Makes (or finds) the table in the open store and reads the sums since the starting point; on a
  // store without a "credito" key (whose credit reads as the start grant) it records the start
  // grant unless the newest row is one, on a used store with an empty history an audit start. Cheap when already open for this store. False
  // (logged) when the store has no table.
  static bool Open();
  // Appends a movement; nullopt (logged, nothing appended) when the table cannot be opened or the
  // amount is negative. The row reaches the file with the frame's commit.
  static std::optional<std::int64_t> Append(MoneyKind kind, std::int64_t amount, std::int64_t creditAfter,
                                            std::string code = "");
  // Records an audit start at the current credit and bet and prize totals (after the operator
  // zeroed "apostado" and "premiado", or set the credit aside); nothing when the newest row is an
  // audit start at the same values.
  static void MarkAuditStart();
  // After the preferences were deleted (the system reset): the start grant again when the store
  // holds no credit, else an audit start at the credit it holds.
  static void MarkReset();
  // The newest count money-in rows (start grants, entries, server money-in, rewards, purchases),
  // newest first.
  static std::vector<MoneyMovement> NewestIn(int count);
  // The newest count money-out rows (pay-outs), newest first.
  static std::vector<MoneyMovement> NewestOut(int count);
  // The newest count rows of every kind, newest first.
  static std::vector<MoneyMovement> Newest(int count);
  // The sums since the meters' starting point (pending rows included).
  static MoneySums Sums();
  // The local date and time as rows write it; tests may replace it (null: the machine's clock).
  static void SetClock(std::function<std::chrono::sys_seconds()> localNow);
  // The time text of a row written now (also the game recall's).
  static std::string NowText();
  // "dd/MM/yyyy - HH:mm:ss" of a local reading.
  static std::string FormatTime(std::chrono::sys_seconds local);
};

}  // namespace store
