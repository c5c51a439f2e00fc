// The five reels as the round controller drives them, over a scene laid out like the game screen:
// cells found by name (reel k / 3, row k % 3), the outcome set under spinning covers, the reels
// stopping one by one with the controller's delays, the quick stop and the stepwise stop after it.
#include <gtest/gtest.h>

#include <set>

#include "reels/ReelFixtures.h"
#include "support/EngineFixture.h"

using namespace engine;
using reel_test::PicName;
using reel_test::Shown;

namespace {

// Stands in for the controller's stop routine: after 0.3 s, reel i stops after a further
// 0.07 s + 0.05 s x i; records the time of each stop.
class StopDriver : public Component {
 public:
  ReelSet* reels = nullptr;
  std::vector<double> stoppedAt;
  Routine StopOneByOne() {
    co_await WaitForSeconds{0.3};
    double d = 0.07;
    for (int i = 0; i < reel_layout::kReels; ++i) {
      co_await WaitForSeconds{d};
      reels->StopReel(i);
      stoppedAt.push_back(Time::time());
      d += 0.05;
    }
  }
};

class Reels : public testing_support::EngineTest {
 protected:
  ReelSet reels;
  StopDriver* driver = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    Load("reels", [&](Scene& s) {
      reel_test::BuildReels(s);
      driver = s.CreateObject("Main Camera")->AddComponent<StopDriver>();
    });
    ASSERT_TRUE(reels.InitSlot());
    reel_test::ApplyTheme(reels);
    driver->reels = &reels;
    Engine::Step();
  }
  // The object "slot_<k>" as the scene holds it.
  Slot* CellNamed(int k) { return GameObject::Find(ReelSet::CellName(k))->GetComponent<Slot>(); }
};

TEST_F(Reels, CellsAreFoundByNameReelByReelFromTheTop) {
  for (int k = 0; k < reel_layout::kCells; ++k) EXPECT_EQ(reels.slots[k / 3][k % 3], CellNamed(k)) << "slot_" << k;
  reels.SetSlot(4, 7, 8, 9);
  EXPECT_EQ(Shown(CellNamed(12)), PicName(7, "top"));
  EXPECT_EQ(Shown(CellNamed(13)), PicName(8, "mid"));
  EXPECT_EQ(Shown(CellNamed(14)), PicName(9, "bot"));
}

TEST_F(Reels, TheOutcomeIsSetUnderTheCoversAndUncoveredReelByReel) {
  ReelSet::Grid outcome{{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 0, 1}, {2, 3, 4}}};
  reels.StartRolls();
  reels.SetGrid(outcome);
  driver->StartRoutine(driver->StopOneByOne());
  for (int r = 0; r < 5; ++r) {
    EXPECT_TRUE(reels.rolos[r]->IsShown());
    EXPECT_TRUE(reels.rolo[r]);
  }
  Engine::RunUntil([&] { return !reels.Rodando(); }, 3.0);
  ASSERT_EQ(driver->stoppedAt.size(), 5u);
  // 0.3 s, then 0.07, 0.12, 0.17, 0.22, 0.27 s: the last reel stops 1.15 s after the start, each
  // wait resuming at the first frame at or after its time.
  const double expected[5] = {0.37, 0.49, 0.66, 0.88, 1.15};
  for (int r = 0; r < 5; ++r) {
    EXPECT_GE(driver->stoppedAt[r], expected[r] - 1e-9) << "reel " << r;
    EXPECT_LE(driver->stoppedAt[r], expected[r] + (r + 2) * 0.025) << "reel " << r;  // a frame per wait at most
    if (r > 0) EXPECT_GT(driver->stoppedAt[r], driver->stoppedAt[r - 1]);
  }
  for (int r = 0; r < 5; ++r) {
    EXPECT_FALSE(reels.rolos[r]->IsShown());
    for (int row = 0; row < 3; ++row)
      EXPECT_EQ(reels.slots[r][row]->SpriteIndex(), outcome[r][row]) << "reel " << r << " row " << row;
  }
}

TEST_F(Reels, WhileReelsStopOneByOneOnlyTheStoppedOnesAreUncovered) {
  reels.StartRolls();
  driver->StartRoutine(driver->StopOneByOne());
  Engine::RunUntil([&] { return driver->stoppedAt.size() == 2; }, 3.0);
  EXPECT_FALSE(reels.rolos[0]->IsShown());
  EXPECT_FALSE(reels.rolos[1]->IsShown());
  for (int r = 2; r < 5; ++r) {
    EXPECT_TRUE(reels.rolos[r]->IsShown());
    EXPECT_TRUE(reels.rolos[r]->IsAnimating());
  }
  EXPECT_TRUE(reels.Rodando());
}

TEST_F(Reels, AQuickStopUncoversAllAndTheLaterStepwiseStopOnlyWarns) {
  reels.StartRolls();
  driver->StartRoutine(driver->StopOneByOne());
  Engine::RunFor(0.2);
  reels.StopAll();
  EXPECT_FALSE(reels.Rodando());
  for (Roll* roll : reels.rolos) EXPECT_FALSE(roll->IsShown());
  logs.clear();
  Engine::RunFor(1.5);
  ASSERT_EQ(driver->stoppedAt.size(), 5u);
  int warnings = 0;
  for (auto& l : logs) warnings += l.second.find("Roll animation is not running") != std::string::npos;
  EXPECT_EQ(warnings, 5);
  for (Roll* roll : reels.rolos) EXPECT_FALSE(roll->IsShown());
  EXPECT_FALSE(reels.Rodando());
}

TEST_F(Reels, RemovingWinAnimationsStopsEveryCell) {
  for (auto& reel : reels.slots)
    for (Slot* s : reel) s->StartWinAnimation();
  reels.RemoveAnimSlot();
  for (auto& reel : reels.slots)
    for (Slot* s : reel) EXPECT_FALSE(s->IsAnimating());
}

TEST_F(Reels, RandomSymbolsCoverAllTenSymbolsAndNothingElse) {
  std::set<int> seen;
  for (int round = 0; round < 20; ++round) {
    reels.RandSlot();
    for (auto& reel : reels.slots)
      for (Slot* s : reel) seen.insert(s->SpriteIndex());
  }
  EXPECT_EQ(seen.size(), 10u);
  EXPECT_EQ(*seen.begin(), 0);
  EXPECT_EQ(*seen.rbegin(), 9);
  EXPECT_FALSE(Logged("value must be smaller"));
}

class ReelsIncomplete : public testing_support::EngineTest {};

TEST_F(ReelsIncomplete, AMissingCellOrCoverIsLoggedByNameAndTheOthersStillWork) {
  Load("partial", [](Scene& s) {
    for (int k = 0; k < reel_layout::kCells; ++k)
      if (k != 7) reel_test::AddCell(s, ReelSet::CellName(k), static_cast<Slot::Position>(k % 3), {});
    for (int r = 0; r < reel_layout::kReels; ++r)
      if (r != 3) reel_test::AddCover(s, r, 4);
  });
  ReelSet reels;
  EXPECT_FALSE(reels.InitSlot());
  EXPECT_TRUE(Logged("'slot_7' not found"));
  EXPECT_TRUE(Logged("'rolo_3' not found"));
  EXPECT_EQ(reels.slots[2][1], nullptr);
  reel_test::ApplyTheme(reels);
  reels.SetSlot(2, 4, 5, 6);
  EXPECT_EQ(reels.slots[2][0]->SpriteIndex(), 4);
  EXPECT_EQ(reels.slots[2][2]->SpriteIndex(), 6);
  reels.StartRolls();
  EXPECT_TRUE(reels.rolo[3]);  // the reel without a cover still counts as spinning until stopped
  reels.StopAll();
  EXPECT_FALSE(reels.Rodando());
}

}  // namespace
