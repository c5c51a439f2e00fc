// The spin's own report of the jackpot combinations it shows (GeneratorNew2::combos) and of the
// grids it drew again (redrawn): the same as a second evaluation of the shown grid and as the
// avoided-jackpot log lines, over ordinary spins at one and two credits per line and over releases.
#include <gtest/gtest.h>

#include "GridHelpers.h"
#include "generator/GeneratorNew2.h"
#include "generator/SpinKernel.h"
#include "platform/Prefs.h"
#include "store/StoreKeys.h"
#include "support/CaseName.h"

namespace {

using engine::PlayerPrefs;
using testing_support::PrintTo;

struct CombosCase {
  const char* name;
  int aposta;
  int destrava;  // a release order standing (0: none)
};

class GeneratorCombos : public gen_test::StoreFixture, public ::testing::WithParamInterface<CombosCase> {};

TEST_P(GeneratorCombos, TheSpinReportsTheCombinationsASecondEvaluationFinds) {
  const CombosCase& c = GetParam();
  PlayerPrefs::SetInt(kEntrada, 1000);
  PlayerPrefs::SetInt(kCredito, 100);  // below the target: easy bands, more pumpkins and devils
  PlayerPrefs::SetInt(kDestrava, c.destrava);
  GeneratorNew2 g;
  g.Init(777);
  int shown = 0, redrawn = 0;
  for (int spin = 0; spin < 40000; ++spin) {
    if (c.destrava && spin % 500 == 0) g.bPagouAcumulado = false;  // a new order for each 500 spins
    g.Generate(c.aposta, 25, 1000);
    slotmath::NoRecords none;
    const unsigned again = slotmath::SpinKernel::Get().Evaluate(g.tabela, g.aposta, g.linhas, none).combos;
    ASSERT_EQ(g.combos, again) << "spin " << spin;
    shown += g.combos != 0;
    redrawn += g.redrawn;
  }
  // A qualifying spin shows a combination only when it was released; others keep what comes.
  if (c.aposta >= 2 && !c.destrava) {
    EXPECT_EQ(shown, 0) << "chance combinations of qualifying spins are drawn again";
  } else {
    EXPECT_GT(shown, 0) << "some spins show a combination";
  }
  const int logged = Count("Acumulado 5 aboboras evitado") + Count("Acumulado 4 aboboras evitado") +
                     Count("Acumulado 5 capetas evitado");
  EXPECT_EQ(redrawn, logged);
  if (c.aposta >= 2) EXPECT_GT(redrawn, 0);
}

INSTANTIATE_TEST_SUITE_P(GeneratorCombos, GeneratorCombos,
                         ::testing::Values(CombosCase{"OneCreditChanceCombinationsStay", 1, 0},
                                           CombosCase{"QualifyingChanceCombinationsDrawnAgain", 2, 0},
                                           CombosCase{"QualifyingWithReleases", 2, 4}),
                         testing_support::CaseName());

}  // namespace
