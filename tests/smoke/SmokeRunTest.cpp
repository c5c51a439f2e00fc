// The checks CTest runs as scripts: the smoke run of the program (SmokeRun.cmake) passes the real
// program's run and fails, saying why, on a start-up error, a logged exception or a crash, but not
// on ordinary logged errors; the layout check (tests/skin/LayoutInStep.cmake) passes on the source
// tree and fails on a layout the header does not follow.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/ProgramRunner.h"
#include "support/CaseName.h"

namespace {

using testing_support::PrintTo;

namespace fs = std::filesystem;

// Both groups of tests run a CMake script as a child process through RunScript and judge it by its
// exit code and by the text it prints. The smoke cases are rows of a table, each giving a program,
// its arguments and the verdict expected of the check. The layout test runs its script twice,
// first on the source tree and then on an edited copy in a temporary folder.
const std::string kSource = MORVANE_SOURCE_DIR;

// Runs a check script with these definitions and arguments after "--".
testing_support::ProgramResult RunScript(const std::string& script, const std::vector<std::string>& defines,
                                         const std::vector<std::string>& args = {}) {
  // CMake wants the -D definitions before -P, or the script does not see them; it does not parse
  // what follows "--" as options of its own, so arguments such as --headless are left for the
  // script.
  std::vector<std::string> all = defines;
  all.insert(all.end(), {"-P", script, "--"});
  all.insert(all.end(), args.begin(), args.end());
  return testing_support::RunProgram(CMAKE_PROGRAM, all);
}

struct SmokeCase {
  const char* name;
  std::string program;
  std::vector<std::string> args;
  bool passes;
  const char* said;  // text the check prints
};


class SmokeRunTest : public ::testing::TestWithParam<SmokeCase> {};

TEST_P(SmokeRunTest, PassesOrFailsSayingWhy) {
  const SmokeCase& c = GetParam();
  const auto r = RunScript(kSource + "/tests/smoke/SmokeRun.cmake", {"-DPROGRAM=" + c.program}, c.args);
  EXPECT_EQ(r.code == 0, c.passes) << r.out << r.err;
  // Both streams are searched, and in the failing cases too: a non-zero code alone could come from
  // some other fault than the one the case sets up.
  EXPECT_NE((r.out + r.err).find(c.said), std::string::npos) << "the check said:\n" << r.out << r.err;
}

const std::vector<std::string> kHeadless = {"--headless", "--prefs", ":memory:", "--run-for", "20"};

// Works on a copy, so the shared list stays at its five arguments; adding {"--scene",
// "NoSuchScene"} gives seven.
std::vector<std::string> Headless(std::vector<std::string> more) {
  std::vector<std::string> args = kHeadless;
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The first three rows run the real program; the last three let /bin/sh write the log lines or end
// itself by a signal ($$ is the shell's own process id).
INSTANTIATE_TEST_SUITE_P(
    Runs, SmokeRunTest,
    ::testing::Values(
        SmokeCase{"TheGamesOwnRunPasses", MORVANE_PATH, kHeadless, true, "exit code 0, no exception"},
        SmokeCase{"AFirstSceneThatDoesNotExistFails", MORVANE_PATH, Headless({"--scene", "NoSuchScene"}), false,
                  "start-up error: there is no scene named 'NoSuchScene'"},
        SmokeCase{"AMissingSettingsFileFails", MORVANE_PATH, Headless({"--config", "/nonexistent/morvane.json"}),
                  false, "the settings file /nonexistent/morvane.json"},
        SmokeCase{"ALoggedExceptionFails", "/bin/sh",
                  {"-c", "echo '[Log] started' >&2; echo '[Exception] Update of Main Camera failed: boom' >&2"},
                  false, "[Exception] Update of Main Camera failed: boom"},
        SmokeCase{"OrdinaryErrorsPass", "/bin/sh", {"-c", "echo '[Error] verificar_realtime.php: no server' >&2"},
                  true, "1 ordinary error line(s)"},
        SmokeCase{"ACrashFails", "/bin/sh", {"-c", "kill -SEGV $$"}, false, "instead of 0"}),
    testing_support::CaseName());

// A copy of the layout generator and the header, in a folder of its own.
class LayoutCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(PYTHON_PROGRAM).empty()) GTEST_SKIP() << "no Python 3 to run the layout generator";
    // The process id keeps test processes running at the same time apart.
    root_ = fs::temp_directory_path() / ("morvane-layout-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "tools");
    fs::create_directories(root_ / "src/Skin");
    fs::copy(kSource + "/tools/art", root_ / "tools/art", fs::copy_options::recursive);
    fs::copy(kSource + "/src/Skin/ScreenLayout.h", root_ / "src/Skin/ScreenLayout.h");
  }
  void TearDown() override {
    // TearDown also runs after a skip in SetUp, when root_ is still empty.
    if (!root_.empty()) fs::remove_all(root_);
  }
  // The regenerated header goes to the temporary folder even when `source` is the source tree.
  testing_support::ProgramResult Check(const fs::path& source) {
    return RunScript(kSource + "/tests/skin/LayoutInStep.cmake",
                     {std::string("-DPYTHON=") + PYTHON_PROGRAM, "-DSOURCE=" + source.string(), "-DOUT=" + (root_ / "regenerated.h").string()});
  }
  fs::path root_;
};

TEST_F(LayoutCheckTest, PassesOnTheSourceTreeAndFailsOnALayoutTheHeaderDoesNotFollow) {
  const auto same = Check(kSource);
  EXPECT_EQ(same.code, 0) << same.out << same.err;

  const fs::path layout = root_ / "tools/art/layout.py";
  std::ifstream in(layout);
  std::stringstream text;
  text << in.rdbuf();
  // Moves only the left edge, 196 to 197, while the copied header keeps its value. Without a match
  // the text comes back unchanged, which the next assertion catches.
  const std::string moved = std::regex_replace(text.str(), std::regex("\nREEL_AREA = R\\(196,"), "\nREEL_AREA = R(197,");
  ASSERT_NE(moved, text.str()) << "layout.py no longer sets REEL_AREA as this test expects";
  // The unnamed stream closes at the end of this statement, so the edit is on disk before the
  // check reads it.
  std::ofstream(layout, std::ios::trunc) << moved;
  const auto differs = Check(root_);
  EXPECT_NE(differs.code, 0);
  EXPECT_NE(differs.err.find("layout check:"), std::string::npos) << differs.err;
  EXPECT_NE(differs.err.find("kReelArea{197, 108, 559, 306}"), std::string::npos) << differs.err;
}

}  // namespace
