// The program `morvane` itself, headless, driven by an input script that presses one test key on
// the idle game screen and then dumps the loaded objects: with the shipped settings no bonus scene
// is there; with the settings file the screenshot scripts use (docs/scripts/test-keys.json) the
// key's bonus is.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "OverlapFixture.h"
#include "platform/Json.h"
#include "support/ProgramRunner.h"

namespace {

namespace fs = std::filesystem;

// Runs the program next to this test with these arguments to its end.
testing_support::ProgramResult RunProgram(const std::vector<std::string>& args) {
  return testing_support::RunProgram((fs::read_symlink("/proc/self/exe").parent_path() / "morvane").string(), args);
}

// The screens over the game (bonus games, double-up, pay table) in a dump of the loaded objects.
std::set<std::string> ScreensIn(const fs::path& dump) {
  std::ifstream in(dump);
  const engine::Json objects = engine::Json::parse(in, nullptr, false);
  std::set<std::string> scenes;
  if (objects.is_array())
    for (const engine::Json& o : objects)
      if (o.contains("scene") && o["scene"].is_string()) {
        const std::string scene = o["scene"].get<std::string>();
        if (overlap_test::kScreens.count(scene)) scenes.insert(scene);
      }
  return scenes;
}

class ProgramTestKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("morvane-testkeys-" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the game with these settings, presses the key at 1 s and returns the screens loaded over
  // the game at 3 s (the cauldron opens a second after its key).
  std::set<std::string> ScreensAfter(const std::string& key, const std::string& config) {
    const fs::path script = dir_ / "keys.txt", dump = dir_ / "objects.json";
    fs::remove(dump);
    std::ofstream(script) << "at 1 key " << key << "\nat 3 dump " << dump.string() << "\nat 3.5 quit\n";
    const testing_support::ProgramResult run = RunProgram(
        {"--headless", "--prefs", ":memory:", "--config", config, "--run-for", "10", "--input-script", script.string()});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(fs::exists(dump)) << "the script's dump was not written";
    return ScreensIn(dump);
  }

  fs::path dir_;
};

TEST_F(ProgramTestKeysTest, AKeyOpensItsBonusOnlyWithTheTestKeysSettingsFile) {
  struct Case {
    const char* key;
    const char* scene;
  };
  const Case cases[] = {{"A", "roleta"}, {"S", "Caldeirao"}, {"D", "morango"}, {"G", "dados"}, {"Space", "roleta"}};
  const std::string shipped = MORVANE_SOURCE_DIR "/config/morvane.json";
  const std::string testKeys = MORVANE_SOURCE_DIR "/docs/scripts/test-keys.json";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(ScreensAfter(c.key, shipped), std::set<std::string>{}) << "the shipped settings";
    EXPECT_EQ(ScreensAfter(c.key, testKeys), std::set<std::string>{c.scene}) << "test-keys.json";
  }
}

}  // namespace
