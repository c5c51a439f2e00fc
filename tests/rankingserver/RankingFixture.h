// The real morvane-server with its ranking routes for tests: the operator and ranking tables in
// one store file of a temporary folder, the routes on 127.0.0.1 at a free port, a clock the test
// moves by hand, a draw that can be told which candidate to pick, and the log lines the server
// wrote. Requests go over loopback through cpp-httplib's client, every value percent-encoded as
// the device sends it.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/OperatorServer.h"
#include "server/storage/SqliteStore.h"
#include "support/TempFolder.h"

namespace ranking_test {

using namespace morvane_server;

// The status and body of an answer; status 0 and error set when no answer came.
struct Answer {
  int status = 0;
  std::string body;
  std::string error;
  std::string contentType;
};

// Keys and values of a request, in order, before encoding.
using Keys = std::vector<std::pair<std::string, std::string>>;

// Count-down of the test server's periods: 600 s + 180 s of waiting = 780 s.
inline constexpr Seconds kCountdown = 600;
// A count-down start of the schedule (a multiple of 780 s): 2023-11-20 00:36:00 UTC (a Monday).
inline constexpr Seconds kPeriodStart = 2'180'052 * 780;

class RankingServer {
 public:
  RankingServer();
  ~RankingServer();

  // Stops the server, closes both stores, opens the same file again and serves on a new port.
  void Restart();

  // GET of "<base>" + form + "?action=" + action + "&key=value..." (values percent-encoded);
  // form is "index.php" or "index.php/".
  Answer Action(const std::string& form, const std::string& action, const Keys& keys = {}) const;
  // GET of a raw target ("/ranking/index.php?action=...").
  Answer Get(const std::string& target) const;
  // POST of a multipart form to "/ranking/index.php?action=saveplf"; the photo as file part "file"
  // (none when nullopt).
  Answer SavePlayer(const Keys& fields, const std::optional<std::string>& photo) const;
  // Registers a device under "ana" at "Sala 1" with the operator protocol; its status answer.
  std::string Enrol(const std::string& id, const std::string& nick, int avatar) const;

  // Shortcuts of the device's requests.
  Answer Score(const std::string& socId, std::int64_t score, const std::string& name = "") const;
  Answer Stake(const std::string& roomId, const std::string& action = "insertPlayer",
               const std::string& score = "1000") const;

  int port() const { return server_->port(); }
  RankingService& ranking() { return server_->ranking(); }
  // The server's log lines so far.
  std::vector<std::string> logLines() const;
  // The candidate counts the draw was asked for so far.
  std::vector<std::uint32_t> draws() const;

  // The server's clock in seconds since 1970 (UTC); tests move it. Starts at kPeriodStart + 10.
  std::atomic<Seconds> now{kPeriodStart + 10};
  // The candidate the draw picks: -1 = libsodium's randombytes_uniform; else this index.
  std::atomic<int> pick{-1};

 private:
  void Open();

  testing_support::TempFolder dir_{"morvane-ranking-test"};
  std::string dbPath_;
  std::unique_ptr<SqliteStore> store_;
  std::unique_ptr<OperatorServer> server_;
  mutable std::mutex mutex_;
  std::vector<std::string> log_;
  std::vector<std::uint32_t> draws_;
};

}  // namespace ranking_test
