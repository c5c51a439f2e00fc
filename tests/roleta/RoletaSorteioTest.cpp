// The roulette sector draw against the real machine store: which multipliers each balance allows,
// the headroom search and its stop rule, the angle of each sector, and the distribution of the
// multipliers over many seeded draws.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "bonus/roleta/RoletaSorteio.h"
#include "dados/BonusGameFixture.h"
#include "store/Database.h"

namespace {

using bonus_testing::Balanco;

// Checks the roulette's draw without its scene, in three parts. CalculaRoleta runs with thousands
// of seeds against a real Database whose balance is set beforehand, and its results are counted.
// The headroom search is tried with a scripted answer function that notes each question, and the
// angles are compared with plain arithmetic.
class RoletaSorteioTest : public testing_support::EngineTest {};

struct CasoMultiplicadores {
  const char* nome;
  int totalBet;
  Balanco balanco;
  int premio;
  int multiplicadores;  // multipliers 1 … this, each equally likely
  int maior;            // the logged "Rol. I: " value, -1 when the headroom is not asked
};

// In the second row the headroom reaches multiplier 6, so draws are 0 to 5. Above the target the
// range is four, whatever the bet. The last row has no headroom at all and still yields multiplier
// 1.
const CasoMultiplicadores kCasos[] = {
    {"aposta100_abaixoDaMeta_umANove", 100, bonus_testing::Folgado(), 500, 9, -1},
    {"aposta200_folgaAteCincoVezes_umASeis", 200, {10000, 0, 1500, 40, 1}, 500, 6, 6},
    {"apostaAlta_folgaAmpla_ateVinteETres", 1000, bonus_testing::Folgado(), 10, 23, 23},
    {"aposta100_acimaDaMeta_umAQuatro", 100, bonus_testing::AcimaDaMeta(), 500, 4, -1},
    {"apostaAlta_acimaDaMeta_umAQuatro", 1000, bonus_testing::AcimaDaMeta(), 500, 4, -1},
    {"apostaAlta_semFolgaNemParaZero_um", 200, {10000, 0, 8500, 90, 2}, 500, 1, 0},
};

TEST_F(RoletaSorteioTest, MultipliersFollowBetSpinTestAndHeadroomEvenly) {
  // Divisible by 23, the widest range, which gives 200 draws for each multiplier there; the 15 %
  // margin then allows 170 to 230.
  constexpr int kDraws = 4600;
  for (const CasoMultiplicadores& c : kCasos) {
    SCOPED_TRACE(c.nome);
    bonus_testing::SetBalanco(c.balanco);
    Database db;
    const bool abaixo = db.DownDificult(0);
    std::array<int, RoletaSorteio::kSetores> count{};
    for (int seed = 1; seed <= kDraws; ++seed) {
      logs.clear();
      // A new object for each seed, so each draw depends on its seed alone and a failure can be
      // repeated.
      RoletaSorteio sorteio([seed] { return static_cast<std::uint64_t>(seed); });
      const int n = sorteio.CalculaRoleta(c.totalBet, abaixo, [&db](int b) { return db.Sobra(b); }, c.premio);
      ASSERT_GE(n, 0);
      // These are ASSERTs because n indexes the counters next.
      ASSERT_LT(n, c.multiplicadores) << "seed " << seed;
      ++count[n];
      if (c.maior >= 0) {
        ASSERT_TRUE(Logged("Rol. I: " + std::to_string(c.maior)));
        ASSERT_TRUE(Logged("Rol. F: " + std::to_string(n)));
      } else {
        ASSERT_TRUE(Logged("Roleta: " + std::to_string(n)));
        ASSERT_FALSE(Logged("PERCE SOBRA: ")) << "the headroom is asked only for bets above 100";
      }
    }
    const double esperado = static_cast<double>(kDraws) / c.multiplicadores;
    for (int k = 0; k < c.multiplicadores; ++k) EXPECT_NEAR(count[k], esperado, esperado * 0.15) << k;
  }
}

TEST_F(RoletaSorteioTest, HeadroomSearchStopsAtTheFirstNegativeAndNeverReaches24) {
  struct Caso {
    int negativoEm;  // first multiplier whose headroom answer is negative (0: none)
    int maior;
  };
  for (const Caso& c : {Caso{1, 0}, Caso{7, 6}, Caso{0, 23}, Caso{23, 22}}) {
    std::vector<int> pedidos;
    // Call number negativoEm answers -1 and the others 0, so zero still counts as enough headroom.
    // A negativoEm of 0 matches no call, as the list already holds one entry at the first.
    auto sobra = [&](int bonus) {
      pedidos.push_back(bonus);
      return static_cast<int>(pedidos.size()) == c.negativoEm ? -1 : 0;
    };
    EXPECT_EQ(RoletaSorteio::MaiorMultiplicador(sobra, 40), c.maior);
    // The negative answer is itself a question asked: with 7 there are seven questions and the
    // result is 6. With no negative the search ends after 23.
    const int perguntas = c.negativoEm ? c.negativoEm : 23;
    ASSERT_EQ(static_cast<int>(pedidos.size()), perguntas);
    // Multiplier m asks only for what it adds to the prize, 40 * (m - 1): nothing for 1, 240 for
    // 7.
    for (int i = 0; i < perguntas; ++i) EXPECT_EQ(pedidos[i], 40 * i);
  }
}

TEST_F(RoletaSorteioTest, EachSectorHasItsAngle) {
  for (int k = 0; k <= 22; ++k) EXPECT_FLOAT_EQ(RoletaSorteio::Angulo(k), 15.0f * k);
  EXPECT_FLOAT_EQ(RoletaSorteio::Angulo(23), 345.0f);
  // Past the last sector the angle is 0, not 360.
  EXPECT_FLOAT_EQ(RoletaSorteio::Angulo(24), 0.0f);
  EXPECT_FLOAT_EQ(RoletaSorteio::Angulo(99), 0.0f) << "not drawn yet";
}

}  // namespace
