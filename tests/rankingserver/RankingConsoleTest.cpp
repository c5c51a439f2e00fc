// The tournament as an operator sees it: the console's page behind its login, and the admin
// command line's "ranking" command, both from the live state and the stored draws.
#include <gtest/gtest.h>
#include <httplib.h>

#include <sstream>

#include "rankingserver/RankingFixture.h"
#include "server/ranking/RankingAdmin.h"

namespace ranking_test {
namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The value of "name=value" in the Set-Cookie headers of an answer.
std::string CookieOf(const httplib::Response& res, const std::string& name) {
  // An answer can carry several Set-Cookie headers, so each is tried by index until one starts
  // with the wanted name.
  for (std::size_t i = 0; i < res.get_header_value_count("Set-Cookie"); ++i) {
    const std::string header = res.get_header_value("Set-Cookie", i);
    // rfind with position 0 matches only at the start, so the name appearing inside another
    // cookie's value does not count. For "morvane_login=abc; Path=/" the value starts at 14 and
    // the ';' is at 17, so 17 - 13 - 1 = 3 characters are taken. Without a ';' the length is huge
    // and substr stops at the end of the header.
    if (header.rfind(name + "=", 0) == 0) return header.substr(name.size() + 1, header.find(';') - name.size() - 1);
  }
  return "";
}

// Logs in to the console with the test's password; the session cookie header.
std::string LogIn(const RankingServer& server) {
  httplib::Client client("127.0.0.1", server.port());
  const auto form = client.Get("/admin/login");
  // These checks are EXPECT, since gtest's ASSERT macros return without a value and do not compile
  // in a function that returns a string.
  EXPECT_TRUE(form);
  const std::string marker = "name=\"login_token\" value=\"";
  // find gives where the marker begins; adding its length moves to the first character of the
  // token, which then runs up to the next quote.
  const auto at = form->body.find(marker) + marker.size();
  const std::string token = form->body.substr(at, form->body.find('"', at) - at);
  // The login form's cookie goes back together with the token read from the same page, so both
  // come from one GET.
  const httplib::Headers cookie{{"Cookie", "morvane_login=" + CookieOf(*form, "morvane_login")}};
  const auto done = client.Post("/admin/login", cookie, httplib::Params{{"login_token", token}, {"password", "admin-teste"}});
  EXPECT_TRUE(done);
  // The client does not follow redirects by default, so the 303 itself is seen here and its
  // Set-Cookie can still be read.
  EXPECT_EQ(done->status, 303);
  return "morvane_admin=" + CookieOf(*done, "morvane_admin");
}

// A period with three players, a pool of three identifiers and a settled period before it.
void Seed(RankingServer& server) {
  // One whole period is the count-down plus 180 s of waiting, here 780 s.
  const Seconds length = kCountdown + 180;
  // Five seconds into the period before, which began at 00:23:00 and ended its count-down at
  // 00:33:00. PASTWIN is its one staker, so the draw of that period can have no other winner.
  server.now = kPeriodStart - length + 5;
  ASSERT_EQ(server.Stake("PASTWIN").status, 200);
  // Set before the clock moves on, so a draw for the past period already takes index 0, which is
  // valid for a single candidate.
  server.pick = 0;
  server.now = kPeriodStart + 30;
  ASSERT_EQ(server.Enrol("AB12CD34", "Maria <b>", 7), "C");
  ASSERT_EQ(server.Score("AB12CD34", 4200).status, 200);
  ASSERT_EQ(server.Score("C0FFEE01", 1800, "IDC0FFEE01").status, 200);
  ASSERT_EQ(server.Score("K9M2P4X7", 3100).status, 200);
  // The two stakes of QWERTY1 add up, 1000 + 1000 = 2000. ZXCVBN2 comes in with a stake of 0, so
  // the pool holds it without raising the total.
  ASSERT_EQ(server.Stake("QWERTY1").status, 200);
  ASSERT_EQ(server.Stake("QWERTY1", "updateScore").status, 200);
  ASSERT_EQ(server.Stake("ZXCVBN2", "updateScore", "0").status, 200);
  ASSERT_EQ(server.Action("index.php/", "playerFlag", {{"id", "QWERTY1"}, {"flag", "0"}}).status, 200);
  ASSERT_EQ(server.Action("index.php/", "playerFlag", {{"id", "ZXCVBN2"}, {"flag", "2"}}).status, 200);
  // The count-down ends at kPeriodStart + 600, so at + 40 there are 560 s left, the "faltam 9 min
  // 20 s" that the page test looks for.
  server.now = kPeriodStart + 40;
}

TEST(RankingConsole, ThePageShowsThePeriodTheLiveRankingThePoolAndTheDraws) {
  RankingServer server;
  Seed(server);
  httplib::Client client("127.0.0.1", server.port());
  const auto page = client.Get("/admin/ranking", httplib::Headers{{"Cookie", LogIn(server)}});
  ASSERT_TRUE(page);
  ASSERT_EQ(page->status, 200);
  const std::string& html = page->body;
  EXPECT_FALSE(Contains(html, "Maria <b>")) << "a nick is escaped";
  // The page writes numbers with a dot for the thousands, so 4200 is looked for as "4.200" and the
  // doubled stake as "2.000".
  for (const char* shown : {"Torneio", "contagem", "2023-11-20 00:46:00", "faltam 9 min 20 s", "AB12CD34", "4.200",
                            "Maria &lt;b&gt; <small>avatar 7</small>",
                            "IDC0FFEE01", "QWERTY1", "2.000", "na sala, com aposta", "ZXCVBN2", "saiu", "PASTWIN",
                            "2023-11-20 00:33:00"})
    EXPECT_TRUE(Contains(html, shown)) << shown;
  EXPECT_LT(html.find("AB12CD34"), html.find("K9M2P4X7")) << "best first";
  // With the line before, this proves the order 4200, 3100, 1800. It also catches a missing
  // K9M2P4X7, which the list above does not look for: find would give npos, and npos is not less
  // than any position.
  EXPECT_LT(html.find("K9M2P4X7"), html.find("C0FFEE01"));
}

TEST(RankingConsole, ThePageNeedsTheLogin) {
  RankingServer server;
  httplib::Client client("127.0.0.1", server.port());
  const auto page = client.Get("/admin/ranking");
  ASSERT_TRUE(page);
  // Without a session cookie the page answers with a redirect to the login form instead of its
  // content.
  EXPECT_EQ(page->status, 303);
  EXPECT_EQ(page->get_header_value("Location"), "/admin/login");
}

TEST(RankingAdminCommand, PrintsThePeriodTheRankingThePoolAndTheDraws) {
  RankingServer server;
  Seed(server);
  std::istringstream in;
  std::ostringstream out, err;
  Terminal terminal{in, out, err};
  // The command is called in-process on the running server's ranking service, with string streams
  // as its terminal, so no login or HTTP request is involved.
  EXPECT_EQ(PrintRanking(server.ranking(), terminal, 10), 0);
  const std::string text = out.str();
  // Plain text differs from the page: the nick keeps its "<b>" unescaped and the pool is "2000"
  // without a dot. Three players scored, and the total is QWERTY1's 2000 plus ZXCVBN2's 0.
  for (const char* shown : {"fim da contagem 2023-11-20 00:46:00 UTC, em contagem", "jogadores: 3, bolsão: 2000",
                            "AB12CD34  Maria <b>", "4200", "QWERTY1", "com aposta", "saiu", "PASTWIN", "2023-11-20 00:33:00"})
    EXPECT_TRUE(Contains(text, shown)) << shown << " in\n" << text;
  EXPECT_LT(text.find("AB12CD34"), text.find("K9M2P4X7"));
}

}  // namespace
}  // namespace ranking_test
