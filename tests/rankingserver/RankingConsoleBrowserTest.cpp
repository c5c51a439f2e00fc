// The console's tournament page in headless Chromium, as an operator opens it from the menu after
// logging in, and its screenshot. Skipped when chromium is not installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "rankingserver/RankingFixture.h"
#include "server/ChromiumDriver.h"

namespace ranking_test {
namespace {

using server_test::ChromiumDriver;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A lively period: twelve players, a pool with stakes and flags, and three settled periods before.
void SeedTournament(RankingServer& server) {
  const Seconds length = kCountdown + 180;
  const char* past[][2] = {{"MX4R7TQ", "B8KD2LA"}, {"HT3W8PZ", "Q2N5VXC"}, {"RZ7K1ME", "L4D8SJW"}};
  server.pick = 1;  // the second of each sorted pair: MX4R7TQ, Q2N5VXC, RZ7K1ME
  for (int k = 0; k < 3; ++k) {
    // Goes from the oldest period to the newest so that the clock only moves forward: k = 0 is
    // three periods back, k = 2 is the one just before the current. The 20 s put the stakes inside
    // the count-down.
    server.now = kPeriodStart - (3 - k) * length + 20;
    for (const char* id : past[k]) ASSERT_EQ(server.Stake(id).status, 200);
    for (int p = 0; p < 11 + k; ++p)
      ASSERT_EQ(server.Score("P" + std::to_string(k) + "X" + std::to_string(p), 500 + 130 * p).status, 200);
  }
  // Enters the current period, so the last of the three past ones has ended and can be settled.
  server.now = kPeriodStart + 200;
  ASSERT_EQ(server.Enrol("AB12CD34", "Maria", 7), "C");
  ASSERT_EQ(server.Enrol("C0FFEE01", "Zé da Esquina", 3), "C");
  ASSERT_EQ(server.Enrol("K9M2P4X7", "Sortuda", 21), "C");
  ASSERT_EQ(server.Enrol("M4RIA007", "Ana & Bia", 12), "C");
  const char* players[] = {"AB12CD34", "C0FFEE01", "K9M2P4X7", "7F3K9Q2L", "M4RIA007", "J0AO2024",
                           "Z3DAESQ1", "B4LCAO99", "S0RTUDA5", "PEDR0X11", "LUCK7777", "N0V4T0R8"};
  // Falls by 640 per player, so the twelfth still has 9800 - 11 * 640 = 2760, above zero and with
  // no ties.
  int score = 9800;
  for (const char* id : players) {
    ASSERT_EQ(server.Score(id, score).status, 200);
    score -= 640;
  }
  struct Room {
    const char* id;
    int stakes;
    const char* flag;
  };
  for (const Room& r : {Room{"QWE7RTY", 3, "0"}, Room{"ASD4FGH", 1, "0"}, Room{"ZXC2VBN", 0, "3"},
                        Room{"POI8UYT", 2, "2"}, Room{"LKJ5HGF", 1, "0"}}) {
    ASSERT_EQ(server.Stake(r.id, "updateScore", "0").status, 200);
    // The first stake goes through insertPlayer and later ones through updateScore. QWE7RTY gets
    // three, the 3.000 looked for on the page; ZXC2VBN gets none and stays in the pool with 0.
    for (int s = 0; s < r.stakes; ++s) ASSERT_EQ(server.Stake(r.id, s ? "updateScore" : "insertPlayer").status, 200);
    ASSERT_EQ(server.Action("index.php/", "playerFlag", {{"id", r.id}, {"flag", r.flag}}).status, 200);
  }
  server.now = kPeriodStart + 262;
}

// The waits matter for the order: the menu link exists only once the login has loaded its page,
// and the text is read after the tournament page has opened.
TEST(RankingConsoleBrowser, TheTournamentPageAsAnOperatorSeesIt) {
  if (ChromiumDriver::Program().empty())
    GTEST_SKIP() << "chromium is not installed (Debian package \"chromium\"): the console's browser test is skipped";
  RankingServer server;
  SeedTournament(server);
  ChromiumDriver browser(1360, 900);
  ASSERT_TRUE(browser.ok()) << browser.error();
  const std::string console = "http://127.0.0.1:" + std::to_string(server.port()) + "/admin/";
  ASSERT_TRUE(browser.Navigate(console));
  ASSERT_TRUE(browser.Fill("input[name=password]", "admin-teste"));
  ASSERT_TRUE(browser.ClickAndWait("form.login button")) << browser.error();
  ASSERT_TRUE(browser.ClickAndWait("nav a[href='/admin/ranking']")) << browser.error();
  EXPECT_EQ(browser.Url(), console + "ranking");
  const std::string text = browser.Text();
  // Amounts appear with a dot between thousands, so 9800 is searched as "9.800". The names with an
  // accent and an ampersand must come out as they were enrolled.
  for (const char* shown : {"Torneio", "CONTAGEM", "AB12CD34", "9.800", "Zé da Esquina", "Ana & Bia", "QWE7RTY", "3.000", "na sala, com aposta",
                            "saiu", "MX4R7TQ", "Q2N5VXC", "RZ7K1ME"})
    EXPECT_TRUE(Contains(text, shown)) << shown << " in\n" << text;
  const std::string png = browser.Screenshot(true);
  ASSERT_GT(png.size(), 20'000u);
  // An unset or empty variable falls back to the current folder.
  const char* folder = std::getenv("MORVANE_SCREENSHOT_DIR");
  const std::string file = std::string(folder && *folder ? folder : ".") + "/ranking-console.png";
  // The stream is a temporary, closed at the end of this statement, so the size read next covers
  // the whole image.
  std::ofstream(file, std::ios::binary) << png;
  EXPECT_EQ(std::filesystem::file_size(file), png.size()) << file;
}

}  // namespace
}  // namespace ranking_test
