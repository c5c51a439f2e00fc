// The picks of the strawberry pick through the real scene: the protected first pick, the headroom
// limit from the second pick on, the prize shown on the strawberry, and a tap on an open one.
#include "morango/MorangoFixture.h"

#include "platform/Animator.h"
#include "platform/AudioSource.h"

namespace morango_test {
namespace {

constexpr int kX2 = 0, kX50 = 4, kX100 = 5;

TEST_F(MorangoTest, FirstPickOnTheEmptyStrawberryBecomesAPrize) {
  AbreJogo();
  ScriptMorango* s = Abre(2);
  ASSERT_NE(s, nullptr);
  const int vazio = Indice(s, ScriptMorango::kVazio);
  ASSERT_GE(vazio, 0);
  const int primeiroPremio = vazio == 0 ? 1 : 0;
  const int valorTrocado = s->moraPrizes[primeiroPremio];

  Colhe(s, vazio);

  EXPECT_TRUE(Logged("NÃO DEIXOU PERDER NA PRIMEIRA ESCOLHA"));
  EXPECT_EQ(s->moraPrizes[vazio], valorTrocado) << "the prize of the first prize strawberry moves in";
  EXPECT_EQ(s->moraPrizes[primeiroPremio], ScriptMorango::kVazio);
  const int pago = 2 * s->moraPrizeValues[valorTrocado];
  EXPECT_EQ(s->moraPremio, pago);
  EXPECT_EQ(s->premios[vazio]->text, std::to_string(pago));
  EXPECT_EQ(s->morango[vazio]->currentStateName(), ScriptMorango::kEstadoPremio);
  EXPECT_TRUE(engine::SceneManager::IsLoaded("morango")) << "a protected pick goes on playing";
}

// The running total that the headroom tests includes the pick's own value; only the first pick is
// exempt.
struct LimiteCaso {
  const char* nome;
  Balanco balanco;
  bool segundaVazia;  // the second pick is turned empty
};

void PrintTo(const LimiteCaso& c, std::ostream* os) { *os << c.nome; }

class MorangoLimite : public MorangoTest, public ::testing::WithParamInterface<LimiteCaso> {};

TEST_P(MorangoLimite, SecondPickAgainstTheHeadroom) {
  AbreJogo(GetParam().balanco);
  ScriptMorango* s = Abre(10);
  ASSERT_NE(s, nullptr);
  const int x50 = Indice(s, kX50);
  Colhe(s, x50);  // 500: negative headroom under the tight balance, but the first pick pays
  ASSERT_EQ(s->moraPremio, 500);
  ASSERT_FALSE(Logged("SAIU DO BONUS POIS IA ULTRAPASSAR O LIMITE DA %"));

  const int x2 = Indice(s, kX2);
  if (GetParam().segundaVazia) {
    int estado = 0, indice = 0;
    s->onPagamento.AddListener([&](int) {
      estado = s->morango[x2]->GetInteger("state");
      indice = s->moraPrizes[x2];
    });
    const int antes = main->premio;
    PagaAteFechar(x2);  // the scene (and s) are gone afterwards
    EXPECT_TRUE(Logged("SAIU DO BONUS POIS IA ULTRAPASSAR O LIMITE DA %"));
    EXPECT_EQ(indice, ScriptMorango::kVazioLimite);
    EXPECT_EQ(estado, 2) << "the emptied strawberry shows the empty reveal";
    EXPECT_EQ(main->premio - antes, 500) << "only what was won before the emptied pick is paid";
    EXPECT_FALSE(engine::SceneManager::IsLoaded("morango"));
  } else {
    Toca(x2);
    EXPECT_FALSE(Logged("SAIU DO BONUS POIS IA ULTRAPASSAR O LIMITE DA %"));
    ASSERT_TRUE(Until([s] { return !s->abrindo; }, 3));
    EXPECT_EQ(s->moraPremio, 520);
    EXPECT_EQ(s->nPremio, 520);
  }
}

INSTANTIATE_TEST_SUITE_P(Headroom, MorangoLimite,
                         ::testing::Values(LimiteCaso{"Ample", Folgado(), false},
                                           LimiteCaso{"Exhausted", Apertado(), true}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(MorangoTest, OnlyHundredWithTriggerThreeShowsThreeHundred) {
  AbreJogo();
  ScriptMorango* s = Abre(3);
  ASSERT_NE(s, nullptr);
  const int x100 = Indice(s, kX100);
  Toca(x100);
  EXPECT_TRUE(s->abrindo);
  EXPECT_TRUE(s->premios[x100]->text.empty()) << "the label waits for the end of the reveal";
  EXPECT_TRUE(s->sndPremio->isPlaying());
  ASSERT_TRUE(Until([s] { return !s->abrindo; }, 3));
  EXPECT_EQ(s->premios[x100]->text, "300");
  EXPECT_EQ(s->txtBonus->text, "300");
  EXPECT_EQ(s->moraPremio, 300);
  EXPECT_TRUE(Logged("Valor no Morango: 300"));
  EXPECT_GT(s->morango[x100]->normalizedTime(), 1.0f);
}

TEST_F(MorangoTest, TappingAnOpenStrawberryOnlyCountsAPick) {
  AbreJogo();
  ScriptMorango* s = Abre(5);
  ASSERT_NE(s, nullptr);
  const int x2 = Indice(s, kX2);
  Colhe(s, x2);
  ASSERT_EQ(s->escolhas, 1);
  const int total = s->moraPremio, limite = s->nPremio;
  const int valores = Count("Valor no Morango: 10");

  Toca(x2);
  EXPECT_EQ(s->escolhas, 2);
  EXPECT_EQ(s->moraPremio, total);
  EXPECT_EQ(s->nPremio, limite);
  EXPECT_FALSE(s->abrindo);
  EXPECT_EQ(Count("Valor no Morango: 10"), valores);
  EXPECT_EQ(s->premios[x2]->text, "10");
}

TEST_F(MorangoTest, TapsDuringARevealAreIgnored) {
  AbreJogo();
  ScriptMorango* s = Abre(1);
  ASSERT_NE(s, nullptr);
  const int x20 = Indice(s, 3);
  const int x5 = Indice(s, 1);
  Toca(x20);
  ASSERT_TRUE(s->abrindo);
  Toca(x5);  // arrives while the first reveal still runs
  EXPECT_FALSE(s->aberto[x5]);
  EXPECT_EQ(s->escolhas, 1);
  EXPECT_EQ(s->morIndex, x20);
}

}  // namespace
}  // namespace morango_test
