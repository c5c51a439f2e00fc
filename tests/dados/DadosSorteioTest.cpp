// The dice face draw against the real machine store: which faces each balance allows, the stop
// rule of the headroom search, and the distribution of the faces over many seeded draws.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "bonus/dados/DadosSorteio.h"
#include "dados/BonusGameFixture.h"
#include "store/Database.h"

namespace {

using bonus_testing::Balanco;

class DadosSorteioTest : public testing_support::EngineTest {};

struct CasoFaces {
  const char* nome;
  int totalBet;
  Balanco balanco;
  int premio;
  int faces;       // faces 1 … faces are allowed, each equally likely
  int maiorFace;   // the logged "Dado I: " value, -1 when the headroom is not asked
};

const CasoFaces kCasos[] = {
    {"aposta100_abaixoDaMeta_cincoFaces", 100, bonus_testing::Folgado(), 1000, 5, -1},
    {"aposta125_folgaAteDuasVezes_tresFaces", 125, {10000, 0, 1500, 40, 1}, 1000, 3, 3},
    {"apostaAlta_folgaAmpla_cincoFaces", 1000, bonus_testing::Folgado(), 1000, 5, 5},
    {"aposta100_acimaDaMeta_umaOuDuas", 100, bonus_testing::AcimaDaMeta(), 1000, 2, -1},
    {"apostaAlta_acimaDaMeta_umaOuDuas", 1000, bonus_testing::AcimaDaMeta(), 1000, 2, -1},
    {"apostaAlta_semFolgaNemParaZero_faceUm", 125, {10000, 0, 8500, 90, 2}, 1000, 1, 0},
};

TEST_F(DadosSorteioTest, FacesFollowBetSpinTestAndHeadroomEvenly) {
  constexpr int kDraws = 2500;
  for (const CasoFaces& c : kCasos) {
    SCOPED_TRACE(c.nome);
    bonus_testing::SetBalanco(c.balanco);
    Database db;
    const bool abaixo = db.DownDificult(0);
    std::array<int, DadosSorteio::kFaces> count{};
    for (int seed = 1; seed <= kDraws; ++seed) {
      logs.clear();
      DadosSorteio sorteio([seed] { return static_cast<std::uint64_t>(seed); });
      const int r = sorteio.NumDado(c.totalBet, abaixo, [&db](int b) { return db.Sobra(b); }, c.premio);
      ASSERT_GE(r, 0);
      ASSERT_LT(r, c.faces) << "seed " << seed;
      ++count[r];
      if (c.maiorFace >= 0) {
        ASSERT_TRUE(Logged("Dado I: " + std::to_string(c.maiorFace)));
        ASSERT_TRUE(Logged("Dado F: " + std::to_string(r)));
      } else {
        ASSERT_TRUE(Logged("Dado: " + std::to_string(r)));
        ASSERT_FALSE(Logged("PERCE SOBRA: ")) << "the headroom is asked only for bets above 100";
      }
    }
    for (int f = 0; f < c.faces; ++f) EXPECT_NEAR(count[f], kDraws / c.faces, kDraws / c.faces * 0.12);
  }
}

TEST_F(DadosSorteioTest, HeadroomSearchAsksEachFaceInOrderAndStopsAtTheFirstNegative) {
  struct Caso {
    std::vector<int> sobras;  // answers of the headroom for faces 1, 2, …
    int maior;
    int perguntas;
  };
  const Caso casos[] = {
      {{-1, 5, 5, 5, 5}, 0, 1},
      {{3, 2, -1, 4, 4}, 2, 3},  // face 4 would fit again, but the search has stopped
      {{9, 9, 9, 9, 9}, 5, 5},
      {{0, 0, 0, 0, -1}, 4, 5},  // zero headroom still allows the face
  };
  for (const Caso& c : casos) {
    std::vector<int> pedidos;
    auto sobra = [&](int bonus) {
      pedidos.push_back(bonus);
      return c.sobras[pedidos.size() - 1];
    };
    EXPECT_EQ(DadosSorteio::MaiorFace(sobra, 300), c.maior);
    ASSERT_EQ(static_cast<int>(pedidos.size()), c.perguntas);
    for (int i = 0; i < c.perguntas; ++i) EXPECT_EQ(pedidos[i], 300 * i) << "face " << i + 1;
  }
}

TEST_F(DadosSorteioTest, ClockSeededDrawsVaryFromDrawToDraw) {
  DadosSorteio sorteio;  // a new clock-seeded source for every draw
  std::array<int, DadosSorteio::kFaces> count{};
  for (int i = 0; i < 200; ++i) ++count[sorteio.NumDado(100, true, {}, 10)];
  int seen = 0;
  for (int n : count) seen += n > 0;
  EXPECT_EQ(seen, DadosSorteio::kFaces);
}

}  // namespace
