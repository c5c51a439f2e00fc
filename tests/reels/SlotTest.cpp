// Reel cells on the real engine: the symbol by row, refused indices, highlight, the win
// animation's timing and restart, and the square cell shape.
#include <gtest/gtest.h>

#include "reels/ReelFixtures.h"
#include "support/EngineFixture.h"

using namespace engine;
using reel_test::PicName;
using reel_test::Shown;

namespace {

// Each test calls Build itself instead of relying on SetUp, because the row and the scale differ
// from test to test. Until then cell is null.
class SlotCell : public testing_support::EngineTest {
 protected:
  Slot* cell = nullptr;
  // Loads a scene holding one 100 x 100 cell and points cell at its Slot. The theme goes in after
  // the load, so a symbol can be set as soon as this returns. A further call replaces cell.
  void Build(Slot::Position row, Vec2 scale = {1, 1}) {
    Load("cell", [&](Scene& s) {
      cell = reel_test::AddCell(s, "slot_0", row, {0, 0, 100, 100});
      cell->gameObject()->transform.localScale = scale;
    });
    cell->Sprites(reel_test::Theme());
  }
};

struct RowCase {
  Slot::Position position;
  const char* part;
};

TEST_F(SlotCell, EachRowShowsItsOwnVersionOfTheSymbol) {
  for (RowCase c : {RowCase{Slot::Position::Top, "top"}, RowCase{Slot::Position::Middle, "mid"},
                    RowCase{Slot::Position::Bottom, "bot"}}) {
    Build(c.position);
    cell->SpriteIndex(7);
    EXPECT_EQ(Shown(cell), PicName(7, c.part));
    EXPECT_EQ(cell->SpriteIndex(), 7);
  }
}

TEST_F(SlotCell, AnIndexAtTheSymbolCountIsRefusedAndTheCellKeepsItsSymbol) {
  Build(Slot::Position::Middle);
  cell->SpriteIndex(9);
  EXPECT_EQ(Shown(cell), PicName(9, "mid"));
  // The theme has ten entries, so 9 is the last valid index and 10 the first refused one.
  cell->SpriteIndex(10);
  EXPECT_TRUE(Logged("value must be smaller than Sprites.Count"));
  EXPECT_EQ(cell->SpriteIndex(), 9);
  EXPECT_EQ(Shown(cell), PicName(9, "mid"));
}

TEST_F(SlotCell, ANewSymbolListRedrawsAtOnce) {
  Build(Slot::Position::Top);
  cell->SpriteIndex(2);
  // Only the Top picture of symbol 2 differs, so the cell can show it only if assigning the list
  // redraws the current symbol, without another index call.
  auto other = reel_test::Theme();
  other[2].Top = reel_test::Pic("other_top");
  cell->Sprites(other);
  EXPECT_EQ(Shown(cell), "other_top");
}

TEST_F(SlotCell, TheWinAnimationAlternatesItsFramesEveryFifthOfASecond) {
  Build(Slot::Position::Bottom);
  cell->SpriteIndex(4);
  Engine::Step();
  cell->StartWinAnimation();
  EXPECT_EQ(Shown(cell), PicName(4, "a"));
  std::vector<std::string> frames;
  // Sample just before each switch is due and just after it: 40 frames per second, 8 per switch.
  for (int i = 0; i < 6; ++i) {
    // Eight frames of 0.025 s make 0.2 s. The first sample follows one switch, so it is "b", and
    // even values of i give "b", odd ones "a".
    for (int f = 0; f < 8; ++f) Engine::Step();
    frames.push_back(Shown(cell));
  }
  EXPECT_EQ(frames, (std::vector<std::string>{PicName(4, "b"), PicName(4, "a"), PicName(4, "b"), PicName(4, "a"),
                                             PicName(4, "b"), PicName(4, "a")}));
  EXPECT_TRUE(cell->IsAnimating());
}

TEST_F(SlotCell, StartingAgainWhileAnimatingRestartsFromTheFirstFrame) {
  Build(Slot::Position::Top);
  cell->SpriteIndex(3);
  cell->StartWinAnimation();
  Engine::RunFor(0.2 + 1e-3);  // the switch to the second frame is done
  ASSERT_EQ(Shown(cell), PicName(3, "b"));
  cell->StartWinAnimation();
  EXPECT_EQ(Shown(cell), PicName(3, "a"));
  // Seven frames, one short of the eight a switch takes.
  Engine::RunFor(0.175);  // not yet a full interval since the restart
  EXPECT_EQ(Shown(cell), PicName(3, "a"));
  Engine::RunFor(0.05);
  EXPECT_EQ(Shown(cell), PicName(3, "b"));
}

TEST_F(SlotCell, StoppingLeavesTheFrameShownUntilTheNextRedraw) {
  Build(Slot::Position::Top);
  cell->SpriteIndex(5);
  cell->StartWinAnimation();
  Engine::RunFor(0.21);
  cell->StopWinAnimation();
  EXPECT_FALSE(cell->IsAnimating());
  // Still running, the animation would have made six switches by 1.21 s and be back at "a", so "b"
  // shows that it stopped.
  Engine::RunFor(1.0);
  EXPECT_EQ(Shown(cell), PicName(5, "b"));
  // Setting the index the cell already has must still redraw, or the win frame would stay.
  cell->SpriteIndex(5);
  EXPECT_EQ(Shown(cell), PicName(5, "top"));
  cell->StopWinAnimation();  // nothing runs: harmless
}

TEST_F(SlotCell, TheHighlightShowsTheFirstFrameWithoutAnimating) {
  Build(Slot::Position::Middle);
  cell->SpriteIndex(6);
  cell->WinHighlightProcess();
  EXPECT_EQ(Shown(cell), PicName(6, "a"));
  Engine::RunFor(0.5);
  EXPECT_EQ(Shown(cell), PicName(6, "a"));
  // The picture alone does not settle this: an animation switching at 0.2 s and 0.4 s would also
  // show "a" at 0.5 s.
  EXPECT_FALSE(cell->IsAnimating());
}

TEST_F(SlotCell, ASquareCellTakesItsWidthAsHeightAndGivesItBack) {
  // Unequal scales tell width from height: y becomes 1.2, then returns to 0.8.
  Build(Slot::Position::Top, {1.2f, 0.8f});
  cell->Square(true);
  EXPECT_FLOAT_EQ(cell->gameObject()->transform.localScale.x, 1.2f);
  EXPECT_FLOAT_EQ(cell->gameObject()->transform.localScale.y, 1.2f);
  cell->Square(false);
  EXPECT_FLOAT_EQ(cell->gameObject()->transform.localScale.x, 1.2f);
  EXPECT_FLOAT_EQ(cell->gameObject()->transform.localScale.y, 0.8f);
}

TEST_F(SlotCell, WithoutATheme_NoSymbolCanBeShown) {
  // Bypasses Build, which would apply a theme. With zero entries even index 0 is refused.
  Load("bare", [&](Scene& s) { cell = reel_test::AddCell(s, "slot_0", Slot::Position::Top, {0, 0, 10, 10}); });
  cell->SpriteIndex(0);
  EXPECT_TRUE(Logged("value must be smaller than Sprites.Count"));
  cell->StartWinAnimation();  // no entry: shows nothing, does not crash
  Engine::RunFor(0.5);
  EXPECT_EQ(Shown(cell), "");
}

}  // namespace
