// The board of the strawberry pick: its contents, the uniformity of its shuffle over many seeds,
// and a fixed seed giving the same board in the real scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "bonus/common/ContagemPagamento.h"
#include "bonus/morango/ScriptMorango.h"
#include "infrastructure/base/RandomSource.h"
#include "morango/MorangoFixture.h"

namespace morango_test {
namespace {

// Checks the strawberry board apart from any picks: what it holds, that shuffling keeps those
// contents and favours no position, and which step the payment takes for a given remainder. The
// last test opens the real scene and compares its board with one shuffled here from the same seed.
TEST(MorangoBoard, HoldsTwoOfEachPrizeOneHundredAndOneEmpty) {
  std::array<int, 12> t = ScriptMorango::TabuleiroInicial();
  std::array<int, 7> count{};
  for (int v : t) ++count[v];
  EXPECT_EQ(count, (std::array<int, 7>{2, 2, 2, 2, 2, 1, 1}));
}

TEST(MorangoBoard, ShuffleIsAPermutationAndUniformOverPositions) {
  constexpr int kJogos = 24000;
  std::array<int, 12> vazioEm{}, cemEm{};
  // The fixed seed makes the counts repeat from run to run, so the statistical bounds below cannot
  // fail by chance.
  RandomSource rng(99);
  for (int j = 0; j < kJogos; ++j) {
    std::array<int, 12> t = ScriptMorango::TabuleiroInicial();
    ScriptMorango::Embaralha(t, rng);
    std::array<int, 12> ordenado = t;
    std::sort(ordenado.begin(), ordenado.end());
    // This works because the initial board is already in ascending order. It also guarantees that
    // both finds below hit an element, so the indices stay under 12.
    ASSERT_EQ(ordenado, ScriptMorango::TabuleiroInicial());
    ++vazioEm[std::find(t.begin(), t.end(), ScriptMorango::kVazio) - t.begin()];
    ++cemEm[std::find(t.begin(), t.end(), 5) - t.begin()];
  }
  // Each of the 12 places holds the empty (and the ×100) with chance 1/12: 2000 ± 5 sigma.
  const double media = kJogos / 12.0, sigma = std::sqrt(kJogos * (1 / 12.0) * (11 / 12.0));
  // Sigma is about 42.8, so each count must lie roughly between 1786 and 2214.
  for (int i = 0; i < 12; ++i) {
    EXPECT_NEAR(vazioEm[i], media, 5 * sigma) << "empty at " << i;
    EXPECT_NEAR(cemEm[i], media, 5 * sigma) << "x100 at " << i;
  }
}

// The limits are strict: 501 still pays 500, but exactly 500 pays 100. A remainder of 0 gives 1,
// so the caller has to stop at zero itself.
TEST(MorangoBoard, PaymentStepTable) {
  struct Caso {
    int restante, passo;
  } casos[] = {{1234, 500}, {501, 500}, {500, 100}, {101, 100}, {100, 50}, {51, 50},
               {50, 10},    {11, 10},   {10, 1},    {1, 1},     {0, 1}};
  for (const Caso& c : casos) EXPECT_EQ(bonus::ContagemPagamento::Passo(c.restante), c.passo) << c.restante;
}

TEST_F(MorangoTest, TheSceneShufflesWithItsSeedSource) {
  AbreJogo();
  ScriptMorango* s = Abre(1);
  ASSERT_NE(s, nullptr);
  std::array<int, 12> esperado = ScriptMorango::TabuleiroInicial();
  RandomSource rng(20240611);
  ScriptMorango::Embaralha(esperado, rng);
  // Compared before any pick, since a first pick on the empty strawberry swaps two entries.
  EXPECT_EQ(s->moraPrizes, esperado);
  for (engine::Text* t : s->premios) EXPECT_TRUE(t->text.empty());
  EXPECT_EQ(s->txtBonus->text, "0");
}

}  // namespace
}  // namespace morango_test
