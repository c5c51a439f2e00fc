// The game's operator link through a faulty proxy to the real stand-in server: the server down at
// start and for ten virtual minutes, an answer held back, HTTP 500, the connection reset after the
// server committed a credit command, half an answer, garbage bytes and a 10 MB answer. The frames
// never wait for the network; each reader takes its failure branch; a credit command is applied at
// most once, and one that the server delivered into a broken connection shows on the console (its
// delivery, and readings that did not grow by it); the blocked screen comes only after 61 failed
// polls in a row.
#include <gtest/gtest.h>

#include <string>

#include "server/console/DevicePages.h"
#include "netfaults/FaultProxy.h"
#include "operatorlink/LinkFixture.h"

namespace netfaults {
namespace {

using link_test::ActiveScene;
using link_test::FramesUntil;
using link_test::kDevice;
using link_test::RunSeconds;
using engine::PlayerPrefs;

constexpr const char* kPoll = "/verificar_realtime.php";
constexpr const char* kSync = "/verificar_parametros.php";
constexpr const char* kUpload = "/sendleiturarealtime.php";

int Pref(const char* key) { return PlayerPrefs::GetInt(key, 0); }

class NetworkFaultsTest : public link_test::LinkTest {
 protected:
  void SetUp() override {
    LinkTest::SetUp();
    scenes::RegisterAll();  // the real blocked screen, which polls the status through the proxy too
    engine::SceneManager::Register("Menu", [](engine::Scene& s) { s.CreateObject("StandIn"); });
    proxy = std::make_unique<FaultProxy>(server->port());
    engine::Config::Mutable().operatorServerUrl = proxy->baseUrl();
  }
  void TearDown() override {
    LinkTest::TearDown();
    proxy.reset();
  }

  // Failed polls logged so far.
  int FailedPolls() const {
    int n = 0;
    for (const auto& [type, text] : logs)
      if (text.starts_with("MainScript RealtimeServer: ")) ++n;
    return n;
  }
  // The device's credit commands as the console lists them, newest first.
  std::vector<morvane_server::CommandHistory> Commands() {
    const auto detail = Admin().Detail(kDevice);
    return detail ? detail->commands : std::vector<morvane_server::CommandHistory>{};
  }
  // Waits until a poll passed the proxy after the faulted one and was answered.
  bool AnsweredPollAfterTheFault() {
    const int seen = proxy->requests(kPoll);
    return FramesUntil([&] { return proxy->requests(kPoll) > seen && main->lastSync == 0; }, 20);
  }

  std::unique_ptr<FaultProxy> proxy;
};

// With no answered poll yet, the first failed poll counts from 0: the 62nd failure in a row is
// the one that finds 305 seconds without contact.
TEST_F(NetworkFaultsTest, TheServerDownAtStartAndForTenMinutesBlocksOnlyAfterThreeHundredSeconds) {
  StopServer();
  MainScript& m = OpenGame(500);
  m.Jogar();
  RunSeconds(2);
  EXPECT_EQ(m.credito, 500 - m.TotalBet()) << "the game plays while the server is down";
  ASSERT_TRUE(FramesUntil([&] { return FailedPolls() == 61; }, 400)) << FailedPolls() << " failed polls";
  EXPECT_EQ(ActiveScene(), "Morvane") << "61 failed polls from the start leave the game in front";
  ASSERT_TRUE(FramesUntil([] { return ActiveScene() == "Bloqueado"; }, 10)) << ActiveScene();
  EXPECT_EQ(FailedPolls(), 62);
  const int credit = Pref("credito");
  RunSeconds(600 - engine::Time::time());
  EXPECT_EQ(ActiveScene(), "Bloqueado") << "the server is still down";
  RestartServer();
  ASSERT_TRUE(FramesUntil([] { return ActiveScene() == "Morvane"; }, 130)) << "the status poll finds ON";
  EXPECT_EQ(Pref("credito"), credit) << "the credit stayed through the outage";
}

TEST_F(NetworkFaultsTest, AHeldAnswerLetsTheGamePlayOnAndIsAppliedOnceWhenItComes) {
  Queue(Admin().Credit(kDevice, 3));
  proxy->Set(kPoll, Fault::Hold, 1);
  MainScript& m = OpenGame(1000);
  const int entrada = Pref("entrada");
  ASSERT_TRUE(FramesUntil([&] { return proxy->held() == 1; }, 10)) << "the first poll is held";
  EXPECT_EQ(Commands().at(0).command.deliveredAt.has_value(), true) << "the server answered the credit";
  const long long frames = engine::Time::frameCount();
  const double start = engine::Time::time();
  m.Jogar();
  RunSeconds(2);
  EXPECT_GE(engine::Time::frameCount() - frames, 79) << "two seconds of frames while the answer is held";
  EXPECT_NEAR(engine::Time::time() - start, 2.0, 0.03);
  EXPECT_EQ(m.credito, 1000 - m.TotalBet()) << "the spin took its bet while the poll waited";
  EXPECT_EQ(Pref("entrada"), entrada) << "the held credit is not there yet";
  proxy->ReleaseHeld();
  ASSERT_TRUE(FramesUntil([&] { return Pref("entrada") == entrada + 300; }, 5)) << Pref("entrada");
  RunSeconds(30);
  EXPECT_EQ(Pref("entrada"), entrada + 300) << "applied once";
  EXPECT_EQ(ServerDevice().pendingCommands, 0);
}

// A poll that fails in one way or another while a credit of 4 units waits on the server.
struct PollFault {
  const char* name;
  Fault fault;
  bool serverAnswered;  // the server saw the poll and delivered the command into it
};

class BrokenPollTest : public NetworkFaultsTest, public testing::WithParamInterface<PollFault> {};

TEST_P(BrokenPollTest, TheCreditIsAppliedAtMostOnceAndALostOneShowsOnTheConsole) {
  const PollFault& c = GetParam();
  MainScript& m = OpenGame(1000);
  // Between two polls, once the first readings are on the server (so the console has a reading
  // from before the command): nothing in flight while the command is queued and the fault set.
  ASSERT_TRUE(FramesUntil([&] { return ServerDevice().lastReading && engine::Http::ActiveCount() == 0; }, 10));
  const int entrada = Pref("entrada");
  Queue(Admin().Credit(kDevice, 4));
  proxy->Set(kPoll, c.fault, 1);
  ASSERT_TRUE(FramesUntil([&] { return proxy->faulted(kPoll) == 1; }, 10)) << c.name;
  ASSERT_TRUE(AnsweredPollAfterTheFault()) << c.name;
  EXPECT_EQ(FailedPolls(), 1) << c.name << ": the poll took its failure branch, logged";
  EXPECT_EQ(ActiveScene(), "Morvane") << c.name;
  EXPECT_EQ(ServerDevice().pendingCommands, 0) << c.name;
  EXPECT_EQ(Pref("entrada") - entrada, c.serverAnswered ? 0 : 400) << c.name;
  EXPECT_EQ(m.credito, 1000 + (c.serverAnswered ? 0 : 400)) << c.name;
  EXPECT_TRUE(Commands().at(0).command.deliveredAt.has_value()) << c.name << ": delivered once, by one answer";
  // One more credit goes through; the console then shows the first one's readings.
  Queue(Admin().Credit(kDevice, 1));
  ASSERT_TRUE(FramesUntil([&] { return Pref("entrada") - entrada == (c.serverAnswered ? 100 : 500); }, 15)) << c.name;
  RunSeconds(30);
  EXPECT_EQ(Pref("entrada") - entrada, c.serverAnswered ? 100 : 500) << c.name << ": nothing applied twice";
  if (!c.serverAnswered) return;
  ASSERT_TRUE(FramesUntil([&] { return Commands().size() == 2 && Commands()[1].after.has_value(); }, 15)) << c.name;
  const auto lost = Commands()[1];  // the older one
  EXPECT_EQ(lost.command.value, 4);
  EXPECT_TRUE(lost.command.deliveredAt.has_value()) << c.name << ": the console shows it delivered";
  ASSERT_TRUE(lost.before.has_value()) << c.name;
  EXPECT_EQ(lost.after->meters.entrada - lost.before->meters.entrada, 100)
      << c.name << ": the console's readings grew by the second credit alone, not by the delivered 400";
  EXPECT_EQ(morvane_server::pages::CommandOutcome(lost), "sem confirmação: entrada +1,00 de 4,00")
      << c.name << ": the operator sees the delivered credit unconfirmed";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenPollTest,
    testing::Values(PollFault{"Http500", Fault::Status500, false}, PollFault{"GarbageBytes", Fault::Garbage, false},
                    PollFault{"ResetAfterTheServerCommitted", Fault::ResetAfterAnswer, true},
                    PollFault{"HalfAnAnswer", Fault::HalfAnswer, true}),
    [](const testing::TestParamInfo<PollFault>& info) { return std::string(info.param.name); });

TEST_F(NetworkFaultsTest, ATenMegabyteAnswerIsReadLikeAnyOther) {
  Queue(Admin().Credit(kDevice, 2));
  proxy->Set(kPoll, Fault::Huge, 1);
  MainScript& m = OpenGame(1000);
  ASSERT_TRUE(FramesUntil([&] { return proxy->faulted(kPoll) == 1 && m.credito == 1200; }, 15)) << m.credito;
  EXPECT_EQ(FailedPolls(), 0);
  RunSeconds(20);
  EXPECT_EQ(m.credito, 1200) << "applied once";
  EXPECT_EQ(ActiveScene(), "Morvane");
}

TEST_F(NetworkFaultsTest, AFailedParameterSyncChangesNothing) {
  PlayerPrefs::SetInt("dificul", 85);
  Queue(Admin().SetParameters(kDevice, {{"dificul", "60"}}));
  proxy->Set(kSync, Fault::Status500, -1);
  OpenGame(0);  // the game scene syncs only at credit 0
  ASSERT_TRUE(FramesUntil([&] { return proxy->faulted(kSync) >= 1; }, 10));
  RunSeconds(30);
  EXPECT_EQ(Pref("dificul"), 85) << "the sync's failure branch: nothing applied";
  EXPECT_EQ(ActiveScene(), "Morvane");
}

TEST_F(NetworkFaultsTest, AFailedReadingsUploadIsRepeatedAfterEachPollUntilAnswered) {
  proxy->Set(kUpload, Fault::HalfAnswer, 2);
  MainScript& m = OpenGame(1000);
  Queue(Admin().Credit(kDevice, 1));  // money moves: an upload is due
  ASSERT_TRUE(FramesUntil([&] { return proxy->faulted(kUpload) == 1 && m.enviarLeitura; }, 15));
  ASSERT_TRUE(FramesUntil([&] { return proxy->faulted(kUpload) == 2; }, 15)) << "repeated after the next poll";
  ASSERT_TRUE(FramesUntil([&] { return !m.enviarLeitura; }, 15)) << "cleared by an upload answered OK";
  const auto reading = ServerDevice().lastReading;
  ASSERT_TRUE(reading.has_value());
  EXPECT_EQ(reading->meters.entrada, Pref("entrada") + Pref("old_entrada"));
}

TEST_F(NetworkFaultsTest, TheBlockedScreenStaysOnGarbageAndLeavesOnlyOnON) {
  Queue(Admin().Switch(kDevice, false));
  OpenGame(1000);
  ASSERT_TRUE(FramesUntil([] { return ActiveScene() == "Bloqueado"; }, 10)) << ActiveScene();
  Queue(Admin().Switch(kDevice, true));
  proxy->Set("/verificar_status.php", Fault::Garbage, 3);
  ASSERT_TRUE(FramesUntil([&] { return proxy->faulted("/verificar_status.php") == 3; }, 60));
  EXPECT_EQ(ActiveScene(), "Bloqueado") << "an unreadable status keeps the device blocked";
  ASSERT_TRUE(FramesUntil([] { return ActiveScene() == "Morvane"; }, 130)) << "the next answered ON";
  EXPECT_EQ(Pref("credito"), 1000);
}

}  // namespace
}  // namespace netfaults
