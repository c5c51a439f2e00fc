// The ranking server's load generator: one process plays a bounded number of simulated players
// through a bounded number of periods against a running server over HTTP (scores, entry, stakes
// and presence flags, from a few threads at once), and checks after each period that the top list,
// the player count, the pool and the draw agree with what it sent, and at the end that the
// rankings hold the sums of its period scores. With a clock it may move (a test's server) it steps
// the server's time; else it waits for the server's own clock, within its time limit.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "server/storage/StoreRecords.h"

namespace morvane_server {

struct RankingLoadOptions {
  std::string host = "127.0.0.1";
  int port = 8765;
  std::string base = "ranking/";  // the server's rankingBase
  int players = 50;               // simulated players, 1 to 1000
  int periods = 5;                // periods played, 1 to 100
  int threads = 4;                // players send from this many threads at once, 1 to 32
  std::uint32_t seed = 1;         // scores, stakes and room identifiers follow from it
  double timeLimitSeconds = 120;  // wall-clock bound of the whole run
  // Sets the server's clock (seconds since 1970); empty = wait for the server's real clock.
  std::function<void(Seconds)> moveClockTo;
  // Receives one line per period played; may be empty.
  std::function<void(const std::string&)> progress;
};

// What one period came to, as the load generator saw it.
struct LoadPeriod {
  Seconds end = 0;
  std::int64_t pool = 0;               // sum of the stakes sent
  std::vector<std::string> stakers;    // room identifiers that staked
  std::string winner;                  // the server's "winner" after the end
  std::int64_t winnerStake = 0;
  std::vector<std::string> topThree;   // socIDs of places 1 to 3 of the scores sent
};

struct RankingLoadReport {
  std::vector<LoadPeriod> periods;
  std::int64_t requests = 0;
  std::vector<std::string> problems;  // every disagreement with what was sent, one line each
  bool ok() const { return problems.empty(); }
};

// Plays the options' players and periods; never throws for what the server answers.
RankingLoadReport RunRankingLoad(const RankingLoadOptions& options);

}  // namespace morvane_server
