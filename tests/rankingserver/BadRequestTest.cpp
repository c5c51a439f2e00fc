// Garbage and missing values to every action of the ranking server: each gets an HTTP error status
// and one line that says why, nothing is stored, and the server keeps answering.
#include <gtest/gtest.h>
#include <httplib.h>

#include "rankingserver/RankingFixture.h"
#include "support/CaseName.h"

namespace ranking_test {
namespace {

using testing_support::PrintTo;

// One row of the table below. The expected text in why is looked up as a substring of the body, so
// it can stop before wording that may vary and still pin the reason.
struct BadCase {
  const char* name;
  const char* target;  // after "/ranking/"
  int status;
  const char* why;     // a part of the answer
};

// One character more than the 64 that the socID refusal text allows, so it sits just past the
// limit.
const std::string kLongId(65, 'A');
// One character more than the 32 allowed for a room id.
const std::string kLongRoom(33, 'A');

// Targets go out as written, so the percent codes reach the server still encoded: %0A is a line
// break, %5B%5D is a pair of brackets, and %FF%FE can't be valid UTF-8. Range rows sit right next
// to the limits, such as pcount 0 and 51 around 1 to 50. A new row must be a request that stores
// nothing, because the rows share one server and each run checks that its tables are empty.
const BadCase kCases[] = {
    {"NoAction", "index.php", 400, "falta a chave \"action\""},
    {"UnknownAction", "index.php?action=dropTables", 404, "ação desconhecida: dropTables"},
    {"ActionWrongCase", "index.php?action=G_RANK", 404, "ação desconhecida"},
    {"BadPercentEncoding", "index.php?action=g_rank&x=%zz", 400, "valor mal codificado"},
    {"RepeatedKey", "index.php?action=g_rank&action=d_rank", 400, "chave repetida: action"},
    {"InjectedScoreKey", "index.php/?action=rankInsert&socID=AAA&name=x&score=10&score=99999", 400, "chave repetida: score"},
    {"OtherPath", "index.phpx?action=g_rank", 404, ""},
    {"RankInsertNoSocId", "index.php/?action=rankInsert&name=IDAAA&score=10", 400, "falta a chave \"socID\""},
    {"RankInsertNoName", "index.php/?action=rankInsert&socID=AAA&score=10", 400, "falta a chave \"name\""},
    {"RankInsertNoScore", "index.php/?action=rankInsert&socID=AAA&name=IDAAA", 400, "falta a chave \"score\""},
    {"RankInsertEmptySocId", "index.php/?action=rankInsert&socID=&name=ID&score=10", 400, "socID deve ter de 1 a 64"},
    {"RankInsertSocIdWithSpace", "index.php/?action=rankInsert&socID=A%20B&name=ID&score=10", 400, "socID aceita só"},
    {"RankInsertEmptyName", "index.php/?action=rankInsert&socID=AAA&name=&score=10", 400, "name deve ter de 1 a 64"},
    {"RankInsertNameWithNewline", "index.php/?action=rankInsert&socID=AAA&name=a%0Ab&score=10", 400, "controle"},
    {"RankInsertNameNotUtf8", "index.php/?action=rankInsert&socID=AAA&name=%FF%FE&score=10", 400, "texto inválido"},
    {"RankInsertScoreText", "index.php/?action=rankInsert&socID=AAA&name=IDAAA&score=dez", 400, "score deve ser um número"},
    {"RankInsertScoreNegative", "index.php/?action=rankInsert&socID=AAA&name=IDAAA&score=-5", 400, "de 0 a 1000000000"},
    {"RankInsertScoreHuge", "index.php/?action=rankInsert&socID=AAA&name=IDAAA&score=99999999999", 400, "de 0 a"},
    {"RankInsertScoreDecimal", "index.php/?action=rankInsert&socID=AAA&name=IDAAA&score=1.5", 400, "score deve ser"},
    {"RankGameMissingUser", "index.php/?action=g_rankgame&user1=A&user2=&user3=&user4=", 400, "falta a chave \"user5\""},
    {"RankGameBadUser", "index.php/?action=g_rankgame&user1=A%5B%5D&user2=&user3=&user4=&user5=", 400, "user aceita só"},
    {"TopListNoCount", "index.php?action=dbtoxml", 400, "falta a chave \"pcount\""},
    {"TopListZero", "index.php?action=dbtoxml&pcount=0", 400, "pcount deve ser um número inteiro de 1 a 50"},
    {"TopListTooMany", "index.php?action=dbtoxml&pcount=51", 400, "de 1 a 50"},
    {"ProfilesNoIds", "index.php?action=getsocs", 400, "falta a chave \"socids\""},
    {"ProfilesBadId", "index.php?action=getsocs&socids=A%26B", 400, "socids aceita só"},
    {"SaveByGet", "index.php?action=saveplf", 400, "POST multipart"},
    {"FlagMissingId", "index.php/?action=playerFlag&flag=0", 400, "falta a chave \"id\""},
    {"FlagMissingFlag", "index.php/?action=playerFlag&id=ROOM", 400, "falta a chave \"flag\""},
    {"FlagUnknownValue", "index.php/?action=playerFlag&id=ROOM&flag=1", 400, "flag deve ser 0, 2 ou 3"},
    {"FlagEmptyId", "index.php/?action=playerFlag&id=&flag=0", 400, "id deve ter de 1 a 32"},
    {"StakeOfMissingId", "index.php/?action=singleScore", 400, "falta a chave \"id\""},
    {"StakeOfBadId", "index.php/?action=singleScore&id=AB-C", 400, "id aceita só letras e dígitos"},
    {"FirstStakeMissingScore", "index.php/?action=insertPlayer&id=ROOM", 400, "falta a chave \"score\""},
    {"FirstStakeOfZero", "index.php/?action=insertPlayer&id=ROOM&score=0", 400, "score deve ser 1000"},
    {"FirstStakeOfTwoThousand", "index.php/?action=insertPlayer&id=ROOM&score=2000", 400, "score deve ser 1000"},
    {"FurtherStakeOfOne", "index.php/?action=updateScore&id=ROOM&score=1", 400, "1000 (uma aposta) ou 0"},
    {"ResetOfTheEmptyId", "index.php/?action=updateScore&id=&score=0", 400, "id deve ter de 1 a 32"},
};

// All rows run against a single server, which saves a start for each one. The price is shared
// state: if one row stored a score or a stake, the emptiness checks of the rows after it would
// fail too, so look at the first failing row.
class RankingBadRequests : public ::testing::TestWithParam<BadCase> {
 protected:
  static void SetUpTestSuite() { server_ = new RankingServer(); }
  static void TearDownTestSuite() {
    delete server_;
    // Cleared so that no dangling pointer stays behind; a repeated run of the suite assigns a new
    // server in SetUpTestSuite.
    server_ = nullptr;
  }
  static RankingServer* server_;
};

RankingServer* RankingBadRequests::server_ = nullptr;

// For the row with pcount=51 this sends /ranking/index.php?action=dbtoxml&pcount=51, expects 400
// and looks for "de 1 a 50" in the body, then checks that nothing was kept.
TEST_P(RankingBadRequests, AreRefusedWithTheReason) {
  const auto& c = GetParam();
  const Answer a = server_->Get(std::string("/ranking/") + c.target);
  EXPECT_EQ(a.status, c.status) << a.body << a.error;
  EXPECT_NE(a.body.find(c.why), std::string::npos) << "answer: " << a.body;
  // Read directly from the service, not over HTTP, so the check doesn't depend on the request
  // handling under test.
  const auto overview = server_->ranking().Overview();
  EXPECT_TRUE(overview.top.empty()) << "a refused request stored a score";
  EXPECT_TRUE(overview.pool.empty()) << "a refused request entered the pool";
  // A valid request on the same server after the bad one. The "0" also confirms that the sum of
  // the stakes did not move.
  EXPECT_EQ(server_->Action("index.php/", "allScores").body, "0") << "the server still answers";
}

// GoogleTest needs the generated names to be unique and made of letters, digits or underscores, so
// keep to that in the name column.
INSTANTIATE_TEST_SUITE_P(Ranking, RankingBadRequests, ::testing::ValuesIn(kCases), testing_support::CaseName());

// Uses its own server because its last stake is accepted, which would break the empty pool that
// the parameterized cases rely on.
TEST(RankingBadInput, LongValuesAreRefused) {
  RankingServer server;
  EXPECT_EQ(server.Score(kLongId, 5).status, 400);
  EXPECT_EQ(server.Score("AAA", 5, std::string(65, 'x')).status, 400);
  EXPECT_EQ(server.Stake(kLongRoom).status, 400);
  // Together with the 33 letters refused above, this fixes the limit from both sides.
  EXPECT_EQ(server.Stake(std::string(32, 'B')).status, 200) << "32 letters are a room identifier";
}

TEST(RankingBadInput, TheKitsSaveNeedsItsFieldsAndAPhotoOfBase64url) {
  RankingServer server;
  // A complete set of fields, so the rows that use it can be refused only because of their photo.
  const Keys full{{"firstname", "IDAAA"}, {"lastname", "anonimo"}, {"socid", "AAA"}, {"scores", "5"}, {"score", "5"}};
  struct Case {
    const char* name;
    Keys fields;
    std::string photo;
    const char* why;
  };
  // Each row breaks one thing. "AQ" is a well-formed photo, two characters for one byte, so those
  // rows fail on their fields. "AQABA" has 5 = 4*1+1 characters, and a single leftover character
  // carries 6 bits, too few for a byte. The large photo has 16388 characters, a multiple of 4, so
  // its length is well formed and only its size is wrong.
  const Case cases[] = {
      {"no socid", {{"firstname", "IDAAA"}, {"score", "5"}}, "AQ", "falta o campo \"socid\""},
      {"no score", {{"firstname", "IDAAA"}, {"socid", "AAA"}}, "AQ", "falta o campo \"score\""},
      {"photo with padding", full, "AQ==", "base64url"},
      {"photo of length 4k+1", full, "AQABA", "comprimento"},
      {"photo too large", full, std::string(16 * 1024 + 4, 'A'), "foto maior"},
      {"score not a number", {{"firstname", "IDAAA"}, {"socid", "AAA"}, {"score", "x"}}, "AQ", "score deve ser"},
  };
  for (const Case& c : cases) {
    const Answer a = server.SavePlayer(c.fields, c.photo);
    EXPECT_EQ(a.status, 400) << c.name << ": " << a.body;
    EXPECT_NE(a.body.find(c.why), std::string::npos) << c.name << ": " << a.body;
  }
  // A bare client is used here to send the fields as an ordinary form body instead of multipart.
  httplib::Client client("127.0.0.1", server.port());
  const auto plain = client.Post("/ranking/index.php?action=saveplf", "socid=AAA", "application/x-www-form-urlencoded");
  // The result holds no response when the connection fails, so this has to stop the test before
  // the dereferences below.
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->status, 400);
  EXPECT_NE(plain->body.find("multipart"), std::string::npos);
  // Checked once at the end, which covers the rows of the loop as well as the plain form post.
  EXPECT_TRUE(server.ranking().Overview().top.empty());
}

}  // namespace
}  // namespace ranking_test
