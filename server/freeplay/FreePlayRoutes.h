// The stand-in server's free-play services besides the operator protocol: the world clock that the
// reward calendar reads its current time from, and the maker's web site (the cross-promotion
// record "play/cross/cross.txt", its picture and the promoted app's page), served from a folder.
#pragma once
#include <string>
#include <string_view>

#include "server/Clock.h"

namespace httplib {
class Server;
}

namespace morvane_server {

// The world clock's path: answers {"currentDateTime": "yyyy-MM-ddTHH:mm+00:00"} from the server's
// clock (UTC, whole minutes).
inline constexpr std::string_view kWorldClockPath = "freeplay/worldclock";
// Files under this path are read from the site folder's "play/" folder.
inline constexpr std::string_view kSitePath = "play/";
// In a ".txt" or ".html" file of the site this text becomes the site's address as the request
// reached it ("http://127.0.0.1:8765/"), so a record can name the site's own pictures.
inline constexpr std::string_view kSiteMarker = "{site}";

// The world clock's answer for a moment (seconds since 1970, UTC).
std::string WorldClockAnswer(Seconds now);

// The site folder used when the settings name none: server/freeplay/site of the source tree, or
// share/morvane/site of an installed server.
std::string DefaultSiteFolder();

// Mounts the world clock and the site (siteFolder "" = DefaultSiteFolder()).
void MountFreePlayRoutes(httplib::Server& http, Clock clock, std::string siteFolder);

}  // namespace morvane_server
