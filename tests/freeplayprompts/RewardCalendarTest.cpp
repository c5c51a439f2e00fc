// The reward calendar over the menu against the stand-in server: the day offered after each gap
// since the last claim, the claim time read from and written to the server, the credits of a
// claim granted once (also across a restart before the server stored the time), the start that
// fails, the window's texts and its debug buttons.
#include <gtest/gtest.h>

#include "free_play/calendar/RewardCalendar.h"
#include "free_play/calendar/RewardCalendarWindow.h"
#include "free_play/calendar/RewardDayTile.h"
#include "free_play/promotion/RateWindowOpener.h"
#include "freeplayprompts/PromptsFixture.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/TextElement.h"
#include "store/GameDatabase.h"

namespace prompts_test {
namespace {

using engine::PlayerPrefs;
using State = RewardDayTile::State;

// Plays the reward calendar through the real menu and server. At a start the calendar combines the
// claim time, the last day claimed from the preferences and a clock into availableReward, which
// the tiles and buttons then show. A claim changes the credits and LastReward at once, while its
// time travels to the server in the background and stays on the device as LastRewardTime until it
// is stored there. Tests therefore prepare the server and preferences before loading the menu, and
// wait for savingClaimTime to end before they look at the server or restart.
int Credit() { return PlayerPrefs::GetInt("credito", 2000); }
int MoneyIn() { return PlayerPrefs::GetInt("entrada", 0); }
// A missing object or text gives a marker with its name, so a failed comparison says what was not
// found instead of crashing.
std::string TextOf(const std::string& name) {
  engine::GameObject* o = engine::GameObject::Find(name);
  engine::Text* text = o ? o->GetComponent<engine::Text>() : nullptr;
  return text ? text->text : "(no text " + name + ")";
}

// The day offered at a start, from the gap since the last claim and the day claimed last (7 days).
struct DayCase {
  const char* name;
  double hoursAgo;  // < 0: the server has no claim time (a first claim ever)
  // 0 when the device remembers no claim.
  int lastReward;
  // 0 when nothing can be claimed yet.
  int offered;
};

class CalendarDayTest : public PromptsTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(CalendarDayTest, OffersTheDayOfTheGap) {
  const DayCase& c = GetParam();
  if (c.hoursAgo >= 0) SetServerClaimTime(HoursAgo(c.hoursAgo));
  // Must be stored before the menu loads, because the calendar works out its offer during the
  // start.
  PlayerPrefs::SetInt("LastReward", c.lastReward);
  LoadMenu();
  RewardCalendar* calendar = Calendar();
  EXPECT_EQ(calendar->availableReward, c.offered) << c.name << "\n" << logs.Dump();
  EXPECT_TRUE(Shown("RewardCalendarWindow")) << c.name << ": keepOpen shows the window";
  EXPECT_EQ(Shown("ResgatarRecompensa"), c.offered > 0) << c.name;
  EXPECT_EQ(Shown("FecharCalendario"), c.offered == 0) << c.name;
  // The offered day is tested first: after the last tile, day 7 is both offered and claimed last,
  // and must show as available. For an offer of 4 after day 3, tiles 1 to 3 are claimed, 4 is
  // available and 5 to 7 are not. The comparison uses the calendar's own lastReward, not the
  // case's, since a start may change it.
  for (RewardDayTile* tile : Window()->tiles) {
    const State expected = tile->day == c.offered             ? State::UNCLAIMED_AVAILABLE
                           : tile->day > calendar->lastReward ? State::UNCLAIMED_UNAVAILABLE
                                                              : State::CLAIMED;
    EXPECT_EQ(tile->state, expected) << c.name << ", day " << tile->day;
  }
  // The log counts whole hours, so 23.9 appears as 23; a first claim has no gap to report.
  if (c.hoursAgo >= 0)
    EXPECT_TRUE(logs.Contains("ID 0 Last claim was " + std::to_string(static_cast<int>(c.hoursAgo)) + " hours ago."))
        << c.name << "\n"
        << logs.Dump();
}

// The cases sit on the edges of the rule: below 24 hours nothing is offered, from 24 to below 48
// the next day, and from 48 on day 1 again. Day 7 is offered again after day 7, as there is no
// eighth tile. With the device's data deleted, the server's time still blocks a claim at 10 hours,
// and at 30 hours the count starts at day 1.
INSTANTIATE_TEST_SUITE_P(Gaps, CalendarDayTest,
                         ::testing::Values(DayCase{"first_claim_ever", -1, 0, 1}, DayCase{"ten_hours_later", 10, 3, 0},
                                           DayCase{"just_under_a_day", 23.9, 3, 0}, DayCase{"a_day_later", 24, 3, 4},
                                           DayCase{"forty_seven_hours_later", 47, 3, 4},
                                           DayCase{"forty_eight_hours_later", 48, 3, 1},
                                           DayCase{"a_week_later", 24 * 7, 5, 1},
                                           DayCase{"after_the_last_tile", 30, 7, 7},
                                           DayCase{"data_deleted_ten_hours_after", 10, 0, 0},
                                           DayCase{"data_deleted_thirty_hours_after", 30, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PromptsTest, AClaimTimeInTheFutureCountsByItsDistance) {
  // The distance of 29 whole hours lies between 24 and 48, so day 3 follows day 2. Taken with its
  // sign, it would be below 24 and offer nothing.
  SetServerClaimTime(HoursAgo(-30));
  PlayerPrefs::SetInt("LastReward", 2);
  LoadMenu();
  EXPECT_EQ(Calendar()->availableReward, 3) << logs.Dump();
  EXPECT_TRUE(logs.Contains("Last claim was -29 hours ago.")) << "29.99 hours ahead, counted in whole hours\n"
                                                              << logs.Dump();
}

TEST_F(PromptsTest, AClaimGrantsTheDoubledRewardOnceAndStoresTheTimeOnTheServer) {
  LoadMenu();
  ASSERT_EQ(Calendar()->availableReward, 1);
  EXPECT_EQ(Window()->tiles[0]->RewardText(), "500 créditos") << "250 in the settings, doubled at the start";
  EXPECT_EQ(TextOf("dia"), "Dia 1");
  const int credit = Credit(), moneyIn = MoneyIn();
  // Credits, LastReward and the panel are checked without running a frame, so the click itself
  // must grant the reward. Only the claim time is saved later.
  ASSERT_TRUE(Tap("ResgatarRecompensa"));
  EXPECT_EQ(Credit(), credit + 500);
  EXPECT_EQ(MoneyIn(), moneyIn + 500) << "calendar credits count as money in";
  EXPECT_EQ(PlayerPrefs::GetInt("LastReward", 0), 1);
  EXPECT_TRUE(Shown("RewardPanel"));
  EXPECT_EQ(TextOf("texto"), "Você ganhou 500 créditos!");
  EXPECT_TRUE(logs.Contains("ID 0 Reward [Reward(unit: créditos, reward: 500)] Claimed!")) << logs.Dump();
  ASSERT_TRUE(Until([] { return !Calendar()->savingClaimTime(); }));
  const auto stored = engine::ParseRoundTrip(ServerClaimTime());
  ASSERT_TRUE(stored) << "the server holds \"" << ServerClaimTime() << "\"";
  // Compared by the minute, because a little engine time passes between the start and the claim;
  // the server's clock starts exactly on a minute.
  EXPECT_EQ(std::chrono::floor<std::chrono::minutes>(stored->Utc()).time_since_epoch(),
            std::chrono::minutes(kServerStart / 60))
      << "the claim time is the world clock's";
  EXPECT_FALSE(PlayerPrefs::HasKey("LastRewardTime")) << "the local copy goes once the server has the time";
  EXPECT_FALSE(Shown("ResgatarRecompensa"));
  EXPECT_TRUE(Shown("FecharCalendario"));

  // Called directly because the claim button is hidden by now and a tap on it would fail before
  // reaching the calendar's own check.
  Calendar()->ClaimPrize();
  EXPECT_EQ(Credit(), credit + 500) << "a second claim within 24 hours grants nothing";
  EXPECT_EQ(logs.CountEqual(RewardCalendar::kTwiceError), 1) << logs.Dump();
}

TEST_F(PromptsTest, TheNextDayOffersTheNextTileAndTheWindowCountsDown) {
  LoadMenu();
  ASSERT_TRUE(Tap("ResgatarRecompensa"));
  ASSERT_TRUE(Tap("OkRecompensa"));
  Seconds(2);
  // The first 16 characters end after the tens of seconds, so any value from 23:59:50 to 23:59:59
  // passes.
  EXPECT_EQ(TextOf("proxima").substr(0, 16), "Volte em 23:59:5") << TextOf("proxima");
  EXPECT_NE(TextOf("proxima").find("para sua próxima recompensa"), std::string::npos);
  // The next start has to find the time on the server, so the save must end before the restart. 25
  // hours then fall in the range that offers the next day.
  ASSERT_TRUE(Until([] { return !Calendar()->savingClaimTime(); }));
  AdvanceServerClock(25);
  Restart();
  LoadMenu();
  EXPECT_EQ(Calendar()->availableReward, 2) << logs.Dump();
  EXPECT_EQ(TextOf("proxima"), RewardCalendarWindow::kReadyText);
  EXPECT_EQ(Window()->tiles[0]->state, State::CLAIMED);
  EXPECT_EQ(Window()->tiles[1]->state, State::UNCLAIMED_AVAILABLE);
}

TEST_F(PromptsTest, AResumeTakesTheWorldClockAgainAndOffersTheNextDay) {
  LoadMenu();
  ASSERT_TRUE(Tap("ResgatarRecompensa"));
  ASSERT_TRUE(Tap("OkRecompensa"));
  ASSERT_TRUE(Until([] { return !Calendar()->savingClaimTime(); }));
  engine::Application::NotifyPause(true);
  AdvanceServerClock(26);  // a day in the background: the engine clock did not run
  engine::Application::NotifyPause(false);
  // The resume asks the world clock by request, so the new offer arrives some frames later.
  // Without a restart, it can come only from the resume.
  ASSERT_TRUE(Until([] { return Window()->readyToClaim; })) << logs.Dump();
  EXPECT_EQ(Calendar()->availableReward, 2);
  EXPECT_TRUE(Shown("ResgatarRecompensa"));
  EXPECT_EQ(TextOf("proxima"), RewardCalendarWindow::kReadyText);
}

TEST_F(PromptsTest, AClaimIsCreditedOnceWhenTheServerNeverGotItsTime) {
  LoadMenu();
  ASSERT_EQ(Calendar()->availableReward, 1);
  // Stopped only after the menu has loaded, because the start itself needs the server for the
  // clock and the claim time.
  StopServer();  // the claim time cannot reach the server
  const int credit = Credit();
  ASSERT_TRUE(Tap("ResgatarRecompensa"));
  // The flag also drops when the save fails, so it tells that the attempt is over, not that the
  // server has the time.
  ASSERT_TRUE(Until([] { return !Calendar()->savingClaimTime(); }));
  EXPECT_TRUE(PlayerPrefs::HasKey("LastRewardTime")) << "the device keeps the time the server did not get";
  EXPECT_EQ(ServerClaimTime(), "(no answer)");
  Restart();
  // Opens the same store on a new port and rewrites the settings, which must happen before the
  // menu loads again.
  StartServer();
  // The empty text, unlike "(no answer)", shows that the server is reachable and holds no claim
  // time.
  EXPECT_EQ(ServerClaimTime(), "") << "the server never heard of the claim";
  LoadMenu();
  // The time kept on the device stands in for the missing one on the server; the gap is far below
  // 24 hours, so nothing is offered.
  EXPECT_EQ(Calendar()->availableReward, 0) << "the same day is not offered again\n" << logs.Dump();
  EXPECT_EQ(Credit(), credit + 500);
  ASSERT_TRUE(Until([] { return !Calendar()->savingClaimTime(); }));
  EXPECT_NE(ServerClaimTime(), "") << "the kept time reached the server at the start";
  EXPECT_FALSE(PlayerPrefs::HasKey("LastRewardTime"));
}

TEST_F(PromptsTest, AnOlderDeviceCopyOfTheClaimTimeMovesToTheServer) {
  const std::string older = HoursAgo(5);
  PlayerPrefs::SetString("LastRewardTime", older);
  LoadMenu();
  EXPECT_EQ(Calendar()->availableReward, 0);
  ASSERT_TRUE(Until([] { return !Calendar()->savingClaimTime(); }));
  // The text must arrive unchanged, its offset included, as it is compared character by character.
  EXPECT_EQ(ServerClaimTime(), older);
  EXPECT_FALSE(PlayerPrefs::HasKey("LastRewardTime"));
}

// Starts that fail: the window stays hidden and says so at once.
struct FailedStartCase {
  const char* name;
  const char* worldClock;  // the world clock's address: "" the server's own, "/x" a path of the server
  bool stopServer;
  // A part of the log text that must appear, enough to tell which step failed.
  const char* logged;
};

class CalendarFailedStartTest : public PromptsTest, public ::testing::WithParamInterface<FailedStartCase> {};

TEST_P(CalendarFailedStartTest, KeepsTheWindowHidden) {
  const FailedStartCase& c = GetParam();
  std::string url = c.worldClock;
  if (url.starts_with("/")) url = ServerBase() + url.substr(1);
  if (!url.empty()) Configure("\"calendar\": {\"worldClockUrl\": \"" + url + "\"}");
  if (c.stopServer) StopServer();
  // shown starts as true, so the false expected below can come only from the event.
  bool initialized = false, shown = true;
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Menu"));
  // Attached after the load and before the first frame is run, so the event cannot be missed.
  // LoadMenu would not do, as it runs frames until the start is reported.
  Window()->OnInitialized.AddListener([&](bool s) {
    initialized = true;
    shown = s;
  });
  ASSERT_TRUE(Until([&] { return initialized; })) << c.name << "\n" << logs.Dump();
  EXPECT_FALSE(shown) << c.name;
  EXPECT_FALSE(Shown("RewardCalendarWindow")) << c.name;
  EXPECT_EQ(Calendar()->availableReward, 0) << c.name;
  EXPECT_TRUE(logs.Contains(c.logged)) << c.name << "\n" << logs.Dump();
  EXPECT_EQ(engine::GameObject::FindObjectOfType<RateWindowOpener>()->requests, 1)
      << c.name << ": the rating prompt follows at once";
}

// With the operator server down, the world clock is what gets logged, because by default that
// server supplies it too. Both unreachable cases expect a third attempt in the log.
INSTANTIATE_TEST_SUITE_P(Faults, CalendarFailedStartTest,
                         ::testing::Values(FailedStartCase{"world_clock_unreachable", "http://127.0.0.1:1/hora", false,
                                                           "World clock, attempt 3:"},
                                           FailedStartCase{"world_clock_answers_no_time", "/play/cross/cross.txt",
                                                           false, "has no text member \"currentDateTime\""},
                                           FailedStartCase{"world_clock_missing", "/freeplay/nada", false, "404"},
                                           FailedStartCase{"operator_server_down", "", true,
                                                           "World clock, attempt 3:"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PromptsTest, AnOperatorServerThatDoesNotAnswerFailsTheStart) {
  // With the world clock off, the request for the claim time is the one left to fail, which the
  // clock's failure would otherwise hide.
  Configure("\"calendar\": {\"useWorldClockApi\": false}");
  StopServer();
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Menu"));
  ASSERT_TRUE(Until([] { return Calendar()->startReported(); })) << logs.Dump();
  EXPECT_FALSE(Shown("RewardCalendarWindow"));
  EXPECT_EQ(Calendar()->lastClaimedTimeStr, RewardCalendar::kNotLoaded);
  EXPECT_TRUE(logs.Contains("ERROR: ")) << logs.Dump();
}

TEST_F(PromptsTest, AStoredTimeThatDoesNotReadNeverCompletesTheStart) {
  StoreClaimTimeOnServer("ontem à noite");  // the server refuses such a text; its store may still hold one
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Menu"));
  // A fixed wait, because the start is never reported here and LoadMenu would run into its time
  // limit and fail.
  Seconds(5);
  EXPECT_FALSE(Calendar()->startReported());
  EXPECT_FALSE(Shown("RewardCalendarWindow"));
  EXPECT_EQ(Calendar()->availableReward, 0);
  EXPECT_TRUE(logs.Contains("is not in the round-trip form")) << logs.Dump();
  EXPECT_EQ(engine::GameObject::FindObjectOfType<RateWindowOpener>()->requests, 0) << "nor is the rating asked for";
}

TEST_F(PromptsTest, TheDeviceClockServesWhenTheWorldClockIsOff) {
  Configure("\"calendar\": {\"useWorldClockApi\": false}");
  SetServerClaimTime(HoursAgo(10));  // ten hours before the server's 2024 clock: years before the device's
  PlayerPrefs::SetInt("LastReward", 4);
  LoadMenu();
  // By the server's clock the gap is 10 hours and nothing would be offered; by the device's it is
  // far over 48, so the count returns to day 1 and does not go on to day 5.
  EXPECT_EQ(Calendar()->availableReward, 1) << "on the device's clock the claim is years old";
}

TEST_F(PromptsTest, TheDebugButtonsAreOffByDefault) {
  // If it counted, 2 + 48 = 50 hours would pass the 48 hour limit and offer day 1.
  PlayerPrefs::SetInt("DebugTime", 48);  // a test offset left in the store does not count either
  SetServerClaimTime(HoursAgo(2));
  PlayerPrefs::SetInt("LastReward", 1);
  LoadMenu();
  EXPECT_EQ(Calendar()->availableReward, 0);
  EXPECT_EQ(Calendar()->debugTime.count(), 0);
  EXPECT_FALSE(Shown("CalendarDebug"));
  // Called directly, since the debug buttons are hidden and cannot be tapped.
  Window()->AddDebugDay();
  Window()->ResetCalendar();
  EXPECT_EQ(Calendar()->availableReward, 0) << "the test operations do nothing without the debug setting";
  EXPECT_EQ(PlayerPrefs::GetInt("LastReward", 0), 1);
}

TEST_F(PromptsTest, TheDebugDayMakesTheNextTileClaimableWithoutTheClock) {
  Configure("\"calendar\": {\"debug\": true}");
  LoadMenu();
  ASSERT_TRUE(Shown("CalendarDebug"));
  ASSERT_TRUE(Tap("ResgatarRecompensa"));
  ASSERT_TRUE(Tap("OkRecompensa"));
  EXPECT_EQ(Calendar()->availableReward, 0);
  // Adds 24 hours to the calendar's offset, so the claim made just now counts as a day old and day
  // 2 opens within the click.
  ASSERT_TRUE(Tap("MaisUmDia"));
  EXPECT_EQ(Calendar()->availableReward, 2);
  EXPECT_TRUE(Shown("ResgatarRecompensa"));
  ASSERT_TRUE(Tap("ResgatarRecompensa"));
  EXPECT_EQ(PlayerPrefs::GetInt("DebugTime", 0), 24);
  ASSERT_TRUE(Tap("OkRecompensa"));
  ASSERT_TRUE(Tap("ZerarCalendario"));
  // The reset clears the time on the server as well, which takes a request; reading the server
  // earlier could still find the old time.
  ASSERT_TRUE(Until([] { return !Calendar()->savingClaimTime(); }));
  EXPECT_EQ(ServerClaimTime(), "");
  EXPECT_FALSE(PlayerPrefs::HasKey("LastReward"));
  EXPECT_EQ(Calendar()->availableReward, 1);
}

TEST_F(PromptsTest, ARewardWithoutAmountShowsItsNameAlone) {
  // The configured list replaces the default one, giving two tiles. The second shows 100 doubled
  // to 200; the first has amount 0, so its text is the unit alone.
  Configure(
      "\"calendar\": {\"rewards\": [{\"unit\": \"abóbora da sorte\", \"reward\": 0}, {\"unit\": \"créditos\", "
      "\"reward\": 100}]}");
  LoadMenu();
  ASSERT_EQ(Window()->tiles.size(), 2u);
  EXPECT_EQ(Window()->tiles[0]->RewardText(), "abóbora da sorte");
  EXPECT_EQ(Window()->tiles[1]->RewardText(), "200 créditos");
  const int credit = Credit();
  ASSERT_TRUE(Tap("ResgatarRecompensa"));
  EXPECT_EQ(TextOf("texto"), "Você ganhou abóbora da sorte!");
  EXPECT_EQ(Credit(), credit) << "a reward without an amount grants no credits";
}

}  // namespace
}  // namespace prompts_test
