// The start-up validation (Launcher) of scene "Login": enabled with a nick -> the game (operator
// side) or the menu (free play); enabled without a nick -> the nick panel, which updates nick and
// avatar; not enrolled, switched off, unknown or unanswered -> the login panel. Against the real
// stand-in server, and a loopback server of the test for answers it never sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "enrolment/EnrolmentFixture.h"
#include "operator_link/enrolment/EnrolmentKeys.h"
#include "operator_link/enrolment/Launcher.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "support/LoopbackServer.h"

namespace enrolment_test {
namespace {

using engine::PlayerPrefs;
namespace ol = operator_link;

constexpr const char* kDevice = "AB12CD34";

// Registers kDevice at the stand-in server under "ana" with this nick.
void EnrolAtServer(StandInServer& server, const std::string& nick, int avatar) {
  // The nick goes into the query as it is, so callers must pass one that needs no URL encoding.
  // The location shows the encoded form, with %20 for its space.
  ASSERT_EQ(server.Get("/cadastrar.php?idprod=" + std::string(kDevice) + "&dono=ana&ponto=Sala%201&nick=" + nick +
                       "&avatar=" + std::to_string(avatar)),
            "C");
}

// Loads "Login" and records which outcome its validation raises.
class Outcomes {
 public:
  // The listeners are added right after the scene is loaded and before a frame is run, so an
  // outcome raised in the first frame is recorded too. They capture this object, so it must stay
  // where it is and live as long as the launcher can raise an outcome.
  Outcomes() {
    engine::SceneManager::LoadSceneNow("Login");
    auto* launcher = engine::GameObject::Find("Launcher")->GetComponent<Launcher>();
    // Outcomes are appended, not overwritten: one raised twice would read "Failed Failed " and
    // fail the comparisons with a single word.
    launcher->onDeviceValidationSucess.AddListener([this] { raised += "Sucess "; });
    launcher->onDeviceValidationFailed.AddListener([this] { raised += "Failed "; });
    launcher->onDeviceValidationAlter.AddListener([this] { raised += "Alter "; });
  }
  std::string raised;
};

TEST_F(EnrolmentTest, AnEmptyStoreFailsAtOnceWithoutARequest) {
  Outcomes outcomes;
  Seconds(1);
  EXPECT_EQ(outcomes.raised, "Failed ");
  EXPECT_TRUE(Shown("LoginPanel"));
  EXPECT_FALSE(Shown("Validando"));
  // With no device stored there is nothing to ask about, so the failure must come from the device
  // alone and not from a server answer.
  EXPECT_EQ(server->Requests("verificar_status.php"), 0);
}

TEST_F(EnrolmentTest, AnEnabledDeviceWithANickGoesToTheGameWithNickAndAvatarStored) {
  EnrolAtServer(*server, "Maria", 7);
  StoreEnrolment(kDevice);
  Outcomes outcomes;
  ASSERT_TRUE(Until([] { return ActiveScene() == "Morvane"; }, 10)) << outcomes.raised << logs.Dump();
  // The recorder outlives the change to the game scene, so this also shows that no second outcome
  // was raised on the way.
  EXPECT_EQ(outcomes.raised, "Sucess ");
  EXPECT_EQ(PlayerPrefs::GetString(ol::kNick), "Maria");
  EXPECT_EQ(PlayerPrefs::GetString(ol::kAvatar), "7");
}

TEST_F(EnrolmentTest, ASwitchedOffOrUnknownDeviceGetsTheLogin) {
  EnrolAtServer(*server, "Maria", 7);
  ASSERT_TRUE(server->admin().Switch(kDevice, false).ok);
  struct Case {
    const char* name;
    std::string device, owner;
  } cases[] = {
      {"switched off", kDevice, kOperator},
      {"another operator's", kDevice, "bia"},
      {"unknown to the server", "ZZ99ZZ99", kOperator},
  };
  for (const Case& c : cases) {
    StoreEnrolment(c.device, c.owner);
    // A new recorder in each pass loads "Login" again, so the validation reruns with the device
    // and owner just stored and starts with an empty record.
    Outcomes outcomes;
    ASSERT_TRUE(Until([&] { return !outcomes.raised.empty(); }, 5)) << c.name;
    EXPECT_EQ(outcomes.raised, "Failed ") << c.name;
    EXPECT_TRUE(Shown("LoginPanel")) << c.name;
    // The server knows the nick "Maria" for the first device, but a failed validation must not
    // bring it into the store.
    EXPECT_FALSE(PlayerPrefs::HasKey(ol::kNick)) << c.name;
  }
}

TEST_F(EnrolmentTest, AFreePlayDeviceWithANickGoesToTheMenu) {
  Configure("free-play");
  EnrolAtServer(*server, "Maria", 7);
  StoreEnrolment(kDevice);
  Load("Login");
  // The enrolment is the same as in the operator test that ends in the game; only the configured
  // side differs, and it decides the scene.
  ASSERT_TRUE(Until([] { return ActiveScene() == "Menu"; }, 10)) << logs.Dump();
  EXPECT_EQ(PlayerPrefs::GetString(ol::kNick), "Maria");
}

TEST_F(EnrolmentTest, AnUnansweredValidationGetsTheLogin) {
  // A closed port refuses the connection, so the validation ends with an error and has no status
  // to read.
  UseServerAddress("http://127.0.0.1:" + std::to_string(support::LoopbackServer::ClosedPort()) + "/");
  StoreEnrolment(kDevice);
  Outcomes outcomes;
  ASSERT_TRUE(Until([&] { return !outcomes.raised.empty(); }, 5));
  EXPECT_EQ(outcomes.raised, "Failed ");
  EXPECT_TRUE(Shown("LoginPanel"));
  EXPECT_TRUE(logs.Contains("Validação do dispositivo: ")) << "the error text is logged";
}

// The answer is split at "#": field 0 is the status, field 1 the avatar and field 2 the nick. An
// empty nick and a missing one differ: "ON#4#" has an empty field 2 and opens the nick panel,
// while "ON#4" has no field 2 and fails. The status must be exactly "ON", in capitals.
TEST_F(EnrolmentTest, StatusAnswersAreReadByTheirFields) {
  StoreEnrolment(kDevice);
  struct Case {
    const char* name;
    std::string answer;
    std::string outcome;
    const char* panel;  // shown afterwards (none for the game)
  } cases[] = {
      {"enabled without a nick", "ON#4#", "Alter ", "gObjAvatar"},
      {"enabled, the nick field missing", "ON#4", "Failed ", "LoginPanel"},
      {"enabled, nothing more", "ON", "Failed ", "LoginPanel"},
      {"off", "OFF#4#Maria", "Failed ", "LoginPanel"},
      {"status in lower case", "on#4#Maria", "Failed ", "LoginPanel"},
      {"empty answer", "", "Failed ", "LoginPanel"},
      {"enabled with a nick", "ON#4#Maria", "Sucess ", nullptr},
  };
  for (const Case& c : cases) {
    Fixed().Reply("/verificar_status.php", 200, c.answer);
    // The store outlives the scene, so a nick left by an earlier pass would spoil the check that
    // none is stored.
    PlayerPrefs::DeleteKey(ol::kNick);
    Outcomes outcomes;
    ASSERT_TRUE(Until([&] { return !outcomes.raised.empty(); }, 5)) << c.name;
    EXPECT_EQ(outcomes.raised, c.outcome) << c.name;
    if (c.panel) {
      EXPECT_TRUE(Shown(c.panel)) << c.name;
      EXPECT_FALSE(PlayerPrefs::HasKey(ol::kNick)) << c.name << ": no nick is stored";
    } else {
      EXPECT_EQ(PlayerPrefs::GetString(ol::kNick), "Maria") << c.name;
      EXPECT_EQ(PlayerPrefs::GetString(ol::kAvatar), "4") << c.name;
    }
  }
  // Fields are numbered from 0 in the log, so the nick is "campo 2".
  EXPECT_TRUE(logs.Contains("campo 2")) << "the missing field is named in the log";
}

TEST_F(EnrolmentTest, TheNickPanelOfAnEnabledDeviceUpdatesNickAndAvatar) {
  EnrolAtServer(*server, "Maria", 7);
  StoreEnrolment(kDevice);
  Fixed().Reply("/verificar_status.php", 200, "ON#7#");
  Fixed().Reply("/attnick.php", 200, "OK");
  Load("Login");
  ASSERT_TRUE(Until([] { return Shown("gObjAvatar"); }, 5));
  EXPECT_FALSE(Shown("LoginPanel"));
  // With this flag false, the confirmation updates the nick through /attnick.php and does not
  // register the device again.
  EXPECT_FALSE(Cadastro().boolNewUser);
  // The choice starts at 0 and not at the 7 of the status answer, so two steps to the right send
  // avatar 2.
  Tap("buttonRightAvatar");
  Tap("buttonRightAvatar");
  // Skipping "xyz" and raising the other eight characters gives "AB12CD34", so the platform's
  // identifier agrees with the stored kDevice.
  Cadastro().platformIdentifier = [] { return std::string("xyzab12cd34"); };
  Confirm("Joana");
  ASSERT_TRUE(Until([] { return ActiveScene() != "Login"; }, 5)) << "the start-up runs again";
  // The list is held in a local variable, so the iterator found below stays valid even if the
  // server receives more requests.
  const auto requests = Fixed().requests();
  ASSERT_FALSE(requests.empty());
  // The update is searched for by its path because the start-up that follows it may already have
  // sent requests of its own.
  const auto update = std::find_if(requests.begin(), requests.end(), [](auto& r) { return r.path == "/attnick.php"; });
  ASSERT_NE(update, requests.end()) << "no nick update sent";
  EXPECT_EQ(update->query.find("idprod")->second, kDevice);
  EXPECT_EQ(update->query.find("nick")->second, "Joana");
  EXPECT_EQ(update->query.find("avatar")->second, "2");
  EXPECT_EQ(std::count_if(requests.begin(), requests.end(), [](auto& r) { return r.path == "/cadastrar.php"; }), 0);
}

}  // namespace
}  // namespace enrolment_test
