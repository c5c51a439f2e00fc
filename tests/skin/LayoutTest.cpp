// The screen layout the art is drawn around agrees with the game's own geometry and with the
// pay-table contents: the reel area is the reels' area, and each pay-table card shows the symbol
// whose rules the page writes into it, with room for all of them.
#include <gtest/gtest.h>

#include <algorithm>

#include "Skin/ScreenLayout.h"
#include "bonus/tabela/TabelaPaginas.h"
#include "game/reels/ReelLayout.h"

namespace {

bool Inside(const engine::Rect& r) { return r.x >= 0 && r.y >= 0 && r.x + r.w <= 800 && r.y + r.h <= 600; }

TEST(LayoutTest, ReelAreaIsTheAreaOfTheTouchSceneReels) {
  const auto& g = reel_layout::kMorvane;
  EXPECT_FLOAT_EQ(Skin::layout::kReelArea.x, g.left);
  EXPECT_FLOAT_EQ(Skin::layout::kReelArea.y, g.top);
  EXPECT_NEAR(Skin::layout::kReelArea.x + Skin::layout::kReelArea.w, g.Right(), 0.01);
  EXPECT_NEAR(Skin::layout::kReelArea.y + Skin::layout::kReelArea.h, g.Bottom(), 0.01);
}

TEST(LayoutTest, PayTableCardsShowTheSymbolsOfTheirPageWithRoomForEveryRule) {
  const auto pages = TabelaPaginas::Monta();
  for (int p = 0; p < TabelaPaginas::kPaginas; ++p) {
    SCOPED_TRACE(p);
    const auto& symbols = Skin::layout::kTabelaSymbols[p];
    const auto& texts = Skin::layout::kTabelaCardText[p];
    ASSERT_EQ(symbols.size(), pages[p].simbolos.size());
    ASSERT_EQ(texts.size(), symbols.size());
    for (size_t c = 0; c < symbols.size(); ++c) {
      EXPECT_EQ(symbols[c], pages[p].simbolos[c].simbolo) << "card " << c;
      EXPECT_LE(static_cast<int>(pages[p].simbolos[c].linhas.size()), Skin::layout::kTabelaLinesPerCard[p]);
      EXPECT_TRUE(Inside(texts[c]));
      for (size_t o = 0; o < c; ++o) {
        const engine::Rect &a = texts[c], &b = texts[o];
        const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
        EXPECT_TRUE(apart) << "cards " << o << " and " << c << " overlap";
      }
    }
  }
  EXPECT_TRUE(Inside(Skin::layout::kTabelaNotes));
}

TEST(LayoutTest, BonusPiecesLieOnTheScreen) {
  for (const auto& r : Skin::layout::kMorangoStrawberries) EXPECT_TRUE(Inside(r));
  for (const auto& r : Skin::layout::kDobraStrawberries) EXPECT_TRUE(Inside(r));
  for (const auto& r : Skin::layout::kCaldeiraoPots) EXPECT_TRUE(Inside(r));
  for (const auto& r : Skin::layout::kDiceStart) {
    EXPECT_TRUE(Inside(r));
    EXPECT_LT(r.y + r.h, Skin::layout::kDiceFloorY) << "a die starts below the table";
  }
  EXPECT_TRUE(Inside(Skin::layout::kWheel));
}

}  // namespace
