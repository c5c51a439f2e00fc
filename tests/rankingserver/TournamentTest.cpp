// The tournament's actions over loopback: scores, the player count, the live top list and nicks,
// the kit's leaderboard, and the daily, weekly, monthly and general rankings built from the
// period scores.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "rankingserver/RankingFixture.h"

namespace ranking_test {
namespace {

using nlohmann::json;

// The socIDs and scores of a JSON list answer, in order.
std::vector<std::pair<std::string, std::string>> Scores(const Answer& a) {
  // A wrong status does not stop the function. The body is still parsed below, and text that is
  // not JSON makes parse throw, which also fails the test.
  EXPECT_EQ(a.status, 200) << a.body;
  EXPECT_NE(a.contentType.find("application/json"), std::string::npos) << a.contentType;
  std::vector<std::pair<std::string, std::string>> list;
  const json doc = json::parse(a.body);
  // at throws when a key is missing, and turning a record's value into a string throws when it is
  // a number, so this also checks that scores are sent as JSON strings.
  for (const auto& record : doc) list.emplace_back(record.at("socID"), record.at("score"));
  return list;
}

using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST(Tournament, ScoresMakeTheLiveTopListBestFirst) {
  RankingServer server;
  EXPECT_EQ(server.Action("index.php/", "playerCount").body, "0");
  ASSERT_EQ(server.Score("AAA", 300).body, "OK");
  ASSERT_EQ(server.Score("BBB", 900).status, 200);
  ASSERT_EQ(server.Score("CCC", 500).status, 200);
  // A score is the player's total so far in the period, not an addition: AAA has 1200 afterwards,
  // not 1500.
  ASSERT_EQ(server.Score("AAA", 1200).status, 200);
  ASSERT_EQ(server.Score("AAA", 100).status, 200) << "a late, lower total changes nothing";
  EXPECT_EQ(server.Action("index.php/", "playerCount").body, "3");
  const auto top = Scores(server.Action("index.php", "dbtoxml", {{"pcount", "10"}, {"levela", "l1"}}));
  EXPECT_EQ(top, (Pairs{{"AAA", "1200"}, {"BBB", "900"}, {"CCC", "500"}}));
  EXPECT_EQ(Scores(server.Action("index.php", "dbtoxml", {{"pcount", "2"}})), (Pairs{{"AAA", "1200"}, {"BBB", "900"}}));
  // The space after the id belongs to the list format and not to the id, so "CCC " still finds
  // CCC.
  EXPECT_EQ(Scores(server.Action("index.php", "getsocs", {{"socids", "CCC "}, {"pcount", "1"}})), (Pairs{{"CCC", "500"}}));
  // An unknown id gives an empty list with status 200, not an error; Scores checks the status.
  EXPECT_EQ(Scores(server.Action("index.php", "getsocs", {{"socids", "NOBODY "}})), Pairs{});
}

TEST(Tournament, ListsHoldAtMostFiftyRecords) {
  RankingServer server;
  // Scores run from 1000 for P0 to 1059 for P59. The best fifty are therefore P59 down to P10,
  // while the player count still says 60.
  for (int i = 0; i < 60; ++i) ASSERT_EQ(server.Score("P" + std::to_string(i), 1000 + i).status, 200);
  EXPECT_EQ(server.Action("index.php/", "playerCount").body, "60");
  const auto general = Scores(server.Action("index.php", "g_rank"));
  ASSERT_EQ(general.size(), 50u);
  EXPECT_EQ(general.front(), (std::pair<std::string, std::string>{"P59", "1059"}));
  EXPECT_EQ(general.back(), (std::pair<std::string, std::string>{"P10", "1010"}));
  EXPECT_EQ(Scores(server.Action("index.php", "dbtoxml", {{"pcount", "50"}})).size(), 50u);
}

TEST(Tournament, EqualScoresRankWhoReachedThemFirst) {
  RankingServer server;
  // The ids are chosen so that a tie broken by id would put AAA first. The five seconds between
  // the scores give the two a different time.
  ASSERT_EQ(server.Score("ZZZ", 500).status, 200);
  server.now += 5;
  ASSERT_EQ(server.Score("AAA", 500).status, 200);
  EXPECT_EQ(Scores(server.Action("index.php", "dbtoxml", {{"pcount", "10"}})), (Pairs{{"ZZZ", "500"}, {"AAA", "500"}}));
}

TEST(Tournament, TheWaitingPhaseFreezesTheTournamentAndTheNextPeriodStartsEmpty) {
  RankingServer server;
  ASSERT_EQ(server.Score("AAA", 300).status, 200);
  // The end does not belong to the count-down, so this is the first second of waiting and a score
  // is already refused.
  server.now = kPeriodStart + kCountdown;
  const Answer late = server.Score("AAA", 5000);
  EXPECT_EQ(late.status, 409);
  EXPECT_NE(late.body.find("já terminou"), std::string::npos) << late.body;
  EXPECT_EQ(server.Action("index.php/", "playerCount").body, "1") << "the period that just ended";
  // Still 300: the refused 5000 left no trace, and the lists go on showing the period that just
  // ended until the next one starts.
  EXPECT_EQ(Scores(server.Action("index.php", "dbtoxml", {{"pcount", "10"}})), (Pairs{{"AAA", "300"}}));
  // The 180 s of waiting are over, so this is the first second of the next period.
  server.now = kPeriodStart + kCountdown + 180;
  EXPECT_EQ(server.Action("index.php/", "playerCount").body, "0");
  EXPECT_EQ(Scores(server.Action("index.php", "dbtoxml", {{"pcount", "10"}})), Pairs{});
  EXPECT_EQ(Scores(server.Action("index.php", "getsocs", {{"socids", "AAA"}})), Pairs{}) << "a new tournament";
}

// Going back four periods of 780 s is 52 minutes, from Monday 00:36 to Sunday 23:44. That is
// another day and another week but the same month, so the day, week and month rankings each draw a
// different line through the same scores.
TEST(Tournament, RankingsSumThePeriodsOfTheirRange) {
  RankingServer server;
  const Seconds length = kCountdown + 180;
  // Monday 2023-11-20 00:36: a period the day before (Sunday 23:54, last week), two today, one next month.
  const Seconds sunday = kPeriodStart - 4 * length;
  // The division cuts to whole periods: 11 days are 950400 s, which hold 1218 periods or 950040 s,
  // so this start falls on 2023-12-01 at 00:30.
  const Seconds nextMonth = kPeriodStart + 11 * 86400 / length * length;  // 2023-12-01
  struct Sent {
    Seconds at;
    const char* id;
    std::int64_t score;
  };
  for (const Sent& s : {Sent{sunday, "AAA", 1000}, Sent{sunday, "BBB", 50}, Sent{kPeriodStart, "BBB", 300},
                        Sent{kPeriodStart + length, "BBB", 400}, Sent{kPeriodStart + length, "CCC", 600},
                        Sent{nextMonth, "CCC", 5}}) {
    // One second into the period is inside its count-down, where scores are accepted.
    server.now = s.at + 1;
    ASSERT_EQ(server.Score(s.id, s.score).status, 200) << s.id;
  }
  // Checks the date worked out above, since the month ranking proves nothing if this period is not
  // in December.
  ASSERT_EQ(DateTimeText(nextMonth).substr(0, 7), "2023-12");
  // The clock goes back to the second period of Monday, so day, week and month are taken from
  // there. BBB has 300 + 400 = 700 today.
  server.now = kPeriodStart + length + 1;
  EXPECT_EQ(Scores(server.Action("index.php", "d_rank")), (Pairs{{"BBB", "700"}, {"CCC", "600"}}));
  EXPECT_EQ(Scores(server.Action("index.php", "w_rank")), (Pairs{{"BBB", "700"}, {"CCC", "600"}}));
  // The month adds Sunday's scores, AAA's 1000 and BBB's 50, but leaves out the 5 points of
  // December.
  EXPECT_EQ(Scores(server.Action("index.php", "m_rank")), (Pairs{{"AAA", "1000"}, {"BBB", "750"}, {"CCC", "600"}}));
  // The general ranking has no date limits, so CCC gets 600 + 5 = 605 even though the 5 points lie
  // ahead of the clock.
  const Pairs general{{"AAA", "1000"}, {"BBB", "750"}, {"CCC", "605"}};
  EXPECT_EQ(Scores(server.Action("index.php", "g_rank")), general);
  EXPECT_EQ(Scores(server.Action("index.php", "f_rank")), general);
  EXPECT_EQ(Scores(server.Action("index.php/", "g_rank")), general) << "both path forms";
}

TEST(Tournament, RecordsCarryNameNickAvatarAndPhoto) {
  RankingServer server;
  ASSERT_EQ(server.Enrol("DEV00001", "Maria", 7), "C");
  ASSERT_EQ(server.Score("DEV00001", 150).status, 200);
  ASSERT_EQ(server.Score("LOOSE001", 100).status, 200);
  const json list = json::parse(server.Action("index.php", "g_rank").body);
  ASSERT_EQ(list.size(), 2u);
  // Whole records are compared, so a missing or an extra key fails the test too. The avatar is a
  // string like the score, and "AQ" stands in thumbPath although no photo was saved.
  EXPECT_EQ(list[0], (json{{"socID", "DEV00001"}, {"playerName", "IDDEV00001"}, {"score", "150"},
                           {"avatar", "7"}, {"nick", "Maria"}, {"thumbPath", "AQ"}}));
  // The keys are there with empty texts, so a reader of the list finds the same fields in both
  // records.
  EXPECT_EQ(list[1]["avatar"], "");
  EXPECT_EQ(list[1]["nick"], "") << "a player that is no enrolled device";
}

TEST(Tournament, TheKitSavesNamePhotoAndScore) {
  RankingServer server;
  const Answer saved = server.SavePlayer(
      {{"firstname", "IDKIT00001"}, {"lastname", "anonimo"}, {"socid", "KIT00001"}, {"scores", "250"},
       {"score", "250"}},
      "iVBORw0KGgo");
  ASSERT_EQ(saved.status, 200) << saved.body;
  EXPECT_EQ(saved.body, "OK");
  const json list = json::parse(server.Action("index.php", "dbtoxml", {{"pcount", "10"}}).body);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["thumbPath"], "iVBORw0KGgo");
  EXPECT_EQ(list[0]["playerName"], "IDKIT00001");
  EXPECT_EQ(list[0]["score"], "250");
  // The second save leaves out lastname, scores and the photo; what was not sent must not wipe
  // what is stored.
  const Answer again = server.SavePlayer({{"firstname", "IDKIT00001"}, {"socid", "KIT00001"}, {"score", "400"}},
                                         std::nullopt);
  ASSERT_EQ(again.status, 200) << again.body;
  const json after = json::parse(server.Action("index.php", "dbtoxml", {{"pcount", "10"}}).body);
  EXPECT_EQ(after[0]["thumbPath"], "iVBORw0KGgo") << "a save without a photo keeps the saved one";
  EXPECT_EQ(after[0]["score"], "400");
}

TEST(Tournament, LiveNicksFollowTheIdsAndKeepTheirPlaces) {
  RankingServer server;
  ASSERT_EQ(server.Enrol("DEV00001", "Maria", 7), "C");
  ASSERT_EQ(server.Enrol("DEV00002", "João", 3), "C");
  ASSERT_EQ(server.Score("LOOSE001", 10).status, 200);
  const Answer a = server.Action("index.php/", "g_rankgame",
                                 {{"user1", "DEV00002"}, {"user2", "LOOSE001"}, {"user3", "DEV00001"},
                                  {"user4", "NEVERSEEN"}, {"user5", ""}});
  ASSERT_EQ(a.status, 200);
  // Each known player takes two fields, avatar and nick, all joined by "[]". LOOSE001 has a score
  // but no device, so its two fields are empty and "João" is followed by three separators before
  // the 7. NEVERSEEN and the empty id add nothing.
  EXPECT_EQ(a.body, "3[]João[][][]7[]Maria");
  EXPECT_EQ(server.Action("index.php/", "g_rankgame",
                          {{"user1", ""}, {"user2", ""}, {"user3", ""}, {"user4", ""}, {"user5", ""}})
                .body,
            "");
}

// Both texts hold characters with a meaning in a URL. If either side left out the
// percent-encoding, "&" would start a new key and "#" would cut off the rest, the score included.
TEST(Tournament, ANickWithAmpersandSpaceAndAccentsRoundTrips) {
  RankingServer server;
  const std::string nick = "Zé & Ana ÇÃO";
  const std::string name = "ID Zé&Ü #1";
  ASSERT_EQ(server.Enrol("DEV00009", nick, 12), "C");
  ASSERT_EQ(server.Score("DEV00009", 42, name).status, 200);
  EXPECT_EQ(server.Action("index.php/", "g_rankgame",
                          {{"user1", "DEV00009"}, {"user2", ""}, {"user3", ""}, {"user4", ""}, {"user5", ""}})
                .body,
            "12[]" + nick);
  const json list = json::parse(server.Action("index.php", "g_rank").body);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["nick"], nick);
  EXPECT_EQ(list[0]["playerName"], name);
  EXPECT_EQ(list[0]["score"], "42") << "the \"&\" of the name injected no key";
}

TEST(Tournament, ANickWithTheSeparatorNeverReachesTheRanking) {
  RankingServer server;
  // The separator inside a nick would shift every field after it: "1[]a[]b" reads as three fields
  // instead of two. So the registration is refused before the ranking can see the nick.
  const std::string refused = server.Enrol("DEV00010", "a[]b", 1);
  EXPECT_EQ(refused.rfind("ERRO", 0), 0u) << refused;
  // The score is accepted all the same, as for a player without a device, and g_rankgame then
  // answers with two empty fields, which is a lone "[]".
  ASSERT_EQ(server.Score("DEV00010", 5).status, 200);
  EXPECT_EQ(server.Action("index.php/", "g_rankgame",
                          {{"user1", "DEV00010"}, {"user2", ""}, {"user3", ""}, {"user4", ""}, {"user5", ""}})
                .body,
            "[]");
}

}  // namespace
}  // namespace ranking_test
