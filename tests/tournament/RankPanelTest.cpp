// The live tournament panel on the real game scene against the ranking server: the top five with
// nicks and avatars for 0, 3, 5 and 12 players, points from a line win and from the bonus hooks only
// while the count-down runs, the place prize offered and paid once, and replies it cannot use.
#include <gtest/gtest.h>

#include "bonus/caldeirao/Calderao.h"
#include "bonus/common/DadosRoleta.h"
#include "bonus/morango/Morangos.h"
#include "free_play/tournament/ClaimLedger.h"
#include "free_play/tournament/MorvaneTimer.h"
#include "free_play/tournament/RankController.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextElement.h"
#include "support/CaseName.h"
#include "support/LoopbackServer.h"
#include "tournament/TournamentFixture.h"

namespace tournament_test {
namespace {

using engine::GameObject;

// Shared base of the panel tests: it opens the game at a chosen point of the server's period and
// reads what the panel shows.
class RankPanel : public TournamentTest {
 protected:
  // The game scene in a count-down of `left` seconds, its panel running.
  RankController& Open(int left = 590, int credit = 5000) {
    // The count-down lasts 600 s, so 590 s left means 10 s into the period.
    ServerAt(600 - left);
    OpenGame(credit);
    rc = engine::GameObject::FindWithTag(RankController::kTag)->GetComponent<RankController>();
    // EXPECT rather than ASSERT, because a function that returns a value cannot use ASSERT.
    EXPECT_TRUE(NetUntil([this] { return rc->isRunning; })) << logs.Dump();
    return *rc;
  }
  // The texts of the five rows as "name=score" ("" for a blank row).
  std::vector<std::string> Rows() const {
    std::vector<std::string> out;
    for (const auto& row : rc->rows)
      out.push_back(row.name->text.empty() ? "" : row.name->text + "=" + row.score->text);
    return out;
  }
  // Polls, since the rows are filled from server replies that arrive some frames later.
  bool RowsAre(const std::vector<std::string>& want) {
    return NetUntil([&] { return Rows() == want; }, 20);
  }
  // Brackets keep blank rows visible in a failure message.
  static std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& e : v) s += "[" + e + "]";
    return s;
  }

  // Set by Open, or by the test itself when it starts the scene in another phase; null until then.
  RankController* rc = nullptr;
};

// ---- The top five ---------------------------------------------------------------------------------

struct PanelCase {
  const char* name;
  // Players with a score, and how many of them, counted from the best, have a nick and an avatar.
  int players, enrolled;
  std::vector<std::string> rows;
  // Whether the count reaches the ten players the panel asks for.
  bool enoughPlayers;
};
using testing_support::PrintTo;

// Scores fall by 10 from 1000. A player without enrolment appears as "ID" plus the device name, as
// in the third row of the second case; twelve players still fill just five rows.
const PanelCase kPanels[] = {
    {"NoPlayers", 0, 0, {"", "", "", "", ""}, false},
    {"ThreePlayersTwoEnrolled", 3, 2, {"Nick 1=1000", "Nick 2=990", "IDPLAYER03=980", "", ""}, false},
    {"FivePlayers", 5, 5, {"Nick 1=1000", "Nick 2=990", "Nick 3=980", "Nick 4=970", "Nick 5=960"}, false},
    {"TwelvePlayers", 12, 12, {"Nick 1=1000", "Nick 2=990", "Nick 3=980", "Nick 4=970", "Nick 5=960"}, true},
};

class TopFive : public RankPanel, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(TopFive, ShowsTheBestWithTheirNicksAndAvatarsAndWhetherTenPlayed) {
  const PanelCase& c = GetParam();
  // The scores are on the server before the scene opens, so the panel's first lists can already
  // hold them.
  Players(c.players, c.enrolled);
  Open();
  EXPECT_TRUE(RowsAre(c.rows)) << Joined(Rows()) << "\n" << logs.Dump();
  for (int i = 0; i < 5; ++i) {
    // A row has an avatar when its player exists and is enrolled. With 3 players and 2 enrolled,
    // rows 0 and 1 show avatar1 and avatar2, while row 2 has a name but no picture.
    const bool avatar = i < c.enrolled && i < c.players;
    const auto& sprite = rc->rows[i].photo->sprite;
    EXPECT_EQ(sprite ? sprite->path : "", avatar ? "Avatar/avatar" + std::to_string(i + 1) : "") << "row " << i;
  }
  // The player count comes from a request separate from the list, so it gets a wait of its own.
  // The notice must be the opposite of hasPlayers.
  EXPECT_TRUE(NetUntil([&] { return rc->hasPlayers == c.enoughPlayers && rc->noPlayers->activeSelf() != c.enoughPlayers; },
                       12))
      << "count " << c.players;
  // The device itself has not scored here, so it has no place among the ranked.
  EXPECT_EQ(rc->position, "10+");
}

INSTANTIATE_TEST_SUITE_P(Panel, TopFive, ::testing::ValuesIn(kPanels), testing_support::CaseName());

// The nick mixes an ampersand, a space and an accented letter of two bytes in UTF-8, which a wrong
// escaping or decoding step would alter.
TEST_F(RankPanel, ANickWithAmpersandSpaceAndAccentsRoundTrips) {
  server.Enrol("PLAYER01", "Zé & Ana", 4);
  ASSERT_EQ(server.Score("PLAYER01", 500).status, 200);
  Open();
  EXPECT_TRUE(RowsAre({"Zé & Ana=500", "", "", "", ""})) << Joined(Rows());
}

// ---- Points ----------------------------------------------------------------------------------------

TEST_F(RankPanel, ALineWinScoresItsPrizeTimesAHundredthOnTheServerToo) {
  Open();
  engine::Text* prize = GameObject::Find("TextPremio")->GetComponent<engine::Text>();
  struct Win {
    const char* text;
    int total;
  };
  // Each prize is divided by 100 and cut to a whole number before it is added: 150 gives 1, 99
  // gives 0, 1000 gives 10, so the total goes 1, 1, 11. Dividing the sum 1249 instead would give
  // 12.
  for (const Win& w : {Win{"150", 1}, Win{"99", 1}, Win{"1000", 11}}) {
    prize->text = w.text;
    // Raises the game's event by hand, so no spin has to win.
    main->onPrizeShown.Invoke();
    EXPECT_EQ(rc->currentScore, w.total) << "after a prize of " << w.text;
  }
  // The device is not enrolled, so its row carries its id. The row comes from the server's list,
  // which shows that the 11 points arrived there.
  EXPECT_TRUE(RowsAre({"ID" + std::string(kDevice) + "=11", "", "", "", ""})) << Joined(Rows()) << logs.Dump();
  EXPECT_TRUE(NetUntil([&] { return rc->position == "1"; }));
  EXPECT_EQ(rc->playerRank->text, "1");
  EXPECT_EQ(rc->playerScore->text, "11");
}

struct HookCase {
  const char* name;
  std::function<int(GameObject*)> score;  // adds the hook to the object, fills its texts, triggers it
  // Expected score of the panel after the hook has run once on a fresh count-down.
  int points;
};

// Puts the text on a child object, so one hook object can own several of them.
engine::Text* TextOn(GameObject* o, const std::string& text) {
  GameObject* t = engine::GameObject::Create("texto", o);
  return t->AddComponent<engine::Text>(text);
}

// Two rules show only by comparing cases: the cauldron's "true" is case-sensitive and doubles 15
// to 30, and all eleven strawberries give 2000 where ten give 1000.
// NoPointsAndNoRequestWhileWaiting takes the dice entry by its index 2, so keep the order or
// change that index too.
const HookCase kHooks[] = {
    {"CauldronPumpkinTrue",
     [](GameObject* o) {
       // Without the bonus scene the texts are wired by hand, and this must happen before
       // GetPremio reads them.
       auto* h = o->AddComponent<Calderao>();
       h->multiplier = TextOn(o, "3");
       h->bonus = TextOn(o, "true");
       h->GetPremio();
       return 0;
     },
     30},
    {"CauldronCapitalTrueCountsAsNot",
     [](GameObject* o) {
       auto* h = o->AddComponent<Calderao>();
       h->multiplier = TextOn(o, "3");
       h->bonus = TextOn(o, "True");
       h->GetPremio();
       return 0;
     },
     15},
    {"DiceOrRoulette",
     [](GameObject* o) {
       auto* h = o->AddComponent<DadosRoleta>();
       h->textPremio = TextOn(o, "4");
       h->GetPremio("roleta");
       return 0;
     },
     200},
    {"StrawberriesAllEleven",
     [](GameObject* o) {
       auto* h = o->AddComponent<Morangos>();
       h->transcript = TextOn(o, "11");
       h->GetPrize();
       return 0;
     },
     2000},
    {"StrawberriesTen",
     [](GameObject* o) {
       auto* h = o->AddComponent<Morangos>();
       h->transcript = TextOn(o, "10");
       h->GetPrize();
       return 0;
     },
     1000},
    {"StrawberriesNotANumber",
     [](GameObject* o) {
       // A word instead of digits must score nothing and not stop the game.
       auto* h = o->AddComponent<Morangos>();
       h->transcript = TextOn(o, "dez");
       h->GetPrize();
       return 0;
     },
     0},
};

class BonusHooks : public RankPanel, public ::testing::WithParamInterface<HookCase> {};

TEST_P(BonusHooks, ScoreOnTheLivePanelWhileTheCountDownRuns) {
  Open();
  // The hook finds the panel that Open started. The score is checked at once, without waiting for
  // a reply, because the panel adds the points locally.
  GetParam().score(engine::GameObject::Create("bonus"));
  EXPECT_EQ(rc->currentScore, GetParam().points);
}

INSTANTIATE_TEST_SUITE_P(Hooks, BonusHooks, ::testing::ValuesIn(kHooks), testing_support::CaseName());

TEST_F(RankPanel, NoPointsAndNoRequestWhileWaiting) {
  ServerAt(630);  // the waiting phase
  OpenGame();
  rc = engine::GameObject::FindWithTag(RankController::kTag)->GetComponent<RankController>();
  // Waits for the first time reply; before it, isRunning would be false merely because the phase
  // is unknown, and the test would prove nothing.
  ASSERT_TRUE(NetUntil([] { return MorvaneTimer::Instance()->hasFetched; }));
  EXPECT_FALSE(rc->isRunning);
  // During a count-down this prize would be worth 50 points and the dice hook below 200, so a
  // missing phase check would show in the score.
  GameObject::Find("TextPremio")->GetComponent<engine::Text>()->text = "5000";
  main->onPrizeShown.Invoke();
  kHooks[2].score(engine::GameObject::Create("bonus"));
  // Gives a request sent by mistake time to reach the server before its count is read.
  NetSeconds(1);
  EXPECT_EQ(rc->currentScore, 0);
  EXPECT_EQ(server.Action("index.php/", "playerCount").body, "0") << "nothing reached the server";
}

// ---- The place prize -----------------------------------------------------------------------------

class PlacePrize : public RankPanel {
 protected:
  // A count-down of 4 s with `others` players, the device second with 995 points.
  void SecondPlaceAtTheEnd(int others) {
    // The others score 1000, 990, 980 and so on, so 995 puts the device between the first and the
    // second of them.
    Players(others, 0, 1000);
    Open(4);
    rc->UpdatePlayerScore(995);
    // The place must be known while the count-down still runs, since the award at its end relies
    // on it.
    ASSERT_TRUE(NetUntil([&] { return rc->position == "2"; })) << logs.Dump();
    ASSERT_TRUE(NetUntil([] { return MorvaneTimer::Instance()->phase() == MorvaneTimer::Phase::Waiting; }, 10));
  }
};

TEST_F(PlacePrize, SecondOfTwelveIsOfferedThePrizeOnceAndPaidOnce) {
  // Eleven others and the device make twelve, enough for prizes to be offered.
  SecondPlaceAtTheEnd(11);
  ASSERT_TRUE(rc->winPopup->activeSelf());
  EXPECT_EQ(rc->popupPlace->text, "2");
  EXPECT_EQ(rc->popupPrize->text, std::to_string(rc->premio2));
  EXPECT_FALSE(main->canInteract) << "the pop-up holds the game's buttons";
  // Read before the tap, so the checks below measure the payment alone.
  const int before = engine::PlayerPrefs::GetInt("credito");
  ASSERT_TRUE(Tap("ReceiveAward"));
  Step();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("credito"), before + rc->premio2);
  EXPECT_FALSE(rc->winPopup->activeSelf());
  EXPECT_TRUE(main->canInteract) << "closing the pop-up gives the buttons back";

  // Puts the place back by hand, so that only the record of the claim can stop a second payment.
  rc->savedPos = 1;  // a second tap of a stale button
  rc->ReceiveAward();
  rc->Award();  // the waiting-phase event a second time
  Step();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("credito"), before + rc->premio2);
  EXPECT_FALSE(rc->winPopup->activeSelf());
}

TEST_F(PlacePrize, AClaimAfterARestartIsRefused) {
  // Comes first, so that the credit and the claims are kept in a file that outlives the restart.
  UseStoreFile();
  SecondPlaceAtTheEnd(11);
  // Claims are recorded under the end time of their period, so the text is kept for the checks
  // after the restart.
  const std::string period = MorvaneTimer::EndTimeText();
  ASSERT_TRUE(Tap("ReceiveAward"));
  Step();
  const int credit = static_cast<int>(main->credito);
  // A copy, because the restart builds a new controller and `rc` no longer stands for the live
  // one.
  const std::vector<engine::SocialProfile> ranked = rc->rank;
  Restart();
  EXPECT_EQ(static_cast<int>(main->credito), credit) << "the prize was kept with the credit";
  EXPECT_TRUE(tournament::ClaimLedger::Claimed(tournament::ClaimLedger::kTorneio, period));
  // The same period's award again (its event comes once more after the restart).
  auto* again = GameObject::FindWithTag(RankController::kTag)->GetComponent<RankController>();
  // Restores the list and the player count by hand. With these the device would be offered its
  // prize, so a closed pop-up shows that the claim on record refused it.
  again->rank = ranked;
  again->hasPlayers = true;
  again->Award();
  EXPECT_FALSE(again->winPopup->activeSelf());
  // The second way to a payment: calling ReceiveAward directly with a place and the claimed period
  // must leave the credit alone as well.
  again->savedPos = 1;
  again->savedPeriod = period;
  again->ReceiveAward();
  Step();
  EXPECT_EQ(static_cast<int>(main->credito), credit);
}

TEST_F(PlacePrize, APopUpLeftOpenIntoTheNextCountDownPaysTheEndedPeriod) {
  SecondPlaceAtTheEnd(11);
  ASSERT_TRUE(rc->winPopup->activeSelf());
  const std::string ended = MorvaneTimer::EndTimeText();
  // A whole period is 780 s, 600 of count-down and 180 of waiting, so this is 10 s into the next
  // one.
  ServerAt(780 + 10);  // the next period's count-down
  // The pop-up is answered only after the timer has taken over the new period; earlier, both end
  // times would be the same text.
  ASSERT_TRUE(NetUntil([&] { return MorvaneTimer::EndTimeText() != ended; }, 400)) << logs.Dump();
  const std::string next = MorvaneTimer::EndTimeText();
  const int before = engine::PlayerPrefs::GetInt("credito");
  ASSERT_TRUE(Tap("ReceiveAward"));
  Step();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("credito"), before + rc->premio2);
  // The claim is booked under the period in which the place was won, not the one running at the
  // tap.
  EXPECT_TRUE(tournament::ClaimLedger::Claimed(tournament::ClaimLedger::kTorneio, ended));
  EXPECT_FALSE(tournament::ClaimLedger::Claimed(tournament::ClaimLedger::kTorneio, next))
      << "the next period's prize is still to be won";
}

TEST_F(PlacePrize, WithFewerThanTenPlayersNobodyIsOffered) {
  // Four others and the device make five. The device is second, a place that pays, so the count
  // alone withholds the offer.
  SecondPlaceAtTheEnd(4);
  EXPECT_FALSE(rc->hasPlayers);
  EXPECT_FALSE(rc->winPopup->activeSelf());
  EXPECT_TRUE(main->canInteract);
}

TEST_F(PlacePrize, FourthPlaceIsNotOffered) {
  Players(11, 0, 1000);
  Open(4);
  // Below 1000, 990 and 980 and above 970, which is fourth place.
  rc->UpdatePlayerScore(975);
  ASSERT_TRUE(NetUntil([&] { return rc->position == "4"; })) << logs.Dump();
  ASSERT_TRUE(NetUntil([] { return MorvaneTimer::Instance()->phase() == MorvaneTimer::Phase::Waiting; }, 10));
  // With twelve players the count is met, so the closed pop-up is due to the place.
  EXPECT_TRUE(rc->hasPlayers);
  EXPECT_FALSE(rc->winPopup->activeSelf());
}

// ---- Replies the panel cannot use ------------------------------------------------------------------

TEST_F(RankPanel, GarbageRepliesKeepThePanelAsItWasAndAreLogged) {
  support::LoopbackServer bad;
  bad.On("/index.php", [](const support::ReceivedRequest& r) {
    const std::string action = r.query.count("action") ? r.query.find("action")->second : "";
    // The one usable reply: 00:36:10 against 00:46:00 leaves 590 s, so the count-down starts and
    // the panel sends its requests.
    if (action == "gettime") return support::CannedReply{200, r.query.count("id") ? "2023-11-20 00:36:10" : "2023-11-20 00:46:00"};
    // Valid JSON, but the entry has nothing except a numeric socID.
    if (action == "dbtoxml" || action == "getsocs") return support::CannedReply{200, "[{\"socID\": 7}]"};
    return support::CannedReply{200, "<html>"};
  });
  bad.On("/index.php/", [](const support::ReceivedRequest& r) {
    const std::string action = r.query.count("action") ? r.query.find("action")->second : "";
    // Two million opening brackets that are never closed: a parser that recursed on each level
    // could run out of stack.
    if (action == "g_rankgame") return support::CannedReply{200, std::string(2 * 1024 * 1024, '[')};
    if (action == "playerCount") return support::CannedReply{200, "doze"};
    return support::CannedReply{500, "erro"};
  });
  UseRankingServer(bad.baseUrl());
  OpenGame();
  rc = GameObject::FindWithTag(RankController::kTag)->GetComponent<RankController>();
  ASSERT_TRUE(NetUntil([this] { return rc->isRunning; })) << logs.Dump();
  // Hidden by hand, so that an unreadable count taken as zero would show itself by bringing the
  // notice back.
  rc->noPlayers->SetActive(false);
  // The server answers other actions with status 500; the points must stay on the device all the
  // same.
  rc->UpdatePlayerScore(5);
  NetSeconds(6);
  EXPECT_TRUE(Logged("lista dos melhores")) << logs.Dump();
  EXPECT_TRUE(Logged("contagem de players ilegível"));
  // Neither the short entry nor the bracket flood may leave anything in the rows or in the
  // ranking.
  EXPECT_EQ(Rows(), std::vector<std::string>(5, ""));
  EXPECT_TRUE(rc->rank.empty());
  EXPECT_FALSE(rc->hasPlayers);
  EXPECT_FALSE(rc->noPlayers->activeSelf()) << "an unreadable count leaves the notice as it was";
  EXPECT_EQ(rc->currentScore, 5);
  engine::Http::Shutdown();  // closes the kept connections before the server stops
}

}  // namespace
}  // namespace tournament_test
