// The money history (see MoneyHistory.h) on the store's record tables. The sums since the meters'
// starting point are read once when the table is opened and then kept up to date by Append, so
// the audit after every round reads no rows.
#include "store/MoneyHistory.h"

#include <array>
#include <cstdio>
#include <utility>

#include "platform/Dates.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Records.h"
#include "store/StoreKeys.h"

namespace store {
namespace {

using engine::RecordKind;

constexpr std::array<std::pair<MoneyKind, std::string_view>, kMoneyKindCount> kNames = {{
    {MoneyKind::StartGrant, "start grant"},
    {MoneyKind::KeyboardEntry, "keyboard entry"},
    {MoneyKind::TouchEntry, "touch entry"},
    {MoneyKind::ServerMoneyIn, "server money-in"},
    {MoneyKind::PayoutScreen, "pay-out screen"},
    {MoneyKind::PayoutServer, "pay-out by server"},
    {MoneyKind::RestoredPrize, "restored pending prize"},
    {MoneyKind::AuditStart, "audit start"},
    {MoneyKind::Reward, "reward"},
    {MoneyKind::Purchase, "purchase"},
}};

// Column order of the table (after its id, the row's seq).
enum Column { kTime, kKind, kAmount, kCreditAfter, kCode };

const std::vector<engine::RecordColumn> kColumns = {{"time", RecordKind::Text},
                                                    {"kind", RecordKind::Text},
                                                    {"amount", RecordKind::Int},
                                                    {"credit_after", RecordKind::Int},
                                                    {"code", RecordKind::Text}};

struct State {
  std::function<std::chrono::sys_seconds()> clock;
  MoneySums sums;
  std::int64_t lastSeq = 0;  // seq of the newest row
  std::optional<MoneyKind> lastKind;  // kind of the newest row
  std::string path;  // the store the sums were read from
};

State& S() {
  static State s;
  return s;
}

std::chrono::sys_seconds LocalNow() {
  if (S().clock) return S().clock();
  const auto now = std::chrono::time_point_cast<engine::DateTicks>(std::chrono::system_clock::now());
  return std::chrono::time_point_cast<std::chrono::seconds>(engine::ToLocal(now).wall);
}

// The row as a movement; nullopt (logged) for a kind this program does not know.
std::optional<MoneyMovement> ToMovement(const engine::Record& r) {
  const std::optional<MoneyKind> kind = MoneyKindFromName(r.Text(kKind));
  if (!kind) {
    engine::Debug::LogError(std::string("MoneyHistory: row ") + std::to_string(r.id) + " has an unknown kind '" +
                            r.Text(kKind) + "'; it is left out");
    return std::nullopt;
  }
  return MoneyMovement{r.id, r.Text(kTime), *kind, r.Int(kAmount), r.Int(kCreditAfter), r.Text(kCode)};
}

// The newest count rows that pass the filter, newest first, reading ever more rows as needed.
template <class Filter>
std::vector<MoneyMovement> NewestWhere(int count, Filter keep) {
  std::vector<MoneyMovement> out;
  if (count <= 0 || !MoneyHistory::Open()) return out;
  const std::int64_t total = engine::Records::Count(MoneyHistory::kTable);
  for (std::int64_t read = std::max(64, count * 2);; read *= 2) {
    out.clear();
    for (const engine::Record& r : engine::Records::Newest(MoneyHistory::kTable, static_cast<int>(read))) {
      if (auto m = ToMovement(r); m && keep(m->kind)) out.push_back(std::move(*m));
      if (static_cast<int>(out.size()) == count) return out;
    }
    if (read >= total) return out;
  }
}

// "apostado 123 premiado 456", the bet and prize totals an audit start keeps in its code.
std::string TotalsCode(std::int64_t apostado, std::int64_t premiado) {
  return "apostado " + std::to_string(apostado) + " premiado " + std::to_string(premiado);
}

void ReadTotalsCode(const std::string& code, MoneySums& sums) {
  long long a = 0, p = 0;
  if (std::sscanf(code.c_str(), "apostado %lld premiado %lld", &a, &p) == 2) {
    sums.startApostado = a;
    sums.startPremiado = p;
  }
}

// Adds a movement to the sums; a starting row begins them again.
void Count(MoneySums& sums, const MoneyMovement& m) {
  if (m.kind == MoneyKind::StartGrant || m.kind == MoneyKind::AuditStart) {
    sums = MoneySums{m.seq, m.creditAfter};
    if (m.kind == MoneyKind::AuditStart) ReadTotalsCode(m.code, sums);
  } else if (IsMoneyIn(m.kind)) {
    sums.in += m.amount;
  } else if (IsMoneyOut(m.kind)) {
    sums.out += m.amount;
  } else if (m.kind == MoneyKind::RestoredPrize) {
    sums.restored += m.amount;
  }
}

// The sums from the file (every row, oldest first: the newest starting row begins them again).
void ReadSums(State& s) {
  std::vector<engine::Record> rows = engine::Records::Newest(MoneyHistory::kTable, INT32_MAX);
  s.sums = {};
  s.lastSeq = rows.empty() ? 0 : rows.front().id;
  s.lastKind = rows.empty() ? std::nullopt : MoneyKindFromName(rows.front().Text(kKind));
  for (auto r = rows.rbegin(); r != rows.rend(); ++r)
    if (auto m = ToMovement(*r)) Count(s.sums, *m);
}

// The start grant of a store without a "credito" key (fresh, or just reset), whose credit reads as
// the default. Booked once: a store without the key whose newest row is a start grant has it
// already (every movement after the grant stores the credit).
bool GrantStart() {
  if (engine::PlayerPrefs::HasKey(kCredito)) return false;
  if (S().lastKind != MoneyKind::StartGrant) MoneyHistory::Append(MoneyKind::StartGrant, kDefaultCredito, kDefaultCredito);
  return true;
}

}  // namespace

std::string_view MoneyKindName(MoneyKind kind) {
  for (const auto& [k, name] : kNames)
    if (k == kind) return name;
  return "unknown";
}

std::optional<MoneyKind> MoneyKindFromName(std::string_view name) {
  for (const auto& [k, n] : kNames)
    if (n == name) return k;
  return std::nullopt;
}

bool IsMoneyIn(MoneyKind kind) {
  return kind == MoneyKind::StartGrant || kind == MoneyKind::KeyboardEntry || kind == MoneyKind::TouchEntry ||
         kind == MoneyKind::ServerMoneyIn || kind == MoneyKind::Reward ||
         kind == MoneyKind::Purchase;
}

bool IsMoneyOut(MoneyKind kind) { return kind == MoneyKind::PayoutScreen || kind == MoneyKind::PayoutServer; }

bool MoneyHistory::Open() {
  State& s = S();
  if (engine::Records::HasTable(kTable) && s.path == engine::PlayerPrefs::Path()) return true;
  if (!engine::Records::CreateTable(kTable, kColumns)) return false;
  s.path = engine::PlayerPrefs::Path();
  ReadSums(s);
  // The first row of a history: the start grant of a fresh store, or the audit start of a store
  // used before the history was kept.
  if (!GrantStart() && s.sums.startSeq == 0) MarkAuditStart();
  return true;
}

std::optional<std::int64_t> MoneyHistory::Append(MoneyKind kind, std::int64_t amount, std::int64_t creditAfter,
                                                 std::string code) {
  if (amount < 0) {
    engine::Debug::LogError("MoneyHistory: a movement of " + std::to_string(amount) + " credits is not kept");
    return std::nullopt;
  }
  if (!Open()) return std::nullopt;
  MoneyMovement m{0, FormatTime(LocalNow()), kind, amount, creditAfter, std::move(code)};
  const auto seq = engine::Records::Append(
      kTable, {m.time, std::string(MoneyKindName(kind)), m.amount, m.creditAfter, m.code});
  if (!seq) return std::nullopt;
  m.seq = *seq;
  S().lastSeq = *seq;
  S().lastKind = kind;
  Count(S().sums, m);
  return seq;
}

void MoneyHistory::MarkAuditStart() {
  if (!Open()) return;
  const std::int64_t credito = engine::PlayerPrefs::GetInt(kCredito, kDefaultCredito);
  const std::int64_t apostado = engine::PlayerPrefs::GetInt(kApostado, 0);
  const std::int64_t premiado = engine::PlayerPrefs::GetInt(kPremiado, 0);
  const MoneySums& now = S().sums;
  const bool same = now.startSeq != 0 && now.startSeq == S().lastSeq &&
                    now.startCredit == credito && now.startApostado == apostado && now.startPremiado == premiado;
  if (!same) Append(MoneyKind::AuditStart, 0, credito, TotalsCode(apostado, premiado));
}

void MoneyHistory::MarkReset() {
  if (Open() && !GrantStart()) MarkAuditStart();
}

std::vector<MoneyMovement> MoneyHistory::NewestIn(int count) {
  return NewestWhere(count, [](MoneyKind k) { return IsMoneyIn(k); });
}

std::vector<MoneyMovement> MoneyHistory::NewestOut(int count) {
  return NewestWhere(count, [](MoneyKind k) { return IsMoneyOut(k); });
}

std::vector<MoneyMovement> MoneyHistory::Newest(int count) {
  return NewestWhere(count, [](MoneyKind) { return true; });
}

MoneySums MoneyHistory::Sums() {
  if (!Open()) return {};
  return S().sums;
}

void MoneyHistory::SetClock(std::function<std::chrono::sys_seconds()> localNow) { S().clock = std::move(localNow); }

std::string MoneyHistory::NowText() { return FormatTime(LocalNow()); }

std::string MoneyHistory::FormatTime(std::chrono::sys_seconds local) {
  const auto day = std::chrono::floor<std::chrono::days>(local);
  const std::chrono::year_month_day ymd{day};
  const std::chrono::hh_mm_ss hms{local - day};
  char text[32];
  std::snprintf(text, sizeof text, "%02u/%02u/%04d - %02d:%02d:%02d", static_cast<unsigned>(ymd.day()),
                static_cast<unsigned>(ymd.month()), static_cast<int>(ymd.year()), static_cast<int>(hms.hours().count()),
                static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count()));
  return text;
}

}  // namespace store
