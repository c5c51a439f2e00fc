// The ranking table over the game scene against the ranking server: every tab, the rows beyond the
// list, the friends tab's notice, and a reply it cannot read.
#include <gtest/gtest.h>

#include "free_play/tournament/RankingTableController.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextElement.h"
#include "support/LoopbackServer.h"
#include "tournament/TournamentFixture.h"

namespace tournament_test {
namespace {

// Runs the real ranking table inside the game scene and compares its rows with what a server on
// loopback sent. A test sets the server's clock and players, or points the settings at a canned
// server, before Show opens the scene. Show keeps the controller in `table`, which Names and Photo
// dereference, so neither may run before it. Replies arrive over later frames, so the tests poll
// with NetUntil before they read a loaded row.
constexpr const char* kDash = RankingTableController::kEmptyRow;

class RankingTable : public TournamentTest {
 protected:
  RankingTableController& Show() {
    OpenGame();
    EXPECT_TRUE(Tap("MostraRanking"));
    table = engine::GameObject::FindObjectOfType<RankingTableController>();
    return *table;
  }
  // Joins each row as "name=score", so one vector comparison checks order, texts and the number of
  // rows.
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& r : table->rows) out.push_back(r.name->text + "=" + r.score->text);
    return out;
  }
  std::string Photo(int row) const {
    const auto& s = table->rows[row].photo->sprite;
    return s ? s->path : "";
  }

  RankingTableController* table = nullptr;
};

TEST_F(RankingTable, EveryTabShowsItsListAndDashesBeyondIt) {
  ServerAt(10);
  // Scores fall by ten from 1000. Only the first two are enrolled, so the third has neither nick
  // nor avatar and appears by its identifier.
  Players(3, 2);
  Show();
  const std::vector<std::string> want{"Nick 1=1000", "Nick 2=990", "IDPLAYER03=980", std::string(kDash) + "=" + kDash,
                                      std::string(kDash) + "=" + kDash};
  for (int tab : {RankingTableController::kDaily, RankingTableController::kWeekly, RankingTableController::kMonthly,
                  RankingTableController::kGeneral}) {
    table->ChangeTab(tab);
    ASSERT_TRUE(NetUntil([&] { return !table->lists[tab].empty() && !table->reloading->activeSelf(); }))
        << "tab " << tab << "\n" << logs.Dump();
    EXPECT_EQ(Names(), want) << "tab " << tab;
    EXPECT_EQ(Photo(0), "Avatar/avatar1");
    EXPECT_EQ(Photo(2), "Torneio/anonimo") << "no avatar";
    EXPECT_EQ(Photo(4), "Torneio/anonimo") << "beyond the list";
    EXPECT_FALSE(table->warning->activeSelf());
  }
}

TEST_F(RankingTable, TheFriendsTabNeedsASocialLogin) {
  ServerAt(10);
  Show();
  // Lets the opening load finish, so the notice checked below is the result of the tab change
  // alone.
  ASSERT_TRUE(NetUntil([&] { return !table->reloading->activeSelf(); }));
  table->ChangeTab(RankingTableController::kFriends);
  EXPECT_TRUE(table->warning->activeSelf());
  EXPECT_EQ(table->currentTab, RankingTableController::kFriends);
}

TEST_F(RankingTable, AnUnreadableListKeepsTheRowsAndTheReloadingMarker) {
  support::LoopbackServer bad;
  bad.On("/index.php", [](const support::ReceivedRequest& r) {
    // Looks the key up only after count, because dereferencing find's result for a missing key is
    // undefined.
    const std::string action = r.query.count("action") ? r.query.find("action")->second : "";
    if (action == "d_rank")
      return support::CannedReply{200, R"([{"socID":"A","playerName":"IDA","score":"5","avatar":"","nick":"Ana"}])"};
    if (action == "gettime") return support::CannedReply{200, "2023-11-20 00:46:00"};
    return support::CannedReply{200, R"([{"socID":"A","score":"cinco"}])"};
  });
  UseRankingServer(bad.baseUrl());
  Show();
  ASSERT_TRUE(NetUntil([&] { return table->rows[0].name->text == "Ana"; })) << logs.Dump();
  // The weekly request falls through to the last canned reply, whose score "cinco" is not a
  // number.
  table->ChangeTab(RankingTableController::kWeekly);
  ASSERT_TRUE(NetUntil([&] { return Logged("lista ilegível"); })) << logs.Dump();
  EXPECT_EQ(table->rows[0].name->text, "Ana");
  EXPECT_EQ(table->rows[0].score->text, "5");
  EXPECT_TRUE(table->reloading->activeSelf());
  engine::Http::Shutdown();  // closes the kept connections before the server stops
}

}  // namespace
}  // namespace tournament_test
