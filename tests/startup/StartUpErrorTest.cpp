// The program `morvane` itself, headless, at start: what it takes for a start-up error (exit code
// 2 and one log line that says what to mend), what it does not (an out-of-service store, a setting
// of the wrong type), and that a start-up error moves no money in the store.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Prefs.h"
#include "support/ProgramRunner.h"
#include "support/CaseName.h"

namespace {

using testing_support::PrintTo;

namespace fs = std::filesystem;

constexpr int kStartUpError = 2;  // app::kExitStartUpError

// A folder of its own for one test, with the environment the program runs in.
class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("morvane-startup-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

 public:
  // Path of a file (or folder) in the test's folder.
  std::string File(const std::string& name) const { return (dir_ / name).string(); }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary | std::ios::trunc) << text;
  }

 protected:
  // Runs the program headless for a few virtual seconds with these arguments added.
  testing_support::ProgramResult Run(const std::vector<std::string>& args, testing_support::Environment env = {}) const {
    std::vector<std::string> all = {"--headless", "--run-for", "3"};
    all.insert(all.end(), args.begin(), args.end());
    env.emplace("HOME", dir_.string());
    env.emplace("XDG_DATA_HOME", File("data"));
    env.emplace("MORVANE_CONFIG", "");
    env.emplace("MORVANE_ASSETS", "");
    return testing_support::RunProgram(MORVANE_PATH, all, env);
  }
  fs::path dir_;
};

struct StartUpCase {
  const char* name;
  std::function<std::vector<std::string>(const StartUpTest&)> args;  // the options of the run
  testing_support::Environment env;
  int code;
  const char* logged;  // a line of the log
};


class StartUpCaseTest : public StartUpTest, public ::testing::WithParamInterface<StartUpCase> {};

TEST_P(StartUpCaseTest, EndsWithItsCodeAndSaysWhy) {
  const StartUpCase& c = GetParam();
  std::vector<std::string> args = c.args(*this);
  if (std::find(args.begin(), args.end(), "--prefs") == args.end()) args.insert(args.end(), {"--prefs", ":memory:"});
  const auto r = Run(args, c.env);
  EXPECT_EQ(r.code, c.code) << r.err;
  EXPECT_TRUE(r.Logged(c.logged)) << "wanted \"" << c.logged << "\" in the log:\n" << r.err;
  EXPECT_FALSE(r.Logged("[Exception]")) << r.err;
  if (c.code == 0) {
    EXPECT_FALSE(r.Logged("start-up error")) << r.err;
  }
}

using Args = std::vector<std::string>;

INSTANTIATE_TEST_SUITE_P(
    Cases, StartUpCaseTest,
    ::testing::Values(
        StartUpCase{"AFirstSceneThatDoesNotExist", [](const StartUpTest&) { return Args{"--scene", "NoSuchScene"}; },
                    {}, kStartUpError, "start-up error: there is no scene named 'NoSuchScene'"},
        StartUpCase{"AFirstSceneOfTheSettingsThatDoesNotExist",
                    [](const StartUpTest& t) {
                      t.Write("nowhere.json", R"({"firstScene": "Nowhere"})");
                      return Args{"--config", t.File("nowhere.json")};
                    },
                    {}, kStartUpError, "there is no scene named 'Nowhere'"},
        StartUpCase{"AMissingSettingsFileNamedWithConfig",
                    [](const StartUpTest& t) { return Args{"--config", t.File("none.json")}; }, {}, kStartUpError,
                    "start-up error: the settings file"},
        StartUpCase{"AMalformedSettingsFile",
                    [](const StartUpTest& t) {
                      t.Write("bad.json", "{\"firstScene\": ");
                      return Args{"--config", t.File("bad.json")};
                    },
                    {}, kStartUpError, "bad.json is missing, unreadable or not a JSON object"},
        StartUpCase{"SettingsThatAreNotAnObject",
                    [](const StartUpTest& t) {
                      t.Write("list.json", "[1, 2]");
                      return Args{"--config", t.File("list.json")};
                    },
                    {}, kStartUpError, "list.json is missing, unreadable or not a JSON object"},
        StartUpCase{"AMissingSettingsFileNamedByTheEnvironment", [](const StartUpTest&) { return Args{}; },
                    {{"MORVANE_CONFIG", "/nonexistent/morvane.json"}}, kStartUpError,
                    "the settings file /nonexistent/morvane.json"},
        StartUpCase{"AnInputScriptThatIsAFolder", [](const StartUpTest& t) { return Args{"--input-script", t.File("")}; },
                    {}, kStartUpError, "start-up error: the input script"},
        StartUpCase{"AnInputScriptThatIsNotThere",
                    [](const StartUpTest& t) { return Args{"--input-script", t.File("none.txt")}; }, {}, kStartUpError,
                    "none.txt cannot be read"},
        StartUpCase{"ALogFileThatCannotBeOpened",
                    [](const StartUpTest& t) { return Args{"--log-file", t.File("no/such/folder/log.txt")}; }, {},
                    kStartUpError, "start-up error: the log file"},
        StartUpCase{"AMissingAssetFolder", [](const StartUpTest&) { return Args{}; },
                    {{"MORVANE_ASSETS", "/nonexistent/assets"}}, kStartUpError,
                    "the asset folder /nonexistent/assets does not exist"},
        StartUpCase{"AFirstSceneThatDoesNotExistBesideAStoreOutOfService",
                    [](const StartUpTest& t) { return Args{"--prefs", t.File(""), "--scene", "NoSuchScene"}; }, {},
                    kStartUpError, "there is no scene named 'NoSuchScene'"},
        StartUpCase{"AStoreThatCannotKeepTheMoneyIsOutOfServiceNotAnError",
                    [](const StartUpTest& t) { return Args{"--prefs", t.File("")}; }, {}, 0, "FORA DE SERVIÇO"},
        StartUpCase{"ASettingOfTheWrongTypeIsAWarning",
                    [](const StartUpTest& t) {
                      t.Write("typo.json", R"({"fullscreen": "yes"})");
                      return Args{"--config", t.File("typo.json")};
                    },
                    {}, 0, "\"fullscreen\" must be true or false"},
        StartUpCase{"TheShippedSettings",
                    [](const StartUpTest&) { return Args{"--config", MORVANE_SOURCE_DIR "/config/morvane.json"}; }, {},
                    0, "em serviço"}),
    testing_support::CaseName());

// A cut sheet image in a copy of the art: the error names the file, headless.
TEST_F(StartUpTest, ArtCutShortStopsTheProgramNamingTheFile) {
  fs::copy(MORVANE_SOURCE_DIR "/assets", dir_ / "assets", fs::copy_options::recursive);
  const fs::path sheet = dir_ / "assets/Game/slots_sheet.svg";
  fs::resize_file(sheet, fs::file_size(sheet) / 2);
  const auto r = Run({"--prefs", ":memory:"}, {{"MORVANE_ASSETS", File("assets")}});
  EXPECT_EQ(r.code, kStartUpError) << r.err;
  EXPECT_TRUE(r.Logged("start-up error: the game's art is not whole: Sheet \"Game/slots\": image " + sheet.string() +
                       " is cut short"))
      << r.err;
}

// A start-up error after the store is open: the pending prize of an interrupted run stays pending
// and the credit stays as it was, for the run that starts once the error is mended.
TEST_F(StartUpTest, AStartUpErrorMovesNoMoney) {
  engine::Debug::SetEcho(false);
  const std::string store = File("prefs.db");
  ASSERT_TRUE(engine::PlayerPrefs::Open(store));
  engine::PlayerPrefs::SetInt("credito", 500);
  engine::PlayerPrefs::SetInt("premio_pendente", 300);
  engine::PlayerPrefs::Close();

  const auto failed = Run({"--prefs", store, "--scene", "NoSuchScene"});
  EXPECT_EQ(failed.code, kStartUpError) << failed.err;
  ASSERT_TRUE(engine::PlayerPrefs::Open(store));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("credito", -1), 500);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("premio_pendente", -1), 300);
  engine::PlayerPrefs::Close();

  const auto mended = Run({"--prefs", store});
  EXPECT_EQ(mended.code, 0) << mended.err;
  ASSERT_TRUE(engine::PlayerPrefs::Open(store));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("credito", -1), 800);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("premio_pendente", -1), 0);
  engine::PlayerPrefs::Close();
  engine::Debug::SetEcho(true);
}

}  // namespace
