// The end of the strawberry pick through the real scene and the real round controller: the
// count-up payment into the pending prize, the exit that hands the result to the controller, and
// the next bonus of the same round opening after it.
#include "morango/MorangoFixture.h"

#include "platform/AudioSource.h"

namespace morango_test {
namespace {

// Drives the real morango scene from its opening to its exit and checks how a won total reaches
// the round controller. In these tests Abre opens the scene with a trigger, Colhe plays a winning
// pick to its end, and a pick on the empty strawberry then starts the count-up into main->premio.
// After the last step the scene unloads and the controller carries on with the round.
constexpr int kX2 = 0;

TEST_F(MorangoTest, TotalOf1234IsPaidInElevenSteps) {
  AbreJogo();
  main->SetPremio(40);  // the line prize of the round
  ScriptMorango* s = Abre(617);
  ASSERT_NE(s, nullptr);
  Colhe(s, Indice(s, kX2));
  // The trigger multiplies the prize: 617 × 2 = 1234.
  ASSERT_EQ(s->moraPremio, 1234);
  int passos = 0;
  s->onPagamento.AddListener([&passos](int) { ++passos; });

  bool somFim = false;
  // The sound is sampled inside the callback because the scene, and s with it, is gone once
  // PagaAteFechar returns.
  s->onLoose.AddListener([&] { somFim = s->sndFim->isPlaying(); });
  const std::vector<Passo> pagos = PagaAteFechar(Indice(s, ScriptMorango::kVazio));
  EXPECT_TRUE(somFim);

  std::vector<int> valores;
  for (const Passo& p : pagos) valores.push_back(p.valor);
  // Step sizes follow what is left: 1234, 734, 234, 134, 34, 24, 14, then 4 in ones.
  EXPECT_EQ(valores, (std::vector<int>{500, 500, 100, 100, 10, 10, 10, 1, 1, 1, 1}));
  EXPECT_EQ(passos, 11);
  // The 1e-9 absorbs rounding in the difference of two clock readings.
  for (size_t i = 1; i < pagos.size(); ++i)
    EXPECT_GE(pagos[i].quando - pagos[i - 1].quando, 0.05 - 1e-9) << "step " << i;
  EXPECT_EQ(main->premio, 40 + 1234);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("premio_pendente", -1), 40 + 1234) << "saved at every step";
}

TEST_F(MorangoTest, TheBonusTextCountsDownWhileThePrizeCountsUp) {
  AbreJogo();
  ScriptMorango* s = Abre(617);
  ASSERT_NE(s, nullptr);
  Colhe(s, Indice(s, kX2));
  Clica(Indice(s, ScriptMorango::kVazio));
  std::vector<std::string> bonus;
  while (s->moraPremio > 0 && engine::SceneManager::IsLoaded("morango")) {
    Step();
    // Several frames can pass between two steps, so a text is recorded only when it changes.
    if (bonus.empty() || bonus.back() != s->txtBonus->text) bonus.push_back(s->txtBonus->text);
  }
  EXPECT_EQ(bonus, (std::vector<std::string>{"1234", "734", "234", "134", "34", "24", "14", "4",
                                              "3", "2", "1", "0"}));
  Step();
  EXPECT_EQ(s->txtPremio->text, std::to_string(main->premio));
}

TEST_F(MorangoTest, EmptyPickHandsTheResultToTheControllerAndCloses) {
  AbreJogo();
  ScriptMorango* s = Abre(4);
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(main->bonusShow);
  ASSERT_EQ(Variaveis::curScene, Variaveis::morangoScene);
  Colhe(s, Indice(s, 2));  // ×10 → 40
  Toca(Indice(s, ScriptMorango::kVazio));
  const double vazio = engine::Time::time();

  ASSERT_TRUE(Until([] { return !engine::SceneManager::IsLoaded("morango"); }, 6));
  // The span starts at the tap, so it also holds the count-up of 40 (three tens, then ten ones);
  // hence a lower bound only.
  EXPECT_GE(engine::Time::time() - vazio, 2.5) << "the scene stays 2.5 s after the last step";
  EXPECT_EQ(main->premio, 40);
  EXPECT_EQ(main->bonusToCall[0], 0);
  EXPECT_TRUE(main->pgAgendado);
  EXPECT_FALSE(main->bonusShow);
  EXPECT_EQ(Variaveis::curScene, Variaveis::mainScene);
  EXPECT_EQ(engine::GameObject::Find("Abre_no_touch_0"), nullptr);
  EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag(ScriptMorango::kTag).empty());
}

TEST_F(MorangoTest, CauldronWonInTheSameRoundOpensAfterTheExit) {
  AbreJogo();
  ScriptMorango* s = Abre(2, 6);
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(engine::SceneManager::IsLoaded("Caldeirao")) << "the strawberry pick comes first";
  Colhe(s, Indice(s, 0));
  Toca(Indice(s, ScriptMorango::kVazio));
  ASSERT_TRUE(Until([] { return !engine::SceneManager::IsLoaded("morango"); }, 6));
  EXPECT_TRUE(main->TemBonus);

  ASSERT_TRUE(Until([] { return engine::SceneManager::IsLoaded("Caldeirao"); }, 3));
  EXPECT_EQ(Variaveis::caldBonus, 6);
  // Index 0 is the ×2 prize, so trigger 2 won 2 × 2 = 4, which the cauldron receives.
  EXPECT_EQ(Variaveis::caldPremio, 4);
  EXPECT_EQ(Variaveis::curScene, Variaveis::caldeiraoScene);
}

}  // namespace
}  // namespace morango_test
