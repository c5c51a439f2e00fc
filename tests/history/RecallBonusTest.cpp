// The game recall of what follows a round's line win, through the real scenes: a strawberry pick
// opened by the round (its picks and the prize it leaves) and the real double-up (each pick with
// the prize it risked and the prize after it), and the recorder's steps on their own.
#include "bonus/dobra/ScriptDobra.h"
#include "bonus/morango/ScriptMorango.h"
#include "game/GameFixture.h"
#include "platform/Button.h"
#include "scenes/SceneRegistry.h"
#include "store/GameHistory.h"
#include "store/MoneyAudit.h"

namespace history_test {
namespace {

using store::GameHistory;
using store::GameRound;

class RecallBonusTest : public game_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    scenes::RegisterAll();  // the real bonus and double-up scenes
  }
  // Taps the button named name when it is there; false when it is not.
  static bool TapIfThere(const std::string& name) {
    engine::GameObject* o = engine::GameObject::Find(name);
    auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
    return b && b->Click();
  }
  // Collects what the round left and waits until it is booked.
  void Collect() {
    if (main->pgAgendado) {
      main->Joga();
      ASSERT_TRUE(Until([&] { return !main->pgAgendado; }));
    }
  }
};

TEST_F(RecallBonusTest, AStrawberryPickKeepsItsPicksAndThePrizeItLeft) {
  MainScript& m = Open(100000);
  m.Joga();
  Step();
  m.outcome.bonus = {1, 0, 0, 0};  // this round's evaluation opens the strawberry pick
  ASSERT_TRUE(Until([&] { return engine::GameObject::Find(ScriptMorango::kObjeto) != nullptr; }));
  std::vector<int> picked;
  for (int n = 0; n < 12 && m.bonusShow; ++n) {
    ASSERT_TRUE(Until([&] { return !m.bonusShow || engine::GameObject::Find("Abre_no_touch_" + std::to_string(n)); }));
    if (TapIfThere("Abre_no_touch_" + std::to_string(n))) picked.push_back(n);
    Seconds(1.5);
  }
  ASSERT_TRUE(Until([&] { return !m.bonusShow && !m.TemBonus; }, 60));
  const int left = m.premio;
  Collect();
  const GameRound r = GameHistory::Newest(1).at(0);
  ASSERT_EQ(r.bonusGames.size(), 1u);
  EXPECT_EQ(r.bonusGames[0].game, "morango");
  ASSERT_FALSE(r.bonusGames[0].picks.empty());
  EXPECT_EQ(r.bonusGames[0].picks, std::vector<int>(picked.begin(), picked.begin() + r.bonusGames[0].picks.size()))
      << "the picks that opened a strawberry, in order";
  EXPECT_EQ(r.bonusGames[0].prizeAfter, left);
  EXPECT_EQ(r.prize, left);
  EXPECT_EQ(r.stage, store::RoundStage::Booked);
  EXPECT_TRUE(store::MoneyAudit::Check().holds);
}

TEST_F(RecallBonusTest, EachDoubleUpPickIsAStepWithTheRiskAndTheResult) {
  MainScript& m = Open(100000);
  engine::PlayerPrefs::SetInt("entrada", 10'000'000);  // headroom, so the double-up may win
  for (int i = 0; i < 200 && !m.canDouble; ++i) {
    m.Joga();
    ASSERT_TRUE(RoundOver());
    ASSERT_TRUE(Until([&] { return !m.TemBonus && !m.bonusShow; }));
    if (!m.canDouble) Collect();
  }
  ASSERT_TRUE(m.canDouble) << "no line win in 200 rounds";
  const std::int64_t risked = m.premio;
  m.DobrarNew();
  std::vector<std::int64_t> risks;
  // Two picks at most (a loss ends the double-up at once), then the player leaves with what is left.
  for (int n = 0; n < 2 && Variaveis::curScene == Variaveis::dobraScene; ++n) {
    ASSERT_TRUE(Until([&] { return engine::GameObject::Find("Abre_no_touch_" + std::to_string(n)) != nullptr ||
                                   Variaveis::curScene != Variaveis::dobraScene; }));
    const std::int64_t before = m.premio;
    if (TapIfThere("Abre_no_touch_" + std::to_string(n))) risks.push_back(before);
    Seconds(1.5);
  }
  if (Variaveis::curScene == Variaveis::dobraScene) {
    engine::GameObject* dobra = engine::GameObject::Find("Dobra");
    ASSERT_NE(dobra, nullptr);
    dobra->GetComponent<ScriptDobra>()->Sai_no_touch();
  }
  ASSERT_TRUE(Until([&] { return Variaveis::curScene != Variaveis::dobraScene; }, 20));
  Step();
  Collect();
  const GameRound r = GameHistory::Newest(1).at(0);
  ASSERT_FALSE(r.doubleUps.empty());
  EXPECT_EQ(r.doubleUps.front().risked, risked);
  for (size_t k = 0; k < r.doubleUps.size(); ++k) {
    const store::DoubleUpStep& s = r.doubleUps[k];
    EXPECT_EQ(s.risked, risks.at(k));
    EXPECT_TRUE(s.result == 0 || s.result == 2 * s.risked) << s.risked << " -> " << s.result;
    if (k + 1 < r.doubleUps.size()) {
      EXPECT_EQ(r.doubleUps[k + 1].risked, s.result);
    }
  }
  EXPECT_EQ(r.prize, r.doubleUps.back().result) << "the prize credited is what the last step left";
  EXPECT_EQ(r.stage, store::RoundStage::Booked);
  EXPECT_TRUE(store::MoneyAudit::Check().holds);
}

}  // namespace
}  // namespace history_test
