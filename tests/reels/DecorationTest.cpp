// The two animation helpers of the reels on the real engine: rnd_rolo's random phase (a whole
// speed from 1 to 29 for 0.1 s, again after each disable) and RoloRender's steady depth motion and
// "animar" flag.
#include <gtest/gtest.h>

#include <set>

#include "game/reels/RoloRender.h"
#include "game/reels/rnd_rolo.h"
#include "platform/Animator.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Decorations : public testing_support::EngineTest {};

TEST_F(Decorations, RandomPhaseRunsAWholeSpeedForATenthOfASecondThenNormalSpeed) {
  std::vector<Animator*> animators;
  std::vector<rnd_rolo*> phases;
  Load("deco", [&](Scene& s) {
    for (int i = 0; i < 60; ++i) {
      GameObject* o = s.CreateObject("deco" + std::to_string(i));
      animators.push_back(o->AddComponent<Animator>());
      phases.push_back(o->AddComponent<rnd_rolo>());
    }
  });
  Engine::Step();
  std::set<float> speeds;
  for (Animator* a : animators) {
    EXPECT_GE(a->speed, 1.0f);
    EXPECT_LE(a->speed, 29.0f);
    EXPECT_EQ(a->speed, std::floor(a->speed));
    speeds.insert(a->speed);
  }
  EXPECT_GT(speeds.size(), 10u);  // drawn, not one fixed value
  Engine::RunFor(0.075);  // still within the tenth of a second
  int fast = 0;
  for (Animator* a : animators) fast += a->speed != 1.0f;
  EXPECT_GT(fast, 30);
  Engine::RunFor(0.05);
  for (size_t i = 0; i < animators.size(); ++i) {
    EXPECT_EQ(animators[i]->speed, 1.0f);
    EXPECT_FALSE(phases[i]->needFix);
  }
}

TEST_F(Decorations, RandomPhaseIsDrawnAgainAfterTheObjectWasHidden) {
  Animator* ani = nullptr;
  rnd_rolo* phase = nullptr;
  Load("deco", [&](Scene& s) {
    GameObject* o = s.CreateObject("deco");
    ani = o->AddComponent<Animator>();
    phase = o->AddComponent<rnd_rolo>();
  });
  Engine::RunFor(0.5);
  ASSERT_EQ(ani->speed, 1.0f);
  phase->gameObject()->SetActive(false);
  EXPECT_TRUE(phase->needFix);
  Engine::RunFor(0.5);
  EXPECT_TRUE(phase->needFix);  // hidden: no fix runs
  // Over a few re-shows the speed leaves 1 at least once (1 is one of 29 values).
  bool drawn = false;
  for (int i = 0; i < 5 && !drawn; ++i) {
    phase->gameObject()->SetActive(true);
    Engine::Step();
    drawn = ani->speed != 1.0f;
    Engine::RunFor(0.2);
    EXPECT_EQ(ani->speed, 1.0f);
    EXPECT_FALSE(phase->needFix);
    phase->gameObject()->SetActive(false);
  }
  EXPECT_TRUE(drawn);
}

TEST_F(Decorations, RoloRenderMovesSteadilyAndMirrorsAnimaIntoTheAnimator) {
  Animator* ani = nullptr;
  RoloRender* render = nullptr;
  Load("deco", [&](Scene& s) {
    GameObject* o = s.CreateObject("rolo");
    ani = o->AddComponent<Animator>();
    render = o->AddComponent<RoloRender>();
    render->anima = false;  // Start sets it
  });
  Engine::Step();
  EXPECT_FLOAT_EQ(ani->speed, 0.7f);
  EXPECT_TRUE(ani->GetBool("animar"));
  EXPECT_TRUE(render->anima);
  Engine::RunFor(2.0);
  EXPECT_NEAR(render->depth, 0.78f * 2.0f, 0.78f * 0.05f);
  render->animate(false);
  render->setRate(2.0f);
  const float before = render->depth;
  Engine::RunFor(1.0);
  EXPECT_FALSE(ani->GetBool("animar"));
  EXPECT_NEAR(render->depth - before, 2.0f, 0.1f);
}

}  // namespace
