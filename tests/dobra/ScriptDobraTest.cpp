// The double-up screen over the real game scene: wins double the pending prize, a loss clears it
// and leaves, the headroom refuses a win, open strawberries stay shut, and both ways out hand the
// round back to the controller, which then collects what is left.
#include <gtest/gtest.h>

#include "DobraFixture.h"
#include "support/CaseName.h"

namespace {

using testing_support::PrintTo;
using dobra_test::DobraTest;
using dobra_test::Semente;

TEST_F(DobraTest, AWinDoublesThePrizeAfterTheRevealAndOffersTheNextPick) {
  ScriptDobra* s = AbreDobra(500);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Variaveis::curScene, Variaveis::dobraScene);
  EXPECT_FALSE(main->canDouble);
  // The seeds may be set after the screen is open: AbreDobra installs a source that reads the list
  // only when a pick asks for its seed.
  Ganhos(1);
  ASSERT_TRUE(Toca("Abre_no_touch_2"));
  Passa(0.15);  // the touch wait is over: the reveal runs
  EXPECT_TRUE(s->abrindo);
  EXPECT_EQ(Estado(2), ScriptDobra::kRevelaGanho);
  EXPECT_TRUE(s->sndPremio->isPlaying());
  EXPECT_FALSE(s->sndFim->isPlaying());
  EXPECT_EQ(main->premio, 500) << "the prize doubles only when the reveal is over";
  EXPECT_FALSE(Visivel("dobrou_2"));

  // This brings the time since the tap to 1.15 s, past the end of the reveal, where the doubling
  // takes place.
  Passa(1.0);
  EXPECT_EQ(main->premio, 1000);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(kPremioPendente), 1000);
  EXPECT_TRUE(Visivel("dobrou_2"));
  EXPECT_FALSE(Visivel("dobrou_0"));
  EXPECT_FALSE(s->abrindo);
  EXPECT_TRUE(DobraAberta());
  EXPECT_EQ(engine::GameObject::Find("txtPremio")->GetComponent<engine::Text>()->text, "1000");
}

// The prize goes 300, 600, 1200, 2400, 4800. Even the last step keeps headroom, 40 - (2 + 4.8) =
// 33.2, so no win is refused on the way.
TEST_F(DobraTest, FourWinsGiveSixteenTimesAndOpenStrawberriesStayShut) {
  ScriptDobra* s = AbreDobra(300);
  ASSERT_NE(s, nullptr);
  Ganhos(4);
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(Toca("Abre_no_touch_" + std::to_string(i)));
    // Each pick needs its touch wait and its reveal to finish before the next tap, as a tap during
    // them would not count.
    Passa(1.3);
  }
  EXPECT_EQ(main->premio, 300 * 16);
  EXPECT_EQ(sementesUsadas(), 4);

  // A fifth pick can only be an open strawberry: it draws, but nothing changes and nothing sounds.
  Passa(3.0);
  // The sound of the fourth win must have ended first, or the silence checked after the fifth tap
  // would prove nothing.
  ASSERT_FALSE(s->sndPremio->isPlaying());
  // A losing seed is the harder case: if the open strawberry counted as a pick, the 4800 would be
  // cleared and the screen would leave.
  Sementes({Semente(false)});
  ASSERT_TRUE(Toca("Abre_no_touch_1"));
  Passa(1.3);
  EXPECT_EQ(main->premio, 300 * 16);
  EXPECT_FALSE(s->sndPremio->isPlaying());
  EXPECT_FALSE(s->sndFim->isPlaying());
  EXPECT_FALSE(s->abrindo);
  EXPECT_TRUE(DobraAberta());
}

TEST_F(DobraTest, ALossClearsThePrizeAndReturnsToTheGameAfterTwoSeconds) {
  ScriptDobra* s = AbreDobra(500);
  ASSERT_NE(s, nullptr);
  Sementes({Semente(false)});
  ASSERT_TRUE(Toca("Abre_no_touch_0"));
  Passa(0.15);
  EXPECT_EQ(main->premio, 0);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(kPremioPendente, -1), 0);
  EXPECT_FALSE(main->pgAgendado);
  EXPECT_EQ(Estado(0), ScriptDobra::kRevelaPerda);
  EXPECT_TRUE(s->sndFim->isPlaying());
  EXPECT_FALSE(s->sndPremio->isPlaying());

  // No further pick is taken while the screen leaves.
  ASSERT_TRUE(Toca("Abre_no_touch_1"));
  // 1.15 s after the first tap the two seconds are not over, so the screen must still be there.
  Passa(1.0);
  EXPECT_EQ(sementesUsadas(), 1);
  // Estado gives -1 for a strawberry it cannot find, so 0 also shows that this one is present and
  // still shut.
  EXPECT_EQ(Estado(1), 0);
  EXPECT_TRUE(DobraAberta());
  EXPECT_EQ(Variaveis::curScene, Variaveis::dobraScene);

  // 2.35 s after the tap, the wait of two seconds has passed.
  Passa(1.2);
  EXPECT_FALSE(DobraAberta());
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag(ScriptDobra::kTag).size(), 0u);
  EXPECT_EQ(Variaveis::curScene, Variaveis::mainScene);
  EXPECT_EQ(engine::PlayerPrefs::GetFloat(ScriptDobra::kBackDouble), 1.0f);
  EXPECT_FALSE(main->canDouble);
  EXPECT_FALSE(main->pgAgendado) << "nothing is left to collect";
  EXPECT_EQ(engine::Application::targetFrameRate(), 40) << "the game gets its frame rate back";
}

// Headroom with money in 100000, money out 0, credit 2000, target 40: Sobra(b) = 40 - (2 + b/1000).
struct HeadroomCase {
  const char* name;
  int premio;
  bool recusa;  // Sobra(2 × premio) < 0
};

class DobraHeadroomTest : public DobraTest, public ::testing::WithParamInterface<HeadroomCase> {};

// The seed always wins, so a loss here can come only from the headroom. For a prize of 20000 the
// question is Sobra(40000) = 40 - 42 = -2: the prize is cleared and the refusal logged.
TEST_P(DobraHeadroomTest, AWinningDrawLosesWhenTwiceThePrizePassesTheTarget) {
  const HeadroomCase c = GetParam();
  ScriptDobra* s = AbreDobra(c.premio);
  ASSERT_NE(s, nullptr);
  Ganhos(1);
  ASSERT_TRUE(Toca("Abre_no_touch_3"));
  Passa(1.3);
  EXPECT_EQ(Logged(ScriptDobra::kLogSobra), c.recusa);
  EXPECT_EQ(main->premio, c.recusa ? 0 : 2 * c.premio);
  EXPECT_EQ(Estado(3), c.recusa ? ScriptDobra::kRevelaPerda : ScriptDobra::kRevelaGanho);
}

INSTANTIATE_TEST_SUITE_P(Sobra, DobraHeadroomTest,
                         ::testing::Values(HeadroomCase{"TwiceThePrizeFits", 18000, false},  // 40 - 38 = 2
                                           HeadroomCase{"OnlyThePrizeFits", 20000, true},  // 40 - 42 = -2
                                           HeadroomCase{"NoPrize", 0, false}),
                         testing_support::CaseName());

TEST_F(DobraTest, AboveTheTargetEveryPickLosesAndLogsWhateverTheDraw) {
  // Money out and credit make 3000 against 1000 in, which is 300 percent with a target of 40, so
  // the headroom is negative before any prize is added.
  Medidores(1000, 1000, 2000);  // paid out three times what came in
  for (int vez = 1; vez <= 2; ++vez) {
    ScriptDobra* s = AbreDobra(100);
    ASSERT_NE(s, nullptr);
    Ganhos(1);
    ASSERT_TRUE(Toca("Abre_no_touch_1"));
    // Long enough for the touch wait and the two seconds of leaving, so the second round opens the
    // scene afresh.
    Passa(2.5);
    EXPECT_EQ(main->premio, 0);
    EXPECT_FALSE(DobraAberta());
    int linhas = 0;
    for (auto& l : logs) linhas += l.second == ScriptDobra::kLogSobra;
    // The log is not cleared between the rounds, so one line per pick gives 1 and then 2.
    EXPECT_EQ(linhas, vez);
  }
}

TEST_F(DobraTest, AWinWithNoPrizeDoublesNothingAndLeavesNothingToCollect) {
  ScriptDobra* s = AbreDobra(0);
  ASSERT_NE(s, nullptr);
  Ganhos(1);
  ASSERT_TRUE(Toca("Abre_no_touch_0"));
  Passa(1.3);
  EXPECT_EQ(main->premio, 0);
  EXPECT_TRUE(Visivel("dobrou_0"));
  ASSERT_TRUE(Toca("Sai_no_touch"));
  engine::Engine::Step();
  EXPECT_FALSE(DobraAberta());
  // With a prize of 0 the way out must not schedule a payment; compare the leave test below, where
  // 500 is left and pgAgendado becomes true.
  EXPECT_FALSE(main->pgAgendado);
}

TEST_F(DobraTest, TheLeaveControlHandsTheDoubledPrizeBackForCollection) {
  ScriptDobra* s = AbreDobra(250);
  ASSERT_NE(s, nullptr);
  Ganhos(1);
  ASSERT_TRUE(Toca("Abre_no_touch_1"));
  Passa(0.5);
  // During the reveal the way out is shut, so the doubling is not lost.
  ASSERT_TRUE(Toca("Sai_no_touch"));
  engine::Engine::Step();
  EXPECT_TRUE(DobraAberta());
  Passa(1.0);
  ASSERT_EQ(main->premio, 500);

  ASSERT_TRUE(Toca("Sai_no_touch"));
  // The state is handed back within the click itself, while the scene is unloaded only by the next
  // frame. That is why these checks come before the Step.
  EXPECT_EQ(Variaveis::curScene, Variaveis::mainScene);
  EXPECT_TRUE(main->pgAgendado);
  EXPECT_FALSE(main->canDouble);
  EXPECT_EQ(engine::PlayerPrefs::GetFloat(ScriptDobra::kBackDouble), 1.0f);
  engine::Engine::Step();
  EXPECT_FALSE(DobraAberta());

  // The next spin request collects the doubled prize instead of spinning.
  const double antes = main->credito;
  const int premiado = engine::PlayerPrefs::GetInt(kPremiado);
  main->Jogar();
  Passa(0.6);
  // Exactly 500 more: the request paid the prize and took no bet from the credit.
  EXPECT_EQ(main->credito, antes + 500);
  EXPECT_EQ(main->premio, 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(kPremiado), premiado + 500);
  EXPECT_FALSE(main->jogando);
}

TEST_F(DobraTest, TouchCabinetHidesTheKeyboardSelection) {
  ScriptDobra* s = AbreDobra(100);
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(Visivel("morSel"));
  EXPECT_FALSE(Visivel("informacao"));
}

// SetUp of the base asks Cena() for the scene to load, so overriding it is enough to run the same
// fixture over the keyboard game.
class DobraTecladoTest : public DobraTest {
 protected:
  const char* Cena() const override { return "GameClassico"; }
};

TEST_F(DobraTecladoTest, MMovesTheSelectionNOpensItAndBLeaves) {
  ScriptDobra* s = AbreDobra(400);
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(main->keyboard);
  ASSERT_TRUE(Visivel("morSel"));
  EXPECT_TRUE(Visivel("informacao"));
  const auto x = [](const char* nome) { return engine::GameObject::Find(nome)->WorldPosition().x; };
  EXPECT_EQ(x("morSel"), x("morango_0"));
  for (int i = 1; i <= 4; ++i) {
    Tecla(engine::Key::M);
    // The selection wraps round: 1, 2, 3, then 4 % 4 = 0, back on the first strawberry.
    EXPECT_EQ(s->morIndex, i % 4);
    EXPECT_EQ(x("morSel"), x(("morango_" + std::to_string(i % 4)).c_str()));
  }
  Tecla(engine::Key::M);  // selection on strawberry 1
  Ganhos(1);
  // The two frames that Tecla runs are enough for the reveal to show, without the wait that a
  // touch has.
  Tecla(engine::Key::N);
  EXPECT_EQ(Estado(1), ScriptDobra::kRevelaGanho);
  Tecla(engine::Key::B);  // ignored during the reveal
  Passa(1.1);
  EXPECT_EQ(main->premio, 800);
  EXPECT_TRUE(DobraAberta());

  Tecla(engine::Key::B);
  // Leaving by key takes two seconds, unlike the touch control. Had the B pressed during the
  // reveal counted, its two seconds would have ended within the 1.1 + 1.9 s since then and the
  // scene would be gone.
  Passa(1.9);
  EXPECT_TRUE(DobraAberta());
  // 2.1 s after the second B the wait is over.
  Passa(0.2);
  EXPECT_FALSE(DobraAberta());
  EXPECT_EQ(Variaveis::curScene, Variaveis::mainScene);
  EXPECT_TRUE(main->pgAgendado);
  EXPECT_EQ(main->premio, 800);
}

}  // namespace
