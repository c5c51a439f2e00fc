// The built morvane-server end to end: it serves the ranking routes beside the operator ones and
// says where, its "admin ranking" reads what they stored, and "ranking-load" reports a server it
// cannot reach.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <fstream>

#include "server/ProgramRun.h"
#include "server/ranking/RankingSchedule.h"
#include "support/TempFolder.h"

namespace ranking_test {
namespace {

using namespace morvane_server;
using server_test::RunProgram;
using server_test::ServerProcess;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(RankingProgram, ServesTheRankingRoutesAndItsAdminCommandReadsThem) {
  testing_support::TempFolder dir("morvane-ranking-program");
  const std::string config = dir / "settings.json";
  // The temporary stream is destroyed at the end of this statement, which writes and closes the
  // file before the server process starts. A count-down of a whole day makes it unlikely that a
  // period ends between the requests below.
  std::ofstream(config) << R"({"rankingBase": "torneio/", "rankingCountdownSeconds": 86400})";
  const std::string db = dir / "server.db";
  ServerProcess server({"--listen", "127.0.0.1:0", "--db", db, "--config", config});
  ASSERT_TRUE(server.ok()) << server.banner();
  const std::string base = "http://127.0.0.1:" + std::to_string(server.port()) + "/torneio/";
  EXPECT_TRUE(Contains(server.banner(), "ranking em " + base)) << server.banner();

  httplib::Client client("127.0.0.1", server.port());
  // As used here, gettime alone gives the end of the count-down and with id=2 the server's present
  // time. The test cannot set this process's clock, so it works out the phase from these two
  // answers.
  const auto end = client.Get("/torneio/index.php?action=gettime");
  const auto now = client.Get("/torneio/index.php?action=gettime&id=2");
  ASSERT_TRUE(end && now);
  ASSERT_TRUE(ParseDateTimeText(end->body) && ParseDateTimeText(now->body)) << end->body << " " << now->body;
  // In the 180 s of waiting the end already lies in the past. A run that falls there expects the
  // score to be refused with 409 instead of failing.
  const bool counting = *ParseDateTimeText(now->body) < *ParseDateTimeText(end->body);
  const auto score = client.Get("/torneio/index.php/?action=rankInsert&socID=AB12CD34&name=IDAB12CD34&score=700");
  ASSERT_TRUE(score);
  EXPECT_EQ(score->status, counting ? 200 : 409) << score->body;
  EXPECT_EQ(client.Get("/ranking/index.php?action=gettime")->status, 404) << "only the base of the settings";
  // The server is stopped before the admin command runs, so what that command prints comes from
  // the database file. Exit code 0 shows that SIGTERM ends it in an orderly way.
  EXPECT_EQ(server.Stop(SIGTERM).code, 0);

  // The same settings file is needed as well as the database: the period's end follows from the
  // count-down length, and with another length the command would print another end.
  const auto admin = RunProgram({"admin", "ranking", "--db", db, "--config", config});
  EXPECT_EQ(admin.code, 0) << admin.err;
  EXPECT_TRUE(Contains(admin.out, "fim da contagem " + end->body + " UTC")) << admin.out;
  // A refused score was not stored, so in the waiting phase the command has no points to list.
  EXPECT_TRUE(Contains(admin.out, counting ? "AB12CD34" : "nenhum ponto")) << admin.out;
}

TEST(RankingProgram, TheLoadGeneratorReportsAServerItCannotReach) {
  // Nothing is expected to listen on loopback port 1, so the first request fails at once instead
  // of running into the time limit.
  const auto run = RunProgram({"ranking-load", "--server", "127.0.0.1:1", "--players", "2", "--periods", "1",
                               "--time-limit", "60"});
  EXPECT_EQ(run.code, 1);
  EXPECT_TRUE(Contains(run.err, "ranking-load: ERRO: gettime: sem resposta")) << run.err;
  // The report still goes to standard output after a failure, while the error itself goes to
  // standard error.
  EXPECT_TRUE(Contains(run.out, "problemas")) << run.out;
}

}  // namespace
}  // namespace ranking_test
