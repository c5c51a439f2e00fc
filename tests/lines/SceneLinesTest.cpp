// The paylines over the real game scenes, headless: both scene builders put the cells and markers
// where the reel layout says, and the controller's drawing pass draws every line across the cells
// of its rows as the scene actually placed them, with the classic drawing on "GameClassico".
#include <gtest/gtest.h>

#include <algorithm>

#include "game/MainScript.h"
#include "game/lines/DrawLine.h"
#include "game/lines/LineColors.h"
#include "lines/GuiCapture.h"
#include "platform/Scene.h"
#include "scenes/SceneRegistry.h"
#include "store/Variaveis.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Opens the game scenes named in kScenes and checks the placed objects and the drawn strokes
// against the reel layout. Open loads a scene and finds its MainScript; a test then changes the
// markers through it, steps the engine once and reads that frame's strokes with LineStrokes. The
// step is needed because LineStrokes reads the engine's draw list, not the marker flags. The tests
// loop over both scenes, so main is found again after each load.
struct SceneCase {
  const char* scene;
  const reel_layout::Grid* grid;
  const std::array<Vec2, reel_layout::kLines>* markers;
  bool classic;
};

const SceneCase kScenes[] = {{"Morvane", &reel_layout::kMorvane, &reel_layout::kMorvaneMarkers, false},
                             {"GameClassico", &reel_layout::kClassico, &reel_layout::kClassicoMarkers, true}};

class SceneLines : public testing_support::EngineTest {
 protected:
  MainScript* main = nullptr;
  void Open(const char* scene) {
    // A static value that outlives a scene load, so it is set again before each one.
    Variaveis::curScene = Variaveis::mainScene;
    scenes::RegisterAll();
    ASSERT_TRUE(SceneManager::LoadSceneNow(scene));
    Engine::RunFor(0.1);  // scene start and first frame
    GameObject* camera = GameObject::Find("Main Camera");
    ASSERT_NE(camera, nullptr);
    main = camera->GetComponent<MainScript>();
    ASSERT_NE(main, nullptr);
  }
  // The strokes of the frame drawn with the line texture.
  static std::vector<lines_test::DrawnStroke> LineStrokes() {
    std::vector<lines_test::DrawnStroke> out;
    // The draw list holds the whole frame, so the kind, the GUI layer and the line texture
    // together pick out the payline strokes.
    for (const DrawCommand& c : Engine::drawList().commands())
      if (c.kind == DrawCommand::Kind::Texture && c.layer == GUI::kLayer && c.texture == DrawLine::LineTex())
        out.push_back(lines_test::Decode(c));
    return out;
  }
};

TEST_F(SceneLines, CellsAndMarkersSitWhereTheLayoutSays) {
  for (const SceneCase& c : kScenes) {
    SCOPED_TRACE(c.scene);
    Open(c.scene);
    for (int k = 0; k < reel_layout::kCells; ++k) {
      GameObject* cell = GameObject::FindIncludingInactive("slot_" + std::to_string(k));
      ASSERT_NE(cell, nullptr);
      // Cells are numbered reel by reel from the top row down: slot_7 is reel 7 / 3 = 2, row 7 % 3
      // = 1.
      EXPECT_TRUE(lines_test::Near(cell->WorldPosition(), c.grid->Center(k / 3, k % 3), 0.5f)) << "slot_" << k;
    }
    for (int i = 0; i < reel_layout::kLines; ++i) {
      // The lookup includes inactive objects because unlit markers are hidden.
      GameObject* marker = GameObject::FindIncludingInactive("lcut_" + std::to_string(i));
      ASSERT_NE(marker, nullptr);
      EXPECT_TRUE(lines_test::Near(marker->WorldPosition(), (*c.markers)[i], 0.5f)) << "lcut_" << i;
    }
  }
}

TEST_F(SceneLines, TheControllerDrawsEachLineOverTheCellsOfItsRows) {
  for (const SceneCase& c : kScenes) {
    SCOPED_TRACE(c.scene);
    Open(c.scene);
    // The column lines are left out: their strokes are vertical, and the crossing test below skips
    // those.
    for (int l = 0; l < paylines::kFiveCellLines; ++l) {
      SCOPED_TRACE("line " + std::to_string(l + 1));
      // Puts out the line of the previous round as well, so the strokes of the next frame belong
      // to line l alone.
      main->markers.TestaLinha(l);
      Engine::Step();
      const std::vector<lines_test::DrawnStroke> strokes = LineStrokes();
      ASSERT_FALSE(strokes.empty());
      const paylines::LineColor& color = paylines::ColorOf(l);
      EXPECT_TRUE(lines_test::SameColor(strokes.front().color, c.classic ? color.classic : color.edge) ||
                  (!c.classic && lines_test::SameColor(strokes.front().color, color.main)));
      for (int r = 0; r < reel_layout::kReels; ++r) {
        const int row = paylines::SlotLinhas()[l][r];
        GameObject* cell = GameObject::Find("slot_" + std::to_string(3 * r + row));
        ASSERT_NE(cell, nullptr);
        const Vec2 at = cell->WorldPosition();
        int crossing = 0;
        for (const lines_test::DrawnStroke& s : strokes) {
          const float lo = std::min(s.a.x, s.b.x), hi = std::max(s.a.x, s.b.x);
          // Skips strokes that do not span the cell's centre, and vertical ones, whose zero width
          // would be the divisor below.
          if (hi - lo < 1e-3f || at.x < lo - 0.1f || at.x > hi + 0.1f) continue;
          const float y = s.a.y + (s.b.y - s.a.y) * (at.x - s.a.x) / (s.b.x - s.a.x);
          // Half a row height keeps the stroke within the cell; the extra 8 px leave room for
          // bands and hand-set vertices.
          EXPECT_LE(std::fabs(y - at.y), c.grid->rowHeight / 2 + 8) << "reel " << r;
          ++crossing;
        }
        // Needed because a reel with no stroke over it would otherwise pass without a single
        // comparison.
        EXPECT_GT(crossing, 0) << "reel " << r;
      }
    }
  }
}

TEST_F(SceneLines, SuppressedDrawingStopsOnlyTheTouchScenesLines) {
  for (const SceneCase& c : kScenes) {
    SCOPED_TRACE(c.scene);
    Open(c.scene);
    main->markers.TestaLinha(0);
    main->ToggleDrawLine(false);
    Engine::Step();
    // On "Morvane" the list must be empty, on "GameClassico" it must not be. The marker stays
    // shown in both, since the switch affects the strokes and not the lit state.
    EXPECT_EQ(LineStrokes().empty(), !c.classic);
    GameObject* marker = GameObject::FindIncludingInactive("lcut_0");
    EXPECT_TRUE(marker->activeSelf());
  }
}

}  // namespace
