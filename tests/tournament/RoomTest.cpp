// The jackpot room on the real game scene against the ranking server: the room identifier and the
// presence flags, the stake taken from the credit (and given back when it fails), the pool refresh,
// the drawn winner's claim paid once, and replies the room cannot use.
#include <gtest/gtest.h>

#include <algorithm>

#include "Acumulado/AcumuladoController.h"
#include "Acumulado/WinnerPopup.h"
#include "free_play/tournament/ClaimLedger.h"
#include "free_play/tournament/MorvaneTimer.h"
#include "platform/TextElement.h"
#include "support/LoopbackServer.h"
#include "tournament/TournamentFixture.h"

namespace tournament_test {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// Plays the jackpot room in the real game scene and checks both ends: the controller and credit on
// the device, and the pool entry the server holds. Enter sets the server's clock, opens the game,
// shows the room and waits until the server lists the device's identifier. Entry and Flag look the
// pool up again on each call, so they can be polled. The flags seen here are 3 for in the room
// without a stake, 0 for in it with one, and 2 for having left.
class Room : public TournamentTest {
 protected:
  // Adds an empty scene, so a test can leave the game scene and have the room unloaded.
  void SetUp() override {
    TournamentTest::SetUp();
    engine::SceneManager::Register("Vazia", [](engine::Scene&) {});
  }
  // The game scene in a count-down of `left` seconds with this credit, once the room was entered.
  AcumuladoController& Enter(int left = 590, int credit = 5000) {
    // The count-down lasts 600 s and ServerAt counts from its start, so left = 590 puts the clock
    // at 10 and left = 4 at 596.
    ServerAt(600 - left);
    OpenGame(credit);
    room = engine::GameObject::FindObjectOfType<AcumuladoController>();
    EXPECT_TRUE(Tap("MostraPote")) << "the strip button shows the room";
    // The identifier is tested first, so no lookup is made with an empty one. A flag of -1 means
    // the server has no entry yet.
    EXPECT_TRUE(NetUntil([this] { return !MyId().empty() && Flag(MyId()) >= 0; })) << logs.Dump();
    return *room;
  }
  static std::string MyId() { return PlayerPrefs::GetString(AcumuladoController::kSavedIdKey, ""); }
  // The server's pool entry of a room identifier (flag -1 and stake -1 when it has none).
  morvane_server::PoolEntry Entry(const std::string& id) {
    for (const auto& e : server.ranking().Overview().pool)
      if (e.roomId == id) return e;
    // A stake of -1 keeps "no entry" apart from a player in the room who has staked nothing, whose
    // stake is 0.
    return {id, -1, -1, 0};
  }
  int Flag(const std::string& id) { return Entry(id).flag; }
  // Other players' stakes of 1000 each.
  void OthersStake(std::initializer_list<const char*> ids) {
    // A failed ASSERT leaves only this helper. The calling test records the failure and goes on.
    for (const char* id : ids) ASSERT_EQ(server.Stake(id).status, 200) << id;
  }
  int Credit() const { return static_cast<int>(main->credito); }

  // Belongs to the loaded game scene, so it must be looked up again after Restart.
  AcumuladoController* room = nullptr;
};

TEST_F(Room, EntryDrawsASevenLetterIdentifierOfThePeriodAndFlagsPresence) {
  OthersStake({"AAAAAAA", "BBBBBBB"});
  Enter();
  const std::string id = MyId();
  EXPECT_EQ(id.size(), 7u);
  // The alphabet is A to Z and 1 to 8, so 0 and 9 must not appear.
  EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '1' && c <= '8'); }))
      << id;
  EXPECT_NE(id, "AAAAAAA");
  // The end of the period is saved beside the identifier and ties it to that period.
  EXPECT_EQ(PlayerPrefs::GetString(AcumuladoController::kSavedTimeKey), MorvaneTimer::EndTimeText());
  EXPECT_EQ(Flag(id), 3) << "in the room without a stake";
  EXPECT_EQ(Entry(id).stake, 0);
  EXPECT_TRUE(room->noAposta->activeSelf());
  EXPECT_FALSE(room->withAposta->activeSelf());
}

TEST_F(Room, AStakeTakesAThousandFromTheCreditAndTheRefreshShowsPoolAndReward) {
  OthersStake({"AAAAAAA", "BBBBBBB", "CCCCCCC", "DDDDDDD", "EEEEEEE"});
  Enter();
  // The bet meter is read first, so the check is on the increase and not on a starting value.
  const int meter = PlayerPrefs::GetInt("aposta");
  ASSERT_TRUE(Tap("MakeBet"));
  EXPECT_EQ(Credit(), 4000) << "taken in the frame the stake is sent";
  EXPECT_EQ(PlayerPrefs::GetInt("credito"), 4000);
  EXPECT_EQ(PlayerPrefs::GetInt("aposta"), meter + 1000) << "booked as a bet";
  // Waits for both ends: hasAposta is the device's view, flag 0 the server's.
  ASSERT_TRUE(NetUntil([&] { return room->hasAposta && Flag(MyId()) == 0; })) << logs.Dump();
  EXPECT_EQ(Entry(MyId()).stake, 1000);
  EXPECT_TRUE(room->withAposta->activeSelf());
  // Pool 6000 -> total 300, own 1000 -> 50: 50 + (250 / 100) x (5000 / 300) = 82.
  ASSERT_TRUE(NetUntil([&] { return room->maxAmmount->text == "300"; }, 5)) << logs.Dump();
  EXPECT_TRUE(NetUntil([&] { return room->currentAmmount->text == "82"; }, 3));
  EXPECT_EQ(room->reward, 82);
  EXPECT_EQ(Credit(), 4000);
}

TEST(RoomReward, GrowsWithThePoolAndTheOwnShare) {
  EXPECT_EQ(AcumuladoController::Reward(100, 50), 50);
  // Both divisions drop their fractions: 250 / 100 is 2 and 5000 / 300 is 16, so 50 + 2 x 16 = 82.
  // Exact division would give about 91.
  EXPECT_EQ(AcumuladoController::Reward(300, 50), 82);
  // When the own amount is the whole total the reward is 0, although the formula alone would give
  // 10 + 0.
  EXPECT_EQ(AcumuladoController::Reward(10, 10), 0);
}

TEST_F(Room, BelowAThousandCreditsNoStakeIsTaken) {
  Enter(590, 999);
  // Passes whether the button refuses the tap or takes it without a stake being made.
  EXPECT_FALSE(Tap("MakeBet") && room->hasAposta);
  NetSeconds(1);
  EXPECT_EQ(Credit(), 999);
  EXPECT_EQ(Entry(MyId()).stake, 0);
  EXPECT_FALSE(room->hasAposta);
  room->currentAposta->text = "999";  // an offer below the stake does nothing either
  // With enough credit again, only the offer of 999 can stop the stake. MakeBet is called directly
  // so the state of the button plays no part.
  main->credito = 5000;
  room->MakeBet();
  EXPECT_EQ(Credit(), 5000);
}

TEST_F(Room, AStakeTheServerRefusesIsGivenBack) {
  Enter();
  // Only the server's clock moves. The device fetched its time at 10 s and still counts down, so
  // it lets the stake through.
  ServerAt(605);  // the server already closed the pool
  ASSERT_TRUE(Tap("MakeBet"));
  EXPECT_EQ(Credit(), 4000);
  ASSERT_TRUE(NetUntil([&] { return Credit() == 5000; })) << logs.Dump();
  EXPECT_FALSE(room->hasAposta);
  EXPECT_TRUE(Logged("devolvidos"));
}

TEST_F(Room, TheIdentityAndStakeSurviveARestartWithinThePeriod) {
  // Must come before Enter, because changing the store drops everything saved so far, the
  // identifier included.
  UseStoreFile();
  Enter();
  ASSERT_TRUE(Tap("MakeBet"));
  ASSERT_TRUE(NetUntil([&] { return room->hasAposta; }));
  const std::string id = MyId();
  Restart();
  EXPECT_EQ(Credit(), 4000);
  room = engine::GameObject::FindObjectOfType<AcumuladoController>();
  // The room is not tapped open again here; the stake has to come back from the restart itself.
  ASSERT_TRUE(NetUntil([&] { return room->hasAposta; })) << logs.Dump();
  EXPECT_EQ(MyId(), id);
  EXPECT_TRUE(NetUntil([&] { return Flag(id) == 0; })) << "back in the room with its stake";
}

TEST_F(Room, LeavingTheRoomFlagsIt) {
  Enter();
  const std::string id = MyId();
  // Unloads the room, so `room` is not used after this. The identifier is still known from the
  // copy above.
  engine::SceneManager::LoadSceneNow("Vazia" , engine::LoadSceneMode::Single);
  ASSERT_TRUE(NetUntil([&] { return Flag(id) == 2; })) << logs.Dump();
}

TEST_F(Room, LosingFocusLeavesTheRoomAndRegainingItComesBack) {
  Enter();
  const std::string id = MyId();
  engine::Application::NotifyFocus(false);
  ASSERT_TRUE(NetUntil([&] { return Flag(id) == 2; })) << logs.Dump();
  EXPECT_EQ(room->minuteTxt->text, "0");
  EXPECT_EQ(room->secondsTxt->text, "0");
  engine::Application::NotifyFocus(true);
  // Flag 3 and not 0, since this player returns without a stake.
  EXPECT_TRUE(NetUntil([&] { return Flag(id) == 3; })) << logs.Dump();
}

// ---- The draw ------------------------------------------------------------------------------------------

class RoomDraw : public Room {
 protected:
  // A count-down of 4 s in which the device and two others staked; the draw picks `winner` (0 = us).
  void StakeAndDraw(bool weWin) {
    OthersStake({"ZZZZZZ1", "ZZZZZZ2"});
    Enter(4);
    ASSERT_TRUE(Tap("MakeBet"));
    // Three stakes make a pool of 3000 and a total of 150, so the reward is 50 + (100 / 100) x
    // (5000 / 150) = 83. The limit of 3 s stays inside the 4 s count-down.
    ASSERT_TRUE(NetUntil([&] { return room->hasAposta && room->reward > 0; }, 3)) << logs.Dump();
    // The candidates in byte order: our identifier (letters and digits from A) sorts before "ZZZZZZ1".
    server.pick = weWin ? 0 : 2;
    // One second past the end of the count-down. The pick is set before this, so it is in place
    // when the server draws.
    ServerAt(601);
    // Waits for the text as well as the pop-up, since an active pop-up alone does not prove that
    // the winner is known.
    ASSERT_TRUE(NetUntil([&] { return room->winPop->gameObject()->activeSelf() && !room->winPop->winningText->text.empty(); },
                         10))
        << logs.Dump();
  }
};

TEST_F(RoomDraw, TheDrawnPlayerClaimsTheRewardOnce) {
  StakeAndDraw(true);
  EXPECT_EQ(room->winPop->winningText->text, WinnerPopup::kWinText);
  EXPECT_EQ(room->winPop->sortedID->text, MyId());
  EXPECT_EQ(room->winPop->qttText->text, std::to_string(room->reward));
  EXPECT_TRUE(room->winPop->winBut->gameObject()->activeSelf());
  EXPECT_FALSE(main->canInteract);
  const int before = Credit();
  const int reward = room->reward;
  ASSERT_TRUE(Tap("ClaimCredits"));
  Step();
  EXPECT_EQ(Credit(), before + reward);
  EXPECT_TRUE(main->canInteract);
  EXPECT_FALSE(room->winPop->gameObject()->activeSelf());
  // A second claim (a stale button, or the pop-up shown again) pays nothing.
  room->ClaimCredits(std::to_string(reward));
  room->winPop->Show();
  // The win button is active again, so what refuses the next claim is not a hidden button.
  ASSERT_TRUE(NetUntil([&] { return room->winPop->winBut->gameObject()->activeSelf(); }));
  room->winPop->Claim();
  Step();
  EXPECT_EQ(Credit(), before + reward);
  // The ledger entry is keyed by the jackpot and the period's end, so it stands for this one draw.
  EXPECT_TRUE(tournament::ClaimLedger::Claimed(tournament::ClaimLedger::kAcumulado, MorvaneTimer::EndTimeText()));
}

TEST_F(RoomDraw, AClaimAfterARestartIsRefused) {
  UseStoreFile();
  StakeAndDraw(true);
  const int reward = room->reward;
  ASSERT_TRUE(Tap("ClaimCredits"));
  Step();
  const int credit = Credit();
  Restart();
  EXPECT_EQ(Credit(), credit) << "the reward was kept with the credit";
  room = engine::GameObject::FindObjectOfType<AcumuladoController>();
  // Calls the controller directly with the old amount, so the refusal has to come from what was
  // kept in the store file.
  room->ClaimCredits(std::to_string(reward));
  Step();
  EXPECT_EQ(Credit(), credit);
  EXPECT_TRUE(Logged("recusado"));
}

TEST_F(RoomDraw, APlayerNotDrawnSeesTheConsolationAndCannotClaim) {
  StakeAndDraw(false);
  EXPECT_EQ(room->winPop->winningText->text, WinnerPopup::kLoseText);
  EXPECT_EQ(room->winPop->sortedID->text, "ZZZZZZ2");
  EXPECT_FALSE(room->winPop->winBut->gameObject()->activeSelf());
  EXPECT_TRUE(room->winPop->closeButton->gameObject()->activeSelf());
  const int before = Credit();
  room->winPop->Claim();
  Step();
  EXPECT_EQ(Credit(), before);
  EXPECT_TRUE(main->canInteract) << "closing gives the buttons back";
  // Without the pause the next call would prove nothing: the credit of 4000 would be enough for a
  // stake.
  ASSERT_TRUE(room->isOnPause);
  room->MakeBet();  // staking is closed during the draw
  NetSeconds(0.5);
  EXPECT_EQ(Credit(), before);
}

// ---- Replies the room cannot use ---------------------------------------------------------------------

TEST_F(Room, GarbageRepliesLeaveTheRoomAsItWas) {
  support::LoopbackServer bad;
  bad.On("/index.php", [](const support::ReceivedRequest& r) {
    // Both times are valid and 590 s apart, so the timer can start a count-down and only the
    // room's own replies are unusable.
    return support::CannedReply{200, r.query.count("id") ? "2023-11-20 00:36:10" : "2023-11-20 00:46:00"};
  });
  // The room's requests use the path with the trailing slash. They get an identifier list of 3
  // MiB, scores that are no numbers and a padded winner, while the rest, the stake among them, is
  // answered "OK".
  bad.On("/index.php/", [](const support::ReceivedRequest& r) {
    const std::string action = r.query.count("action") ? r.query.find("action")->second : "";
    if (action == "allIds") return support::CannedReply{200, std::string(3 * 1024 * 1024, 'A')};
    if (action == "singleScore" || action == "allScores") return support::CannedReply{200, "mil"};
    if (action == "winner") return support::CannedReply{200, std::string(4096, ' ') + "X"};
    return support::CannedReply{200, "OK"};
  });
  UseRankingServer(bad.baseUrl());
  // Enter is not used here, because it waits for a flag on the in-process ranking server, which
  // these settings bypass.
  OpenGame();
  room = engine::GameObject::FindObjectOfType<AcumuladoController>();
  ASSERT_TRUE(Tap("MostraPote"));
  ASSERT_TRUE(NetUntil([] { return !MyId().empty(); })) << logs.Dump();
  ASSERT_TRUE(Tap("MakeBet"));
  ASSERT_TRUE(NetUntil([&] { return room->hasAposta; }));
  NetSeconds(3);
  EXPECT_TRUE(Logged("total do pote ilegível")) << logs.Dump();
  EXPECT_EQ(room->maxAmmount->text, "0");
  EXPECT_EQ(room->reward, 0);
  // The stake was accepted, so it stays taken even though no pool total could be read.
  EXPECT_EQ(Credit(), 4000);
  engine::Http::Shutdown();  // closes the kept connections before the server stops
}

}  // namespace
}  // namespace tournament_test
