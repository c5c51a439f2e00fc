// The stand-in operator server (server/) started in the test's own process, on its store, serving
// on a background thread until the returned object goes.
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "server/OperatorServer.h"

namespace testing_support {

// Starts the server with these settings and request-log sink at listen ("127.0.0.1:0" = a free
// port of the loopback address).
inline std::unique_ptr<morvane_server::OperatorServer> StartOperatorServer(
    morvane_server::OperatorStore& store, morvane_server::ServerSettings settings,
    morvane_server::LogSink log, const std::string& listen = "127.0.0.1:0") {
  morvane_server::OperatorServer::Options options;
  options.log = std::move(log);
  auto server = std::make_unique<morvane_server::OperatorServer>(store, std::move(settings), options);
  server->Bind(listen);
  server->Start();
  return server;
}

}  // namespace testing_support
