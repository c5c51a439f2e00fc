// The stand-in operator server as one object.
#include "server/OperatorServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <ctime>
#include <iostream>
#include <mutex>
#include <stdexcept>

#include "server/HttpReply.h"
#include "server/ProtocolRoutes.h"
#include "server/ranking/RankingRoutes.h"
#include "server/freeplay/FreePlayRoutes.h"

namespace morvane_server {
namespace {

constexpr std::size_t kLargestBody = 8 * 1024 * 1024;  // a log upload of 5000 long lines fits
constexpr int kConnectionQueue = 1024;                  // connections waiting to be accepted

std::string LocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
  return buf;
}

}  // namespace

LogSink StandardErrorLog() {
  return [](const std::string& line) {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    std::cerr << LocalTime() << " " << line << std::endl;
  };
}

std::pair<std::string, int> ParseListenAddress(const std::string& listen) {
  const auto colon = listen.rfind(':');
  if (colon == std::string::npos) throw std::invalid_argument("endereço sem porta: " + listen + " (use host:porta)");
  std::string host = listen.substr(0, colon);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  if (host.empty()) host = "127.0.0.1";
  const std::string port = listen.substr(colon + 1);
  int value = -1;
  try {
    std::size_t used = 0;
    value = std::stoi(port, &used);
    if (used != port.size()) value = -1;
  } catch (const std::exception&) {
    value = -1;
  }
  if (value < 0 || value > 65535) throw std::invalid_argument("porta inválida em " + listen);
  return {host, value};
}

OperatorServer::OperatorServer(OperatorStore& store, ServerSettings settings)
    : OperatorServer(store, std::move(settings), Options{}) {}

OperatorServer::OperatorServer(OperatorStore& store, ServerSettings settings, Options options)
    : settings_(std::move(settings)),
      options_(std::move(options)),
      admin_(store, settings_, options_.clock),
      service_(store, settings_, options_.clock),
      console_(admin_, options_.clock, options_.log),
      rankingStore_(std::make_unique<RankingStore>(options_.rankingDatabase)),
      ranking_(std::make_unique<RankingService>(*rankingStore_, store,
                                                RankingSchedule(settings_.rankingCountdownSeconds), options_.clock,
                                                options_.log, options_.drawPicker)),
      http_(std::make_unique<httplib::Server>()) {
  admin_.CreateMissingAccounts();
  console_.AttachRanking(*ranking_);
  Configure();
}

OperatorServer::~OperatorServer() {
  Stop();
  if (thread_.joinable()) thread_.join();
}

void OperatorServer::Configure() {
  const auto threads = static_cast<std::size_t>(settings_.threads);
  http_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  http_->set_keep_alive_max_count(1);
  // Only SO_REUSEADDR: httplib's default SO_REUSEPORT would let a second server share the port.
  // The socket is noted so that Bind can lengthen its queue of waiting connections.
  http_->set_socket_options([this](int sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listenSocket_ = sock;
  });
  http_->set_tcp_nodelay(true);
  http_->set_payload_max_length(kLargestBody);
  http_->set_read_timeout(10, 0);
  http_->set_write_timeout(10, 0);
  http_->set_exception_handler([log = options_.log](const httplib::Request& req, httplib::Response& res,
                                                    std::exception_ptr error) {
    std::string what = "erro desconhecido";
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
    }
    log("erro interno em " + req.path + ": " + what);
    Send(res, Reply{500, "erro interno"});
  });
  if (options_.logRequests)  // logged before the answer is written, so a client never sees it first
    http_->set_post_routing_handler([log = options_.log](const httplib::Request& req, httplib::Response& res) {
      log(LoggedRequestLine(req) + " -> " + std::to_string(res.status));
    });
  MountProtocolRoutes(*http_, service_);
  MountFreePlayRoutes(*http_, options_.clock, settings_.makerSite);
  MountRankingRoutes(*http_, *ranking_, settings_.rankingBase);
  console_.Mount(*http_);
}

int OperatorServer::Bind(const std::string& listen) {
  const auto [host, port] = ParseListenAddress(listen);
  host_ = host;
  port_ = port == 0 ? http_->bind_to_any_port(host) : (http_->bind_to_port(host, port) ? port : -1);
  if (port_ <= 0) {
    port_ = 0;
    throw std::runtime_error("não foi possível ouvir em " + listen + " (porta em uso ou endereço inválido)");
  }
  // httplib listens with a queue of 5; a floor of devices connecting at once would overflow it and
  // wait a second for each retry of their connection, so the queue is made long.
  if (listenSocket_ >= 0) ::listen(listenSocket_, kConnectionQueue);
  return port_;
}

void OperatorServer::Run() { http_->listen_after_bind(); }

void OperatorServer::Start() {
  thread_ = std::thread([this] { Run(); });
  // The socket listens already; wait for the accept loop so that a Stop cannot come before it.
  for (int i = 0; i < 5000 && !http_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void OperatorServer::Stop() {
  if (http_) http_->stop();
}

std::string OperatorServer::baseUrl() const {
  const bool v6 = host_.find(':') != std::string::npos;
  return "http://" + (v6 ? "[" + host_ + "]" : host_) + ":" + std::to_string(port_) + "/";
}

}  // namespace morvane_server
