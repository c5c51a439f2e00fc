// The program `morvane` itself, headless: with the setting onScreenLogs on, its console writes the
// whole log into "log-NNNN.txt" in the desktop's "YOUR_LOGS" from the first lines of the run on;
// without it, no log file is made.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "lifecycle/LifecycleFixture.h"
#include "support/ProgramRunner.h"

namespace {

namespace fs = std::filesystem;
using lifecycle_testing::TempFolder;

class ProgramLogFileTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(temp / "home/Desktop"); }
  // Runs the program headless for three virtual seconds with these settings.
  testing_support::ProgramResult Run(const std::string& settings) {
    std::ofstream(temp / "morvane.json") << settings;
    return testing_support::RunProgram(
        MORVANE_PATH, {"--headless", "--run-for", "3", "--prefs", ":memory:", "--config", temp / "morvane.json"},
        {{"HOME", temp / "home"}, {"XDG_DATA_HOME", temp / "data"}, {"XDG_CONFIG_HOME", ""},
         {"XDG_DESKTOP_DIR", ""}, {"MORVANE_CONFIG", ""}, {"MORVANE_ASSETS", ""}});
  }
  // Every file under the temporary folder whose name is a console log's.
  std::vector<fs::path> LogFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(temp.path()))
      if (std::regex_match(entry.path().filename().string(), std::regex(R"(log-\d{4}\.txt)"))) found.push_back(entry.path());
    return found;
  }

  TempFolder temp;
};

TEST_F(ProgramLogFileTest, TheConsoleWritesTheRunsLogOnTheDesktop) {
  const auto run = Run(R"({"firstScene": "Morvane", "onScreenLogs": true})");
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<fs::path> files = LogFiles();
  ASSERT_EQ(files.size(), 1u) << run.err;
  EXPECT_EQ(files[0].parent_path(), temp.path() / "home/Desktop/YOUR_LOGS");
  std::ifstream file(files[0]);
  int lines = 0;
  for (std::string line; std::getline(file, line); ++lines)
    EXPECT_THAT(run.err, ::testing::HasSubstr("] " + line + "\n")) << "a line the program did not log";
  EXPECT_GT(lines, 0);
}

TEST_F(ProgramLogFileTest, WithoutTheSettingNoLogFileIsMade) {
  const auto run = Run(R"({"firstScene": "Morvane"})");
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_TRUE(LogFiles().empty());
  EXPECT_FALSE(fs::exists(temp.path() / "home/Desktop/YOUR_LOGS"));
}

}  // namespace
