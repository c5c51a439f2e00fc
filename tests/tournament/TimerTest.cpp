// The event timer against the ranking server: both phases from "gettime", the change at the
// server's end, the waiting phase, a fetch after focus returns, the developer key, and replies the
// timer cannot use.
#include <gtest/gtest.h>

#include "free_play/tournament/MorvaneTimer.h"
#include "platform/Input.h"
#include "support/CaseName.h"
#include "support/LoopbackServer.h"
#include "tournament/TournamentFixture.h"

namespace tournament_test {
namespace {

using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;

// ---- Components of a span -----------------------------------------------------------------------

struct SpanCase {
  const char* name;
  MorvaneTimer::Span span;
  // Signed parts of the span without its whole hours: 1 h 5 min 7 s gives 5 and 7.
  int minutes, seconds;
  const char* minutesText;
  const char* secondsText;
};
using testing_support::PrintTo;

// Truncation shows in the negative rows: -65.5 s gives -1 and -5, where rounding down would give
// -2 for the minutes. The padding puts a zero before any value below ten, so -1 is written "0-1",
// while -0.5 s becomes a plain 0 and "00".
const SpanCase kSpans[] = {
    {"OneHourFiveMinutesSeven", std::chrono::hours(1) + minutes(5) + seconds(7), 5, 7, "05", "07"},
    {"TenMinutes", minutes(10), 10, 0, "10", "00"},
    {"MinusOneMinuteFiveAndAHalf", -(minutes(1) + milliseconds(5500)), -1, -5, "0-1", "0-5"},
    {"MinusHalfASecond", -milliseconds(500), 0, 0, "00", "00"},
    {"MinusSixtySeconds", -seconds(60), -1, 0, "0-1", "00"},
};

// Needs no engine, because the functions under test are static and work on their arguments alone.
class SpanComponents : public ::testing::TestWithParam<SpanCase> {};

TEST_P(SpanComponents, AreTruncatedTowardZeroAndWrittenWithTwoDigits) {
  const SpanCase& c = GetParam();
  EXPECT_EQ(MorvaneTimer::MinutesComponent(c.span), c.minutes);
  EXPECT_EQ(MorvaneTimer::SecondsComponent(c.span), c.seconds);
  // Formats the expected component and not the computed one, so a wrong component does not also
  // fail the text checks.
  EXPECT_EQ(MorvaneTimer::TwoDigits(c.minutes), c.minutesText);
  EXPECT_EQ(MorvaneTimer::TwoDigits(c.seconds), c.secondsText);
}

INSTANTIATE_TEST_SUITE_P(Timer, SpanComponents, ::testing::ValuesIn(kSpans), testing_support::CaseName());

// ---- Phases against the ranking server ----------------------------------------------------------------

class TimerPhases : public TournamentTest {
 protected:
  // Loads an empty scene, since the timer needs nothing from the game. The listeners are added
  // before any frame is waited for, so the first phase change is counted too. The server's clock
  // must be set before this call.
  void StartTimer() {
    Load("Vazia", [](engine::Scene&) {});
    timer = MorvaneTimer::Instance();
    ASSERT_NE(timer, nullptr);
    timer->TimerChange.AddListener([this] { ++countDowns; });
    timer->WaiterChange.AddListener([this] { ++waits; });
    timer->TimeTicked.AddListener([this] { ++ticks; });
    ASSERT_TRUE(NetUntil([this] { return timer->hasFetched; })) << logs.Dump();
  }
  std::string Shown() const { return MorvaneTimer::Minutes() + ":" + MorvaneTimer::Seconds(); }

  MorvaneTimer* timer = nullptr;
  int countDowns = 0, waits = 0, ticks = 0;
};

TEST_F(TimerPhases, CountsDownToTheServersEndThenWaitsThreeTenAndFetchesTheNextPeriod) {
  ServerAt(10);  // 590 s before the end of the count-down
  StartTimer();
  EXPECT_EQ(timer->phase(), MorvaneTimer::Phase::CountDown);
  EXPECT_EQ(Shown(), "09:50");
  EXPECT_EQ(countDowns, 1);
  EXPECT_EQ(MorvaneTimer::EndTimeText(), "2023-11-20 00:46:00");

  // Engine time is virtual and the server's clock stands still, so these seconds pass only on the
  // device.
  NetSeconds(590.5);
  EXPECT_EQ(Shown(), "00:00");
  EXPECT_EQ(waits, 0) << "the waiting phase begins about a second after 00:00";
  NetSeconds(1.0);
  EXPECT_EQ(waits, 1);
  EXPECT_EQ(timer->phase(), MorvaneTimer::Phase::Waiting);
  // The wait is 3 min 10 s, or 190 s, and its first second has already gone.
  EXPECT_EQ(Shown(), "03:09");

  // Periods are 13 minutes, or 780 s, apart, as the ends 00:46 and 00:59 show. 790 is therefore 10
  // s into the next period, which leaves 590 s, shown as 09:50.
  ServerAt(600 + 190);  // the device fetches 3 min 10 s after its count-down ran out
  // The limit of 200 s leaves room for the whole wait of 190 s.
  ASSERT_TRUE(NetUntil([this] { return countDowns == 2; }, 200)) << logs.Dump();
  EXPECT_EQ(MorvaneTimer::EndTimeText(), "2023-11-20 00:59:00") << "the next period's end is the server's";
  EXPECT_EQ(Shown(), "09:50");
  EXPECT_EQ(waits, 1);
}

TEST_F(TimerPhases, AFetchAfterTheEndWaitsUntilThreeMinutesAfterIt) {
  // The wait runs to 180 s after the end at 600, so at 630 there are 150 s left, shown as 02:30.
  // No count-down is announced on the way.
  ServerAt(630);  // 30 s after the end
  StartTimer();
  EXPECT_EQ(timer->phase(), MorvaneTimer::Phase::Waiting);
  EXPECT_EQ(Shown(), "02:30");
  EXPECT_EQ(waits, 1);
  EXPECT_EQ(countDowns, 0);
}

TEST_F(TimerPhases, TicksOncePerSecondOfEngineTime) {
  ServerAt(10);
  StartTimer();
  // Drops any tick counted while the timer was starting.
  ticks = 0;
  NetSeconds(10);
  EXPECT_EQ(ticks, 10);
  EXPECT_EQ(Shown(), "09:40");
}

TEST_F(TimerPhases, RegainingFocusFetchesAgainAndStartsTheCountDownAgain) {
  ServerAt(10);
  StartTimer();
  engine::Application::NotifyFocus(false);
  // Gives a loop that is still finishing time to stop before the baseline is taken.
  NetSeconds(3);
  const int ticksWhileAway = ticks;
  NetSeconds(3);
  EXPECT_EQ(ticks, ticksWhileAway) << "no loop runs without focus";
  // 500 s remain at this time, so 08:20 can only come from a new fetch and not from the old
  // count-down.
  ServerAt(100);
  engine::Application::NotifyFocus(true);
  ASSERT_TRUE(NetUntil([this] { return countDowns == 2; }));
  EXPECT_EQ(Shown(), "08:20");
}

TEST_F(TimerPhases, TheDeveloperKeyEndsThePhaseOnlyOnATestBench) {
  ServerAt(10);
  StartTimer();
  // Seeds the saved time, so the test can see whether the key clears it.
  engine::PlayerPrefs::SetString(MorvaneTimer::kSavedTimeKey, "2023-11-20 00:46:00");
  engine::Input::PressKey(engine::Key::L);
  NetSeconds(2);
  EXPECT_EQ(waits, 0) << "testKeys is off";
  EXPECT_EQ(engine::PlayerPrefs::GetString(MorvaneTimer::kSavedTimeKey), "2023-11-20 00:46:00");

  // Replaces the settings while the timer runs and keeps the same server address, so only testKeys
  // changes.
  UseRankingServer(Base(), /*testKeys=*/true);
  engine::Input::PressKey(engine::Key::L);
  NetSeconds(2.5);
  // Nearly the whole count-down was still left, so the key and not the clock ended it.
  EXPECT_EQ(waits, 1);
  EXPECT_EQ(engine::PlayerPrefs::GetString(MorvaneTimer::kSavedTimeKey), "");
}

// ---- Replies the timer cannot use ---------------------------------------------------------------------

class TimerReplies : public testing_support::EngineTest {};

TEST_F(TimerReplies, AReplyThatIsNoDateLeavesTheTimerWithoutAPhase) {
  support::LoopbackServer bad;
  // The status is 200, so the reply fails on its content and not as a transport error.
  bad.Reply("/index.php", 200, "<html>not a date</html>");
  UseRankingServer(bad.baseUrl());
  Load("Vazia", [](engine::Scene&) {});
  MorvaneTimer* timer = MorvaneTimer::Instance();
  ASSERT_TRUE(NetUntil([&] { return Logged("gettime ilegível"); })) << logs.Dump();
  NetSeconds(2);
  EXPECT_FALSE(timer->hasFetched);
  EXPECT_EQ(timer->phase(), MorvaneTimer::Phase::Fetching);
  // Two more seconds of frames have brought no second request, so the timer does not retry at
  // once.
  EXPECT_EQ(bad.requestCount(), 1u);
  // This fixture derives from EngineTest directly and lacks the settings reset that TournamentTest
  // does in TearDown.
  engine::Config::Reset();
  engine::Http::Shutdown();  // closes the kept connections before the server stops
}

TEST_F(TimerReplies, WithoutAServerTheDevicesOwnTimeGivesAShortCountDownThenWaiting) {
  // Nothing listens on this port, so the request fails without any reply and the timer falls back
  // to the device's time.
  UseRankingServer("http://127.0.0.1:" + std::to_string(support::LoopbackServer::ClosedPort()) + "/");
  Load("Vazia", [](engine::Scene&) {});
  MorvaneTimer* timer = MorvaneTimer::Instance();
  int waits = 0;
  timer->WaiterChange.AddListener([&] { ++waits; });
  ASSERT_TRUE(NetUntil([&] { return timer->hasFetched; }));
  EXPECT_EQ(timer->phase(), MorvaneTimer::Phase::CountDown);
  NetSeconds(2.5);
  EXPECT_EQ(waits, 1) << "the first tick ends the count-down";
  EXPECT_EQ(timer->phase(), MorvaneTimer::Phase::Waiting);
  engine::Config::Reset();
}

}  // namespace
}  // namespace tournament_test
