// The strawberry pick's rules outside the scene (MorangoSorteio), as the whole-machine simulation
// plays them: a game opened in board order wins what the real scene, played in board order from
// the same shuffle seed and headroom, pays into the pending prize; ample headroom pays every prize
// before the empty strawberry, none stops the game after its first pick.
#include "bonus/morango/MorangoSorteio.h"
#include "infrastructure/base/RandomSource.h"
#include "morango/MorangoFixture.h"
#include "store/Database.h"

namespace morango_test {
namespace {

struct OrderCase {
  const char* name;
  Balanco balanco;
  int trigger;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class MorangoEmOrdem : public MorangoTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(MorangoEmOrdem, TheSceneInBoardOrderPaysWhatTheRulesPlayedOutsideItWin) {
  const OrderCase& c = GetParam();
  AbreJogo(c.balanco);
  const int before = main->GetPremio();
  ScriptMorango* s = Abre(c.trigger);
  ASSERT_NE(s, nullptr);
  // Opened in board order: each strawberry once, until the empty one ends the game.
  for (int n = 0; n < ScriptMorango::kMorangos && engine::SceneManager::IsLoaded("morango"); ++n) {
    Colhe(s, n);
    if (s->moraPrizes[n] > ScriptMorango::kUltimoPremio) break;
  }
  ASSERT_TRUE(Until([] { return !engine::SceneManager::IsLoaded("morango"); }, 30)) << "the game never ended";
  const int paid = main->GetPremio() - before;

  Database db;
  RandomSource rng(20240611);  // the scene's shuffle seed (the fixture's seed source)
  const int won = MorangoSorteio::JogaEmOrdem(c.trigger, [&db](int v) { return db.SobraSemLog(v); }, rng);
  EXPECT_EQ(paid, won);
  EXPECT_GT(won, 0) << "the first pick always pays";
}

INSTANTIATE_TEST_SUITE_P(MorangoSorteio, MorangoEmOrdem,
                         ::testing::Values(OrderCase{"AmpleHeadroom", Folgado(), 3},
                                           OrderCase{"TightHeadroom", Apertado(), 7},
                                           OrderCase{"NoHeadroom", Balanco{1000, 0, 900, 40}, 5}),
                         [](const ::testing::TestParamInfo<OrderCase>& i) { return std::string(i.param.name); });

TEST(MorangoSorteio, AmpleHeadroomPaysEveryPrizeBeforeTheEmptyOneAndNoneStopsAfterTheFirst) {
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    RandomSource shuffle(seed);
    MorangoSorteio::Tabuleiro board = MorangoSorteio::TabuleiroInicial();
    MorangoSorteio::Embaralha(board, shuffle);
    MorangoSorteio::ProtegePrimeiraEscolha(board, 0);
    int expected = 0;
    for (int n = 0; n < MorangoSorteio::kMorangos && board[n] <= MorangoSorteio::kUltimoPremio; ++n)
      expected += 3 * MorangoSorteio::kValores[board[n]];
    RandomSource a(seed), b(seed);
    EXPECT_EQ(MorangoSorteio::JogaEmOrdem(3, [](int) { return 50; }, a), expected) << "seed " << seed;
    EXPECT_EQ(MorangoSorteio::JogaEmOrdem(3, [](int) { return -1; }, b), 3 * MorangoSorteio::kValores[board[0]])
        << "seed " << seed;
  }
}

}  // namespace
}  // namespace morango_test
