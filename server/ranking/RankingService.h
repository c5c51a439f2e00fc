// The ranking server's answers: the tournament and its rankings, the social kit's leaderboard,
// the timed event and the jackpot room, from the ranking tables and the operator side's devices
// (each player's nick and avatar come from its enrolment). Each request runs in one transaction of
// the ranking tables, after the periods that ended are settled (the pool's draw, the podium), so
// a period is settled exactly once, at the first request after its end. Values arrive decoded;
// every rule of docs/RANKING-SERVER.md is checked here.
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "server/Clock.h"
#include "server/ProtocolService.h"
#include "server/ranking/PoolDraw.h"
#include "server/ranking/RankingSchedule.h"
#include "server/ranking/RankingStore.h"
#include "server/storage/OperatorStore.h"

namespace morvane_server {

using LogSink = std::function<void(const std::string&)>;

// The calendar range of a ranking list.
enum class RankingRange { kDay, kWeek, kMonth, kGeneral };

// What the console and the admin command show of the tournament at one moment.
struct RankingOverview {
  Seconds now = 0;
  RankingPeriod period;
  bool waiting = false;
  int players = 0;
  std::vector<RankedPlayer> top;  // the current period, best first, at most 10
  std::vector<PoolEntry> pool;
  std::int64_t poolTotal = 0;
  std::int64_t stakeLogTotal = 0;  // sum of every stake row of the period: equal to poolTotal
  std::vector<Settlement> draws;   // newest first
};

class RankingService {
 public:
  // Answers from both stores; the picker draws the pool's winners (SodiumPicker in service).
  RankingService(RankingStore& ranking, OperatorStore& operators, RankingSchedule schedule, Clock clock,
                 LogSink log, UniformPicker pick);

  // "g_rank", "d_rank", "w_rank", "m_rank" (and "f_rank" as "g_rank"): JSON records.
  Reply Ranking(RankingRange range);
  // "g_rankgame": avatar and nick of each known id, joined by "[]".
  Reply LiveNicks(const std::array<std::string, 5>& ids);
  // "playerCount": players with a score in the current period.
  Reply PlayerCount();
  // "rankInsert": the player's name and running score of the current period.
  Reply InsertScore(const std::string& socId, const std::string& name, const std::string& score);
  // The kit's "dbtoxml": the current period's top list as JSON records, at most pcount.
  Reply TopList(const std::string& pcount);
  // The kit's "getsocs": the current period's records of the blank-separated ids.
  Reply Profiles(const std::string& socIds);
  // The kit's "saveplf": name, photo (nullopt keeps the saved one) and running score of a player.
  Reply SaveProfile(const std::string& socId, const std::string& firstName, const std::string& lastName,
                    const std::string& score, const std::optional<std::string>& photo);
  // "gettime": the end of the current period's count-down; with "&id=2" the server's time.
  Reply EventEnd();
  Reply Now();
  // The jackpot room: "playerFlag", "singleScore", "allIds", "allScores", "insertPlayer" /
  // "updateScore" (a stake of 1000, or 0 = enter; allowZero for "updateScore"), "winner".
  Reply PlayerFlag(const std::string& roomId, const std::string& flag);
  Reply SingleScore(const std::string& roomId);
  Reply AllIds();
  Reply AllScores();
  Reply Stake(const std::string& roomId, const std::string& score, bool allowZero);
  Reply Winner();

  // The current period, its live top list and pool, and the last draws (settling what ended).
  RankingOverview Overview(int drawLimit = 20);
  const RankingSchedule& schedule() const { return schedule_; }

 private:
  // Runs work(session, now) in one transaction after settling the periods that ended, with `now`
  // read inside the transaction; logs the draws made once the transaction is committed.
  template <class Work>
  auto Run(Work&& work);
  std::vector<Settlement> SettleDue(RankingSession& s, Seconds now);
  Reply Records(const std::vector<RankedPlayer>& players);
  // Sets name and score; with a last name also the kit's last name and photo.
  Reply RaiseScore(const std::string& socId, const std::string& name, std::int64_t score,
                   const std::string* lastName, const std::optional<std::string>& photo);

  RankingStore& ranking_;
  OperatorStore& operators_;
  RankingSchedule schedule_;
  Clock clock_;
  LogSink log_;
  UniformPicker pick_;
};

// A Reply with HTTP 409 (the action does not fit the phase) and the reason as body.
Reply Conflict(std::string why);

}  // namespace morvane_server
