// The console's tournament page: the current period and its phase, the live ranking, the jackpot
// room's pool with stakes and presence flags, and the last settled periods with their draws.
#pragma once
#include <string>

#include "server/console/Html.h"
#include "server/ranking/RankingService.h"

namespace morvane_server::pages {

std::string RankingPage(const html::Frame& frame, const RankingOverview& overview);

}  // namespace morvane_server::pages
