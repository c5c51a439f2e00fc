// The draw of a period's jackpot-room pool: uniform over the room identifiers that staked, with
// libsodium's random source, and the reward the winner's device pays for it. The candidates are
// kept in byte order so that an auditor can check the winner against the logged index.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "server/ranking/RankingRecords.h"

namespace morvane_server {

// A whole number drawn uniformly from 0 to n - 1 (n >= 1).
using UniformPicker = std::function<std::uint32_t(std::uint32_t)>;

// libsodium's randombytes_uniform; throws std::runtime_error when libsodium cannot start.
UniformPicker SodiumPicker();

// The winner's reward as the device computes it from the pool's total and the winner's stake:
// total = pool / 20, own = stake / 20; 0 when total <= 10, else
// own + ((total - own) / 100) * ((own * 100) / total), every division dropping the remainder.
std::int64_t RoomReward(std::int64_t poolTotal, std::int64_t ownStake);

// Fills the pool, candidates, index, winner, winner's stake and reward of a settlement from the
// period's pool; without a stake above 0 there is no winner (index -1).
void DrawPool(Settlement& settlement, const std::vector<PoolEntry>& pool, const UniformPicker& pick);

// "sorteio do período 2026-12-25 08:12:00: 3 candidatos [A, B, C], randombytes_uniform(3) = 1,
// vencedor B, total 5000": the draw's inputs and outcome for the log.
std::string DrawLogLine(const Settlement& settlement);

}  // namespace morvane_server
