// The draw of a period's jackpot-room pool.
#include "server/ranking/PoolDraw.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>

#include "server/ranking/RankingSchedule.h"

namespace morvane_server {

// Settles the jackpot-room pool of a period: DrawPool collects the stakes, lets a UniformPicker
// choose among the sorted candidates and has RoomReward work out the prize, and DrawLogLine writes
// inputs and outcome as one line. The picker is passed in, so the draw itself does not depend on
// libsodium, which SodiumPicker starts once per process.
UniformPicker SodiumPicker() {
  static const bool started = sodium_init() >= 0;
  if (!started) throw std::runtime_error("libsodium não iniciou: sem fonte aleatória para o sorteio");
  return [](std::uint32_t n) { return randombytes_uniform(n); };
}

std::int64_t RoomReward(std::int64_t poolTotal, std::int64_t ownStake) {
  const std::int64_t total = poolTotal / 20;
  const std::int64_t own = ownStake / 20;
  if (total <= 10) return 0;
  // A pool of 5000 with a stake of 1000 gives total 250 and own 50, so 50 + 2 * 20 = 90.
  // Regrouping the divisions would change the result.
  return own + ((total - own) / 100) * ((own * 100) / total);
}

void DrawPool(Settlement& s, const std::vector<PoolEntry>& pool, const UniformPicker& pick) {
  s.pool = 0;
  s.candidates.clear();
  for (const auto& entry : pool) {
    s.pool += entry.stake;
    if (entry.stake > 0) s.candidates.push_back(entry.roomId);
  }
  // Sorting before the pick makes the index independent of the pool's order.
  std::sort(s.candidates.begin(), s.candidates.end());
  s.drawnIndex = -1;
  s.winner.clear();
  s.winnerStake = 0;
  s.reward = 0;
  if (s.candidates.empty()) return;
  s.drawnIndex = static_cast<int>(pick(static_cast<std::uint32_t>(s.candidates.size())));
  s.winner = s.candidates.at(static_cast<std::size_t>(s.drawnIndex));
  for (const auto& entry : pool)
    if (entry.roomId == s.winner) s.winnerStake = entry.stake;
  s.reward = RoomReward(s.pool, s.winnerStake);
}

std::string DrawLogLine(const Settlement& s) {
  std::string list;
  for (const auto& id : s.candidates) list += (list.empty() ? "" : ", ") + id;
  const std::string n = std::to_string(s.candidates.size());
  std::string line = "sorteio do período " + DateTimeText(s.periodEnd) + ": " + n + " candidatos [" + list + "], ";
  if (s.drawnIndex < 0) return line + "sem sorteio, total " + std::to_string(s.pool);
  return line + "randombytes_uniform(" + n + ") = " + std::to_string(s.drawnIndex) + ", vencedor " + s.winner +
         ", total " + std::to_string(s.pool);
}

}  // namespace morvane_server
