// The game recall (see GameHistory.h) on the store's record tables. The fixed-size parts of a
// round are columns of their own; the parts whose length varies (line wins, bonus games,
// double-up steps) and the symbol grid are JSON text columns.
#include "store/GameHistory.h"

#include <algorithm>

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Records.h"
#include "store/MoneyHistory.h"

namespace store {
namespace {

using engine::Json;
using engine::RecordKind;

enum Column {
  kTime, kStage, kBetPerLine, kLines, kSymbols, kLineWins, kLinePrize, kTriggers, kJackpots,
  kJackpotPrize, kBonusGames, kDoubleUps, kPrize, kCreditBefore, kCreditAfter
};

const std::vector<engine::RecordColumn> kColumns = {
    {"time", RecordKind::Text},        {"stage", RecordKind::Int},       {"bet_per_line", RecordKind::Int},
    {"lines", RecordKind::Int},        {"symbols", RecordKind::Text},    {"line_wins", RecordKind::Text},
    {"line_prize", RecordKind::Int},   {"triggers", RecordKind::Text},   {"jackpots", RecordKind::Text},
    {"jackpot_prize", RecordKind::Int}, {"bonus_games", RecordKind::Text}, {"double_ups", RecordKind::Text},
    {"prize", RecordKind::Int},        {"credit_before", RecordKind::Int}, {"credit_after", RecordKind::Int}};

std::string Dump(const Json& j) { return engine::JsonDump(j); }

Json LineWinsJson(const std::vector<LineWin>& wins) {
  Json out = Json::array();
  for (const LineWin& w : wins) out.push_back({{"line", w.line}, {"symbol", w.symbol}, {"level", w.level}});
  return out;
}

Json BonusJson(const std::vector<BonusPlay>& games) {
  Json out = Json::array();
  for (const BonusPlay& b : games)
    out.push_back({{"game", b.game}, {"before", b.prizeBefore}, {"after", b.prizeAfter}, {"picks", b.picks},
                   {"open", b.open}, {"state", b.state}, {"won", b.won}, {"paid", b.paid}});
  return out;
}

// The column "jackpots": the flags with the pool step's parts applied.
Json JackpotsJson(const GameRound& r) {
  return {{"flags", r.jackpots}, {"awarded", r.jackpotsApplied}, {"contributed", r.contributionApplied}};
}

Json DoubleUpJson(const std::vector<DoubleUpStep>& steps) {
  Json out = Json::array();
  for (const DoubleUpStep& s : steps) out.push_back({{"risked", s.risked}, {"result", s.result}, {"pick", s.pick}});
  return out;
}

std::vector<engine::RecordValue> ToRow(const GameRound& r) {
  return {r.time,
          static_cast<std::int64_t>(r.stage),
          std::int64_t{r.betPerLine},
          std::int64_t{r.lines},
          Dump(Json(r.symbols)),
          Dump(LineWinsJson(r.lineWins)),
          r.linePrize,
          Dump(Json(r.triggers)),
          Dump(JackpotsJson(r)),
          r.jackpotPrize,
          Dump(BonusJson(r.bonusGames)),
          Dump(DoubleUpJson(r.doubleUps)),
          r.prize,
          r.creditBefore,
          r.creditAfter};
}

// The JSON array of a column; an empty array for text that is not one (logged).
Json ArrayOf(const engine::Record& rec, Column c) {
  std::optional<Json> j = engine::ParseJson(rec.Text(c));
  if (j && j->is_array()) return *j;
  engine::Debug::LogError("GameHistory: round " + std::to_string(rec.id) + " has an unreadable column " +
                          kColumns[c].name);
  return Json::array();
}

template <class T, std::size_t N>
std::array<T, N> FixedArray(const Json& j) {
  std::array<T, N> out{};
  for (std::size_t i = 0; i < N && i < j.size(); ++i)
    if (j[i].is_number() || j[i].is_boolean()) out[i] = j[i].get<T>();
  return out;
}

std::vector<int> Ints(const Json& j) {
  std::vector<int> out;
  if (j.is_array())
    for (const Json& v : j)
      if (v.is_number_integer()) out.push_back(v.get<int>());
  return out;
}

// A row written before the pool step was recorded holds the bare flags: its step counts as applied,
// since it can no longer be told whether it was (paying it again could pay twice).
void ReadJackpots(const engine::Record& rec, GameRound& r) {
  const std::optional<Json> j = engine::ParseJson(rec.Text(kJackpots));
  if (j && j->is_object()) {
    const Json* flags = engine::JsonMember(*j, "flags");
    r.jackpots = FixedArray<bool, 3>(flags && flags->is_array() ? *flags : Json::array());
    r.jackpotsApplied = engine::JsonBool(*j, "awarded", true);
    r.contributionApplied = engine::JsonBool(*j, "contributed", true);
    return;
  }
  r.jackpots = FixedArray<bool, 3>(ArrayOf(rec, kJackpots));
  r.jackpotsApplied = r.contributionApplied = true;
}

void ReadVariableParts(const engine::Record& rec, GameRound& r) {
  for (const Json& w : ArrayOf(rec, kLineWins))
    r.lineWins.push_back({engine::JsonInt(w, "line"), engine::JsonInt(w, "symbol"), engine::JsonInt(w, "level")});
  for (const Json& b : ArrayOf(rec, kBonusGames)) {
    const Json* picks = engine::JsonMember(b, "picks");
    const Json* state = engine::JsonMember(b, "state");
    r.bonusGames.push_back({engine::JsonString(b, "game"), engine::JsonInt64(b, "before"),
                            engine::JsonInt64(b, "after"), picks ? Ints(*picks) : std::vector<int>{},
                            engine::JsonBool(b, "open"), state ? Ints(*state) : std::vector<int>{},
                            engine::JsonInt64(b, "won"), engine::JsonInt64(b, "paid")});
  }
  for (const Json& s : ArrayOf(rec, kDoubleUps))
    r.doubleUps.push_back({engine::JsonInt64(s, "risked"), engine::JsonInt64(s, "result"), engine::JsonInt(s, "pick")});
}

GameRound FromRecord(const engine::Record& rec) {
  GameRound r;
  r.id = rec.id;
  r.time = rec.Text(kTime);
  const std::int64_t stage = rec.Int(kStage);
  r.stage = stage >= 0 && stage <= 2 ? static_cast<RoundStage>(stage) : RoundStage::Booked;
  r.betPerLine = static_cast<int>(rec.Int(kBetPerLine));
  r.lines = static_cast<int>(rec.Int(kLines));
  r.symbols = FixedArray<int, 15>(ArrayOf(rec, kSymbols));
  r.linePrize = rec.Int(kLinePrize);
  r.triggers = FixedArray<int, 4>(ArrayOf(rec, kTriggers));
  ReadJackpots(rec, r);
  r.jackpotPrize = rec.Int(kJackpotPrize);
  ReadVariableParts(rec, r);
  r.prize = rec.Int(kPrize);
  r.creditBefore = rec.Int(kCreditBefore);
  r.creditAfter = rec.Int(kCreditAfter);
  return r;
}

}  // namespace

bool GameHistory::Open() {
  return engine::Records::HasTable(kTable) || engine::Records::CreateTable(kTable, kColumns);
}

bool GameHistory::Begin(GameRound& round) {
  if (!Open()) return false;
  if (round.time.empty()) round.time = MoneyHistory::NowText();
  const auto id = engine::Records::Append(kTable, ToRow(round));
  if (!id) return false;
  round.id = *id;
  engine::Records::KeepNewest(kTable, kKept);
  return true;
}

bool GameHistory::Update(const GameRound& round) {
  return Open() && engine::Records::Update(kTable, round.id, ToRow(round));
}

std::vector<GameRound> GameHistory::Newest(int count) {
  std::vector<GameRound> out;
  if (!Open()) return out;
  for (const engine::Record& rec : engine::Records::Newest(kTable, count)) out.push_back(FromRecord(rec));
  return out;
}

std::optional<GameRound> GameHistory::InProgress() {
  std::vector<GameRound> newest = Newest(1);
  if (newest.empty() || newest.front().stage == RoundStage::Booked) return std::nullopt;
  return newest.front();
}

bool GameHistory::PoolsOwed(const GameRound& round) {
  // Only a step that would change something keeps the round in progress: an award its flags name,
  // or a contribution of a round that won less than its bet.
  const bool award = !round.jackpotsApplied && std::ranges::any_of(round.jackpots, std::identity{});
  const bool feed = !round.contributionApplied && round.linePrize + round.jackpotPrize < round.TotalBet();
  return round.stage == RoundStage::Evaluated && (award || feed);
}

int GameHistory::BonusKind(const std::string& game) {
  if (game == "morango") return 0;
  if (game == "Caldeirao" || game == "caldeirao" || game == "abobora") return 1;
  if (game == "roleta") return 2;
  if (game == "dados") return 3;
  return -1;
}

std::optional<std::array<int, 4>> GameHistory::BonusesToResume(const GameRound& round) {
  if (round.stage != RoundStage::Evaluated) return std::nullopt;
  std::array<int, 4> left{};
  for (std::size_t k = 0; k < left.size(); ++k) left[k] = std::max(round.triggers[k], 0);
  for (const BonusPlay& b : round.bonusGames) {
    // The cauldron's pot round and the pumpkin round it leads to share one record, open until the
    // cauldron hands back: a closed one was the whole cauldron.
    const int kind = BonusKind(b.game);
    if (kind >= 0 && !b.open) left[static_cast<std::size_t>(kind)] = 0;
  }
  for (int n : left)
    if (n > 0) return left;
  return std::nullopt;
}

}  // namespace store
