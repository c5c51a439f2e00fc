// The release-version check of scene "Versao" against the real stand-in server's "get_versao.php":
// an older app shows the update panel, an app as new or newer goes on to "Login"; a check within
// hoursBetweenChecks goes on at once; an unreachable server or an unreadable reply goes on too.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "enrolment/EnrolmentFixture.h"
#include "free_play/checkUpdateScript.h"
#include "platform/AppInfo.h"
#include "platform/Dates.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"

namespace enrolment_test {
namespace {

using engine::PlayerPrefs;
using Check = checkUpdateScript;

// Now on the local clock, moved by hours, as the check writes it.
std::string LocalTimeText(double hoursFromNow) {
  const auto now = std::chrono::time_point_cast<engine::DateTicks>(std::chrono::system_clock::now());
  const auto moved = now + std::chrono::duration_cast<engine::DateTicks>(std::chrono::duration<double, std::ratio<3600>>(hoursFromNow));
  return engine::FormatDateTime(std::chrono::floor<std::chrono::seconds>(engine::ToLocal(moved).wall));
}

class VersionCheck : public EnrolmentTest {
 protected:
  // Loads "Versao" with this app version; the check starts with the first frame.
  Check& Open(const std::string& appVersion) {
    engine::SceneManager::LoadSceneNow("Versao");
    Check& check = *Object("Atualizacao")->GetComponent<Check>();
    check.appVersion = appVersion;
    return check;
  }
  // Runs until the check went on to "Login" or showed the update panel.
  static bool Decided() {
    engine::Engine::Step();
    return Until([] { return ActiveScene() == "Login" || Shown(Check::kUpdatePanel); }, 5);
  }
};

TEST_F(VersionCheck, AnOlderAppShowsTheUpdatePanelAndANewerOneGoesOn) {
  struct Case {
    const char* app;
    const char* release;
    bool outOfDate;
  } cases[] = {
      {"1.2.10", "1.2.9", false}, {"1.2", "1.2.1", true},  {"2.0.0", "1.9.9", false},
      {"1.9.9", "2.0.0", true},   {"0.1.0", "0.1.0", false}, {"3", "2.9", false},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(server->admin().SetReleaseVersion(c.release).ok) << c.release;
    PlayerPrefs::DeleteKey(Check::kLastCheckKey);
    Open(c.app);
    ASSERT_TRUE(Decided()) << c.app << " against " << c.release;
    EXPECT_EQ(Shown(Check::kUpdatePanel), c.outOfDate) << c.app << " against " << c.release;
    EXPECT_EQ(ActiveScene() == "Login", !c.outOfDate) << c.app << " against " << c.release;
    if (c.outOfDate) {
      EXPECT_FALSE(Shown(Check::kLoadingPanel));
      EXPECT_TRUE(Shown(Check::kContinueButton)) << "the player may skip the update by default";
      EXPECT_TRUE(Shown(Check::kStoreButton));
    }
    EXPECT_EQ(PlayerPrefs::GetString(Check::kLastCheckKey).substr(0, 10), LocalTimeText(0).substr(0, 10))
        << "the check's time is kept";
  }
  EXPECT_EQ(server->Requests("get_versao.php"), 6);
}

TEST_F(VersionCheck, TheContinueButtonGoesOnAndTheStoreButtonOpensTheAppsPage) {
  Configure("operator", R"("appStoreUrl": "https://loja.example/app?id=")");
  ASSERT_TRUE(server->admin().SetReleaseVersion("9.0.0").ok);
  Open("1.0.0");
  ASSERT_TRUE(Decided());
  Tap(Check::kStoreButton);
  EXPECT_TRUE(logs.Contains("OpenURL: https://loja.example/app?id=" + engine::AppInfo::bundleIdentifier()));
  Tap(Check::kContinueButton);
  ASSERT_TRUE(Until([] { return ActiveScene() == "Login"; }, 1));
}

TEST_F(VersionCheck, AMandatoryUpdateShowsOnlyTheStoreButtonBelowTheWords) {
  Configure("operator", R"("versionCheck": {"needNextButton": false})");
  ASSERT_TRUE(server->admin().SetReleaseVersion("9.0.0").ok);
  Open("1.0.0");
  ASSERT_TRUE(Decided());
  EXPECT_FALSE(Shown(Check::kContinueButton));
  const engine::GameObject* store = Object(Check::kStoreButton);
  EXPECT_EQ(store->transform.localPosition.x, 0);
  EXPECT_EQ(store->transform.localPosition.y, Check::kStoreButtonAloneY);
  Seconds(60);
  EXPECT_EQ(ActiveScene(), "Versao") << "no way on but the store";
}

TEST_F(VersionCheck, ARecentCheckGoesOnAtOnceAndAnOldOneChecksAgain) {
  Configure("operator", R"("versionCheck": {"hoursBetweenChecks": 6})");
  ASSERT_TRUE(server->admin().SetReleaseVersion("9.0.0").ok);
  struct Case {
    const char* name;
    double hoursAgo;
    bool atOnce;
  } cases[] = {{"an hour ago", 1, true}, {"five and a half hours ago", 5.5, true}, {"seven hours ago", 7, false},
               {"never (the default date)", -1, false}};
  for (const Case& c : cases) {
    if (c.hoursAgo < 0) PlayerPrefs::DeleteKey(Check::kLastCheckKey);
    else PlayerPrefs::SetString(Check::kLastCheckKey, LocalTimeText(-c.hoursAgo));
    Open("1.0.0");
    engine::Engine::Step();  // the check starts
    engine::Engine::Step();  // a load asked in the first frame has taken effect
    EXPECT_EQ(ActiveScene() == "Login", c.atOnce) << c.name;
    if (!c.atOnce) {
      ASSERT_TRUE(Decided()) << c.name;
      EXPECT_TRUE(Shown(Check::kUpdatePanel)) << c.name;
    }
  }
}

TEST_F(VersionCheck, AnUnreachableServerLetsTheAppGoOn) {
  UseServerAddress("http://127.0.0.1:" + std::to_string(support::LoopbackServer::ClosedPort()) + "/");
  Open("0.0.1");
  ASSERT_TRUE(Decided());
  EXPECT_EQ(ActiveScene(), "Login");
  EXPECT_TRUE(PlayerPrefs::HasKey(Check::kLastCheckKey));
  EXPECT_TRUE(logs.Contains("Versão: "));
}

TEST_F(VersionCheck, AnUnreadableReplyLetsTheAppGoOn) {
  for (const char* reply : {"", "<html>manutenção</html>", "1..2", "versão nova"}) {
    Fixed().Reply("/get_versao.php", 200, reply);
    PlayerPrefs::DeleteKey(Check::kLastCheckKey);
    Open("0.0.1");
    ASSERT_TRUE(Decided()) << "'" << reply << "'";
    EXPECT_EQ(ActiveScene(), "Login") << "'" << reply << "'";
  }
}

}  // namespace
}  // namespace enrolment_test
