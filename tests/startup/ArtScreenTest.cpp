// The program `morvane` in a window with a piece of its art missing: it shows the out-of-service
// screen naming the file, takes no bet (no game scene is loaded), and ends as a start-up error.
// On a virtual display of its own; skipped when Xvfb is not installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/Json.h"
#include "support/ProgramRunner.h"
#include "support/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;

// In a sanitizer build, the display libraries (libdbus, the X11 client) keep allocations for the
// life of a window program, which the leak check reports when it ends; those reports are theirs.
constexpr const char* kNoLeakReport = "detect_leaks=0";

class ArtScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing_support::VirtualDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  const fs::path dir = fs::temp_directory_path() / ("morvane-artscreen-" + std::to_string(::getpid()));
};

TEST_F(ArtScreenTest, MissingArtShowsTheOutOfServiceScreenNamingTheFile) {
  fs::copy(MORVANE_SOURCE_DIR "/assets", dir / "assets", fs::copy_options::recursive);
  const fs::path gone = dir / "assets/Game/joga.svg";
  fs::remove(gone);
  const fs::path dump = dir / "objects.json", script = dir / "script.txt";
  std::ofstream(script) << "at 0.5 tap Jogar\nat 1 dump " << dump.string() << "\nat 1.2 quit\n";

  testing_support::VirtualDisplay display(1024, 768);
  ASSERT_TRUE(display.ready()) << "Xvfb did not start";
  const auto r = testing_support::RunProgram(
      MORVANE_PATH, {"--prefs", ":memory:", "--input-script", script.string(), "--run-for", "10"},
      {{"DISPLAY", display.name()}, {"WAYLAND_DISPLAY", ""}, {"SDL_AUDIODRIVER", "dummy"}, {"ASAN_OPTIONS", kNoLeakReport},
       {"MORVANE_ASSETS", (dir / "assets").string()}});
  EXPECT_EQ(r.code, 2) << r.err;
  EXPECT_TRUE(r.Logged("start-up error: the game's art is not whole: Missing sprite \"Game/joga\"")) << r.err;

  std::ifstream in(dump);
  const engine::Json objects = engine::Json::parse(in, nullptr, false);
  ASSERT_TRUE(objects.is_array()) << "no object dump; log:\n" << r.err;
  std::set<std::string> scenes;
  std::string file;
  for (const engine::Json& o : objects) {
    scenes.insert(o.value("scene", ""));
    if (o.value("name", "") == "Loja") file = o.value("text", "");
  }
  EXPECT_TRUE(scenes.count("ForaDeServico"));
  EXPECT_FALSE(scenes.count("Morvane")) << "the game scene was loaded";
  EXPECT_EQ(file, "Arquivo: " + gone.string());
  EXPECT_TRUE(r.Logged("Input script line 1: no active object named 'Jogar'")) << "a bet was taken:\n" << r.err;
}

}  // namespace
