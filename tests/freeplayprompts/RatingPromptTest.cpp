// The rating prompt over the menu: asked for only once the reward calendar's window is out of the
// way, exactly once a start; our rating window's rules (plays before asking, the interval after
// "later", a star answer kept for good).
#include <gtest/gtest.h>

#include "free_play/calendar/RewardCalendar.h"
#include "free_play/calendar/RewardCalendarWindow.h"
#include "free_play/promotion/RateWindowOpener.h"
#include "freeplayprompts/PromptsFixture.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/Rating.h"
#include "platform/RatingPanel.h"

namespace prompts_test {
namespace {

using engine::PlayerPrefs;
using engine::Rating;

// Follows a rating request from the menu to the stored answer. The opener asks once the calendar
// window is closed or stays hidden; that request counts as a play in the preferences, and the
// plays, the hours since the last opening and the stored answer decide whether the panel appears.
// Most of the menu tests hide the calendar with a recent claim and keepOpen off, so that the
// request comes at the start. Restart keeps the preferences, which is how plays and answers carry
// over from one start to the next.
bool RatingShown() { return engine::GameObject::Find(engine::RatingPanel::kObjectName) != nullptr; }
// Needs a loaded menu, since the opener is used without a null check. The count belongs to the
// current start, unlike the plays kept in the preferences.
int Requests() { return engine::GameObject::FindObjectOfType<RateWindowOpener>()->requests; }

TEST_F(PromptsTest, TheRatingWindowWaitsUntilTheCalendarCloses) {
  Configure("\"rating\": {\"playsBeforeAsk\": 1}");
  LoadMenu();
  ASSERT_TRUE(Shown("RewardCalendarWindow")) << "a first claim shows the calendar";
  // 200 frames are 5 seconds of engine time; claiming at frame 50 and confirming at frame 60 must
  // not let the rating window through, only closing the calendar may.
  for (int frame = 0; frame < 200; ++frame) {
    engine::Engine::Step();
    ASSERT_FALSE(RatingShown()) << "the rating window over the calendar, frame " << frame;
    if (frame == 50) {
      ASSERT_TRUE(Tap("ResgatarRecompensa"));
    }
    if (frame == 60) {
      ASSERT_TRUE(Tap("OkRecompensa"));
    }
  }
  EXPECT_EQ(Requests(), 0);
  // No frame runs between this tap and the checks, so the request has to be made within the click
  // itself.
  ASSERT_TRUE(Tap("FecharCalendario"));
  EXPECT_FALSE(Shown("RewardCalendarWindow"));
  EXPECT_TRUE(RatingShown()) << "asked for when the calendar closed";
  EXPECT_EQ(Requests(), 1);
  Window()->Close();  // a second close asks for nothing more
  EXPECT_EQ(Requests(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(Rating::kPlaysKey, 0), 1);
}

TEST_F(PromptsTest, TheRatingWindowComesAtOnceWhenTheCalendarStaysHidden) {
  Configure("\"rating\": {\"playsBeforeAsk\": 1}, \"calendar\": {\"keepOpen\": false}");
  SetServerClaimTime(HoursAgo(3));
  LoadMenu();
  EXPECT_FALSE(Shown("RewardCalendarWindow")) << "nothing to claim and keepOpen off";
  EXPECT_TRUE(RatingShown());
  EXPECT_EQ(Requests(), 1);
}

TEST_F(PromptsTest, AStarAnswerIsKeptAndTheWindowNeverReturns) {
  // With an interval of 0 hours, waiting time cannot be what keeps the window away after the
  // restart; only the stored answer can.
  Configure(
      "\"rating\": {\"playsBeforeAsk\": 1, \"hoursBetweenAsks\": 0, \"storeUrl\": \"https://loja.example/morvane\"}, "
      "\"calendar\": {\"keepOpen\": false}");
  SetServerClaimTime(HoursAgo(3));
  LoadMenu();
  ASSERT_TRUE(RatingShown());
  ASSERT_TRUE(Tap(engine::RatingPanel::StarButton(5)));
  engine::Engine::Step();
  EXPECT_FALSE(RatingShown());
  EXPECT_EQ(Rating::answer(), 5);
  EXPECT_TRUE(logs.Contains("OpenURL: https://loja.example/morvane")) << logs.Dump();
  Restart();
  LoadMenu();
  EXPECT_EQ(Requests(), 1) << "the request still counts as a play";
  EXPECT_FALSE(RatingShown()) << "a player who rated is not asked again";
  EXPECT_EQ(PlayerPrefs::GetInt(Rating::kPlaysKey, 0), 2);
}

// After "later": the window returns only when the interval since it last opened has passed.
struct LaterCase {
  const char* name;
  int hoursBetweenAsks;
  bool shownAgain;
};

// Joins the menu fixture with a parameter, so that each case gets its own server, store and
// preferences.
class RatingLaterTest : public PromptsTest, public ::testing::WithParamInterface<LaterCase> {};

TEST_P(RatingLaterTest, ReturnsAfterTheInterval) {
  const LaterCase& c = GetParam();
  Configure("\"rating\": {\"playsBeforeAsk\": 1, \"hoursBetweenAsks\": " + std::to_string(c.hoursBetweenAsks) +
            "}, \"calendar\": {\"keepOpen\": false}");
  SetServerClaimTime(HoursAgo(3));
  LoadMenu();
  ASSERT_TRUE(RatingShown());
  ASSERT_TRUE(Tap(engine::RatingPanel::kLaterButton));
  engine::Engine::Step();
  EXPECT_EQ(Rating::answer(), Rating::kLater) << c.name;
  // No test clock is moved between the two starts: an interval of 0 hours is already over, one of
  // 72 is not.
  Restart();
  LoadMenu();
  EXPECT_EQ(RatingShown(), c.shownAgain) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Intervals, RatingLaterTest,
                         ::testing::Values(LaterCase{"no_interval", 0, true}, LaterCase{"three_days", 72, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PromptsTest, TheRatingWindowOpensFromTheThirdPlayByDefault) {
  Configure("\"calendar\": {\"keepOpen\": false}");
  SetServerClaimTime(HoursAgo(3));
  // The preferences survive each restart, so the plays reach 1, 2 and 3, and the window opens on
  // the third without any rating settings.
  for (int start = 1; start <= 3; ++start) {
    if (start > 1) Restart();
    LoadMenu();
    EXPECT_EQ(RatingShown(), start == 3) << "start " << start;
  }
}

// Checks the decision alone, without engine or menu, for 3 plays and a 72 hour interval. -1 hours
// means never opened. Both limits are inclusive: 3 plays are enough, and after "later" 72 hours
// are enough while 10 are not. A star answer refuses even after 500 hours.
TEST(RatingRules, DecidesFromPlaysIntervalAndAnswer) {
  struct Case {
    const char* name;
    int plays;
    double hoursSince;
    int answer;
    bool open;
  } cases[] = {
      {"too few plays", 2, -1, 0, false},
      {"enough plays, never opened", 3, -1, 0, true},
      {"later, too soon", 9, 10, Rating::kLater, false},
      {"later, interval over", 9, 72, Rating::kLater, true},
      {"rated one star", 9, 500, 1, false},
      {"rated five stars", 9, 500, 5, false},
  };
  for (const Case& c : cases) EXPECT_EQ(Rating::ShouldOpen(c.plays, c.hoursSince, c.answer, 3, 72), c.open) << c.name;
}

}  // namespace
}  // namespace prompts_test
