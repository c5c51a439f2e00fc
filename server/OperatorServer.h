// The stand-in operator server as one object: the device's protocol routes, the ranking server's
// routes (server/ranking/), the web console at /admin/ and the request log, on cpp-httplib over one
// OperatorStore. Connections are closed after
// each answer: a thousand devices polling every 5 s would otherwise each hold a worker thread with
// an idle connection. Tests start it in-process on a free port; the program morvane-server runs it.
#pragma once
#include <memory>
#include <string>
#include <thread>

#include "server/Administration.h"
#include "server/Clock.h"
#include "server/ProtocolService.h"
#include "server/ServerSettings.h"
#include "server/console/AdminConsole.h"
#include "server/ranking/RankingService.h"
#include "server/storage/OperatorStore.h"

namespace httplib {
class Server;
}

namespace morvane_server {

// Log lines to standard error, one at a time, with the local time in front.
LogSink StandardErrorLog();

// Host and port of a listen address: "127.0.0.1:8765", "[::1]:8765", ":8765" (loopback);
// throws std::invalid_argument naming the address when it cannot be read.
std::pair<std::string, int> ParseListenAddress(const std::string& listen);

class OperatorServer {
 public:
  // What the server runs with besides store and settings.
  struct Options {
    Clock clock = SystemClock();
    LogSink log = StandardErrorLog();
    bool logRequests = true;  // one line per request (passwords hidden)
    // The ranking tables' file (the server's store file in service; ":memory:" = throwaway).
    std::string rankingDatabase = ":memory:";
    // Draws the jackpot room's winners; empty = libsodium's randombytes_uniform.
    UniformPicker drawPicker;
  };

  // Builds the routes; creates the settings' accounts that the store lacks.
  OperatorServer(OperatorStore& store, ServerSettings settings, Options options);
  OperatorServer(OperatorStore& store, ServerSettings settings);
  // Stops serving and waits for the background thread, if any.
  ~OperatorServer();
  OperatorServer(const OperatorServer&) = delete;
  OperatorServer& operator=(const OperatorServer&) = delete;

  // Binds the listen address ("host:port", port 0 = a free one); returns the port. Throws
  // std::runtime_error when the address cannot be bound.
  int Bind(const std::string& listen);
  // Serves on the calling thread until Stop.
  void Run();
  // Serves on a background thread; returns once the server accepts requests.
  void Start();
  // Stops serving (safe from another thread); Run returns.
  void Stop();

  // The bound port (0 before Bind).
  int port() const { return port_; }
  // "http://<host>:<port>/", the base address a device is given.
  std::string baseUrl() const;
  Administration& administration() { return admin_; }
  RankingService& ranking() { return *ranking_; }

 private:
  void Configure();

  ServerSettings settings_;
  Options options_;
  Administration admin_;
  ProtocolService service_;
  AdminConsole console_;
  std::unique_ptr<RankingStore> rankingStore_;
  std::unique_ptr<RankingService> ranking_;
  std::unique_ptr<httplib::Server> http_;
  std::thread thread_;
  std::string host_;
  int port_ = 0;
  int listenSocket_ = -1;
};

}  // namespace morvane_server
