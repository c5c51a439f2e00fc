// The draw of the cauldron value over many rounds: the share of each multiplier by round, bonus
// value and headroom, and the amounts the headroom is asked about.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "bonus/caldeirao/CaldeiraSorteio.h"
#include "infrastructure/base/RandomSource.h"
#include "platform/Log.h"
#include "support/LogCapture.h"

namespace {

// Headroom answers by the amount asked about.
CaldeiraSorteio::Sobra Ampla() { return [](int) { return 25; }; }
CaldeiraSorteio::Sobra Nenhuma() { return [](int) { return 0; }; }
// Headroom left for amounts up to `limite` credits only.
CaldeiraSorteio::Sobra Ate(int limite) {
  // A refusal is negative here and zero in Nenhuma, so the cases built on the two cover both kinds
  // of "no". The limit itself passes: Ate(30 + 30 * 100) accepts 3030 and refuses 4530, the amount
  // for 150.
  return [limite](int valor) { return valor <= limite ? 3 : -2; };
}

struct Caso {
  const char* nome;
  bool abobora;
  int b, c;
  CaldeiraSorteio::Sobra sobra;
  // A multiplier missing from the map must not come up at all, so the shares of a case have to add
  // up to 1.
  std::map<int, double> chance;  // multiplier → expected share
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class Distribuicao : public ::testing::TestWithParam<Caso> {
 protected:
  // Indice logs as it draws, and 20000 rounds would flood the console. The switch is global, so
  // TearDown has to turn it back on.
  void SetUp() override { engine::Debug::SetEcho(false); }
  void TearDown() override { engine::Debug::SetEcho(true); }
};

TEST_P(Distribuicao, SharesOfTheMultipliers) {
  const Caso& caso = GetParam();
  constexpr int kRodadas = 20000;
  RandomSource rng(4242);
  std::map<int, int> vezes;
  for (int i = 0; i < kRodadas; ++i) {
    const int k = CaldeiraSorteio::Indice(caso.abobora, caso.b, caso.c, caso.sobra, rng);
    ASSERT_GE(k, 0);
    ASSERT_LT(k, CaldeiraSorteio::kCaldeiras);
    ++vezes[CaldeiraSorteio::Valores(caso.abobora)[k]];
  }
  for (const auto& [valor, n] : vezes)
    EXPECT_TRUE(caso.chance.count(valor)) << valor << " came " << n << " times";
  for (const auto& [valor, p] : caso.chance) {
    // Binomial spread: a share of .25 expects 5000 with sigma about 61.2, so 4694 to 5306 pass. A
    // share of 1 has sigma 0, and the remaining 0.5 demands exactly 20000.
    const double esperado = kRodadas * p, sigma = std::sqrt(kRodadas * p * (1 - p));
    EXPECT_NEAR(vezes[valor], esperado, 5 * sigma + 0.5) << "multiplier " << valor;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cauldron, Distribuicao,
    ::testing::Values(
        Caso{"PotSmallBonusAmple", false, 8, 8, Ampla(), {{50, .25}, {75, .25}, {100, .25}, {150, .25}}},
        Caso{"PotSmallBonusNoHeadroom", false, 10, 10, Nenhuma(),
             {{50, .25}, {75, .25}, {100, .25}, {150, .25}}},
        Caso{"PotBigBonusAmple", false, 12, 12, Ampla(),
             {{255, .6}, {50, .1}, {75, .1}, {100, .1}, {150, .1}}},
        Caso{"PotBigBonusOnly100Passes", false, 30, 30, Ate(30 + 30 * 100), {{100, 1}}},
        Caso{"PotBigBonusNoHeadroom", false, 30, 30, Nenhuma(), {{50, 1}}},
        Caso{"PumpkinNoHeadroom", true, 2, 2, Nenhuma(), {{150, 1}}},
        Caso{"PumpkinOnly250Passes", true, 5, 5, Ate(5 + 5 * 250), {{250, 1}}},
        Caso{"PumpkinAmple", true, 3, 3, Ampla(),
             {{1000, .6}, {150, .1}, {200, .1}, {250, .1}, {500, .1}}}),
    [](const auto& info) { return std::string(info.param.nome); });

// The pot's top entry is asked about at 200 although it counts as 255 in the shares above. Bonus 7
// and count 11 differ so that swapping them shows: 11 + 7 × 200 is 1411, the other way round 2207.
TEST(CaldeiraSorteio, AsksAboutTheGeneratorCountPlusTheBonusTimesEachMultiplierFromTheTop) {
  struct Caso {
    bool abobora;
    std::vector<int> esperado;
  } casos[] = {{false, {11 + 7 * 200, 11 + 7 * 150, 11 + 7 * 100, 11 + 7 * 75, 11 + 7 * 50}},
               {true, {11 + 7 * 1000, 11 + 7 * 500, 11 + 7 * 250, 11 + 7 * 200, 11 + 7 * 150}}};
  engine::Debug::SetEcho(false);
  for (const Caso& c : casos) {
    std::vector<int> perguntas;
    RandomSource rng(1);
    // Refusing every amount makes the walk run to the bottom, so the pot's list is complete: 1411,
    // 1061, 711, 536, 361.
    CaldeiraSorteio::Indice(c.abobora, 7, 11, [&](int v) { perguntas.push_back(v); return 0; }, rng);
    EXPECT_EQ(perguntas, c.esperado) << (c.abobora ? "pumpkin" : "pot");
  }
  std::vector<int> perguntas;
  RandomSource rng(1);
  // The bonus stays 7 and the count alone drops from 11 to 10, which pins the threshold to the
  // count argument.
  CaldeiraSorteio::Indice(false, 7, 10, [&](int v) { perguntas.push_back(v); return 0; }, rng);
  EXPECT_TRUE(perguntas.empty()) << "a pot round with a bonus value of 10 asks nothing";
  engine::Debug::SetEcho(true);
}

TEST(CaldeiraSorteio, LogsTheLargestAndTheFinalIndex) {
  engine::Debug::SetEcho(false);
  testing_support::LogCapture log;
  RandomSource rng(7);
  const int k = CaldeiraSorteio::Indice(false, 20, 20, Ampla(), rng);
  const std::vector<std::string> linhas = log.Texts();
  // Echo comes back before the first ASSERT, because a failing ASSERT leaves the test and would
  // keep it off for the tests that follow.
  engine::Debug::SetEcho(true);
  ASSERT_EQ(linhas.size(), 2u);
  EXPECT_EQ(linhas[0], "Cald. I:4");
  EXPECT_EQ(linhas[1], "Cald. F:" + std::to_string(k));
}

}  // namespace
