// The readings upload of the game scene: uploads go one at a time and the last one carries the
// newest meters (a loopback server of the test holds the first answer back); a failed upload is
// owed and sent again after each poll until the stand-in server answers "OK"; an answer that is
// neither leaves it as it was.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <future>
#include <mutex>
#include <vector>

#include "operatorlink/LinkFixture.h"

namespace link_test {
namespace {

int Pref(const char* key) { return PlayerPrefs::GetInt(key, 0); }

class ReadingsUploadTest : public LinkTest {
 protected:
  // Number of failed uploads logged so far.
  int FailedUploads() const {
    int n = 0;
    for (const auto& [type, text] : logs) n += text.starts_with("MainScript EnviarLeitura: ");
    return n;
  }
  // The "entrada" of every upload received, in arrival order.
  std::vector<long long> Uploads() const {
    std::vector<long long> out;
    for (const auto& r : fixed->requests())
      if (r.path == "/sendleiturarealtime.php") out.push_back(std::stoll(r.query.find("entrada_virtual")->second));
    return out;
  }
};

TEST_F(ReadingsUploadTest, OneAtATimeAndTheLastCarriesTheNewestMeters) {
  UseFixedAnswers("unreadable");  // the sync stops at field 0
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  auto held = std::make_shared<std::atomic<int>>(0);  // shared: the server's threads may outlive the case
  fixed->On("/sendleiturarealtime.php", [held, released](const support::ReceivedRequest&) {
    if ((*held)++ == 0) released.wait();  // the server takes its time over the first upload
    return support::CannedReply{200, "OK"};
  });
  struct Release {
    std::promise<void>& p;
    ~Release() { try { p.set_value(); } catch (...) {} }
  } guard{release};

  MainScript& m = OpenGame(500);  // the start's upload is sent and held
  ASSERT_TRUE(FramesUntil([&] { return held->load() == 1; }, 5));
  const int start = Pref("entrada");
  ASSERT_TRUE(m.CreditoServidor(1));
  ASSERT_TRUE(m.CreditoServidor(2));
  RunSeconds(1);
  EXPECT_EQ(Uploads().size(), 1u) << "no second upload while the first is in flight";
  release.set_value();
  ASSERT_TRUE(FramesUntil([&] { return Uploads().size() == 2; }, 5));
  RunSeconds(1);
  const auto uploads = Uploads();
  ASSERT_EQ(uploads.size(), 2u) << "the two asked for meanwhile go as one, with the meters of then";
  EXPECT_EQ(uploads.back(), start + 300);
  EXPECT_EQ(Pref("entrada"), start + 300);
}

TEST_F(ReadingsUploadTest, AFailedUploadIsSentAgainAfterEachPollUntilAnsweredOK) {
  StopServer();
  MainScript& m = OpenGame(500);
  ASSERT_TRUE(FramesUntil([&] { return m.enviarLeitura; }, 5)) << "the start's upload failed";
  RunSeconds(11);  // two poll cycles, their uploads failing too
  EXPECT_TRUE(m.enviarLeitura);
  EXPECT_GE(FailedUploads(), 3) << "one at start, one after each poll";
  EXPECT_FALSE(ServerDevice().lastReading.has_value());
  RestartServer();
  ASSERT_TRUE(FramesUntil([&] { return !m.enviarLeitura; }, 6)) << "sent again after the next poll";
  ASSERT_TRUE(ServerDevice().lastReading.has_value());
  EXPECT_EQ(ServerDevice().lastReading->meters.entradaVirtual, Pref("entrada"));
  const auto id = ServerDevice().lastReading->id;
  RunSeconds(11);
  EXPECT_EQ(ServerDevice().lastReading->id, id) << "nothing owed, nothing sent";
}

TEST_F(ReadingsUploadTest, AnAnswerOtherThanOKLeavesTheUploadOwedAsItWas) {
  UseFixedAnswers("unreadable");
  fixed->Reply("/sendleiturarealtime.php", 200, "NAO");
  MainScript& m = OpenGame(500);
  RunSeconds(1);
  EXPECT_EQ(Uploads().size(), 1u);
  EXPECT_FALSE(m.enviarLeitura) << "only a failure makes an upload owed";
}

}  // namespace
}  // namespace link_test
