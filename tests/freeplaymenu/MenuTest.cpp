// The menu scene: the start grant, the player's nick, avatar and level, the buttons that start the
// game and quit, and the place in the general ranking with the ranking server up, down and
// answering nonsense.
#include <string>
#include <vector>

#include "free_play/menu/Menu.h"
#include "free_play/menu/adMob.h"
#include "free_play/menu/MenuRanking.h"
#include "freeplaymenu/MenuFixture.h"
#include "platform/Engine.h"
#include "platform/Http.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/Social.h"
#include "platform/SpriteRenderer.h"
#include "support/LoopbackServer.h"

namespace freeplay_menu_test {
namespace {

using engine::PlayerPrefs;

// The daily grant of today given already, so that only the start grant moves the credit.
void DailyGivenToday() { PlayerPrefs::SetString("dailyCredits", "2026-03-10 08:00:00"); }

// The grant hangs on the "initcredito" mark and not on the credit, which is why a player who has
// lost everything gets no second one after a restart.
TEST_F(MenuTest, FirstStartGrants2000Once) {
  DailyGivenToday();
  OpenMenu();
  EXPECT_EQ(Credito(), 2000);
  EXPECT_EQ(PlayerPrefs::GetInt("initcredito", 0), 1);
  EXPECT_EQ(TextOf("coinMenu"), "2000");
  EXPECT_EQ(Entrada(), 0) << "the start grant is no money in";
  PlayerPrefs::SetInt("credito", 0);  // all played away
  Restart();
  OpenMenu();
  EXPECT_EQ(Credito(), 0) << "a second start grants nothing, even at 0";
  EXPECT_EQ(TextOf("coinMenu"), "0");
}

// The stored value is points, not a level: 2000 is the first value that shows as "4".
TEST_F(MenuTest, ShowsNickAvatarAndLevel) {
  DailyGivenToday();
  Enrol("Morcega", "4");
  PlayerPrefs::SetInt("nivel", 2000);
  OpenMenu();
  EXPECT_EQ(TextOf("textNick"), "Morcega");
  EXPECT_EQ(TextOf("textId"), std::string("ID: ") + kDevice);
  EXPECT_EQ(TextOf("nivel"), "4");
  auto* avatar = Object("imageAvatar")->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(avatar->sprite, nullptr);
  EXPECT_TRUE(avatar->sprite->name.ends_with("avatar4")) << avatar->sprite->name;
}

// Writes the store directly, with no event sent, so the text can only follow by reading the store
// again in a later frame.
TEST_F(MenuTest, CreditTextFollowsTheStoreEveryFrame) {
  DailyGivenToday();
  OpenMenu();
  PlayerPrefs::SetInt("credito", 12345);
  Seconds(0.05);
  EXPECT_EQ(TextOf("coinMenu"), "12345");
}

// Without Enrol the three keys are missing. The name and the id line are then left with their
// fixed part only, and the avatar path ends without a number, so no picture is found and the path
// is logged.
TEST_F(MenuTest, NeverEnrolledShowsNoAvatarAndNamesThePlayerID) {
  DailyGivenToday();
  OpenMenu();
  EXPECT_EQ(Menu::PlayerFirstName(), "ID");
  EXPECT_EQ(TextOf("textId"), "ID: ");
  EXPECT_TRUE(TextOf("textBuild").starts_with("Build: 0.")) << TextOf("textBuild");
  EXPECT_EQ(Object("imageAvatar")->GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
  EXPECT_TRUE(logs.Contains("Avatar/avatar"));
}

// The loading sign shows at once, but the scene changes only in a later frame, hence the short run
// before the check. Coming back to the menu must not leave a second adverts component beside the
// first.
TEST_F(MenuTest, PlayLoadsTheGameAndQuitQuitsAtOnce) {
  DailyGivenToday();
  OpenMenu();
  Tap("Jogar");
  EXPECT_TRUE(Shown("GobjLoading"));
  Seconds(0.05);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Morvane");
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Menu"));
  engine::Engine::Step();
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<adMob>().size(), 1u) << "one adverts component per run";
  Tap("buttonClose");
  EXPECT_TRUE(engine::Application::isQuitting());
}

// Each threshold is tested at its last value below and its first value above, for example 1999
// gives "3" and 2000 gives "4". A negative number fits none of the ranges and ends up as "10".
TEST(MenuLevel, LevelTextByPoints) {
  const struct {
    int points;
    const char* level;
  } cases[] = {{0, "1"},        {99, "1"},        {100, "2"},       {499, "2"},     {500, "3"},
               {1999, "3"},     {2000, "4"},      {4999, "4"},      {5000, "5"},    {19999, "5"},
               {20000, "6"},    {49999, "6"},     {50000, "7"},     {299999, "7"},  {300000, "8"},
               {499999, "8"},   {500000, "9"},    {999999, "9"},    {1000000, "10"}, {-1, "10"}};
  for (const auto& c : cases) EXPECT_EQ(Menu::LevelText(c.points), c.level) << c.points << " points";
}

// ---- The ranking place ------------------------------------------------------------------------

std::string Record(const std::string& name, const std::string& score, const std::string& thumb = "iVBORw0") {
  // The score is inserted as raw JSON, so the caller brings the quotes: "\"7\"" makes a string and
  // "3" a number. The reader has to take both.
  return "{\"socID\":\"x\",\"thumbPath\":\"" + thumb + "\",\"playerName\":\"" + name + "\",\"score\":" + score +
         ",\"avatar\":\"1\",\"nick\":\"n\"}";
}

// Checks the place and the reply reader without engine or server. Place ten is the last one shown
// as a number; the eleventh and a player who is not in the list at all both read "10+".
TEST(MenuRankingReply, PlacesAndRefusals) {
  std::vector<MenuRankEntry> ranking;
  // Scores fall from 99 to 89, so the list is already best first and a player's place is the index
  // plus one.
  for (int i = 1; i <= 11; ++i) ranking.push_back({"ID" + std::to_string(i), 100 - i, "", ""});
  EXPECT_EQ(RankingPlace(ranking, "ID1"), "1");
  EXPECT_EQ(RankingPlace(ranking, "ID10"), "10");
  EXPECT_EQ(RankingPlace(ranking, "ID11"), "10+") << "eleventh place";
  EXPECT_EQ(RankingPlace({ranking.begin(), ranking.begin() + 3}, "IDX"), "10+") << "three entries without the player";

  // Each bad body breaks one rule. "a+b/" uses the two characters that base64url replaces by "-"
  // and "_". The huge reply is only spaces between brackets, which is valid JSON for an empty
  // list, so its size alone must refuse it.
  const struct {
    const char* name;
    std::string body;
    bool good;
  } cases[] = {
      {"two records", "[" + Record("IDA", "\"7\"") + "," + Record("IDB", "3") + "]", true},
      {"empty list", "[]", true},
      {"not JSON", "<html>erro</html>", false},
      {"an object, not a list", "{\"playerName\":\"IDA\"}", false},
      {"a score that is no whole number", "[" + Record("IDA", "\"7.5\"") + "]", false},
      {"a photo that is no base64url", "[" + Record("IDA", "\"7\"", "a+b/") + "]", false},
      {"a record that is a number", "[5]", false},
      {"a huge reply", "[" + std::string(kMaxRankingReply, ' ') + "]", false},
  };
  for (const auto& c : cases) {
    std::string why;
    const auto read = ReadRankingReply(c.body, &why);
    EXPECT_EQ(read.has_value(), c.good) << c.name << ": " << why;
    if (!c.good) {
      EXPECT_FALSE(why.empty()) << c.name;
    }
  }
  // The reason may be left out by passing null.
  const auto two = ReadRankingReply("[" + Record("IDA", "\"7\"") + "," + Record("IDB", "3") + "]", nullptr);
  ASSERT_TRUE(two);
  EXPECT_EQ((*two)[0].plName, "IDA");
  EXPECT_EQ((*two)[1].score, 3);
}

// Works out the place from real scores. In the second case the player has 2000000 and two others
// have 2000001 and 2000002, which gives place 3. The highest earlier score before the last case is
// 3000009, well below its base of 4000000.
TEST_F(MenuTest, RankingPlaceFromTheRankingServer) {
  const struct {
    const char* name;
    int better;  // players ahead of ours
    const char* place;
  } cases[] = {{"first", 0, "1"}, {"third", 2, "3"}, {"tenth", 9, "10"}, {"eleventh", 10, "10+"}};
  int round = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case scores above every earlier case, so earlier players stay behind.
    const std::string prefix = "P" + std::to_string(++round);
    const std::string me = prefix + "ME";
    const long long base = 1000000LL * round;
    Score(me, base);
    for (int i = 0; i < c.better; ++i) Score(prefix + "X" + std::to_string(i), base + 1 + i);
    // Must be the same id that was scored above, since this is how the menu finds its own player
    // in the list.
    PlayerPrefs::SetString("dispositivo", me);
    engine::Social::ForgetProfiles();  // a new player on this device
    DailyGivenToday();
    OpenMenu();
    // "-" stands in the text until a place is known, so its change is the sign that the reply has
    // been handled.
    ASSERT_TRUE(Until([] { return TextOf("Class") != "-"; }, 2)) << logs.Dump();
    EXPECT_EQ(TextOf("Class"), c.place);
  }
}

// Nothing listens on the closed port, so the request fails and the place keeps its "-". Starting
// the game afterwards shows that the failure does not hold up the menu.
TEST_F(MenuTest, RankingDownLeavesThePlaceAndLogs) {
  Configure("\"rankingServerUrl\": \"http://127.0.0.1:" + std::to_string(support::LoopbackServer::ClosedPort()) + "/\"");
  DailyGivenToday();
  OpenMenu();
  Seconds(1);
  EXPECT_EQ(TextOf("Class"), "-");
  EXPECT_TRUE(logs.Contains("ERROR:")) << logs.Dump();
  Tap("Jogar");  // the menu goes on
  Seconds(0.05);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Morvane");
}

// The answer comes with status 200, so only reading the body can refuse it. After one second,
// about 40 frames, the count is still one request: a refused reply is not asked for again.
TEST_F(MenuTest, RankingNonsenseIsRefusedAndLogged) {
  support::LoopbackServer fixed;
  fixed.Reply("/index.php", 200, "<html>manutenção</html>", "text/html");
  Configure("\"rankingServerUrl\": \"" + fixed.baseUrl() + "\"");
  DailyGivenToday();
  OpenMenu();
  Seconds(1);
  EXPECT_EQ(TextOf("Class"), "-");
  EXPECT_TRUE(logs.Contains("ranking geral ilegível")) << logs.Dump();
  EXPECT_EQ(fixed.requestCount(), 1u) << "fetched once per visit";
  engine::Http::Shutdown();  // the game's connection goes before the test's server
}

}  // namespace
}  // namespace freeplay_menu_test
