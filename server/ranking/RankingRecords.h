// What the ranking server keeps: players and their scores per period, the jackpot room's pool of
// each period with its stakes and presence flags, and the settlement of each period that ended
// (the pool's draw and the podium). A period is known by the end of its count-down; times are UTC
// seconds; stakes and scores are whole numbers.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "server/storage/StoreRecords.h"

namespace morvane_server {

// One line of a ranking: a player with its score over the ranking's range.
struct RankedPlayer {
  std::string socId;
  std::string firstName;
  std::string photo;         // base64url text as the kit saved it; "" when none
  std::int64_t score = 0;
  Seconds reachedAt = 0;     // when the score was reached (earlier ranks first on equal scores)
  std::string nick;          // of the player's enrolment as a device; "" when it is none
  std::string avatar;
};

// One room identifier in a period's pool.
struct PoolEntry {
  std::string roomId;
  std::int64_t stake = 0;    // sum of its stakes
  int flag = -1;             // last presence flag: 0 with a stake, 3 without, 2 left; -1 none
  Seconds flaggedAt = 0;
};

// The settlement of one period, made once after its count-down ended.
struct Settlement {
  Seconds periodEnd = 0;
  Seconds settledAt = 0;
  int players = 0;                      // players with a score in the period
  std::int64_t pool = 0;                // sum of the stakes
  std::vector<std::string> candidates;  // room identifiers with a stake, in byte order
  int drawnIndex = -1;                  // randombytes_uniform(candidates) or -1 without candidates
  std::string winner;                   // candidates[drawnIndex], or ""
  std::int64_t winnerStake = 0;
  std::int64_t reward = 0;              // what the winner's device pays, as it computes it
  std::vector<RankedPlayer> podium;     // places 1 to 3 when the period had at least ten players
};

}  // namespace morvane_server
