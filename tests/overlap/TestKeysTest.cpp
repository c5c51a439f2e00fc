// The test keys A (roulette), S (cauldron), D (strawberry pick), G (dice) and Space (roulette)
// open a bonus game without a win, so they make money out of nothing: a machine with the default
// settings ignores them on both game scenes, and with the setting testKeys on they act only on an
// idle game screen. A key in any other state of the round (reels spinning, a bonus due or in front,
// between two bonuses, the double-up in front) changes nothing, and nothing of it is remembered
// for later; a key over an offered double-up plays its bonus first and offers the double-up again
// on what the bonus left.
#include <functional>
#include <vector>

#include "OverlapFixture.h"
#include "platform/Config.h"
#include "support/TestKeysSetting.h"

namespace overlap_test {
namespace {

constexpr Key kTestKeys[] = {Key::A, Key::S, Key::D, Key::G, Key::Space};

// What a test key could change: the screens in front, the bonus counts and flags, the money.
struct Snapshot {
  std::set<std::string> screens;
  std::array<int, 4> bonusToCall;
  bool bonusShow, TemBonus;
  int premio, curScene;
  double credito;
  static Snapshot Of(const MainScript& m) {
    return {Screens(), m.bonusToCall, m.bonusShow, m.TemBonus, m.premio,
            Variaveis::curScene, m.credito};
  }
  bool operator==(const Snapshot&) const = default;
};

std::string Describe(const Snapshot& s) {
  std::string out = "screens {";
  for (const std::string& n : s.screens) out += " " + n;
  out += " } counts";
  for (int n : s.bonusToCall) out += " " + std::to_string(n);
  return out + " bonusShow " + std::to_string(s.bonusShow) + " TemBonus " + std::to_string(s.TemBonus) +
         " premio " + std::to_string(s.premio) + " curScene " + std::to_string(s.curScene);
}

class TestKeysTest : public OverlapTest {
 protected:
  // Presses the key for one frame (a bonus that it opens is loaded at the end of that frame).
  static void Press(Key k) {
    engine::Input::PressKey(k);
    Frames(1);
  }
};

TEST_F(TestKeysTest, WithTheDefaultSettingsNoKeyOpensABonus) {
  ASSERT_FALSE(engine::Config::Get().testKeys) << "the default";
  for (const char* scene : {"Morvane", "GameClassico"}) {
    SCOPED_TRACE(scene);
    MainScript& m = Start(scene);
    for (Key k : kTestKeys) Press(k);
    for (int i = 0; i < 20; ++i) Press(Key::S);  // once gave 1,650 credits without a bet
    Seconds(2);  // the cauldron opens a second after its call
    EXPECT_EQ(Screens(), std::set<std::string>{});
    EXPECT_FALSE(m.bonusShow);
    EXPECT_FALSE(m.TemBonus);
    EXPECT_EQ(m.bonusToCall, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(m.premio, 0);
    EXPECT_EQ(m.credito, kStart);
    ExpectBalanced(kStart, 0, 0);
  }
}

TEST_F(TestKeysTest, WithTheSettingOnEachKeyOpensItsBonusOnTheIdleScreen) {
  const testing_support::TestKeysSetting testKeys;
  struct Case {
    Key key;
    const char* scene;
  };
  const Case cases[] = {{Key::A, "roleta"}, {Key::Space, "roleta"}, {Key::S, "Caldeirao"},
                        {Key::D, "morango"}, {Key::G, "dados"}};
  MainScript& m = Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    Press(c.key);
    ASSERT_TRUE(Until([&] { return Loaded(c.scene); }, 2));
    EXPECT_EQ(Screens(), std::set<std::string>{c.scene});
    ASSERT_TRUE(PlayBonus(c.scene));
    EXPECT_FALSE(m.bonusShow);
    Collect();
  }
  ExpectBalanced(kStart, 0, 0);
}

// A state of the round in which a test key must do nothing: how the real controller and screens
// reach it, and the screen that must then still play to its end (or null).
struct State {
  const char* name;
  std::function<void(MainScript&)> reach;
  const char* screenAfter;
};

TEST_F(TestKeysTest, WithTheSettingOnAKeyDoesNothingWhileTheRoundIsNotIdle) {
  const testing_support::TestKeysSetting testKeys;
  auto bonusInFront = [this](const Bonus& b) {
    return [this, b](MainScript& m) {
      m.bonusToCall[b.kind] = b.count;
      m.StartRoutine(m.CheckBonus(), "CheckBonus");
      ASSERT_TRUE(Until([&] { return Loaded(b.scene); }, 3));
      Frames(2);
    };
  };
  const std::vector<State> states = {
      {"reels spinning", [this](MainScript&) { Spin(Win(kLineWin)); }, nullptr},
      {"a bonus due after the wins",
       [this](MainScript&) {
         Spin(Win(kLineWin, Counts({kBonuses[2]})));
         ASSERT_TRUE(UntilBonusDue());
       },
       "roleta"},
      {"strawberry pick in front", bonusInFront(kBonuses[0]), "morango"},
      {"cauldron in front", bonusInFront(kBonuses[1]), "Caldeirao"},
      {"roulette in front", bonusInFront(kBonuses[2]), "roleta"},
      {"dice in front", bonusInFront(kBonuses[3]), "dados"},
      {"between two bonuses",
       [this](MainScript& m) {
         m.bonusToCall = Counts({kBonuses[0], kBonuses[3]});
         m.StartRoutine(m.CheckBonus(), "CheckBonus");
         ASSERT_TRUE(Until([] { return Loaded("morango"); }, 3));
         ASSERT_TRUE(PlayBonus("morango"));
       },
       "dados"},
      {"double-up in front",
       [this](MainScript&) {
         Spin(Win(kLineWin));
         ASSERT_TRUE(RoundOver());
         Tap("DobrarNew");
         ASSERT_TRUE(Until([] { return Loaded("dobra"); }, 1));
         Frames(2);
       },
       "dobra"},
  };
  for (const State& s : states) {
    SCOPED_TRACE(s.name);
    MainScript& m = Start();
    s.reach(m);
    if (HasFatalFailure()) return;
    for (Key k : kTestKeys) {
      const Snapshot before = Snapshot::Of(m);
      Press(k);
      const Snapshot after = Snapshot::Of(m);
      EXPECT_TRUE(after == before) << "key " << static_cast<int>(k) << ": " << Describe(before) << " became "
                                   << Describe(after);
    }
    // Afterwards the round goes on as if no key had been pressed, and ends on the idle screen.
    if (s.screenAfter) {
      ASSERT_TRUE(Until([&] { return Loaded(s.screenAfter); }, 3));
      if (std::string(s.screenAfter) == "dobra") ASSERT_TRUE(PlayDoubleUp(1));
      else ASSERT_TRUE(PlayBonus(s.screenAfter));
    }
    ASSERT_TRUE(RoundOver());
    Seconds(2.5);
    EXPECT_EQ(Screens(), std::set<std::string>{}) << "a key was remembered";
    EXPECT_FALSE(m.TemBonus);
    EXPECT_FALSE(m.bonusShow);
    Collect();
    ExpectBalanced(kStart, 0, 0);
  }
}

TEST_F(TestKeysTest, AKeyOverAnOfferedDoubleUpPlaysItsBonusFirstAndTheOfferComesBack) {
  const testing_support::TestKeysSetting testKeys;
  MainScript& m = Start();
  Spin(Win(kLineWin));
  ASSERT_TRUE(RoundOver());
  ASSERT_TRUE(m.canDouble);
  Press(Key::D);
  ASSERT_TRUE(Loaded("morango"));
  EXPECT_FALSE(m.canDouble) << "the bonus takes the offer back";
  m.DobrarNew();
  Frames(2);
  EXPECT_EQ(Screens(), std::set<std::string>{"morango"});
  ASSERT_TRUE(PlayBonus("morango"));
  const int left = m.premio;
  EXPECT_GT(left, kLineWin);
  EXPECT_TRUE(m.canDouble) << "offered again on what the pick left";
  Tap("DobrarNew");
  ASSERT_TRUE(Until([] { return Loaded("dobra"); }, 1));
  ASSERT_TRUE(PlayDoubleUp(1));
  EXPECT_EQ(m.premio, 2 * left);
  Collect();
  EXPECT_EQ(m.credito, kStart - kBet + 2 * left);
  ExpectBalanced(kStart, 0, 0);
}

}  // namespace
}  // namespace overlap_test
