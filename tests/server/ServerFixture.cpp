// The real stand-in operator server for tests.
#include "server/ServerFixture.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <random>

#include "operator_link/protocol/Requests.h"

namespace server_test {

namespace op = operator_protocol;

// Serves a real OperatorServer and SqliteStore inside the test process and queries them by HTTP
// over loopback. The constructor and Restart share Open, which builds the store, then the server
// on top of it, binds and starts. Folder, settings, clock and log belong to the fixture, so they
// outlast each server and a restart finds the same data. Enrol, Poll and Readings pass through
// Send to Get, so each one exercises a whole request.
TempDir::TempDir() {
  std::random_device random;
  path_ = std::filesystem::temp_directory_path() /
          ("morvane-server-test-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // The error_code overload keeps a failed removal from throwing out of a destructor, which would
  // end the process.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

ServerSettings TestSettings() {
  ServerSettings settings;
  settings.listen = "127.0.0.1:0";
  settings.adminPassword = "admin-teste";
  settings.accounts = {AccountSetting{"ana", "segredo", {"Sala 1", "Sala 2"}}};
  settings.threads = 4;
  return settings;
}

// dir_ is declared before dbPath_, so the folder exists when the path is built, and it is
// destroyed after it.
RunningServer::RunningServer(ServerSettings settings)
    : settings_(std::move(settings)), dbPath_(dir_.File("operador.db")) {
  Open();
}

RunningServer::~RunningServer() {
  // The server uses the store, so it goes first. Its log callback also uses logMutex_ and log_,
  // which are declared later and would otherwise be destroyed before it.
  server_.reset();
  store_.reset();
}

void RunningServer::Open() {
  store_ = std::make_unique<SqliteStore>(dbPath_);
  OperatorServer::Options options;
  options.clock = [this] { return now.load(); };
  options.log = [this](const std::string& line) {
    // Server threads may add lines while the test copies them in logLines.
    std::lock_guard lock(logMutex_);
    log_.push_back(line);
  };
  server_ = std::make_unique<OperatorServer>(*store_, settings_, options);
  // With port 0 in the settings each Bind may get another port, so base() and port() must be read
  // again after Restart.
  server_->Bind(settings_.listen);
  server_->Start();
}

void RunningServer::Restart() {
  server_.reset();
  store_.reset();
  Open();
}

HttpAnswer RunningServer::Get(const std::string& target) const {
  httplib::Client client("127.0.0.1", port());
  client.set_connection_timeout(5);
  client.set_read_timeout(10);
  const auto result = client.Get(target.c_str());
  if (!result) return HttpAnswer{0, "", httplib::to_string(result.error())};
  return HttpAnswer{result->status, result->body, ""};
}

void RunningServer::Enrol(const std::string& id, const std::string& nick, int avatar) const {
  const std::string avatarText = std::to_string(avatar);
  const auto answer = Send(op::kDeviceRegistration, {id, "ana", "Sala 1", nick, avatarText});
  EXPECT_EQ(answer.body, "C") << "enrolment of " << id << ": " << answer.error;
}

std::string RunningServer::Poll(const std::string& id) const {
  const auto answer = Send(op::kRealtimePoll, {id, "100.00", "700.00", "1200.00", "1"});
  EXPECT_EQ(answer.status, 200) << answer.body << answer.error;
  return answer.body;
}

void RunningServer::Readings(const std::string& id, long long entrada, long long saida, long long entradaVirtual,
                             long long saidaVirtual) const {
  const auto e = std::to_string(entrada), s = std::to_string(saida);
  const auto ev = std::to_string(entradaVirtual), sv = std::to_string(saidaVirtual);
  EXPECT_EQ(Send(op::kReadingsUpload, {id, e, s, ev, sv}).body, "OK") << id;
}

std::vector<std::string> RunningServer::logLines() const {
  std::lock_guard lock(logMutex_);
  return log_;
}

}  // namespace server_test
