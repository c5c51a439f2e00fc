// The tournament's tests: the real engine headless on its virtual clock, the real scenes of the
// game with the free-play settings, and the real ranking server of morvane-server in-process on
// loopback (its clock moved by the test). Frames let the network work between them.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Config.h"
#include "platform/Engine.h"
#include "platform/Http.h"
#include "platform/Prefs.h"
#include "platform/Social.h"
#include "rankingserver/RankingFixture.h"
#include "game/MainScript.h"
#include "platform/Button.h"
#include "platform/Scene.h"
#include "scenes/SceneRegistry.h"
#include "store/Variaveis.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace tournament_test {

// The device of the tests.
inline constexpr const char* kDevice = "DEVTEST1";

// Settings of a free-play device whose ranking server is at base.
inline void UseRankingServer(const std::string& base, bool testKeys = false) {
  engine::Config::Reset();
  engine::Config::LoadText(std::string(R"({"side": "free-play", "rankingServerUrl": ")") + base +
                           R"(", "testKeys": )" + (testKeys ? "true" : "false") + "}");
}

// Frames until done holds or maxSeconds of engine time pass, letting the network work between them.
inline bool NetUntil(const std::function<bool()>& done, double maxSeconds = 30) {
  const double end = engine::Time::time() + maxSeconds;
  while (!done() && engine::Time::time() < end) {
    if (engine::Http::ActiveCount() > 0) engine::Http::WaitForActivity(20);
    engine::Engine::Step();
  }
  return done();
}

// Frames for this many seconds of engine time, with the network working between them.
inline void NetSeconds(double seconds) {
  NetUntil([] { return false; }, seconds);
}

class TournamentTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UseRankingServer(Base());
    engine::PlayerPrefs::SetString("dispositivo", kDevice);
    engine::Social::ForgetProfiles();
    Variaveis::Reset();
    scenes::RegisterAll();
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Config::Reset();
    engine::Social::ForgetProfiles();
  }
  // The ranking server's base address.
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(server.port()) + "/ranking/"; }
  // The server's clock as seconds after the current period's count-down start.
  void ServerAt(ranking_test::Seconds afterStart) { server.now = ranking_test::kPeriodStart + afterStart; }

  // Moves the device to the real store on a temporary file (what is in the store now is lost).
  void UseStoreFile() {
    engine::PlayerPrefs::Close();
    ASSERT_TRUE(engine::PlayerPrefs::Open(storeDir / "prefs.db"));
    engine::PlayerPrefs::SetString("dispositivo", kDevice);
  }
  // The app quits and starts again on the same store file: the game scene is left (its frame's
  // changes committed), the store closed and opened again, and the game scene loaded anew.
  MainScript& Restart() {
    engine::SceneManager::Register("Vazia", [](engine::Scene&) {});
    engine::SceneManager::LoadSceneNow("Vazia");
    engine::Engine::Step();
    engine::PlayerPrefs::Close();
    EXPECT_TRUE(engine::PlayerPrefs::Open(storeDir / "prefs.db"));
    engine::Social::ForgetProfiles();
    Variaveis::Reset();
    engine::SceneManager::LoadSceneNow("Morvane");
    engine::Engine::Step();
    main = engine::GameObject::Find("Main Camera")->GetComponent<MainScript>();
    return *main;
  }
  // Loads the touch game scene with this credit and runs its first frame; its controller.
  MainScript& OpenGame(int credit = 5000) {
    engine::PlayerPrefs::SetInt("credito", credit);
    engine::SceneManager::LoadSceneNow("Morvane");
    engine::Engine::Step();
    main = engine::GameObject::Find("Main Camera")->GetComponent<MainScript>();
    return *main;
  }
  // Clicks the active button of this name; false when there is none or it took no tap.
  static bool Tap(const std::string& name) {
    engine::GameObject* o = engine::GameObject::Find(name);
    auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
    return b != nullptr && b->Click();
  }
  // Players with scores in the current period (identifiers "PLAYER01" ...); the first `enrolled`
  // of them enrolled with the nick "Nick <n>" and avatar n.
  void Players(int count, int enrolled = 0, int best = 1000) {
    for (int i = 0; i < count; ++i) {
      const std::string id = PlayerId(i);
      if (i < enrolled) server.Enrol(id, "Nick " + std::to_string(i + 1), i + 1);
      ASSERT_EQ(server.Score(id, best - 10 * i).status, 200) << id;
    }
  }
  static std::string PlayerId(int i) {
    char id[16];
    std::snprintf(id, sizeof id, "PLAYER%02d", i + 1);
    return id;
  }

  ranking_test::RankingServer server;
  testing_support::TempFolder storeDir{"morvane-tournament"};
  MainScript* main = nullptr;
};

}  // namespace tournament_test
