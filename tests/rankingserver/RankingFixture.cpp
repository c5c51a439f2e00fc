// The real morvane-server with its ranking routes for tests.
#include "rankingserver/RankingFixture.h"

#include <httplib.h>

#include "operator_link/protocol/PercentEncoding.h"
#include "operator_link/protocol/Requests.h"
#include "operator_link/protocol/RequestUrl.h"
#include "server/ranking/PoolDraw.h"

namespace ranking_test {
namespace {

namespace op = operator_protocol;

ServerSettings Settings() {
  ServerSettings settings;
  // Port 0 lets the system choose a free port, so test programs can run side by side;
  // RankingServer::port() tells which one it was.
  settings.listen = "127.0.0.1:0";
  settings.adminPassword = "admin-teste";
  // Enrol registers its devices under this account and this place, so the names here and there
  // must stay the same.
  settings.accounts = {AccountSetting{"ana", "segredo", {"Sala 1"}}};
  settings.threads = 4;
  settings.rankingCountdownSeconds = kCountdown;
  return settings;
}

Answer ToAnswer(const httplib::Result& result) {
  // A Result without a response is false and must not be dereferenced. Status 0 is no HTTP status,
  // so a failed connection cannot pass for an answer, and the error text says what happened.
  if (!result) return Answer{0, "", httplib::to_string(result.error()), ""};
  return Answer{result->status, result->body, "", result->get_header_value("Content-Type")};
}

}  // namespace

// dir_ is declared before dbPath_ and so is built first, which the path needs. now and pick have
// their start values too by the time Open hands them to the server.
RankingServer::RankingServer() : dbPath_(dir_ / "morvane-server.db") { Open(); }

// The server goes first because it was given a reference to the store. Its callbacks also use
// mutex_, log_ and draws_, which are declared after server_ and would otherwise be destroyed
// before it.
RankingServer::~RankingServer() {
  server_.reset();
  store_.reset();
}

void RankingServer::Open() {
  store_ = std::make_unique<SqliteStore>(dbPath_);
  OperatorServer::Options options;
  // The callbacks capture this, so the fixture must stay at one address while the server lives.
  // The clock is atomic because the test moves it while server threads may read it.
  options.clock = [this] { return now.load(); };
  options.log = [this](const std::string& line) {
    std::lock_guard lock(mutex_);
    log_.push_back(line);
  };
  options.rankingDatabase = dbPath_;
  // The candidate count is recorded whether or not the pick is fixed, and the lock is let go
  // before the number is chosen. A fixed pick is returned as it is, so a test must set one below
  // the number of stakers.
  options.drawPicker = [this, sodium = SodiumPicker()](std::uint32_t n) {
    {
      std::lock_guard lock(mutex_);
      draws_.push_back(n);
    }
    return pick.load() < 0 ? sodium(n) : static_cast<std::uint32_t>(pick.load());
  };
  server_ = std::make_unique<OperatorServer>(*store_, Settings(), options);
  // Each Open binds to port 0 again, so the port can change and callers have to ask port() anew
  // after a Restart.
  server_->Bind("127.0.0.1:0");
  server_->Start();
}

// Only the server and the store are replaced. The clock, the pick, the log lines and the recorded
// draws carry on, so a test can tell from draws() whether a restart drew again.
void RankingServer::Restart() {
  server_.reset();
  store_.reset();
  Open();
}

Answer RankingServer::Get(const std::string& target) const {
  httplib::Client client("127.0.0.1", port());
  client.set_connection_timeout(5);
  client.set_read_timeout(10);
  return ToAnswer(client.Get(target.c_str()));
}

Answer RankingServer::Action(const std::string& form, const std::string& action, const Keys& keys) const {
  // Action("index.php", "dbtoxml", {{"pcount", "10"}}) gives
  // "/ranking/index.php?action=dbtoxml&pcount=10". A key with an empty value is still sent, as
  // "user2=".
  std::string target = "/ranking/" + form + "?action=" + op::PercentEncode(action);
  for (const auto& [key, value] : keys) target += "&" + op::PercentEncode(key) + "=" + op::PercentEncode(value);
  return Get(target);
}

Answer RankingServer::SavePlayer(const Keys& fields, const std::optional<std::string>& photo) const {
  httplib::MultipartFormDataItems items;
  // The empty file name and content type make these plain form fields; the photo below has both
  // and so travels as a file part.
  for (const auto& [name, value] : fields) items.push_back({name, value, "", ""});
  if (photo) items.push_back({"file", *photo, "photo.txt", "text/plain"});
  httplib::Client client("127.0.0.1", port());
  return ToAnswer(client.Post("/ranking/index.php?action=saveplf", items));
}

// Only the body comes back, so callers compare it with "C" for an accepted device or look for a
// text starting with "ERRO".
std::string RankingServer::Enrol(const std::string& id, const std::string& nick, int avatar) const {
  const std::string avatarText = std::to_string(avatar);
  return Get(op::BuildUrl("/", op::kDeviceRegistration, {id, "ana", "Sala 1", nick, avatarText})).body;
}

Answer RankingServer::Score(const std::string& socId, std::int64_t score, const std::string& name) const {
  // An empty name stands for the default, "ID" followed by the socID: Score("AAA", 300) sends the
  // name "IDAAA". A truly empty name therefore has to be sent through Action.
  return Action("index.php/", "rankInsert",
                {{"socID", socId}, {"name", name.empty() ? "ID" + socId : name}, {"score", std::to_string(score)}});
}

Answer RankingServer::Stake(const std::string& roomId, const std::string& action, const std::string& score) const {
  return Action("index.php/", action, {{"id", roomId}, {"score", score}});
}

std::vector<std::string> RankingServer::logLines() const {
  // Server threads append while the test reads, so a copy is made under the lock and the caller
  // can walk through it freely.
  std::lock_guard lock(mutex_);
  return log_;
}

std::vector<std::uint32_t> RankingServer::draws() const {
  std::lock_guard lock(mutex_);
  return draws_;
}

}  // namespace ranking_test
