// The art the program loads before its first scene: the list holds every picture and sheet that
// the real scene builders and skin changers ask for, the shipped art loads whole, and a piece that
// is missing, cut short or too small is reported with the file at fault.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "scenes/SceneArt.h"
#include "scenes/SceneRegistry.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(MORVANE_SOURCE_DIR) / "assets";

std::set<std::string> ListedPaths() {
  std::set<std::string> out;
  for (const scenes::ArtPiece& p : scenes::SceneArt()) out.insert(p.path);
  return out;
}

class SceneArtTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scenes::RegisterAll();
  }
  void TearDown() override {
    engine::Resources::SetAssetRoot("");
    EngineTest::TearDown();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Step();
  }
};

TEST_F(SceneArtTest, EveryPictureTheScenesAskForIsOnTheList) {
  const std::set<std::string> listed = ListedPaths();
  for (const char* game : {"Morvane", "GameClassico"}) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(game)) << game;
    Frames(3);
    for (const char* screen : {"dobra", "morango", "caldeirao", "dados", "roleta", "tabela"}) {
      ASSERT_TRUE(engine::SceneManager::LoadSceneNow(screen, engine::LoadSceneMode::Additive)) << screen;
      Frames(3);
      engine::SceneManager::UnloadScene(screen);
      Frames(1);
    }
  }
  const std::vector<std::string> asked = engine::Resources::Requested();
  EXPECT_GT(asked.size(), 40u);
  for (const std::string& path : asked)
    EXPECT_TRUE(listed.count(path)) << path << " is shown by a scene but not loaded at start (scenes/SceneArt.cpp)";
}

TEST_F(SceneArtTest, TheShippedArtLoadsWhole) {
  const std::vector<scenes::ArtFault> faults = scenes::LoadSceneArt();
  for (const scenes::ArtFault& f : faults) ADD_FAILURE() << f.path << ": " << f.message;
  EXPECT_GT(engine::Resources::Requested().size(), 40u);
}

// Keeps the first share of a file's bytes.
void Cut(const fs::path& file, double share) {
  fs::resize_file(file, static_cast<uintmax_t>(static_cast<double>(fs::file_size(file)) * share));
}

void Replace(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// A copy of the shipped art in a folder of its own, for spoiling.
class SpoiltArtTest : public SceneArtTest {
 protected:
  void SetUp() override {
    SceneArtTest::SetUp();
    root_ = fs::temp_directory_path() / ("morvane-art-" + std::to_string(::getpid()));
  }
  void TearDown() override {
    fs::remove_all(root_);
    SceneArtTest::TearDown();
  }
  // A fresh copy of the shipped art as the asset root; returns its "Game" folder.
  fs::path FreshCopy() {
    fs::remove_all(root_);
    fs::copy(kAssets, root_, fs::copy_options::recursive);
    engine::Resources::SetAssetRoot(root_.string());
    return root_ / "Game";
  }
  fs::path root_;
};

TEST_F(SpoiltArtTest, APieceThatDoesNotLoadIsReportedWithTheFileAtFault) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& game)> spoil;
    const char* path;  // the piece reported
    const char* file;  // the file named, in the "Game" folder
  };
  const Case cases[] = {
      {"a missing background", [](const fs::path& g) { fs::remove(g / "telabot.svg"); }, "Game/telabot", "telabot.svg"},
      {"the reel symbols' sheet image cut in half", [](const fs::path& g) { Cut(g / "slots_sheet.svg", 0.5); },
       "Game/slots", "slots_sheet.svg"},
      {"a button cut short", [](const fs::path& g) { Cut(g / "joga.svg", 0.9); }, "Game/joga", "joga.svg"},
      {"a missing sheet description", [](const fs::path& g) { fs::remove(g / "dado.sheet.json"); }, "Game/dado",
       "dado.sheet.json"},
      {"a sheet with too few entries",
       [](const fs::path& g) {
         Replace(g / "slots.sheet.json",
                 R"({"image": "slots_sheet.svg", "sprites": [{"name": "mv_a", "x": 0, "y": 0, "w": 4, "h": 4}]})");
       },
       "Game/slots", "slots.sheet.json"},
      {"a picture of a bonus screen only", [](const fs::path& g) { fs::remove(g / "roleta_ponteiro.svg"); },
       "Game/roleta_ponteiro", "roleta_ponteiro.svg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path game = FreshCopy();
    c.spoil(game);
    const std::vector<scenes::ArtFault> faults = scenes::LoadSceneArt();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].path, c.path);
    EXPECT_EQ(faults[0].file, (game / c.file).string());
    EXPECT_NE(faults[0].message.find(faults[0].file), std::string::npos) << faults[0].message;
  }
}

}  // namespace
