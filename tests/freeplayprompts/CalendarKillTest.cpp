// The real program killed with SIGKILL after a calendar claim was committed but before the server
// stored its time: the next start sends the time the device kept, offers nothing more and credits
// nothing more.
#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "freeplayprompts/PromptsFixture.h"
#include "platform/Prefs.h"
#include "server/freeplay/FreePlayRoutes.h"
#include "support/LoopbackServer.h"
#include "support/ProgramRunner.h"
#include "support/TempFolder.h"

namespace prompts_test {
namespace {

// What the store file holds after a run.
struct Kept {
  int credito = 0, lastReward = 0;
  bool localTime = false;
  static Kept Read(const std::string& path) {
    engine::PlayerPrefs::Open(path);
    Kept k{engine::PlayerPrefs::GetInt("credito", -1), engine::PlayerPrefs::GetInt("LastReward", -1),
           engine::PlayerPrefs::HasKey("LastRewardTime")};
    engine::PlayerPrefs::Close();
    return k;
  }
};

// The operator server of the runs: the world clock, no stored claim time, and a write of the claim
// time that is held unanswered until released (the program is killed meanwhile).
class ClaimServer {
 public:
  ClaimServer() {
    server.Reply("/freeplay/worldclock", 200, morvane_server::WorldClockAnswer(kServerStart), "application/json");
    server.Reply("/get_data_ultimo_bonus_diario.php", 200, "");
    server.On("/set_data_ultimo_bonus_diario.php", [this](const support::ReceivedRequest& r) {
      std::unique_lock lock(mutex_);
      const auto data = r.query.find("data");
      written_.push_back(data == r.query.end() ? "" : data->second);
      released_.wait(lock, [this] { return open_; });
      return support::CannedReply{200, "OK"};
    });
  }
  ~ClaimServer() { Release(); }
  // Answers the held write and every later one.
  void Release() {
    std::lock_guard lock(mutex_);
    open_ = true;
    released_.notify_all();
  }
  std::vector<std::string> written() const {
    std::lock_guard lock(mutex_);
    return written_;
  }
  support::LoopbackServer server;

 private:
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool open_ = false;
  std::vector<std::string> written_;
};

// Runs the program until a line of its log holds marker after a line that holds first, then kills
// it with SIGKILL. Returns the log read; fails the test when that never came or the program ended
// by itself.
std::string RunUntilLineThenKill(const std::vector<std::string>& args, const std::string& first,
                                 const std::string& marker) {
  const auto run = testing_support::RunUntilLoggedThenKill(MORVANE_PATH, args, {first, marker});
  EXPECT_TRUE(run.markersSeen) << "the log never said \"" << marker << "\":\n" << run.log;
  EXPECT_TRUE(run.killed) << "the program ended by itself:\n" << run.log;
  return run.log;
}

TEST(CalendarKill, AClaimKilledBeforeTheServerStoredItsTimeIsCreditedOnce) {
  testing_support::TempFolder folder("morvane-calendar-kill");
  ClaimServer claims;
  const std::string store = folder / "prefs.db";
  std::ofstream(folder / "menu.json") << R"({"firstScene": "Menu", "operatorServerUrl": ")" << claims.server.baseUrl()
                                      << R"("})";
  // The claim button is tapped every half second for twenty minutes until the calendar has its
  // times (the virtual clock runs far ahead of the network); the lines between name no object, and the first of them
  // after the claim comes ten frames after the claim's frame, whose commit is in the file by then,
  // while the write of the claim time waits for the server.
  {
    std::ofstream script(folder / "claim.txt");
    for (int half = 2; half < 2400; ++half)
      script << "at " << half * 0.5 << " tap ResgatarRecompensa\nat " << half * 0.5 + 0.25
             << " tap MarcaDepoisDoResgate\n";
  }
  std::ofstream(folder / "idle.txt") << "at 1800 quit\n";  // half an hour: time for the network
  const std::vector<std::string> common{"--headless", "--prefs", store, "--config", folder / "menu.json"};

  auto args = common;
  args.insert(args.end(), {"--input-script", folder / "claim.txt"});
  const std::string log = RunUntilLineThenKill(args, "Claimed!", "MarcaDepoisDoResgate");
  EXPECT_NE(log.find("ID 0 Reward [Reward(unit: créditos, reward: 500)] Claimed!"), std::string::npos) << log;
  ASSERT_EQ(claims.written().size(), 1u) << "the claim's time was on its way";
  const Kept killed = Kept::Read(store);
  EXPECT_EQ(killed.lastReward, 1);
  EXPECT_TRUE(killed.localTime) << "the device kept the time the server did not store";

  claims.Release();
  args = common;
  args.insert(args.end(), {"--input-script", folder / "idle.txt"});
  const auto again = testing_support::RunProgram(MORVANE_PATH, args);
  EXPECT_EQ(again.code, 0) << again.err;
  EXPECT_TRUE(again.Logged("ID 0 Last claim was 0 hours ago.")) << again.err;
  EXPECT_FALSE(again.Logged("Claimed!"));
  const Kept after = Kept::Read(store);
  const int daily = again.Logged("is older than current") ? 500 : 0;  // a run past midnight
  EXPECT_EQ(after.credito, killed.credito + daily) << "the claim is not credited a second time";
  EXPECT_EQ(after.lastReward, 1);
  EXPECT_FALSE(after.localTime) << "the kept time is gone once the server has it";
  const auto written = claims.written();
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[1], written[0]) << "the next start sent the kept claim time";
}

}  // namespace
}  // namespace prompts_test
