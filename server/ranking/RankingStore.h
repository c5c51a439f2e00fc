// The ranking server's tables in one SQLite file (the server's own store file, beside the
// operator tables, on a SqliteFile connection of its own; ":memory:" gives a throwaway one). Every
// Transact is one immediate transaction; every value is bound as a parameter.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "server/ranking/RankingRecords.h"

namespace morvane_server {

class SqliteFile;

// The data operations, valid only inside one Transact call.
class RankingSession {
 public:
  virtual ~RankingSession() = default;

  // Creates the player or sets its first name.
  virtual void SavePlayer(const std::string& socId, const std::string& firstName, Seconds at) = 0;
  // Stores the kit's last name and photo (nullopt keeps the saved one) of a player that exists.
  virtual void SavePhoto(const std::string& socId, const std::string& lastName,
                         const std::optional<std::string>& photo) = 0;
  // True when the player ever sent a score.
  virtual bool KnowsPlayer(const std::string& socId) = 0;
  // The player's score in the period becomes `score` when that is higher than what it has.
  virtual void RaiseScore(Seconds periodEnd, const std::string& socId, std::int64_t score, Seconds at) = 0;
  // The period's players, best first, at most `limit`.
  virtual std::vector<RankedPlayer> PeriodTop(Seconds periodEnd, int limit) = 0;
  // The period's records of the given players that have a score, best first.
  virtual std::vector<RankedPlayer> PeriodScores(Seconds periodEnd, const std::vector<std::string>& ids) = 0;
  // Players with a score in the period.
  virtual int PlayerCount(Seconds periodEnd) = 0;
  // Sums of the period scores of the periods ending in [from, to), best first, at most `limit`.
  virtual std::vector<RankedPlayer> RangeTop(Seconds from, Seconds to, int limit) = 0;

  // Adds `amount` (0 = just enter) to the room identifier's stake in the period's pool.
  virtual void AddStake(Seconds periodEnd, const std::string& roomId, std::int64_t amount, Seconds at) = 0;
  // The identifier's stake in the period's pool; 0 when it has none.
  virtual std::int64_t StakeOf(Seconds periodEnd, const std::string& roomId) = 0;
  // The period's pool in the order the identifiers entered, with their last flags.
  virtual std::vector<PoolEntry> Pool(Seconds periodEnd) = 0;
  // Sum of the stakes of the period's pool; and of its stake log (the two agree).
  virtual std::int64_t PoolTotal(Seconds periodEnd) = 0;
  virtual std::int64_t StakeLogTotal(Seconds periodEnd) = 0;
  // Records the presence flag of a room identifier.
  virtual void SetFlag(const std::string& roomId, int flag, Seconds periodEnd, Seconds at) = 0;

  // Ends of the periods with scores or stakes that ended by `now`, after the newest settled one,
  // oldest first.
  virtual std::vector<Seconds> UnsettledEnds(Seconds now) = 0;
  // Stores a settlement; throws StoreError when the period has one already.
  virtual void InsertSettlement(const Settlement& settlement) = 0;
  // The period's settlement, or nullopt.
  virtual std::optional<Settlement> FindSettlement(Seconds periodEnd) = 0;
  // The newest settlements first, at most `limit`.
  virtual std::vector<Settlement> Settlements(int limit) = 0;
};

class RankingStore {
 public:
  // Opens (creating when absent) the file and its tables; throws StoreError.
  explicit RankingStore(const std::string& path);
  ~RankingStore();
  RankingStore(const RankingStore&) = delete;
  RankingStore& operator=(const RankingStore&) = delete;

  // Runs work in one transaction: committed when it returns, rolled back when it throws.
  void Transact(const std::function<void(RankingSession&)>& work);

  // Transact for work that returns a value.
  template <class Work>
  auto With(Work&& work) -> decltype(work(std::declval<RankingSession&>())) {
    using Result = decltype(work(std::declval<RankingSession&>()));
    if constexpr (std::is_void_v<Result>) {
      Transact([&](RankingSession& s) { work(s); });
    } else {
      std::optional<Result> result;
      Transact([&](RankingSession& s) { result.emplace(work(s)); });
      return std::move(*result);
    }
  }

  class Session;

 private:
  std::unique_ptr<SqliteFile> file_;
  std::unique_ptr<Session> session_;
};

}  // namespace morvane_server
