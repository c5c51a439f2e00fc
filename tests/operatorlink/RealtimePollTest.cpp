// The realtime poll of the game scene against the stand-in operator server: money in, money in
// while the pay-out screen is open, the pay-out request (-7), the switch "OFF" with money in the
// same answer, the 61st failed poll, the idle return, and what every poll reports.
#include <gtest/gtest.h>

#include "operatorlink/LinkFixture.h"

namespace link_test {
namespace {

int Pref(const char* key) { return PlayerPrefs::GetInt(key, 0); }

class RealtimePollTest : public LinkTest {
 protected:
  // Waits until the server's last reading of the device is the device's meters.
  bool ServerHasTheMeters(double maxSeconds = 20) {
    // Totals are the current meter plus its old_ part, while the virtual meters are the current
    // part alone. Both sides are read again each frame, so an older reading just keeps the wait
    // going, as does having no reading yet.
    return FramesUntil(
        [&] {
          const auto r = ServerDevice().lastReading;
          return r && r->meters.entrada == Pref("entrada") + Pref("old_entrada") &&
                 r->meters.saida == Pref("saida") + Pref("old_saida") && r->meters.entradaVirtual == Pref("entrada") &&
                 r->meters.saidaVirtual == Pref("saida");
        },
        maxSeconds);
  }
  // Number of failed polls logged so far.
  int FailedPolls() const {
    int n = 0;
    // The log is cumulative, so failures from any earlier moment of the test count too.
    for (const auto& [type, text] : logs)
      if (text.starts_with("MainScript RealtimeServer: ")) ++n;
    return n;
  }
};

TEST_F(RealtimePollTest, MoneyInIsCreditedBookedAndReported) {
  MainScript& m = OpenGame(0);
  Queue(Admin().Credit(kDevice, 5));
  // One unit of server credit is 100 credits here: 5 becomes 500.
  ASSERT_TRUE(FramesUntil([&] { return m.credito == 500; }, 15)) << "credito " << m.credito;
  EXPECT_EQ(Pref("credito"), 500);
  EXPECT_EQ(Pref("entrada"), 500);
  EXPECT_EQ(m.lastActivity, 0);
  EXPECT_TRUE(ServerHasTheMeters()) << "the upload after the money in reached the server";
  EXPECT_EQ(ServerDevice().pendingCommands, 0);
}

TEST_F(RealtimePollTest, TheKeyboardCabinetTakesMoneyInToo) {
  MainScript& m = OpenGame(0, "GameClassico");
  Queue(Admin().Credit(kDevice, 7));
  ASSERT_TRUE(FramesUntil([&] { return m.credito == 700; }, 15)) << "credito " << m.credito;
  EXPECT_EQ(Pref("entrada"), 700);
}

TEST_F(RealtimePollTest, MoneyInWhileThePayoutScreenIsOpenBooksThePayoutFirst) {
  MainScript& m = OpenGame(1550);
  const int entrada = Pref("entrada"), saida = Pref("saida");  // as the balance adjustment left them
  for (int i = 0; i < 3; ++i) Tap("PagamentoClick");
  ASSERT_TRUE(m.sPgt) << "the third press opens the pay-out screen";
  Queue(Admin().Credit(kDevice, 3));
  // The exact value shows the order: 1550 is paid out to 0, then 3 * 100 is added. Without the
  // pay-out it would be 1850.
  ASSERT_TRUE(FramesUntil([&] { return m.credito == 300; }, 15)) << "credito " << m.credito;
  EXPECT_FALSE(m.sPgt);
  EXPECT_FALSE(m.pgtScreen->activeSelf());
  EXPECT_EQ(Pref("saida") - saida, 1550) << "the open pay-out is booked before the money in";
  EXPECT_EQ(Pref("entrada") - entrada, 300);
  EXPECT_EQ(Pref("credito"), 300);
  EXPECT_TRUE(ServerHasTheMeters());
}

TEST_F(RealtimePollTest, PayoutRequestOpensTheScreenThenBooksIt) {
  MainScript& m = OpenGame(1000);
  const int saida = Pref("saida");
  Queue(Admin().PayOut(kDevice));
  ASSERT_TRUE(FramesUntil([&] { return m.sPgt; }, 15)) << "the first -7 opens the pay-out screen";
  EXPECT_TRUE(m.pgtScreen->activeSelf());
  EXPECT_EQ(m.credito, 1000);
  // Queued only once the screen is open, so the state between the two requests can be checked: the
  // credit is still 1000.
  Queue(Admin().PayOut(kDevice));
  ASSERT_TRUE(FramesUntil([&] { return m.credito == 0; }, 15)) << "the second -7 books it";
  EXPECT_FALSE(m.sPgt);
  EXPECT_EQ(Pref("saida") - saida, 1000);
  EXPECT_EQ(Pref("credito"), 0);
  EXPECT_TRUE(ServerHasTheMeters());
}

TEST_F(RealtimePollTest, SwitchOffBooksTheMoneyOfTheSameAnswerThenBlocks) {
  OpenGame(0);
  Queue(Admin().Credit(kDevice, 2));
  Queue(Admin().Switch(kDevice, false));
  ASSERT_TRUE(FramesUntil([] { return ActiveScene() == "Bloqueado"; }, 15)) << ActiveScene();
  // Read from the preferences, which outlast the change of scene.
  EXPECT_EQ(Pref("credito"), 200) << "the 200 credits are booked before the blocked screen";
  EXPECT_EQ(Pref("entrada"), 200);
  EXPECT_EQ(ServerDevice().pendingCommands, 0) << "the answer that carried OFF carried the credit too";
}

TEST_F(RealtimePollTest, TheSixtyFirstFailedPollInARowBlocks) {
  OpenGame(500);  // credit above 0: no idle return meanwhile
  // An answered poll first shows that the link worked before the server stops.
  ASSERT_TRUE(FramesUntil([&] { return ServerDevice().lastPoll.has_value(); }, 10)) << "one poll answered";
  StopServer();
  // Waits for exactly 60, the last count at which the game must still be in front.
  ASSERT_TRUE(FramesUntil([&] { return FailedPolls() == 60; }, 400)) << FailedPolls() << " failed polls";
  EXPECT_EQ(ActiveScene(), "Morvane") << "60 failed polls still leave the game in front";
  ASSERT_TRUE(FramesUntil([] { return ActiveScene() == "Bloqueado"; }, 10)) << ActiveScene();
  EXPECT_EQ(FailedPolls(), 61);
}

TEST_F(RealtimePollTest, IdleReturnToTheMenuAfter51CyclesWithoutCredit) {
  MainScript& m = OpenGame(0);
  // The counter grows by 6 a cycle, so 50 cycles give 300, which does not yet leave the game.
  ASSERT_TRUE(FramesUntil([&] { return m.lastActivity == 300; }, 300)) << "50 cycles of 6";
  EXPECT_EQ(ActiveScene(), "Morvane");
  // Waits for any other scene, so a wrong destination fails the next check by name instead of
  // timing out.
  ASSERT_TRUE(FramesUntil([] { return ActiveScene() != "Morvane"; }, 10)) << "the 51st cycle";
  EXPECT_EQ(ActiveScene(), "Menu");
}

TEST_F(RealtimePollTest, NoIdleReturnWhileThereIsCredit) {
  MainScript& m = OpenGame(500);
  // About twice the time in which the idle return happens without credit.
  RunSeconds(600);
  EXPECT_EQ(ActiveScene(), "Morvane");
  EXPECT_EQ(m.lastActivity, 0);
  EXPECT_GE(m.lastSync, 0);
  // The run ends at no particular point of a poll cycle, hence a range.
  EXPECT_LE(m.lastSync, 5) << "every poll was answered";
}

TEST_F(RealtimePollTest, EveryPollReportsThePoolsAndTheParameterVersion) {
  Queue(Admin().SetParameters(kDevice, {{"acum1", "12.34"}, {"acum3", "1500.5"}}));  // version 2
  MainScript& m = OpenGame(0);  // credit 0: the sync applies version 2 and its pools
  ASSERT_TRUE(FramesUntil([&] { return m.lastversion == 2; }, 10)) << "lastversion " << m.lastversion;
  // A poll sent before the sync finished may still carry the old version, so wait for one that
  // reports 2 before reading its pools.
  ASSERT_TRUE(FramesUntil(
      [&] {
        const auto poll = ServerDevice().lastPoll;
        return poll && poll->parameterVersion == 2;
      },
      15));
  const auto poll = *ServerDevice().lastPoll;
  EXPECT_DOUBLE_EQ(poll.acum1, 12.34) << "pools travel with two decimals";
  // The change set leaves acum2 out, so this pool keeps the value it had.
  EXPECT_DOUBLE_EQ(poll.acum2, 700);
  EXPECT_DOUBLE_EQ(poll.acum3, 1500.5);
  EXPECT_FLOAT_EQ(m.acumMin, 12.34f);
}

}  // namespace
}  // namespace link_test
