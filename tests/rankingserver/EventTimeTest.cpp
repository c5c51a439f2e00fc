// "gettime" across the phases of the server's periods, with a stepped clock, and the device's fixed
// waits played against its answers: wherever a device asks, its next question lands in a count-down.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "rankingserver/RankingFixture.h"

namespace ranking_test {
namespace {

// "YYYY-MM-DD HH:MM:SS" (UTC) as seconds since 1970; -1 when the text is not in that form.
Seconds ParseDateTime(const std::string& text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char tail = 0;
  if (text.size() != 19 || std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
    return -1;
  using namespace std::chrono;
  const sys_days day = year(y) / month(static_cast<unsigned>(mo)) / static_cast<unsigned>(d);
  return day.time_since_epoch().count() * Seconds{86400} + h * 3600 + mi * 60 + s;
}

// The two answers of one fetch of the event timer.
struct Fetch {
  Seconds end = 0;
  Seconds now = 0;
};

Fetch FetchAt(RankingServer& server, Seconds t) {
  server.now = t;
  const Answer end = server.Action("index.php", "gettime");
  const Answer now = server.Action("index.php", "gettime", {{"id", "2"}});
  EXPECT_EQ(end.status, 200) << end.body;
  EXPECT_EQ(now.status, 200) << now.body;
  return Fetch{ParseDateTime(end.body), ParseDateTime(now.body)};
}

// The device's timer: a remaining time whose seconds component is negative goes to the waiting
// phase until 3 min after the end, and asks again one tick after; a count-down runs out one tick
// after zero, waits 3 min 10 s and asks again one tick after.
struct DevicePlan {
  bool countdown;
  Seconds nextFetch;
};

DevicePlan Plan(const Fetch& f) {
  const Seconds remain = f.end - f.now;
  if (remain % 60 < 0) return DevicePlan{false, f.end + 180 + 1};
  return DevicePlan{true, f.end + 1 + 190};
}

TEST(EventTime, AnswersTheCountdownEndThenThePastEndUntilTheNextPeriod) {
  RankingServer server;
  const Seconds end = kPeriodStart + kCountdown;
  const Seconds next = kPeriodStart + kCountdown + 180;
  struct Step {
    Seconds at, end;
  };
  for (const Step& step : {Step{kPeriodStart, end}, Step{end - 1, end}, Step{end, end}, Step{end + 179, end},
                           Step{next, next + kCountdown}}) {
    const Fetch f = FetchAt(server, step.at);
    EXPECT_EQ(f.now, step.at) << "the server's time, asked with id=2";
    EXPECT_EQ(f.end, step.end) << "end answered at " << DateTimeText(step.at);
  }
  server.now = end - 5;
  EXPECT_EQ(server.Action("index.php", "gettime").body, DateTimeText(end));
  EXPECT_EQ(server.Action("index.php", "gettime").body, "2023-11-20 00:46:00");
}

TEST(EventTime, EveryMomentOfAPeriodLeadsTheDeviceIntoTheNextCountdown) {
  RankingServer server;
  const Seconds end = kPeriodStart + kCountdown;
  const Seconds length = kCountdown + 180;
  for (Seconds t = kPeriodStart; t < kPeriodStart + length; ++t) {
    const Fetch first = FetchAt(server, t);
    const DevicePlan plan = Plan(first);
    if (t < end) {
      ASSERT_TRUE(plan.countdown) << "a fetch in the count-down at " << DateTimeText(t);
    } else if ((t - end) % 60 != 0) {
      ASSERT_FALSE(plan.countdown) << "a fetch in the waiting phase at " << DateTimeText(t);
    }
    const Fetch second = FetchAt(server, plan.nextFetch);
    ASSERT_EQ(second.end, kPeriodStart + length + kCountdown) << "asked again after a fetch at " << DateTimeText(t);
    ASSERT_TRUE(Plan(second).countdown);
    ASSERT_GE(second.end - second.now, kCountdown - 11) << "at most 11 s of the next count-down are lost";
  }
}

TEST(EventTime, AnIdOtherThanTwoIsRefused) {
  RankingServer server;
  const Answer a = server.Action("index.php", "gettime", {{"id", "3"}});
  EXPECT_EQ(a.status, 400);
  EXPECT_NE(a.body.find("id de gettime"), std::string::npos) << a.body;
}

}  // namespace
}  // namespace ranking_test
