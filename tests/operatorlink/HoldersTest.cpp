// The three holders of the operator-link routines side by side against the stand-in server: the
// game scene (MainScript), the start-up synchroniser (ServerSync) and the free-play synchroniser
// (ServerSynchronizer), each case checking where the holders differ and where they agree.
#include <gtest/gtest.h>

#include <string>

#include "operatorlink/LinkFixture.h"
#include "operator_link/ServerSynchronizer.h"
#include "operator_link/protocol/AnswerForms.h"
#include "platform/TextElement.h"
#include "store/Database.h"
#include "support/CaseName.h"

namespace link_test {
namespace {

namespace pa = operator_protocol::parameters_answer;

// A key that was never stored reads as 0, so an expected 0 also covers "nothing was written".
int Pref(const char* key) { return PlayerPrefs::GetInt(key, 0); }

enum class Holder { Game, Sync, Synchronizer };

// One row of expectations per holder. The cases read these flags instead of asking which holder
// runs, so a change in one holder's behaviour is a change in its row.
struct HolderCase {
  const char* name;
  Holder holder;
  bool syncsWithCredit;    // the sync runs although the stored credit is above 0
  bool obeysSwitch;        // "OFF" and a long loss of contact lead to "Bloqueado"
  bool storesReleaseOrder; // the poll's field 3 (and the sync's field 13) become "destrava"
  const char* idleScene;   // the idle return's scene; "" for none
  bool readsModes;         // the sync reads fields 30, 31 and 13
  bool blocksOnLostContact;  // the 61st failed poll leads to "Bloqueado" (ServerSync ends at 300 s, first)
};
using testing_support::PrintTo;

// The values are matched to the fields of HolderCase by position. Two neighbouring flags swapped
// still compile, so a new field needs its value at the same place in all three rows.
const HolderCase kHolders[] = {
    {"MainScript", Holder::Game, false, true, true, "Menu", true, true},
    {"ServerSync", Holder::Sync, true, true, true, "Main", true, false},
    {"ServerSynchronizer", Holder::Synchronizer, false, false, false, "", false, false},
};

class HoldersTest : public LinkTest, public ::testing::WithParamInterface<HolderCase> {
 protected:
  // Loads the holder's scene with this credit; returns that scene's name.
  std::string Open(int credit) {
    // OpenHolder takes the component type as a template argument, so the run-time parameter has to
    // be turned into a type here. The game scene comes up as "Morvane", the two synchronisers in
    // the scene "Holder".
    switch (GetParam().holder) {
      case Holder::Game: OpenGame(credit); break;
      case Holder::Sync: OpenHolder<ServerSync>(credit); break;
      case Holder::Synchronizer: OpenHolder<ServerSynchronizer>(credit); break;
    }
    return ActiveScene();
  }
  // Waits up to 10 s of engine time for the server to record a poll, which proves that contact
  // existed before a case breaks it.
  bool Polled() {
    return FramesUntil([&] { return ServerDevice().lastPoll.has_value(); }, 10);
  }
};

// Both commands are queued before the wait, so the money has to be booked even where the switch
// then changes the scene: 2 units become 200 credits in both "credito" and "entrada".
TEST_P(HoldersTest, SwitchOffBooksTheMoneyAndBlocksOnlyWhereTheSwitchIsObeyed) {
  const std::string scene = Open(0);
  Queue(Admin().Credit(kDevice, 2));
  Queue(Admin().Switch(kDevice, false));
  ASSERT_TRUE(FramesUntil([] { return Pref("credito") == 200; }, 15)) << "credito " << Pref("credito");
  Frames(2);  // the scene change of that frame has been applied
  EXPECT_EQ(Pref("entrada"), 200);
  EXPECT_EQ(ActiveScene(), GetParam().obeysSwitch ? "Bloqueado" : scene);
}

// The fixture stores a payout target of 85 and the server's new set says 70, so 85 afterwards
// means that no sync was applied. The recorded poll shows that the link was running all the same,
// and that the credit of 500 alone held the sync back.
TEST_P(HoldersTest, TheSyncRunsWithCreditOnlyInTheStartUpSynchroniser) {
  Queue(Admin().SetParameters(kDevice, {{"dificul", "70"}}));
  Open(500);
  RunSeconds(12);
  EXPECT_TRUE(ServerDevice().lastPoll.has_value());
  EXPECT_EQ(Database().Dificul(), GetParam().syncsWithCredit ? 70 : 85);
  EXPECT_EQ(Pref("lastversion"), GetParam().syncsWithCredit ? 2 : 0);
}

TEST_P(HoldersTest, TheReleaseOrderIsStoredWhereItIsRead) {
  Queue(Admin().Release(kDevice, 3));
  Open(500);
  RunSeconds(12);
  EXPECT_EQ(Database().GetDestrava(), GetParam().storesReleaseOrder ? 3 : 0);
}

TEST_P(HoldersTest, IdleReturnAfter51CyclesWithoutCredit) {
  const std::string scene = Open(0);
  // 51 cycles of 5 s make 255 s; the limit of 270 s leaves 15 s for the scene change. A holder
  // without an idle scene has to last the whole time in its own scene.
  const bool left = FramesUntil([&] { return ActiveScene() != scene; }, 270);
  const std::string idle = GetParam().idleScene;
  EXPECT_EQ(left, !idle.empty());
  EXPECT_EQ(ActiveScene(), idle.empty() ? scene : idle);
  if (left) {
    EXPECT_GT(engine::Time::time(), 51 * 5.0) << "not before the 51st cycle";
  }
}

// The credit of 500 keeps the idle return out of the way: without credit it would leave after 255
// s, before the 61st failed poll at about 305 s. The run of 315 s covers that poll.
TEST_P(HoldersTest, ALongLossOfContactBlocksOnlyTheGameScene) {
  const std::string scene = Open(500);
  ASSERT_TRUE(Polled());
  StopServer();
  RunSeconds(61 * 5 + 10);
  EXPECT_EQ(ActiveScene(), GetParam().blocksOnLostContact ? "Bloqueado" : scene);
}

TEST_P(HoldersTest, AThirtyOneFieldAnswerStopsBeforeTheModeWhereTheModesAreRead) {
  std::array<std::string, pa::kFieldCount> fields;
  // Every field starts as "1" so that the whole answer can be read as numbers; the fields set
  // below carry values that differ from what is stored, except the payout target, which stays at
  // 85.
  fields.fill("1");
  fields[pa::kVersion] = "4";
  fields[pa::kDestrava] = "2";
  fields[pa::kDificul] = "85";
  fields[pa::kMatematicaSlot] = "2";
  std::string body = operator_protocol::ParametersAnswer(fields);
  body.erase(body.rfind('#'));  // 31 fields: 0 to 30
  // Has to come before Open, because it changes the server address the holder starts with. The
  // credit of 0 lets the sync run in all three holders.
  UseFixedAnswers(body);
  Open(0);
  // Either message ends the wait, because the same body is complete for one holder and too short
  // for the others.
  ASSERT_TRUE(FramesUntil([&] { return Logged("Parâmetros sincronizados") || Logged("resposta ilegível"); }, 10));
  const bool complete = !GetParam().readsModes;
  // The version is stored only when the answer was applied to its end. Where the modes are read,
  // field 30 is already stored when the missing field 31 stops the sync, so "lastversion" stays 0
  // while the slot value is 2.
  EXPECT_EQ(Pref("lastversion"), complete ? 4 : 0);
  EXPECT_EQ(Database().GetDestrava(), 0) << "field 13 is applied after 31, or not at all";
  EXPECT_EQ(Database().GetMatematicaSlot(), GetParam().readsModes ? 2 : 1) << "field 30 comes before 31";
}

INSTANTIATE_TEST_SUITE_P(Holders, HoldersTest, ::testing::ValuesIn(kHolders), testing_support::CaseName());

// ---- The start-up synchroniser ------------------------------------------------------------------

class ServerSyncTest : public LinkTest {};

// The end is kept in the static flag sincronized, which outlives the component and its scene. That
// is why the second holder opened below stays disabled, and why the fixture clears the flag before
// each test.
TEST_F(ServerSyncTest, EndsAfter300SecondsForTheWholeRun) {
  ServerSync& sync = OpenHolder<ServerSync>(500);
  ASSERT_TRUE(FramesUntil([&] { return !sync.enabled(); }, 310));
  EXPECT_NEAR(engine::Time::time(), 300, 1);
  EXPECT_TRUE(ServerSync::sincronized);
  RunSeconds(2);  // a poll sent before the end has been answered
  Queue(Admin().Credit(kDevice, 4));
  // Three poll periods pass, so a poll still being sent would have fetched the command and emptied
  // the queue.
  RunSeconds(15);
  EXPECT_EQ(ServerDevice().pendingCommands, 1) << "no poll after the end";
  EXPECT_EQ(Pref("credito"), 500);
  ServerSync& again = OpenHolder<ServerSync>(500);
  RunSeconds(15);
  EXPECT_FALSE(again.enabled()) << "a second synchroniser of the run does nothing";
  EXPECT_EQ(ServerDevice().pendingCommands, 1);
}

TEST_F(ServerSyncTest, ItsEndStillBooksTheMoneyOfAPollInFlight) {
  Queue(Admin().Credit(kDevice, 4));
  PlayerPrefs::SetInt("credito", 500);
  PlayerPrefs::SetInt("dificul", 85);
  // The scene is registered here and not through OpenHolder, since timeToSync has to be set before
  // the first frame runs.
  engine::SceneManager::Register("Holder", [](engine::Scene& s) {
    s.CreateObject("Sync")->AddComponent<ServerSync>()->timeToSync = 0;  // ends before the first answer
  });
  engine::SceneManager::LoadSceneNow("Holder");
  Frames(2);  // the start sends the first poll; the end comes before its answer is read
  auto& sync = *engine::GameObject::Find("Sync")->GetComponent<ServerSync>();
  EXPECT_FALSE(sync.enabled());
  // 500 stored plus 4 units of 100 gives 900: disabling the component does not drop the request
  // already sent.
  ASSERT_TRUE(FramesUntil([] { return Pref("credito") == 900; }, 10)) << "the poll sent at start is still read";
  EXPECT_EQ(ServerDevice().pendingCommands, 0);
  Queue(Admin().Credit(kDevice, 1));
  RunSeconds(12);
  EXPECT_EQ(ServerDevice().pendingCommands, 1) << "and no poll follows it";
  EXPECT_EQ(Pref("credito"), 900);
}

// No frame runs between the load and the check, so the flag has to be set by the scene change
// itself, long before the 300 s are over.
TEST_F(ServerSyncTest, LeavingItsSceneEndsTheRunsSynchronisation) {
  OpenHolder<ServerSync>(0);
  engine::SceneManager::LoadSceneNow("Main");
  EXPECT_TRUE(ServerSync::sincronized);
}

TEST_F(ServerSyncTest, PayOutWithoutAScreenTakesTwoRequests) {
  ServerSync& sync = OpenHolder<ServerSync>(1000);
  // A value other than 0, so that the check after the second request shows the reset.
  sync.cliques = 2;
  Queue(Admin().PayOut(kDevice));
  ASSERT_TRUE(FramesUntil([&] { return sync.sPgt; }, 15)) << "the first request announces it";
  EXPECT_EQ(Pref("credito"), 1000);
  Queue(Admin().PayOut(kDevice));
  ASSERT_TRUE(FramesUntil([&] { return Pref("credito") == 0; }, 15)) << "the second books it";
  EXPECT_FALSE(sync.sPgt);
  EXPECT_EQ(sync.credito, 0);
  EXPECT_EQ(sync.cliques, 0);
  EXPECT_EQ(Pref("saida"), 1000);
  // The booking is local first; the server learns of it through a later upload, and lastReading is
  // empty until one has arrived.
  ASSERT_TRUE(FramesUntil(
      [&] {
        const auto r = ServerDevice().lastReading;
        return r && r->meters.saida == 1000;
      },
      10));
}

// With 700 credits and a pay-out announced, 3 units arrive: the 700 go to "saida" first, then 300
// are booked in. Without the pay-out the balance would be 1000. The listener is given credits, not
// units.
TEST_F(ServerSyncTest, MoneyInCompletesAnAnnouncedPayOutAndTellsItsListeners) {
  ServerSync& sync = OpenHolder<ServerSync>(700);
  int received = 0;
  sync.onCreditsReceived.AddListener([&](int credits) { received += credits; });
  Queue(Admin().PayOut(kDevice));
  ASSERT_TRUE(FramesUntil([&] { return sync.sPgt; }, 15));
  Queue(Admin().Credit(kDevice, 3));
  ASSERT_TRUE(FramesUntil([&] { return received == 300; }, 15));
  EXPECT_EQ(Pref("saida"), 700) << "the announced pay-out is booked first";
  EXPECT_EQ(Pref("entrada"), 300);
  EXPECT_EQ(Pref("credito"), 300);
  EXPECT_EQ(sync.credito, 300);
}

// ---- The free-play synchroniser -----------------------------------------------------------------

class ServerSynchronizerTest : public LinkTest {};

TEST_F(ServerSynchronizerTest, ShowsTheNewPoolsAndTellsItsListenersOfMoney) {
  Queue(Admin().SetParameters(kDevice, {{"acum1", "12.5"}, {"acum2", "1234.567"}}));
  // The text fields are attached while the scene is built, so they are in place before the first
  // sync writes to them. The stored credit of 0 below matters too: this holder does not sync with
  // credit.
  engine::SceneManager::Register("FreePlay", [](engine::Scene& s) {
    auto* sync = s.CreateObject("Sync")->AddComponent<ServerSynchronizer>();
    sync->txtAcum1 = s.CreateObject("Acum1")->AddComponent<engine::Text>();
    sync->txtAcum2 = s.CreateObject("Acum2")->AddComponent<engine::Text>();
    sync->txtAcum3 = s.CreateObject("Acum3")->AddComponent<engine::Text>();
  });
  PlayerPrefs::SetInt("credito", 0);
  PlayerPrefs::SetInt("dificul", 85);
  engine::SceneManager::LoadSceneNow("FreePlay");
  auto& sync = *engine::GameObject::Find("Sync")->GetComponent<ServerSynchronizer>();
  int calls = 0;
  sync.onCreditsReceived.AddListener([&] { ++calls; });
  ASSERT_TRUE(FramesUntil([&] { return sync.lastversion == 2; }, 10)) << logs.Dump();
  // Pools are shown with a decimal comma, rounded to two places and without a thousands separator:
  // 1234.567 becomes "1234,57".
  EXPECT_EQ(sync.txtAcum1->text, "12,50");
  EXPECT_EQ(sync.txtAcum2->text, "1234,57");
  EXPECT_EQ(sync.dispositivo, kDevice) << "it names the device like the other holders";
  EXPECT_TRUE(Logged("ENTRADA: 0"));
  Queue(Admin().Credit(kDevice, 1));
  ASSERT_TRUE(FramesUntil([&] { return calls == 1; }, 15));
  EXPECT_EQ(sync.credito, 100);
  EXPECT_EQ(Pref("credito"), 100);
}

}  // namespace
}  // namespace link_test
