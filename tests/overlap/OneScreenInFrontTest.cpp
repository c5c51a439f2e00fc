// One screen stands in front of the game at a time. The double-up is offered only once the bonus
// games of the round are over, on the prize the last of them leaves; it cannot be opened while a
// bonus is due or shown, and a bonus never opens over it. Each case plays the real screens in an
// order that players could once reach (the double-up tapped in the two seconds before a bonus, in
// the half second between two bonuses, or during one), and checks where the money ends up. A
// screen that leaves removes only its own objects, even when another screen's share its tag.
#include "OverlapFixture.h"

namespace overlap_test {
namespace {

TEST_F(OverlapTest, TheDoubleUpWaitsForTheBonusOfTheRoundAndDoublesWhatItLeaves) {
  for (const Bonus& b : kBonuses) {
    SCOPED_TRACE(b.name);
    MainScript& m = Start();
    Spin(Win(kLineWin, Counts({b})));
    ASSERT_TRUE(UntilBonusDue());
    EXPECT_FALSE(m.canDouble) << "offered while the bonus is due";
    Tap("DobrarNew");
    Frames(2);
    EXPECT_FALSE(Loaded("dobra")) << "opened in the seconds before the bonus";
    ASSERT_TRUE(Until([&] { return Loaded(b.scene); }, 5));
    m.DobrarNew();  // what the cabinet's F key and a line button call
    Frames(2);
    EXPECT_EQ(Screens(), std::set<std::string>{b.scene}) << "a second screen over the bonus";
    ASSERT_TRUE(PlayBonus(b.scene));
    const int left = m.premio;
    EXPECT_GE(left, kLineWin) << "the line win and the bonus result wait together";
    EXPECT_TRUE(m.canDouble) << "offered once the bonus is over";
    EXPECT_FALSE(m.TemBonus);
    Tap("DobrarNew");
    ASSERT_TRUE(Until([] { return Loaded("dobra"); }, 1));
    ASSERT_TRUE(PlayDoubleUp(1));
    EXPECT_EQ(m.premio, 2 * left);
    Collect();
    EXPECT_EQ(m.premio, 0);
    EXPECT_EQ(m.credito, kStart - kBet + 2 * left);
    ExpectBalanced(kStart, 0, 0);
  }
}

TEST_F(OverlapTest, BetweenTwoBonusesOfTheRoundTheDoubleUpStaysClosed) {
  const Bonus& morango = kBonuses[0];
  for (const Bonus& second : {kBonuses[1], kBonuses[2], kBonuses[3]}) {
    SCOPED_TRACE(second.name);
    MainScript& m = Start();
    Spin(Win(kLineWin, Counts({morango, second})));
    ASSERT_TRUE(Until([] { return Loaded("morango"); }, 5));
    ASSERT_TRUE(PlayBonus("morango"));
    // The half second (the cauldron: a second and a half) before the next bonus opens.
    EXPECT_FALSE(m.canDouble) << "offered between the two bonuses";
    Tap("DobrarNew");
    Frames(2);
    EXPECT_FALSE(Loaded("dobra"));
    ASSERT_TRUE(Until([&] { return Loaded(second.scene); }, 3));
    EXPECT_EQ(Screens(), std::set<std::string>{second.scene});
    ASSERT_TRUE(PlayBonus(second.scene));
    EXPECT_TRUE(m.canDouble) << "offered after the round's last bonus";
    const int left = m.premio;
    EXPECT_GT(left, kLineWin);
    // A losing pick clears what both bonuses left.
    ScriptDobra::seedSource = [] { return std::uint64_t{0}; };
    ASSERT_LE(RandomSource(0).Next(10), 6) << "seed 0 must lose";
    Tap("DobrarNew");
    ASSERT_TRUE(Until([] { return Loaded("dobra"); }, 1));
    ASSERT_TRUE(TapIn("dobra", "Abre_no_touch_0"));
    ASSERT_TRUE(Until([] { return !Loaded("dobra"); }, 4));
    EXPECT_EQ(m.premio, 0);
    EXPECT_FALSE(m.pgAgendado);
    EXPECT_EQ(m.credito, kStart - kBet);
    ExpectBalanced(kStart, 0, 0);
    ScriptDobra::seedSource = [] { return WinningPick(); };
  }
}

TEST_F(OverlapTest, AWinWithoutABonusOffersTheDoubleUpAtOnce) {
  MainScript& m = Start();
  Spin(Win(kLineWin));
  ASSERT_TRUE(RoundOver());
  EXPECT_TRUE(m.canDouble);
  Tap("DobrarNew");
  ASSERT_TRUE(Until([] { return Loaded("dobra"); }, 1));
  ASSERT_TRUE(PlayDoubleUp(2));
  EXPECT_EQ(m.premio, 4 * kLineWin);
  Collect();
  EXPECT_EQ(m.credito, kStart - kBet + 4 * kLineWin);
  ExpectBalanced(kStart, 0, 0);
}

// Both screens loaded side by side (as the game once allowed): whichever leaves first, the other
// keeps its strawberries and plays on to its own end.
TEST_F(OverlapTest, AScreenThatLeavesRemovesOnlyItsOwnObjects) {
  struct Case {
    const char* name;
    const char* leaves;
    const char* stays;
  };
  const Case cases[] = {{"the double-up leaves first", "dobra", "morango"},
                        {"the strawberry pick leaves first", "morango", "dobra"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainScript& m = Start();
    m.SetPremio(100);
    m.bonusToCall[0] = 2;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("morango", engine::LoadSceneMode::Additive));
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("dobra", engine::LoadSceneMode::Additive));
    Frames(2);
    const int staying = Tagged(c.stays, "morango");
    ASSERT_GT(staying, 0);
    ASSERT_GT(Tagged(c.leaves, "morango"), 0);
    if (std::string(c.leaves) == "dobra") Script<ScriptDobra>("dobra")->IniciaSaida();
    else Script<ScriptMorango>("morango")->StartRoutine(Script<ScriptMorango>("morango")->Sai(), "Sai");
    ASSERT_TRUE(Until([&] { return !Loaded(c.leaves); }, 4));
    Frames(2);
    EXPECT_EQ(Tagged(c.stays, "morango"), staying) << "the other screen's objects were removed";
    const int before = m.premio;
    if (std::string(c.stays) == "morango") {
      ASSERT_TRUE(PlayBonus("morango"));
      EXPECT_GT(m.premio, before) << "the strawberry pick paid its total";
    } else {
      ASSERT_TRUE(PlayDoubleUp(1));
      EXPECT_EQ(m.premio, 2 * before);
    }
  }
}

}  // namespace
}  // namespace overlap_test
