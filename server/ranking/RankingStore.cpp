// The ranking server's tables in SQLite.
#include "server/ranking/RankingStore.h"

#include "server/ranking/RankingSql.h"
#include "server/storage/SqliteFile.h"

namespace morvane_server {
namespace {

namespace sql = ranking_sql;

// Carries out the session's operations as prepared statements and turns the rows back into records
// by column position. RankingStore owns the database file and a single Session on it; Transact
// opens a transaction on the file and hands that session to the work, so everything the work does
// is committed or rolled back together. A settlement is stored in two places, a head row with its
// candidates as lines of text and one podium row per place, and both are put together again on
// reading.
RankedPlayer ReadRanked(const Query& q) {
  // The last two fields stay empty because none of the five selected columns holds them.
  return RankedPlayer{q.Text(0), q.Text(1), q.Text(2), q.Int(3), q.Int(4), "", ""};
}

// Reverses JoinLines. Empty text gives no lines, and a newline at the very end adds no empty line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    // The last line has no newline, so find returns npos and min cuts it to the text's size. For
    // "a\nb" the first pass takes "a" and sets start to 2; the second takes "b", sets start to 4
    // and ends the loop.
    const auto end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The candidates share one TEXT column, so an entry must be non-empty and free of newlines to come
// back unchanged.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

}  // namespace

// Keeps no data between calls apart from the reference to the file, so one object can serve every
// transaction.
class RankingStore::Session final : public RankingSession {
 public:
  explicit Session(SqliteFile& file) : file_(file) {}

  void SavePlayer(const std::string& socId, const std::string& firstName, Seconds at) override {
    Prepare(sql::kSavePlayer).Bind(1, socId).Bind(2, firstName).Bind(3, at).Run();
  }
  void SavePhoto(const std::string& socId, const std::string& lastName,
                 const std::optional<std::string>& photo) override {
    Query q = Prepare(sql::kSavePhoto);
    q.Bind(1, socId).Bind(2, lastName);
    // An unbound parameter is NULL in SQLite, and COALESCE in the statement then keeps the saved
    // photo.
    if (photo) q.Bind(3, *photo);
    q.Run();
  }
  bool KnowsPlayer(const std::string& socId) override {
    Query q = Prepare(sql::kKnowsPlayer);
    return q.Bind(1, socId).Step();
  }
  void RaiseScore(Seconds periodEnd, const std::string& socId, std::int64_t score, Seconds at) override {
    Prepare(sql::kRaiseScore).Bind(1, periodEnd).Bind(2, socId).Bind(3, score).Bind(4, at).Run();
  }
  std::vector<RankedPlayer> PeriodTop(Seconds periodEnd, int limit) override {
    Query q = Prepare(sql::kPeriodTop);
    q.Bind(1, periodEnd).Bind(2, limit);
    return ReadAll(q);
  }
  std::vector<RankedPlayer> PeriodScores(Seconds periodEnd, const std::vector<std::string>& ids) override {
    std::vector<RankedPlayer> list;
    for (const auto& id : ids) {
      Query q = Prepare(sql::kPeriodScore);
      q.Bind(1, periodEnd).Bind(2, id);
      if (q.Step()) list.push_back(ReadRanked(q));
    }
    return list;
  }
  int PlayerCount(Seconds periodEnd) override { return static_cast<int>(Single(sql::kPlayerCount, periodEnd)); }
  std::vector<RankedPlayer> RangeTop(Seconds from, Seconds to, int limit) override {
    Query q = Prepare(sql::kRangeTop);
    q.Bind(1, from).Bind(2, to).Bind(3, limit);
    return ReadAll(q);
  }

  void AddStake(Seconds periodEnd, const std::string& roomId, std::int64_t amount, Seconds at) override {
    Prepare(sql::kAddStake).Bind(1, periodEnd).Bind(2, roomId).Bind(3, amount).Bind(4, at).Run();
    // Entering with 0 adds a pool row but no log row. Both sums stay equal, since the skipped row
    // would add nothing; both writes must stay in the same transaction for that to hold.
    if (amount > 0) Prepare(sql::kLogStake).Bind(1, periodEnd).Bind(2, roomId).Bind(3, amount).Bind(4, at).Run();
  }
  std::int64_t StakeOf(Seconds periodEnd, const std::string& roomId) override {
    Query q = Prepare(sql::kStakeOf);
    q.Bind(1, periodEnd).Bind(2, roomId);
    return q.Step() ? q.Int(0) : 0;
  }
  std::vector<PoolEntry> Pool(Seconds periodEnd) override {
    Query q = Prepare(sql::kPool);
    q.Bind(1, periodEnd);
    std::vector<PoolEntry> list;
    // A room without a flag row gets flag -1 and time 0, which keeps it apart from a room that
    // sent flag 0.
    while (q.Step())
      list.push_back(PoolEntry{q.Text(0), q.Int(1), q.IsNull(2) ? -1 : static_cast<int>(q.Int(2)),
                               q.IsNull(3) ? 0 : q.Int(3)});
    return list;
  }
  std::int64_t PoolTotal(Seconds periodEnd) override { return Single(sql::kPoolTotal, periodEnd); }
  std::int64_t StakeLogTotal(Seconds periodEnd) override { return Single(sql::kStakeLogTotal, periodEnd); }
  void SetFlag(const std::string& roomId, int flag, Seconds periodEnd, Seconds at) override {
    Prepare(sql::kSetFlag).Bind(1, periodEnd).Bind(2, roomId).Bind(3, flag).Bind(4, at).Run();
  }

  // The ends are read out completely before returning, so the caller can insert settlements while
  // walking the list without disturbing an open query.
  std::vector<Seconds> UnsettledEnds(Seconds now) override {
    Query q = Prepare(sql::kUnsettledEnds);
    q.Bind(1, now);
    std::vector<Seconds> ends;
    while (q.Step()) ends.push_back(q.Int(0));
    return ends;
  }
  // The head row goes in first, so a period that is already settled fails here before any podium
  // row is written.
  void InsertSettlement(const Settlement& s) override {
    Prepare(sql::kInsertSettlement)
        .Bind(1, s.periodEnd).Bind(2, s.settledAt).Bind(3, s.players).Bind(4, s.pool)
        .Bind(5, JoinLines(s.candidates)).Bind(6, s.drawnIndex).Bind(7, s.winner)
        .Bind(8, s.winnerStake).Bind(9, s.reward).Run();
    // The place comes from the position in the list, index 0 becoming place 1, so the podium must
    // arrive best first. An empty podium writes no rows.
    for (std::size_t i = 0; i < s.podium.size(); ++i)
      Prepare(sql::kInsertPodium)
          .Bind(1, s.periodEnd).Bind(2, static_cast<int>(i + 1)).Bind(3, s.podium[i].socId)
          .Bind(4, s.podium[i].score).Run();
  }
  std::optional<Settlement> FindSettlement(Seconds periodEnd) override {
    std::optional<Settlement> found;
    {
      // The inner block ends this query before Podium prepares its own.
      Query q = Prepare(sql::kFindSettlement);
      q.Bind(1, periodEnd);
      if (q.Step()) found = ReadSettlement(q);
    }
    if (found) found->podium = Podium(periodEnd);
    return found;
  }
  std::vector<Settlement> Settlements(int limit) override {
    std::vector<Settlement> list;
    {
      Query q = Prepare(sql::kSettlements);
      q.Bind(1, limit);
      while (q.Step()) list.push_back(ReadSettlement(q));
    }
    // Podiums are loaded only after the list is complete, with one more query per settlement, so
    // the cost grows with the limit.
    for (auto& s : list) s.podium = Podium(s.periodEnd);
    return list;
  }

 private:
  Query Prepare(const char* text) { return file_.Prepare(text); }
  // For statements that return one number for a period; no row counts as 0.
  std::int64_t Single(const char* text, Seconds periodEnd) {
    Query q = Prepare(text);
    q.Bind(1, periodEnd);
    return q.Step() ? q.Int(0) : 0;
  }
  static std::vector<RankedPlayer> ReadAll(Query& q) {
    std::vector<RankedPlayer> list;
    while (q.Step()) list.push_back(ReadRanked(q));
    return list;
  }
  // The indexes follow the column order of MORVANE_SELECT_SETTLEMENTS. The podium is not in this
  // row and is left for the caller to fill.
  static Settlement ReadSettlement(const Query& q) {
    Settlement s;
    s.periodEnd = q.Int(0);
    s.settledAt = q.Int(1);
    s.players = static_cast<int>(q.Int(2));
    s.pool = q.Int(3);
    s.candidates = SplitLines(q.Text(4));
    s.drawnIndex = static_cast<int>(q.Int(5));
    s.winner = q.Text(6);
    s.winnerStake = q.Int(7);
    s.reward = q.Int(8);
    return s;
  }
  std::vector<RankedPlayer> Podium(Seconds periodEnd) {
    Query q = Prepare(sql::kPodium);
    q.Bind(1, periodEnd);
    return ReadAll(q);
  }

  SqliteFile& file_;
};

// The session refers to *file_, so file_ has to be built first. The header declares it first,
// which also destroys the session before the file.
RankingStore::RankingStore(const std::string& path)
    : file_(std::make_unique<SqliteFile>(path, sql::kSchema)), session_(std::make_unique<Session>(*file_)) {}

// Defined here because the header only forward-declares SqliteFile and Session, and unique_ptr
// needs the complete types to delete them.
RankingStore::~RankingStore() = default;

void RankingStore::Transact(const std::function<void(RankingSession&)>& work) {
  file_->Transact([&] { work(*session_); });
}

}  // namespace morvane_server
