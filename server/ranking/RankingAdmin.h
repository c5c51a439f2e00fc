// `morvane-server admin ranking`: the tournament as the console shows it, on the store file
// directly: the current period, the live ranking, the jackpot room's pool and the last draws.
#pragma once
#include <functional>

#include "server/AdminCommands.h"
#include "server/ranking/RankingService.h"

namespace morvane_server {

// The ranking command chosen on the command line, run once the stores are open.
using RankingAction = std::function<int(RankingService&, Terminal&)>;

// Adds "ranking" to the admin commands; when parsed, `chosen` is set.
void AddRankingCommand(CLI::App& admin, RankingAction& chosen);

// Prints the overview as plain text tables (settling the periods that ended).
int PrintRanking(RankingService& ranking, Terminal& terminal, int drawLimit);

}  // namespace morvane_server
