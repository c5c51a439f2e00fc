// The program `morvane` itself, headless, as a free-play device against the real ranking server
// (in-process on loopback): its game screen shows the server's count-down and the live top five
// with the players' nicks, and the run ends cleanly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/Json.h"
#include "rankingserver/RankingFixture.h"
#include "support/ProgramRunner.h"
#include "support/TempFolder.h"

namespace tournament_test {
namespace {

namespace fs = std::filesystem;

// The texts of the objects of a dump, by object name.
std::map<std::string, std::string> TextsIn(const std::string& dump) {
  std::ifstream in(dump);
  const engine::Json objects = engine::Json::parse(in, nullptr, false);
  std::map<std::string, std::string> texts;
  if (objects.is_array())
    for (const engine::Json& o : objects)
      if (o.contains("name") && o.contains("text") && o["text"].is_string())
        texts[o["name"].get<std::string>()] = o["text"].get<std::string>();
  return texts;
}

TEST(TournamentProgram, AFreePlayDeviceShowsTheServersCountDownAndTopFive) {
  ranking_test::RankingServer server;
  server.now = ranking_test::kPeriodStart + 10;  // 590 s of count-down left
  server.Enrol("PLAYER01", "Zé & Ana", 4);
  server.Enrol("PLAYER02", "Corvo", 7);
  ASSERT_EQ(server.Score("PLAYER01", 700).status, 200);
  ASSERT_EQ(server.Score("PLAYER02", 650).status, 200);

  testing_support::TempFolder dir("morvane-tournament-program");
  const std::string config = dir / "free-play.json", script = dir / "script.txt", dump = dir / "objects.json";
  std::ofstream(config) << R"({"side": "free-play", "rankingServerUrl": "http://127.0.0.1:)" << server.port()
                        << R"(/ranking/"})";
  std::ofstream(script) << "at 40 dump " << dump << "\nat 40.5 quit\n";
  const auto run = testing_support::RunProgram(
      (fs::read_symlink("/proc/self/exe").parent_path() / "morvane").string(),
      {"--headless", "--scene", "Morvane", "--prefs", ":memory:", "--config", config, "--run-for", "60",
       "--input-script", script});
  ASSERT_EQ(run.code, 0) << run.err;
  const auto texts = TextsIn(dump);
  ASSERT_FALSE(texts.empty()) << "no dump\n" << run.err;
  EXPECT_EQ(texts.at("TorneioAtivo"), "TORNEIO");
  EXPECT_EQ(texts.at("TimerMinutos"), "09") << "590 s less the 40 s the run took";
  EXPECT_EQ(texts.at("RankNome_0"), "Zé & Ana");
  EXPECT_EQ(texts.at("RankScore_0"), "700");
  EXPECT_EQ(texts.at("RankNome_1"), "Corvo");
  EXPECT_EQ(texts.at("RankNome_2"), "");
  EXPECT_FALSE(run.Logged("[Exception]")) << run.err;
}

}  // namespace
}  // namespace tournament_test
