// The program `morvane` itself, headless, with a settings file that names the machine's side: it
// starts with the start-up scenes, an operator enrols the cabinet on the enrolment screen through
// an input script (against the stand-in server, in-process on loopback), a pending prize is moved
// into the credit by the start-up, and a side that is neither "operator" nor "free-play" is a
// start-up error.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "enrolment/EnrolmentFixture.h"
#include "platform/ImageFile.h"
#include "platform/Json.h"
#include "platform/Prefs.h"
#include "store/StoreKeys.h"
#include "support/ProgramRunner.h"
#include "support/VirtualDisplay.h"

namespace enrolment_test {
namespace {

using engine::PlayerPrefs;

constexpr int kStartUpError = 2;  // app::kExitStartUpError

class ProgramRun : public ::testing::Test {
 protected:
  void SetUp() override { server = std::make_unique<StandInServer>(folder / "operador.db"); }

  // Writes the settings file: this side, the stand-in server, and the extra members.
  std::string Settings(const std::string& side, const std::string& extra = "") const {
    const std::string path = folder / "cabinet.json";
    std::ofstream(path) << "{\"side\": \"" << side << "\", \"operatorServerUrl\": \"" << server->base() << "\""
                        << (extra.empty() ? "" : ", " + extra) << "}";
    return path;
  }
  // Runs the program headless for this many virtual seconds with the settings, the store file of
  // the test and these arguments, and prints the store at the end.
  // Headless unless a display is given (its clock then runs in real time).
  testing_support::ProgramResult Run(const std::string& settings, double seconds, std::vector<std::string> args = {},
                                     const std::string& display = "") const {
    std::vector<std::string> all = {"--run-for", std::to_string(seconds), "--config", settings,
                                    "--prefs",   folder / "prefs.db",     "--dump-prefs"};
    if (display.empty()) all.push_back("--headless");
    all.insert(all.end(), args.begin(), args.end());
    testing_support::Environment env = {{"HOME", folder / "home"}, {"XDG_DATA_HOME", folder / "data"},
                                        {"MORVANE_ASSETS", ""}};
    if (!display.empty())
      env.insert({{"DISPLAY", display}, {"WAYLAND_DISPLAY", ""}, {"SDL_AUDIODRIVER", "dummy"},
                  {"ASAN_OPTIONS", "detect_leaks=0"}});  // the display libraries keep allocations to the end
    return testing_support::RunProgram(MORVANE_PATH, all, env);
  }
  // The value of a key in the program's store dump ("" when absent).
  static std::string Dumped(const testing_support::ProgramResult& run, const std::string& key) {
    const auto start = run.out.find('[');
    if (start == std::string::npos) return "";
    for (const auto& e : engine::Json::parse(run.out.substr(start)))
      if (e.at("key") == key) return e.at("value").get<std::string>();
    return "";
  }

  TempFolder folder;
  std::unique_ptr<StandInServer> server;
};

TEST_F(ProgramRun, AnOperatorEnrolsTheCabinetOnTheEnrolmentScreen) {
  // In a window on a virtual display the program's clock runs in real time, as the server does.
  if (!testing_support::VirtualDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
  testing_support::VirtualDisplay display(800, 600);
  ASSERT_TRUE(display.ready()) << "Xvfb did not start";
  std::ofstream(folder / "enrol.txt") << "at 4 type Usuario ana\nat 4 type Senha segredo\n"
                                      << "at 4.2 screenshot " << folder / "login.png" << "\nat 4.5 tap Autenticar\n"
                                      << "at 8 tap buttonRightAvatar\nat 8 type inputNickName Maria\n"
                                      << "at 8.2 screenshot " << folder / "nick.png" << "\nat 8.5 tap buttonCadastrar\n"
                                      << "at 16 quit\n";
  const auto run = Run(Settings("operator"), 30, {"--input-script", folder / "enrol.txt"}, display.name());
  for (const char* shot : {"login.png", "nick.png"}) {
    const auto image = engine::ReadImageFile(folder / shot);
    ASSERT_TRUE(image.has_value()) << shot << " was not taken\n" << run.err;
    EXPECT_EQ(image->width, 800) << shot;
  }
  ASSERT_EQ(run.code, 0) << run.err;
  const std::string device = Dumped(run, "dispositivo");
  ASSERT_EQ(device.size(), 8u) << run.out << run.err;
  const auto known = server->Device(device);
  ASSERT_TRUE(known.has_value()) << device;
  EXPECT_EQ(known->owner, "ana");
  EXPECT_EQ(known->location, "Sala 1");
  EXPECT_EQ(known->nick, "Maria");
  EXPECT_EQ(Dumped(run, "username"), "ana");
  EXPECT_EQ(Dumped(run, kCredito), "0");
  EXPECT_EQ(Dumped(run, "initcredito"), "1");
  EXPECT_EQ(Dumped(run, "nick"), "Maria") << "stored by the validation after the enrolment";
  EXPECT_EQ(run.err.find("segredo"), std::string::npos) << "the operator password reached the log";
}

TEST_F(ProgramRun, TheStartUpScenesMoveAPendingPrizeIntoTheCredit) {
  ASSERT_EQ(server->Get("/cadastrar.php?idprod=AB12CD34&dono=ana&ponto=Sala%201&nick=Maria&avatar=7"), "C");
  PlayerPrefs::Open(folder / "prefs.db");
  PlayerPrefs::SetString("dispositivo", "AB12CD34");
  PlayerPrefs::SetString("username", "ana");
  PlayerPrefs::SetInt(kCredito, 1000);
  PlayerPrefs::SetInt(kPremioPendente, 300);
  PlayerPrefs::Close();
  const auto run = Run(Settings("operator"), 20);
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(Dumped(run, kCredito), "1300");
  EXPECT_EQ(Dumped(run, kPremioPendente), "0");
  EXPECT_EQ(Dumped(run, kPremio), "300") << "booked once in the prize meter";
}

TEST_F(ProgramRun, ASideThatIsNeitherOperatorNorFreePlayIsAStartUpError) {
  for (const char* side : {"freeplay", "Operator", ""}) {
    const auto run = Run(Settings(side), 3);
    EXPECT_EQ(run.code, kStartUpError) << side;
    EXPECT_TRUE(run.Logged("morvane: start-up error: the setting \"side\" is")) << side << ": " << run.err;
  }
}

}  // namespace
}  // namespace enrolment_test
