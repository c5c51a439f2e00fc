// The ranking server over HTTP: "<base>index.php" and "<base>index.php/" with the query key
// "action", every value percent-decoded; the kit's "saveplf" is a multipart POST to the same paths.
#pragma once
#include <string>

namespace httplib {
class Server;
}

namespace morvane_server {

class RankingService;

// Mounts both path forms under base ("ranking/": /ranking/index.php and /ranking/index.php/).
void MountRankingRoutes(httplib::Server& http, RankingService& service, const std::string& base);

}  // namespace morvane_server
