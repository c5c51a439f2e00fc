// The program morvane-server itself: it serves on the address of --listen with the store of --db
// and the settings of --config, stops cleanly on SIGTERM, keeps a delivered command delivered when
// it is killed, and refuses what it cannot use with a clear message and exit code 3.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <fstream>
#include <string>

#include "operator_link/protocol/RequestUrl.h"
#include "operator_link/protocol/Requests.h"
#include "server/ProgramRun.h"
#include "server/ServerFixture.h"

namespace server_test {
namespace {

namespace op = operator_protocol;

// Tests the server program as a real process. The fixture writes a settings file and names a store
// in a temporary folder, ServerProcess starts the program there, and requests go to the port found
// in its banner. What happens at the end is judged from the exit code and the collected output.
// Within a test the store path stays the same, so a second start finds what the first one saved.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

const char* kSettings = R"({
  "adminPassword": "admin-teste",
  "accounts": [ { "name": "ana", "password": "segredo", "locations": ["Sala 1"] } ],
  "releaseVersion": "1.4.2",
  "threads": 2
})";

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    // The temporary stream is destroyed at the end of this statement, so the file is complete
    // before any program reads it.
    std::ofstream(config) << kSettings;
  }
  // Port 0 lets the system pick a free port, so runs do not collide. The real number comes from
  // the banner.
  std::vector<std::string> Args() const { return {"--listen", "127.0.0.1:0", "--db", db, "--config", config}; }
  static std::string Get(int port, const std::string& target) {
    httplib::Client client("127.0.0.1", port);
    const auto result = client.Get(target.c_str());
    return result ? result->body : "(no answer)";
  }
  static std::string Poll(int port) {
    return Get(port, op::BuildUrl("/", op::kRealtimePoll, {"AB12CD34", "1", "2", "3", "1"}));
  }
  // This must stay above db and config: members are initialised in the order of declaration, and
  // both take their path from it.
  TempDir dir;
  std::string db = dir.File("servidor.db");
  std::string config = dir.File("servidor.json");
};

TEST_F(Program, ServesUntilSigtermWithTheStoreAndSettingsGiven) {
  ServerProcess server(Args());
  ASSERT_TRUE(server.ok()) << server.banner();
  const std::string base = "http://127.0.0.1:" + std::to_string(server.port()) + "/";
  EXPECT_TRUE(Contains(server.banner(), "console em " + base + "admin/")) << server.banner();
  EXPECT_TRUE(Contains(server.banner(), "loja " + db)) << server.banner();
  EXPECT_TRUE(Contains(server.banner(), "conta de operador ana")) << server.banner();
  EXPECT_FALSE(Contains(server.banner(), "segredo")) << "no password is printed";
  EXPECT_EQ(Get(server.port(), "/get_versao.php"), "1.4.2");
  EXPECT_EQ(Get(server.port(), op::BuildUrl("/", op::kOperatorLogin, {"ana", "segredo"})), "C#Sala 1");
  const auto stopped = server.Stop(SIGTERM);
  // A process ended by the signal itself would give 143, that is 128 + 15. The 0 shows that the
  // program handled SIGTERM and left on its own.
  EXPECT_EQ(stopped.code, 0) << stopped.err;
  EXPECT_TRUE(Contains(stopped.out, "morvane-server: parado")) << stopped.out;
  // The request is logged with the password replaced by asterisks.
  EXPECT_TRUE(Contains(stopped.err, "GET /verificauser.php?login=ana&passwd=*** -> 200")) << stopped.err;
  EXPECT_FALSE(Contains(stopped.err, "segredo")) << stopped.err;
}

TEST_F(Program, ADeliveredCommandStaysDeliveredWhenTheServerIsKilled) {
  {
    ServerProcess server(Args());
    ASSERT_TRUE(server.ok()) << server.banner();
    ASSERT_EQ(Get(server.port(), op::BuildUrl("/", op::kDeviceRegistration, {"AB12CD34", "ana", "Sala 1", "Maria", "1"})), "C");
    // The credits are given by separate runs of the program on the same store while the server is
    // serving, and the server's next poll must see them.
    for (const char* units : {"4", "6"})
      ASSERT_EQ(RunProgram({"admin", "credit", "AB12CD34", units, "--db", db, "--config", config}).code, 0);
    EXPECT_EQ(Poll(server.port()), "4#ON#0#0");
    // SIGKILL leaves no chance to save anything, so whatever the restarted server knows was
    // already in the store.
    EXPECT_EQ(server.Stop(SIGKILL).code, 128 + SIGKILL);
  }
  ServerProcess again(Args());
  ASSERT_TRUE(again.ok()) << again.banner();
  // The delivered 4 must not come back and the waiting 6 must not be lost. After that nothing is
  // pending.
  EXPECT_EQ(Poll(again.port()), "6#ON#0#0");
  EXPECT_EQ(Poll(again.port()), "SC#ON#0#0");
}

TEST_F(Program, RefusesWhatItCannotUse) {
  // Holds its port for the whole test, which makes the first case fail.
  ServerProcess first(Args());
  ASSERT_TRUE(first.ok());
  std::ofstream(dir.File("broken.json")) << R"({"threads": "many"})";
  std::filesystem::create_directory(dir.File("a-folder"));
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* message;
  };
  // Each case has one thing wrong with it. The folder case asks for port 0, so it cannot fail on
  // the address.
  const std::vector<Case> cases{
      {"a port in use", {"--listen", "127.0.0.1:" + std::to_string(first.port()), "--db", db, "--config", config},
       "não foi possível ouvir em 127.0.0.1:"},
      {"an address without a port", {"--listen", "127.0.0.1", "--db", db, "--config", config}, "endereço sem porta"},
      {"a settings value of the wrong type", {"--db", db, "--config", dir.File("broken.json")},
       "broken.json: threads: deve ser um número inteiro"},
      {"a missing settings file", {"--db", db, "--config", dir.File("none.json")}, "none.json: arquivo não encontrado"},
      {"a folder as store", {"--listen", "127.0.0.1:0", "--db", dir.File("a-folder"), "--config", config},
       "não foi possível abrir"},
  };
  for (const auto& c : cases) {
    const auto run = RunProgram(c.args);
    EXPECT_EQ(run.code, 3) << c.name << ": " << run.err;
    EXPECT_TRUE(Contains(run.err, c.message)) << c.name << ": " << run.err;
  }
  EXPECT_EQ(Get(first.port(), "/get_versao.php"), "1.4.2") << "the running server is untouched";
}

}  // namespace
}  // namespace server_test
