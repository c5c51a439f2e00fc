// What the device puts on the wire and reads back: the ranking server's request URLs (every value
// percent-encoded, each action in its own path form), the readers of its replies, the social kit's
// anonymous player and its base64url photos.
#include <gtest/gtest.h>

#include "free_play/tournament/RankingActions.h"
#include "platform/Prefs.h"
#include "platform/Social.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace tournament_test {
namespace {

using tournament::RankingActions;

// ---- Request URLs ----------------------------------------------------------------------------------

struct UrlCase {
  const char* name;
  // Each row calls an action while the table is being initialised, so the finished request is
  // already stored here when the test compares it.
  std::string url;
  const char* want;
};
using testing_support::PrintTo;

// This must stay above kUrls. Namespace-scope objects in one source file are initialised in order
// of definition, and the table below calls kActions in its initialisers.
const RankingActions kActions("http://r/");

// The slash between "index.php" and "?" differs from action to action, so it is part of each
// expected text. Values are encoded byte by byte: "Zé #1" becomes Z%C3%A9%20%231, with two escapes
// for the UTF-8 "é" and %20, not a plus, for a space. In the Stake row an unescaped "X&flag=2"
// would add a second parameter to the request. Empty ids keep their keys, so user3 to user5 are
// still sent.
const UrlCase kUrls[] = {
    {"DailyList", kActions.RankList(0), "http://r/index.php?action=d_rank"},
    {"GeneralList", kActions.RankList(3), "http://r/index.php?action=g_rank"},
    {"FriendsList", kActions.RankList(4), "http://r/index.php?action=f_rank"},
    {"LiveNicksWithEmptyIds", kActions.RankGame({"A1", "B 2", "", "", ""}),
     "http://r/index.php/?action=g_rankgame&user1=A1&user2=B%202&user3=&user4=&user5="},
    {"Count", kActions.PlayerCount(), "http://r/index.php/?action=playerCount"},
    {"ScoreWithAmpersandHashAndAccents", kActions.RankInsert("ID&1", "Zé #1 & Ana", 12),
     "http://r/index.php/?action=rankInsert&socID=ID%261&name=Z%C3%A9%20%231%20%26%20Ana&score=12"},
    {"EndOfCountDown", kActions.GetTime(), "http://r/index.php?action=gettime"},
    {"ServersNow", kActions.GetNow(), "http://r/index.php?action=gettime&id=2"},
    {"Flag", kActions.PlayerFlag("AB C", "3"), "http://r/index.php/?action=playerFlag&id=AB%20C&flag=3"},
    {"Stake", kActions.SingleScore("X&flag=2"), "http://r/index.php/?action=singleScore&id=X%26flag%3D2"},
    {"Ids", kActions.AllIds(), "http://r/index.php/?action=allIds"},
    {"Pool", kActions.AllScores(), "http://r/index.php/?action=allScores"},
    {"FirstStake", kActions.InsertPlayer("ABC"), "http://r/index.php/?action=insertPlayer&id=ABC&score=1000"},
    {"ScoreReset", kActions.UpdateScore("ABC", 0), "http://r/index.php/?action=updateScore&id=ABC&score=0"},
    {"Winner", kActions.Winner(), "http://r/index.php/?action=winner"},
};

class RequestUrls : public ::testing::TestWithParam<UrlCase> {};

TEST_P(RequestUrls, KeepTheirPathFormAndEncodeEveryValue) { EXPECT_EQ(GetParam().url, GetParam().want); }

INSTANTIATE_TEST_SUITE_P(Wire, RequestUrls, ::testing::ValuesIn(kUrls), testing_support::CaseName());

TEST(LeaderboardUrls, NameTheKitsActionsWithTheirLevels) {
  const engine::Leaderboard board("http://r/");
  // The requested count goes into pcount, while the three levels stay l1.
  EXPECT_EQ(board.TopListUrl(10), "http://r/index.php?action=dbtoxml&pcount=10&levela=l1&levelb=l1&levelc=l1");
  // The identifier is followed by an encoded space: "AB&1" gives AB%261%20, and pcount is 1 for a
  // single player.
  EXPECT_EQ(board.ScoresOfUrl("AB&1"),
            "http://r/index.php?action=getsocs&socids=AB%261%20&pcount=1&levela=l1&levelb=l1&levelc=l1");
}

// ---- Replies ------------------------------------------------------------------------------------------

TEST(Replies, WholeNumbersAndWhatIsNot) {
  // White space around the number is accepted, here a leading space and the line feed that ends
  // the reply.
  EXPECT_EQ(RankingActions::WholeNumber(" 6000\n"), 6000);
  EXPECT_EQ(RankingActions::WholeNumber("-3"), -3);
  // The whole text has to be a number that fits: "12abc" is not read as 12, "12.5" is not cut to
  // 12, and an empty reply is no value rather than zero. The last entry is too large even for 64
  // bits and must not be clamped.
  for (const char* bad : {"", "mil", "12.5", "12abc", "<html>", "99999999999999999999999"})
    EXPECT_EQ(RankingActions::WholeNumber(bad), std::nullopt) << bad;
  EXPECT_EQ(RankingActions::WholeNumber(std::string(100000, '1')), std::nullopt) << "megabytes of digits";
}

TEST(Replies, NickPairsSplitAtTheSeparator) {
  EXPECT_EQ(RankingActions::NickAvatarParts("a[]b[]c"), (std::vector<std::string>{"a", "b", "c"}));
  // Empty parts are kept, so positions stay fixed: three separators give four parts, the last two
  // empty.
  EXPECT_EQ(RankingActions::NickAvatarParts("7[]Zé & Ana[][]"), (std::vector<std::string>{"7", "Zé & Ana", "", ""}));
}

TEST(Replies, IdListsAndTheWinner) {
  // Blank lines are dropped, both the one between BBB and CCC and the one after the final line
  // feed.
  EXPECT_EQ(RankingActions::IdList("AAA\nBBB\n\nCCC\n"), (std::vector<std::string>{"AAA", "BBB", "CCC"}));
  EXPECT_TRUE(RankingActions::IdList("").empty());
  // White space is removed inside the text too, not only at its ends.
  EXPECT_EQ(RankingActions::WinnerId("  ABC DEF \n"), "ABCDEF");
  // A refused winner is an empty string, not an empty optional, so callers have to test for "".
  EXPECT_EQ(RankingActions::WinnerId(std::string(300, 'A')), "") << "not an identifier";
}

struct RecordsCase {
  const char* name;
  std::string reply;
  bool readable;
  // Compared only when the reply is readable; the refused rows carry 0 as a filler.
  std::size_t records;
};

// The first row must stay first, because RankRecordsFields reads it by index. It mixes key
// spellings, scores given as text and as a number, and records without a nick. The Megabytes row
// is valid JSON for an empty list, only padded with 300 KiB of spaces, so its refusal comes from
// its length and not from its syntax.
const RecordsCase kRecords[] = {
    {"ThreeRecords",
     R"([{"socID":"A","playerName":"IDA","score":"30","avatar":"2","nick":"Ana","thumbPath":"AQ"},
         {"SOCID":"B","playername":"IDB","score":20},{"socID":"C","score":"10"}])",
     true, 3},
    {"EmptyList", "[]", true, 0},
    {"NotJson", "<html>erro</html>", false, 0},
    {"NotAnArray", R"({"socID":"A"})", false, 0},
    {"ScoreNotANumber", R"([{"socID":"A","score":"muito"}])", false, 0},
    {"NickNotText", R"([{"socID":"A","score":"1","nick":7}])", false, 0},
    {"Megabytes", "[" + std::string(300 * 1024, ' ') + "]", false, 0},
};

class RankRecords : public ::testing::TestWithParam<RecordsCase> {};

// There is no partial result: one field of the wrong type refuses the entire reply, and a refusal
// has to leave a reason in the text passed by pointer.
TEST_P(RankRecords, AreReadOrRefusedWhole) {
  std::string why;
  const auto records = RankingActions::RankRecords(GetParam().reply, &why);
  ASSERT_EQ(records.has_value(), GetParam().readable) << why;
  if (records) EXPECT_EQ(records->size(), GetParam().records);
  else EXPECT_FALSE(why.empty());
}

INSTANTIATE_TEST_SUITE_P(Wire, RankRecords, ::testing::ValuesIn(kRecords), testing_support::CaseName());

TEST(RankRecordsFields, KeysMatchWithoutRegardToCase) {
  const auto records = RankingActions::RankRecords(kRecords[0].reply, nullptr);
  // ASSERT leaves the test here when the reply was refused, before the lines below dereference an
  // empty optional.
  ASSERT_TRUE(records);
  EXPECT_EQ((*records)[0].nick, "Ana");
  EXPECT_EQ((*records)[1].socID, "B");
  EXPECT_EQ((*records)[1].playerName, "IDB");
  // The reply holds the number 20 without quotes, yet the record keeps scores as text.
  EXPECT_EQ((*records)[1].score, "20");
}

// ---- The social kit -------------------------------------------------------------------------------

class SocialKit : public testing_support::EngineTest {
 protected:
  void TearDown() override {
    // The kit is reached through static calls, so a profile built in one test could reach the
    // next. It is dropped before the base fixture is torn down.
    engine::Social::ForgetProfiles();
    EngineTest::TearDown();
  }
};

TEST_F(SocialKit, TheAnonymousPlayerIsBuiltFromTheDeviceIdentifier) {
  engine::PlayerPrefs::SetString("dispositivo", "AB12CD34");
  // The order matters: the identifier is stored first, then any earlier profile is forgotten, so
  // that ActivePlayer has to build a new one from the stored value.
  engine::Social::ForgetProfiles();
  const engine::SocialProfile& me = engine::Social::ActivePlayer();
  EXPECT_EQ(me.id, "AB12CD34");
  EXPECT_EQ(me.firstName, "IDAB12CD34");
  EXPECT_EQ(me.lastName, "anonimo");
  EXPECT_TRUE(me.scores.empty());
  // A single byte of 1 is what the base64url text "AQ" decodes to, as the Base64Url test shows.
  EXPECT_EQ(me.photo, std::vector<std::uint8_t>{1});
  EXPECT_FALSE(engine::Social::IsLoggedIn());
  EXPECT_FALSE(engine::Social::IsFriend("AB12CD34"));
}

TEST_F(SocialKit, ADeviceNeverEnrolledIsJustID) {
  // No identifier is stored in this test, so the id is empty and the first name is the bare "ID"
  // prefix.
  engine::Social::ForgetProfiles();
  EXPECT_EQ(engine::Social::ActivePlayer().id, "");
  EXPECT_EQ(engine::Social::ActivePlayer().firstName, "ID");
}

TEST(Base64Url, RoundTripsAndRejectsALengthOfOneModuloFour) {
  // The first bytes are chosen to reach both characters in which base64url differs from plain
  // base64: 0xFB 0xFF starts with the six-bit groups 62 and 63, written "-" and "_". Five bytes
  // give seven characters, without padding.
  const std::vector<std::uint8_t> bytes{0xFB, 0xFF, 0x01, 0x00, 0x7E};
  const std::string text = engine::EncodeBase64Url(bytes);
  EXPECT_EQ(text, "-_8BAH4");
  EXPECT_EQ(engine::DecodeBase64Url(text), bytes);
  EXPECT_EQ(engine::DecodeBase64Url("AQ"), std::vector<std::uint8_t>{1});
  // Padding is never written by the encoder above but is accepted when reading.
  EXPECT_EQ(engine::DecodeBase64Url("AQ=="), std::vector<std::uint8_t>{1});
  std::string why;
  // Five characters leave one over after a group of four. Its six bits cannot fill a byte, so no
  // input could have produced this length.
  EXPECT_EQ(engine::DecodeBase64Url("AQIDB", &why), std::nullopt);
  EXPECT_EQ(why, "Illegal base64url string!");
  // The length is fine here; the refusal comes from "*", which is outside the alphabet.
  EXPECT_EQ(engine::DecodeBase64Url("A*==", &why), std::nullopt);
}

TEST(LeaderboardReplies, AreProfilesBestFirstOrRefused) {
  std::string why;
  const auto top = engine::Social::ReadProfiles(
      R"([{"socID":"A","playerName":"IDA","score":"30","thumbPath":"AQ"},{"socID":"B","score":20}])", &why);
  ASSERT_TRUE(top) << why;
  ASSERT_EQ(top->size(), 2u);
  EXPECT_EQ((*top)[0].firstName, "IDA");
  // The score becomes an integer whether the reply gives it as text, as here, or as a number, as
  // in the second record.
  EXPECT_EQ((*top)[0].totalScore, 30);
  EXPECT_EQ((*top)[0].photo, std::vector<std::uint8_t>{1});
  EXPECT_EQ((*top)[1].totalScore, 20);
  // In order: not JSON, an object instead of a list, a record without socID, and a score that is
  // not a number.
  for (const char* bad : {"nada", "{}", R"([{"score":"1"}])", R"([{"socID":"A","score":"x"}])"})
    EXPECT_FALSE(engine::Social::ReadProfiles(bad, &why)) << bad;
}

}  // namespace
}  // namespace tournament_test
