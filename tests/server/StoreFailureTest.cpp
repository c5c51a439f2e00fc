// A store that fails (a full disk, a file taken away): every request is answered HTTP 500 with a
// log line naming the failure, nothing crashes, and the server goes on answering once the store
// works again.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "operator_link/protocol/RequestUrl.h"
#include "operator_link/protocol/Requests.h"
#include "server/ServerFixture.h"

namespace server_test {
namespace {

namespace op = operator_protocol;

// The real store, failing every transaction while `broken` is set, as a full disk would.
class FailingStore final : public OperatorStore {
 public:
  explicit FailingStore(const std::string& path) : real_(path) {}
  void Transact(const std::function<void(StoreSession&)>& work) override {
    if (broken) throw StoreError("database or disk is full");
    real_.Transact(work);
  }
  std::atomic<bool> broken{false};

 private:
  SqliteStore real_;
};

TEST(StoreFailure, RequestsAreAnswered500AndTheServerGoesOn) {
  TempDir dir;
  FailingStore store(dir.File("operador.db"));
  std::vector<std::string> log;
  std::mutex mutex;
  OperatorServer::Options options;
  options.log = [&](const std::string& line) {
    std::lock_guard lock(mutex);
    log.push_back(line);
  };
  ServerSettings settings = TestSettings();
  OperatorServer server(store, settings, options);
  server.Bind("127.0.0.1:0");
  server.Start();
  httplib::Client client("127.0.0.1", server.port());
  const std::string poll = op::BuildUrl("/", op::kRealtimePoll, {"AB12CD34", "1", "2", "3", "1"});
  store.broken = true;
  for (const std::string& target : {poll, op::BuildUrl("/", op::kOperatorLogin, {"ana", "segredo"}),
                                    std::string("/get_versao.php")}) {
    const auto answer = client.Get(target.c_str());
    ASSERT_TRUE(answer) << target;
    EXPECT_EQ(answer->status, 500) << target;
    EXPECT_EQ(answer->body, "erro interno") << target;
  }
  {
    std::lock_guard lock(mutex);
    const bool named = std::any_of(log.begin(), log.end(), [](const std::string& line) {
      return line.find("erro interno em /verificar_realtime.php: database or disk is full") != std::string::npos;
    });
    EXPECT_TRUE(named) << "the log names the failure";
  }
  store.broken = false;
  EXPECT_EQ(client.Get("/get_versao.php")->body, "0.1.0");
  EXPECT_EQ(client.Get(poll.c_str())->body, "SC#OFF#0#0");
}

}  // namespace
}  // namespace server_test
