// The ranking server's load generator.
#include "server/ranking/RankingLoad.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <numeric>
#include <random>
#include <set>
#include <thread>

#include "operator_link/protocol/PercentEncoding.h"
#include "server/ranking/RankingSchedule.h"

namespace morvane_server {
namespace {

using Keys = std::vector<std::pair<std::string, std::string>>;
using SteadyClock = std::chrono::steady_clock;

// The room identifier's alphabet of the device: A to Z and 1 to 8.
constexpr std::string_view kRoomLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ12345678";
// Scores are 100000 x a place drawn for the period + the player's number: no two totals are equal.
constexpr std::int64_t kScoreStep = 100000;
// Least count-down left, in seconds, for a period to be played on the server's real clock.
constexpr Seconds kShortestPlay = 20;

// The identity fields stay fixed for the whole run and DealPeriod overwrites the period fields, so
// byEnd is what remains of earlier periods when CheckRankings adds up the sums.
struct Player {
  std::string socId;
  std::string name;
  std::string roomId;        // this period's
  int stakes = 0;            // this period's, 0 to 2
  std::int64_t score = 0;    // this period's final score
  std::map<Seconds, std::int64_t> byEnd;  // final score of each period
};

// Status 0 with an empty body stands for a request that got no HTTP response.
struct Answer {
  int status = 0;
  std::string body;
};

// The socIDs and scores of a JSON list of ranking records; throws when the text is no such list.
std::vector<std::pair<std::string, std::string>> ListRecords(const std::string& body) {
  // Both values are read as JSON strings, so a record that carries its score as a number throws as
  // well as one without the key.
  std::vector<std::pair<std::string, std::string>> list;
  for (const auto& record : nlohmann::json::parse(body))
    list.emplace_back(record.at("socID").get<std::string>(), record.at("score").get<std::string>());
  return list;
}

// Run checks the options, plays the periods one after another and then checks the rankings. Each
// period deals random values on the main thread, sends them from the workers, and compares the
// server's answers with the dealt values before and after the count-down ends. Workers only read
// the players; what they write together is the problem list under mutex_ and the two atomics. An
// object serves one run, since Run moves its report out.
class LoadRun {
 public:
  // The time limit counts from here. The generator is seeded once and used from the main thread
  // alone, so the same seed and options deal the same values however the worker threads
  // interleave.
  explicit LoadRun(const RankingLoadOptions& o) : o_(o), rng_(o.seed), started_(SteadyClock::now()) {
    for (int i = 0; i < o.players; ++i) {
      char id[16];
      std::snprintf(id, sizeof id, "LOAD%04d", i);
      players_.push_back(Player{id, std::string("ID") + id, "", 0, 0, {}});
    }
  }

  RankingLoadReport Run() {
    if (!CheckOptions()) return std::move(report_);
    // A lost server time ends the run early, as does the time limit; the ranking check below is
    // then skipped too, because a half-played run has no dependable sums.
    for (int k = 0; k < o_.periods && TimeLeft() && !lostTime_; ++k) PlayPeriod();
    if (TimeLeft() && !lostTime_) CheckRankings();
    report_.requests = requests_;
    return std::move(report_);
  }

 private:
  bool CheckOptions() {
    if (o_.players < 1 || o_.players > 1000) Problem("players fora de 1 a 1000");
    if (o_.periods < 1 || o_.periods > 100) Problem("periods fora de 1 a 100");
    if (o_.threads < 1 || o_.threads > 32) Problem("threads fora de 1 a 32");
    return report_.problems.empty();
  }

  void Problem(const std::string& line) {
    std::lock_guard lock(mutex_);
    // Workers report at the same time, hence the lock. The cap keeps a run against a failing
    // server from growing the report without bound; later lines are dropped.
    if (report_.problems.size() < 200) report_.problems.push_back(line);
  }

  bool TimeLeft() {
    const double spent = std::chrono::duration<double>(SteadyClock::now() - started_).count();
    if (spent < o_.timeLimitSeconds) return true;
    // Several workers can notice the limit together; exchange hands false to just one of them, so
    // the report gets a single line.
    if (!outOfTime_.exchange(true)) Problem("tempo esgotado depois de " + std::to_string(spent) + " s");
    return false;
  }

  Answer Get(httplib::Client& client, const std::string& form, const std::string& action, const Keys& keys = {}) {
    // With base "ranking/" and form "index.php/", playerCount becomes
    // "/ranking/index.php/?action=playerCount". Callers use both path forms, so both get
    // exercised.
    std::string target = "/" + o_.base + form + "?action=" + action;
    for (const auto& [key, value] : keys)
      target += "&" + key + "=" + operator_protocol::PercentEncode(value);
    // Counted before sending, so requests without a response are in the total too.
    ++requests_;
    const auto result = client.Get(target.c_str());
    if (!result) {
      Problem(action + ": sem resposta (" + httplib::to_string(result.error()) + ")");
      return {};
    }
    return Answer{result->status, result->body};
  }

  // An answer that must be 200 with this body.
  void Expect(httplib::Client& c, const std::string& form, const std::string& action, const Keys& keys,
              const std::string& body, const std::string& what) {
    // The body must match exactly. A request without a response is reported twice: once by Get
    // with the transport error and once here with status 0.
    const Answer a = Get(c, form, action, keys);
    if (a.status != 200 || a.body != body)
      Problem(what + ": esperado \"" + body + "\", veio " + std::to_string(a.status) + " \"" + a.body.substr(0, 200) + "\"");
  }

  // Each worker and each checking step makes its own client, so no connection is shared between
  // threads. The timeouts are in seconds.
  std::unique_ptr<httplib::Client> Client() {
    auto client = std::make_unique<httplib::Client>(o_.host, o_.port);
    client->set_connection_timeout(5);
    client->set_read_timeout(10);
    return client;
  }

  // Without "id" the server answers the end of the current count-down; with "id" 2 it answers its
  // present time. Both come as date text and are turned into seconds here.
  Seconds ServerTime(httplib::Client& c, bool end) {
    const Answer a = Get(c, "index.php", "gettime", end ? Keys{} : Keys{{"id", "2"}});
    const auto t = ParseDateTimeText(a.body);
    if (a.status == 200 && t) return *t;
    // Status 0 was already reported by Get, so only an answer that arrived but could not be used
    // adds a line here.
    if (a.status != 0) Problem("gettime: resposta ilegível \"" + a.body.substr(0, 60) + "\"");
    lostTime_ = true;  // without the server's time no period can be played
    return 0;
  }

  // Brings the server's clock to t: moves it, or waits for it within the time limit.
  void MoveTo(httplib::Client& c, Seconds t) {
    if (o_.moveClockTo) return o_.moveClockTo(t);
    // Polls twice a second. The loop can also end through the time limit or a lost time, so
    // callers check those before relying on the new time.
    while (TimeLeft() && !lostTime_ && ServerTime(c, false) < t)
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }

  std::string RoomId() {
    std::string id;
    for (int i = 0; i < 7; ++i) id += kRoomLetters[rng_() % kRoomLetters.size()];
    return id;
  }

  // New room identifiers, stakes and final scores for the period.
  void DealPeriod() {
    // A shuffled list of 1 to n gives each player a different place, which decides the order of
    // the scores below.
    std::vector<int> places(players_.size());
    std::iota(places.begin(), places.end(), 1);
    std::shuffle(places.begin(), places.end(), rng_);
    std::set<std::string> rooms;
    for (std::size_t i = 0; i < players_.size(); ++i) {
      Player& p = players_[i];
      // Draws again until the identifier is new in this period. Two players sharing one would have
      // their stakes added together on the server, and the singleScore check would fail.
      do p.roomId = RoomId();
      while (!rooms.insert(p.roomId).second);
      p.stakes = static_cast<int>(rng_() % 3);
      // The player at index 4 with place 7 gets 700005. With at most 1000 players the index part
      // stays far below one step, so it separates players without changing the order of places.
      p.score = kScoreStep * places[i] + static_cast<std::int64_t>(i) + 1;
    }
  }

  // One player's period as a device plays it: entry, flags, stakes, growing scores, a late lower one.
  void PlayPlayer(httplib::Client& c, const Player& p) {
    // The entry sends a score of 0, which puts the room identifier in the pool without a stake;
    // that is why allIds is later expected to list players who never staked.
    Expect(c, "index.php/", "updateScore", {{"id", p.roomId}, {"score", "0"}}, "OK", "entrada " + p.roomId);
    Expect(c, "index.php/", "playerFlag", {{"id", p.roomId}, {"flag", "3"}}, "OK", "presença " + p.roomId);
    // With two stakes the first goes out as insertPlayer and the second as updateScore, 1000 each,
    // so singleScore should answer 2000.
    for (int s = 0; s < p.stakes; ++s)
      Expect(c, "index.php/", s == 0 ? "insertPlayer" : "updateScore", {{"id", p.roomId}, {"score", "1000"}}, "OK",
             "aposta " + p.roomId);
    if (p.stakes > 0) Expect(c, "index.php/", "playerFlag", {{"id", p.roomId}, {"flag", "0"}}, "OK", "presença");
    // For a final score of 700005 this sends 233335, 350002, 700005 and 175001. The top list must
    // still show 700005, which proves that the last, lower score did not replace it.
    for (const std::int64_t score : {p.score / 3, p.score / 2, p.score, p.score / 4})
      Expect(c, "index.php/", "rankInsert", {{"socID", p.socId}, {"name", p.name}, {"score", std::to_string(score)}},
             "OK", "pontos de " + p.socId);
  }

  void PlayAll() {
    std::vector<std::thread> workers;
    for (int w = 0; w < o_.threads; ++w)
      workers.emplace_back([this, w] {
        auto client = Client();
        // Worker w takes players w, w + threads and so on: of 50 players and 4 threads, worker 1
        // plays 1, 5, 9 up to 49. No player is split between workers, so one player's requests
        // keep their order while different players overlap.
        for (std::size_t i = static_cast<std::size_t>(w); i < players_.size(); i += static_cast<std::size_t>(o_.threads))
          if (TimeLeft()) PlayPlayer(*client, players_[i]);
      });
    // The checks that follow need all requests finished, so the workers are joined before
    // returning.
    for (auto& worker : workers) worker.join();
  }

  // The expected top list of the period: socID and score, best first.
  std::vector<std::pair<std::string, std::int64_t>> ExpectedTop() const {
    std::vector<std::pair<std::string, std::int64_t>> top;
    for (const auto& p : players_) top.emplace_back(p.socId, p.score);
    std::sort(top.begin(), top.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return top;
  }

  // Both lists are written as text such as ["LOAD0003":700004,"LOAD0001":300002] and compared
  // whole, so a wrong order, a missing player or a differently written score all count as a
  // disagreement.
  void CheckList(httplib::Client& c, const std::string& action, const Keys& keys,
                 const std::vector<std::pair<std::string, std::int64_t>>& expected, const std::string& what) {
    const Answer a = Get(c, "index.php", action, keys);
    std::string want = "[";
    for (const auto& [id, score] : expected)
      want += std::string(want.size() > 1 ? "," : "") + "\"" + id + "\":" + std::to_string(score);
    std::string got = "[";
    try {
      for (const auto& record : ListRecords(a.body))
        got += std::string(got.size() > 1 ? "," : "") + "\"" + record.first + "\":" + record.second;
    } catch (const std::exception& e) {
      // A body that is no list of records becomes a text that cannot equal the expected one, so
      // the mismatch line carries the parser's reason instead of an exception leaving the run.
      got = std::string("ilegível: ") + e.what();
    }
    if (a.status != 200 || got + "]" != want + "]") Problem(what + ": esperado " + want + "], veio " + got.substr(0, 400));
  }

  void CheckPeriodOpen(httplib::Client& c, const LoadPeriod& period) {
    const auto top = ExpectedTop();
    // With fewer than ten players the slice is the whole list, as the server too can only answer
    // those it has.
    const auto topTen = std::vector(top.begin(), top.begin() + std::min<std::ptrdiff_t>(10, std::ssize(top)));
    Expect(c, "index.php/", "playerCount", {}, std::to_string(players_.size()), "playerCount");
    CheckList(c, "dbtoxml", {{"pcount", "10"}}, topTen, "dbtoxml");
    Expect(c, "index.php/", "allScores", {}, std::to_string(period.pool), "allScores");
    for (const auto& p : players_)
      Expect(c, "index.php/", "singleScore", {{"id", p.roomId}}, std::to_string(p.stakes * 1000), "singleScore");
    const Answer ids = Get(c, "index.php/", "allIds");
    std::set<std::string> listed;
    // Splits the body at newlines, and treats the end of the text as a last newline. Empty lines
    // are skipped, so an empty body gives no identifiers; the set makes a repeated identifier show
    // up as a count that is too low.
    for (std::size_t at = 0; at <= ids.body.size();) {
      const auto end = std::min(ids.body.find('\n', at), ids.body.size());
      if (end > at) listed.insert(ids.body.substr(at, end - at));
      at = end + 1;
    }
    if (listed.size() != players_.size()) Problem("allIds: " + std::to_string(listed.size()) + " identificadores");
  }

  void CheckPeriodClosed(httplib::Client& c, LoadPeriod& period) {
    const Player& p = players_.front();
    // The score is above the highest one dealt, 100001000, so if the server stored it despite its
    // answer, the top list check below would show this player first.
    const Answer late = Get(c, "index.php/", "rankInsert", {{"socID", p.socId}, {"name", p.name}, {"score", "999999999"}});
    if (late.status != 409) Problem("pontos depois do fim aceitos: " + std::to_string(late.status));
    const Answer stake = Get(c, "index.php/", "updateScore", {{"id", p.roomId}, {"score", "1000"}});
    if (stake.status != 409) Problem("aposta depois do fim aceita: " + std::to_string(stake.status));
    Expect(c, "index.php/", "allScores", {}, std::to_string(period.pool), "allScores depois do fim");
    const auto top = ExpectedTop();
    CheckList(c, "dbtoxml", {{"pcount", "3"}}, std::vector(top.begin(), top.begin() + std::min<std::ptrdiff_t>(3, std::ssize(top))),
              "dbtoxml depois do fim");
    // The draw must stay fixed once made, so the same question is put twice and both answers must
    // agree.
    period.winner = Get(c, "index.php/", "winner").body;
    if (Get(c, "index.php/", "winner").body != period.winner) Problem("o vencedor mudou ao perguntar de novo");
    const bool staker = std::find(period.stakers.begin(), period.stakers.end(), period.winner) != period.stakers.end();
    // Without stakes the winner must be empty; with stakes it must be one of the rooms that
    // staked. Which of them wins is the server's random choice and cannot be predicted.
    if (period.stakers.empty() ? !period.winner.empty() : !staker)
      Problem("vencedor \"" + period.winner + "\" não apostou no período " + DateTimeText(period.end));
    for (const auto& pl : players_)
      if (pl.roomId == period.winner) period.winnerStake = pl.stakes * 1000;
  }

  void PlayPeriod() {
    auto client = Client();
    Seconds end = ServerTime(*client, true);
    if (lostTime_) return;
    // In the waiting phase, or too near the end to play, start with the next count-down.
    if (ServerTime(*client, false) + kShortestPlay >= end) {
      MoveTo(*client, end + kWaitingSeconds);
      // The clock is in a new period now, and its end is the key that everything below is recorded
      // under.
      end = ServerTime(*client, true);
    }
    if (!TimeLeft() || lostTime_) return;
    DealPeriod();
    PlayAll();
    LoadPeriod period;
    period.end = end;
    // The expectations come from the dealt values, not from the server's answers, so they can be
    // compared with those answers independently.
    for (auto& p : players_) {
      period.pool += p.stakes * 1000;
      if (p.stakes > 0) period.stakers.push_back(p.roomId);
      p.byEnd[end] = p.score;
    }
    for (const auto& [id, score] : ExpectedTop())
      if (period.topThree.size() < 3) period.topThree.push_back(id);
    // If the count-down ran out while the workers were sending, some stakes or scores may have
    // been refused; this line explains the mismatches that follow.
    if (ServerTime(*client, false) >= end) Problem("o período " + DateTimeText(end) + " acabou antes das jogadas");
    CheckPeriodOpen(*client, period);
    MoveTo(*client, end);
    if (!TimeLeft()) return;
    CheckPeriodClosed(*client, period);
    if (o_.progress)
      o_.progress("período " + DateTimeText(end) + ": " + std::to_string(players_.size()) + " jogadores, bolsão " +
                  std::to_string(period.pool) + ", vencedor " + (period.winner.empty() ? "-" : period.winner));
    report_.periods.push_back(std::move(period));
    // Steps past the waiting phase, so the next period, or the ranking check, starts in a fresh
    // count-down.
    MoveTo(*client, end + kWaitingSeconds);
  }

  // The general ranking and the ranges of the last period's day, week and month hold the sums.
  void CheckRankings() {
    auto client = Client();
    const Seconds now = ServerTime(*client, false);
    struct Range {
      const char* action;
      Seconds from, to;
    };
    const Range ranges[] = {{"g_rank", std::numeric_limits<Seconds>::min(), std::numeric_limits<Seconds>::max()},
                            {"d_rank", DayStart(now), DayStart(now) + 86400},
                            {"w_rank", WeekStart(now), WeekStart(now) + 7 * 86400},
                            {"m_rank", MonthStart(now), NextMonthStart(now)}};
    for (const Range& r : ranges) {
      std::vector<std::pair<std::string, std::int64_t>> sums;
      for (const auto& p : players_) {
        bool inRange = false;
        std::int64_t sum = 0;
        for (const auto& [end, score] : p.byEnd) {
          // Ranges include their start and exclude their end, like the server's. A period belongs
          // to the day, week or month in which its count-down ended, not the one in which it
          // began.
          if (end < r.from || end >= r.to) continue;
          inRange = true;
          sum += score;
        }
        // A player with no period in the range is left out rather than listed with 0.
        if (inRange) sums.emplace_back(p.socId, sum);
      }
      std::sort(sums.begin(), sums.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
      // The server limits its ranking lists as well, so a larger field is compared by its best 50.
      if (sums.size() > 50) sums.resize(50);
      CheckList(*client, r.action, {}, sums, r.action);
    }
  }

  // Held by reference: the options must outlive this object.
  const RankingLoadOptions& o_;
  std::mt19937 rng_;
  SteadyClock::time_point started_;
  std::vector<Player> players_;
  RankingLoadReport report_;
  std::mutex mutex_;
  std::atomic<std::int64_t> requests_{0};
  std::atomic<bool> outOfTime_{false};
  bool lostTime_ = false;  // a "gettime" went unanswered or unreadable
};

}  // namespace

// The LoadRun lives until the end of this expression, within the life of the options it refers to.
RankingLoadReport RunRankingLoad(const RankingLoadOptions& options) { return LoadRun(options).Run(); }

}  // namespace morvane_server
