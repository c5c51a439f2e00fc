// ConsoleDebug: the folder and name of its log file on a temporary home with XDG user
// directories, the file's lines, a file that cannot be written, the end of the log it shows, and
// Space showing and hiding it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "infrastructure/ConsoleDebug.h"
#include "infrastructure/LogFolder.h"
#include "lifecycle/LifecycleFixture.h"
#include "platform/AppInfo.h"
#include "platform/Draw.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "support/CaseName.h"

namespace {

using testing_support::PrintTo;  // a case prints as its name
namespace fs = std::filesystem;
using lifecycle_testing::LogsTest;
using lifecycle_testing::ScopedEnvironment;
using lifecycle_testing::TempFolder;
using ::testing::EndsWith;
using ::testing::HasSubstr;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// Texts drawn in the last frame.
std::vector<std::string> DrawnTexts() {
  std::vector<std::string> texts;
  for (const engine::DrawCommand& c : engine::Engine::drawList().commands())
    if (c.kind == engine::DrawCommand::Kind::Text) texts.push_back(c.text);
  return texts;
}

class ConsoleDebugTest : public LogsTest {
 protected:
  void SetUp() override {
    LogsTest::SetUp();
    engine::AppInfo::SetPersistentDataPath("");  // the data folder follows XDG_DATA_HOME
  }
  void TearDown() override {
    LogsTest::TearDown();
    engine::AppInfo::SetPersistentDataPath("");
  }
  // A scene with a ConsoleDebug, as a scene builder places one; returns it.
  ConsoleDebug* PlaceConsole() {
    ConsoleDebug* console = nullptr;
    Load("Console", [&console](engine::Scene& s) { console = s.CreateObject("Console")->AddComponent<ConsoleDebug>(); });
    return console;
  }
  // The home folder of the test, with nothing set but HOME and the data folder under it.
  std::map<std::string, std::string> HomeOnly() const {
    return {{"HOME", home()},
            {"XDG_DATA_HOME", home() + "/dados"},
            {"XDG_CONFIG_HOME", ""},
            {"XDG_DESKTOP_DIR", ""}};
  }
  std::string home() const { return (temp.path() / "home").string(); }

  TempFolder temp;
};

struct FolderCase {
  const char* name;
  const char* userDirsFile;  // user-dirs.dirs under the config folder, relative to home ("" none)
  const char* userDirs;      // its content; "{home}" stands for the home folder
  std::map<std::string, std::string> env;  // further variables; "{home}" as above
  std::vector<std::string> folders;        // made under home
  const char* expected;                    // the log folder, relative to home
};

std::string WithHome(std::string text, const std::string& home) {
  for (std::size_t at; (at = text.find("{home}")) != std::string::npos;) text.replace(at, 6, home);
  return text;
}

const FolderCase kFolderCases[] = {
    {"DesktopOfTheUserDirectories", ".config/user-dirs.dirs",
     "# written by xdg-user-dirs-update\nXDG_DOWNLOAD_DIR=\"$HOME/Transferências\"\n"
     "XDG_DESKTOP_DIR=\"$HOME/Área de Trabalho\"\n",
     {}, {"Área de Trabalho", "Desktop"}, "Área de Trabalho/YOUR_LOGS"},
    {"UserDirectoriesUnderXdgConfigHome", "cfg/user-dirs.dirs", "XDG_DESKTOP_DIR=\"{home}/Mesa\"\n",
     {{"XDG_CONFIG_HOME", "{home}/cfg"}}, {"Mesa"}, "Mesa/YOUR_LOGS"},
    {"DesktopOfTheEnvironment", "", "", {{"XDG_DESKTOP_DIR", "{home}/Escritorio"}}, {"Escritorio"},
     "Escritorio/YOUR_LOGS"},
    {"DesktopByDefault", "", "", {}, {"Desktop"}, "Desktop/YOUR_LOGS"},
    {"NoDesktopFolderGoesToTheDataFolder", "", "", {}, {}, "dados/morvane/YOUR_LOGS"},
    {"UserDirectoriesNameAMissingFolder", ".config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Mesa\"\n", {},
     {"Desktop"}, "dados/morvane/YOUR_LOGS"},
    {"DesktopSwitchedOffAsTheHomeFolder", ".config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/\"\n", {},
     {"Desktop"}, "dados/morvane/YOUR_LOGS"},
};

class LogFolderTest : public ConsoleDebugTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(LogFolderTest, TheLogFileIsLogNNNNInYourLogs) {
  const FolderCase& c = GetParam();
  auto env = HomeOnly();
  for (const auto& [name, value] : c.env) env[name] = WithHome(value, home());
  ScopedEnvironment scoped(env);
  fs::create_directories(home());
  for (const std::string& folder : c.folders) fs::create_directories(home() + "/" + folder);
  if (*c.userDirsFile) WriteFile(home() + "/" + c.userDirsFile, WithHome(c.userDirs, home()));

  ConsoleDebug* console = PlaceConsole();
  ASSERT_EQ(console->filename, "") << "the name is chosen at the first message";
  engine::Debug::Log("primeira");
  const std::string name = console->filename;
  engine::Debug::LogWarning("segunda");

  const std::string folder = home() + "/" + c.expected;
  EXPECT_EQ(LogFolder::Path(), folder);
  std::smatch number;
  ASSERT_TRUE(std::regex_match(name, number, std::regex(std::regex_replace(folder, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
                                                        R"(/log-(\d{4})\.txt)")))
      << name;
  EXPECT_GE(std::stoi(number[1]), 1000);
  EXPECT_LE(std::stoi(number[1]), 9998);
  EXPECT_EQ(console->filename, name) << "kept for the rest of the run";
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(ReadFile(name), "primeira\nsegunda\n");
}

INSTANTIATE_TEST_SUITE_P(ConsoleDebug, LogFolderTest, ::testing::ValuesIn(kFolderCases), testing_support::CaseName());

TEST_F(ConsoleDebugTest, AFileThatCannotBeWrittenIsSkippedAndTheConsoleGoesOn) {
  ScopedEnvironment scoped(HomeOnly());
  WriteFile(home() + "/Desktop/YOUR_LOGS", "a file where the folder should be");
  ConsoleDebug* console = PlaceConsole();
  engine::Debug::Log("Roleta: 3");
  engine::Debug::Log("Dado: 1");
  EXPECT_EQ(console->myLog, "*begin log\nRoleta: 3\nDado: 1");
  EXPECT_EQ(ReadFile(home() + "/Desktop/YOUR_LOGS"), "a file where the folder should be");
  EXPECT_EQ(logs.Count(engine::LogType::Exception), 0u) << logs.Dump();
}

TEST_F(ConsoleDebugTest, TwoConsolesWriteTwoFilesEachOfItsOwnRun) {
  ScopedEnvironment scoped(HomeOnly());
  fs::create_directories(home() + "/Desktop");
  ConsoleDebug* first = PlaceConsole();
  engine::Debug::Log("uma");
  const std::string firstName = first->filename;
  engine::GameObject::Destroy(first->gameObject());
  Step();
  ConsoleDebug* second = PlaceConsole();
  engine::Debug::Log("outra");
  EXPECT_EQ(ReadFile(firstName), "uma\n") << "a console that is gone hears nothing";
  EXPECT_THAT(ReadFile(second->filename), EndsWith("outra\n"));
}

struct ShownCase {
  const char* name;
  std::vector<std::string> messages;
  std::string shown;  // myLog afterwards
};

const ShownCase kShownCases[] = {
    {"Nothing", {}, "*begin log"},
    {"TwoMessages", {"Roleta: 7", "Dado: 2"}, "*begin log\nRoleta: 7\nDado: 2"},
    {"ThousandCharactersShowTheirLast700", {std::string(300, 'a') + std::string(700, 'b')}, std::string(700, 'b')},
    {"CharactersNotBytes", {std::string(300, 'a') + [] { std::string s; for (int i = 0; i < 700; ++i) s += "é"; return s; }()},
     [] { std::string s; for (int i = 0; i < 700; ++i) s += "é"; return s; }()},
    {"TheLimitCountsTheLineBreaks", {std::string(690, 'x'), "fim"}, "n log\n" + std::string(690, 'x') + "\nfim"},
};

class ShownTextTest : public ConsoleDebugTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownTextTest, ShowsTheLast700CharactersOfTheLog) {
  ScopedEnvironment scoped(HomeOnly());
  ConsoleDebug* console = PlaceConsole();
  for (const std::string& m : GetParam().messages) engine::Debug::Log(m);
  EXPECT_EQ(console->myLog, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(ConsoleDebug, ShownTextTest, ::testing::ValuesIn(kShownCases), testing_support::CaseName());

TEST_F(ConsoleDebugTest, SpaceHidesAndShowsTheConsole) {
  ScopedEnvironment scoped(HomeOnly());
  Settings(R"({"side": "free-play"})");
  ConsoleDebug* console = PlaceConsole();
  engine::Debug::Log("Parâmetros sincronizados");
  auto shown = [] {
    for (const std::string& t : DrawnTexts())
      if (t.find("Parâmetros sincronizados") != std::string::npos) return true;
    return false;
  };
  Step();
  EXPECT_TRUE(console->doShow);
  EXPECT_TRUE(shown());
  engine::Input::PressKey(engine::Key::Space);
  Step();
  EXPECT_FALSE(console->doShow);
  EXPECT_FALSE(shown());
  engine::Input::PressKey(engine::Key::Space);
  Step();
  EXPECT_TRUE(console->doShow);
  EXPECT_TRUE(shown());
}

}  // namespace
