// The stand-in server's request handling: any bytes as a request, through cpp-httplib's parser to
// the device's routes, the free-play files and the console. Whatever arrives, a route never lets
// an exception out (no answer 500), and a request that is answered gets a whole status line.
#include <string>

#include "FuzzTarget.h"
#include "FuzzedServer.h"

MORVANE_FUZZ_TARGET(server_request) {
  fuzz::FuzzedServer& server = fuzz::FuzzedServer::Get();
  const std::string answer = server.Answer(fuzz::Text(data, size));
  FUZZ_EXPECT(!server.lastWasInternalError(), "a route let an exception out: " + server.lastError());
  if (!answer.empty()) {
    const int status = fuzz::StatusOf(answer);
    FUZZ_EXPECT((status >= 200 && status < 500) || status == 501 || status == 503 || status == 505,
                "an answer has a status of the server's own: " + answer.substr(0, 40));
  }
  return 0;
}
