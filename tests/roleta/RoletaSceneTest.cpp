// The roulette screen "roleta" played headless through the real game scene: the controller opens
// it by its key A; the wheel turns 5.5 degrees a frame until the stop (the key B or a tap on
// "Parar"), then shows the drawn sector at 15 × (multiplier − 1) degrees, pays 0.2 s later and
// hands the result back to the controller 2.5 s after that.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bonus/dados/ScriptDados.h"
#include "bonus/roleta/RoletaScript.h"
#include "dados/BonusGameFixture.h"
#include "platform/InputScript.h"
#include "platform/TextElement.h"

namespace {

using bonus_testing::Balanco;
using engine::GameObject;
using engine::Key;

// Drives the roulette from opening to close and checks the wheel, the prize and the controller's
// state at each stage. Abrir prepares a round, opens the scene and seeds its draw; the draw itself
// happens in the first frame, so nothing may step the engine before the seed is set. From there
// Step, Frames, Seconds and Until move time on, while a tap or a key stops the wheel. The script
// first holds the result, then passes it to the controller in main, where the tests read it back.
class RoletaSceneTest : public bonus_testing::BonusGameTest {
 protected:
  // stopPress is static and would carry a stop from one test into the next.
  void SetUp() override {
    RoletaScript::stopPress = false;
    BonusGameTest::SetUp();
  }
  // Opens the roulette for a round with a fixed seed; the scene's first frame has not run yet.
  RoletaScript* Abrir(int apBet, int premio, const Balanco& b, std::uint64_t seed = 1) {
    // The round has to exist before the scene opens, because the scene takes its bet, prize and
    // balance from it. A null result means the scene did not open, and the callers assert on it.
    Rodada(apBet, premio, b);
    RoletaScript* s = Abre<RoletaScript>(Key::A, RoletaScript::kObjeto);
    if (s) s->sorteio.SetSeedSource(Semente(seed));
    return s;
  }
  // Valid only while the scene is loaded, since the wheel is looked up by name and used at once.
  static float Angulo() { return GameObject::Find("roleta")->transform.localRotation; }
  static void Tap(const std::string& name) {
    engine::ScriptAction a;
    a.action = "tap";
    a.argument = name;
    engine::InputScript::Perform(a);
  }
  static bool Fechou() { return !engine::SceneManager::IsLoaded("roleta"); }
};

TEST_F(RoletaSceneTest, StartDrawsTheSectorFromBetAndBalance) {
  struct Caso {
    const char* nome;
    int apBet;
    Balanco balanco;
    int multiplicadores;
  };
  // The bet is apBet times 25, so 4 gives 100 and 8 gives 200. The last number is how many
  // multipliers may come out.
  const Caso casos[] = {
      {"aposta 4x25 abaixo da meta: 1 a 9", 4, bonus_testing::Folgado(), 9},
      {"aposta 8x25 com folga ate 5x: 1 a 6", 8, {10000, 0, 1500, 40, 1}, 6},
      {"acima da meta: 1 a 4", 8, bonus_testing::AcimaDaMeta(), 4},
  };
  for (const Caso& c : casos)
    for (std::uint64_t seed : {2u, 5u, 8u}) {
      SCOPED_TRACE(std::string(c.nome) + " seed " + std::to_string(seed));
      RoletaScript* s = Abrir(c.apBet, 500, c.balanco, seed);
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->nextInt, RoletaScript::kNaoSorteado) << "drawn when the scene starts";
      Step();
      EXPECT_TRUE(s->rodando);
      EXPECT_EQ(engine::Application::targetFrameRate(), RoletaScript::kFrameRate);
      // nextInt counts from zero: with nine multipliers it lies in 0 to 8 and stands for 1 to 9.
      EXPECT_GE(s->nextInt, 0);
      EXPECT_LT(s->nextInt, c.multiplicadores);
      EXPECT_EQ(s->premio, 500);
      EXPECT_EQ(s->txtPremio->text, "500");
      // The scene must be closed before the next seed can open it afresh.
      Fecha("roleta");
    }
}

TEST_F(RoletaSceneTest, TheWheelTurnsUntilTheStopAndLandsOnTheDrawnSector) {
  RoletaScript* s = Abrir(4, 300, bonus_testing::Folgado(), 7);
  ASSERT_NE(s, nullptr);
  Step();
  const float a0 = Angulo();
  Frames(10);
  // Adding 360 before fmod covers a wheel that has passed the full turn: from 350 to 45 gives 45 -
  // 350 + 360 = 55. The tolerance absorbs the rounding of ten float additions.
  EXPECT_NEAR(std::fmod(Angulo() - a0 + 360.0f, 360.0f), 55.0f, 1e-3) << "5.5 degrees a frame";
  // The tap only raises the flag; the wheel reacts in the next frame, hence the Step before the
  // other checks.
  Tap("Parar");
  EXPECT_TRUE(RoletaScript::stopPress);
  Step();
  // Multiplier and angle come from the same draw: nextInt 4 means multiplier 5 and an angle of 60
  // degrees.
  const int mult = s->nextInt + 1;
  EXPECT_FALSE(s->rodando);
  EXPECT_FLOAT_EQ(Angulo(), 15.0f * (mult - 1));
  EXPECT_EQ(s->someDifferentName->text, std::to_string(mult));
  Frames(20);
  EXPECT_FLOAT_EQ(Angulo(), 15.0f * (mult - 1)) << "the wheel stays on its sector";
  // One log entry after twenty more frames: the stop is handled once, not in every frame.
  EXPECT_EQ(Count("rodando = false"), 1);
}

TEST_F(RoletaSceneTest, AStopInTheFirstFrameJumpsToTheSectorAndPaysTheSame) {
  for (std::uint64_t seed : {1u, 4u, 6u, 12u}) {
    SCOPED_TRACE(seed);
    // The count of log lines at the end is per seed, so earlier seeds must leave none.
    logs.clear();
    RoletaScript* s = Abrir(4, 120, bonus_testing::Folgado(), seed);
    ASSERT_NE(s, nullptr);
    engine::Input::PressKey(Key::B);
    Step();  // the scene's first frame: start, then the stop
    const int mult = s->nextInt + 1;
    EXPECT_FALSE(s->rodando);
    EXPECT_FLOAT_EQ(Angulo(), 15.0f * (mult - 1)) << "no turn before the stop";
    // The result waits in rBonus while the controller still has the old prize: with multiplier 3,
    // 360 here and 120 there.
    EXPECT_EQ(s->rBonus, 120 * mult);
    EXPECT_EQ(main->premio, 120) << "paid 0.2 s after the stop";
    // Just past the 0.2 s. The close is due at 2.7 s after the stop; 0.21 + 2.4 = 2.61 s is still
    // too early, and the following wait of up to 0.2 s covers it.
    Seconds(0.21);
    EXPECT_EQ(main->premio, 120 * mult);
    EXPECT_EQ(s->premio, 120 * mult);
    EXPECT_EQ(s->rBonus, 0);
    EXPECT_FALSE(Fechou());
    Seconds(2.4);
    EXPECT_FALSE(Fechou()) << "2.5 s pass before the close";
    ASSERT_TRUE(Until(Fechou, 0.2));
    EXPECT_EQ(Variaveis::curScene, Variaveis::mainScene);
    EXPECT_FALSE(RoletaScript::stopPress);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("Back-Double", 0), 1.0f);
    // Slot 2 is the roulette's. It must be cleared, or the controller would open the same bonus
    // again.
    EXPECT_EQ(main->bonusToCall[2], 0);
    EXPECT_TRUE(main->pgAgendado);
    EXPECT_FALSE(main->bonusShow);
    EXPECT_EQ(main->premio, 120 * mult);
    EXPECT_EQ(Count("rodando = false"), 1);
    Seconds(1.0);  // the controller's bonus check finds nothing more
  }
}

TEST_F(RoletaSceneTest, AStopPressedInOneVisitDoesNotCarryOverToTheNext) {
  RoletaScript* s = Abrir(4, 100, bonus_testing::Folgado(), 3);
  ASSERT_NE(s, nullptr);
  Step();
  Tap("Parar");
  ASSERT_TRUE(Until(Fechou, 4.0));
  Seconds(1.0);
  // The second round starts from the prize the first one left, and the scene opens anew in the
  // same process, where a static stop flag could survive.
  s = Abrir(4, main->premio, bonus_testing::Folgado(), 3);
  ASSERT_NE(s, nullptr);
  Frames(5);
  EXPECT_TRUE(s->rodando) << "the second roulette spins until its own stop";
  EXPECT_FALSE(s->parar);
}

TEST_F(RoletaSceneTest, AZeroPrizeLeavesZero) {
  RoletaScript* s = Abrir(4, 0, bonus_testing::Folgado(), 9);
  ASSERT_NE(s, nullptr);
  // Pressed before the first frame, so the wheel stops at once and the 4 s are ample for the 2.7 s
  // to the close.
  engine::Input::PressKey(Key::B);
  ASSERT_TRUE(Until(Fechou, 4.0));
  EXPECT_EQ(main->premio, 0);
  EXPECT_TRUE(main->pgAgendado) << "the collection is scheduled even for 0";
}

TEST_F(RoletaSceneTest, RouletteAndDiceWonTogetherArePlayedOneAfterTheOther) {
  Rodada(4, 200, bonus_testing::Folgado());
  // Slot 2 asks for the roulette and slot 3 for the dice; CallBonus has to take them in that
  // order.
  main->bonusToCall = {0, 0, 1, 1};
  main->CallBonus();
  Step();
  GameObject* cam = GameObject::Find(RoletaScript::kObjeto);
  ASSERT_NE(cam, nullptr) << "the roulette comes before the dice";
  EXPECT_EQ(GameObject::Find(ScriptDados::kObjeto), nullptr);
  // Seeded by hand, because here the controller opens the scene and not Abrir.
  cam->GetComponent<RoletaScript>()->sorteio.SetSeedSource(Semente(4));
  engine::Input::PressKey(Key::B);
  Step();
  // Read while the scene is still loaded; the script cannot be asked after the close.
  const int mult = cam->GetComponent<RoletaScript>()->nextInt + 1;
  ASSERT_TRUE(Until(Fechou, 4.0));
  EXPECT_EQ(main->premio, 200 * mult);
  ASSERT_TRUE(Until([] { return GameObject::Find(ScriptDados::kObjeto) != nullptr; }, 2.0))
      << "the dice open after the roulette's exit";
  auto* dados = GameObject::Find(ScriptDados::kObjeto)->GetComponent<ScriptDados>();
  dados->sorteio.SetSeedSource(Semente(2));
  Step();
  const int face = dados->nsorte + 1;
  // The dice start from the prize already multiplied: 200 with multiplier 3 and face 4 gives 2400.
  EXPECT_EQ(dados->dPremio, 200 * mult * face) << "the dice multiply the roulette's result";
  engine::Input::PressKey(Key::M);
  ASSERT_TRUE(Until([] { return !engine::SceneManager::IsLoaded("dados"); }, 5.0));
  EXPECT_EQ(main->premio, 200 * mult * face);
  EXPECT_EQ(main->bonusToCall, (std::array<int, 4>{0, 0, 0, 0}));
  // Leaves the controller time for another bonus check, which must find both slots empty.
  Seconds(1.0);
  EXPECT_FALSE(main->TemBonus);
}

}  // namespace
