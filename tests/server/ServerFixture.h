// The real stand-in operator server for tests: a real store file in a temporary folder, the real
// routes on 127.0.0.1 at a free port, a clock the test moves by hand, and the log lines it wrote.
// Requests go over loopback through cpp-httplib's client, built with the protocol's own URL builder.
#pragma once
#include <array>
#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "operator_link/protocol/RequestUrl.h"
#include "server/OperatorServer.h"
#include "server/storage/SqliteStore.h"

namespace server_test {

using namespace morvane_server;

// A temporary folder, removed with everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  // The path of a file name inside the folder.
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Operator "ana" with password "segredo" and the locations "Sala 1" and "Sala 2"; console password
// "admin-teste"; everything else as the defaults.
ServerSettings TestSettings();

// The status and body of an answer; status 0 and error set when no answer came.
struct HttpAnswer {
  int status = 0;
  std::string body;
  std::string error;
};

class RunningServer {
 public:
  explicit RunningServer(ServerSettings settings = TestSettings());
  ~RunningServer();

  // Stops the server, closes the store, opens the same file again and serves on a new port.
  void Restart();

  // "http://127.0.0.1:<port>/".
  std::string base() const { return server_->baseUrl(); }
  int port() const { return server_->port(); }
  const std::string& dbPath() const { return dbPath_; }
  Administration& admin() { return server_->administration(); }
  const ServerSettings& settings() const { return settings_; }

  // A GET of the target ("/verificar_status.php?idprod=..."), answered or not.
  HttpAnswer Get(const std::string& target) const;
  // A GET of a protocol request with its values.
  template <std::size_t N>
  HttpAnswer Send(const operator_protocol::Request<N>& request, const std::array<std::string_view, N>& values) const {
    return Get(operator_protocol::BuildUrl("/", request, values));
  }
  // Registers the device under "ana" at "Sala 1"; fails the test unless answered "C".
  void Enrol(const std::string& id, const std::string& nick = "Maria", int avatar = 7) const;
  // The body of a realtime poll of the device with pools 100, 700, 1200 and version 1.
  std::string Poll(const std::string& id) const;
  // Uploads readings in credits; fails the test unless answered "OK".
  void Readings(const std::string& id, long long entrada, long long saida, long long entradaVirtual,
                long long saidaVirtual) const;

  // The server's log lines so far.
  std::vector<std::string> logLines() const;

  // The server's clock, in seconds since 1970; tests move it.
  std::atomic<Seconds> now{1'700'000'000};

 private:
  void Open();

  TempDir dir_;
  ServerSettings settings_;
  std::string dbPath_;
  std::unique_ptr<SqliteStore> store_;
  std::unique_ptr<OperatorServer> server_;
  mutable std::mutex logMutex_;
  std::vector<std::string> log_;
};

}  // namespace server_test
