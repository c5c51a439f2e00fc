// The count-up prize display of the dice and roulette screens on a small real scene: the payment
// steps, their pace of 0.05 s on the engine clock, and the jumps it makes instead of counting.
#include <gtest/gtest.h>

#include <vector>

#include "bonus/common/ContadorPremio.h"
#include "platform/Engine.h"
#include "platform/TextElement.h"
#include "support/EngineFixture.h"

namespace {

class ContadorPremioTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Load("contador", [this](engine::Scene& s) {
      engine::GameObject* o = s.CreateObject("txtPremio");
      texto = o->AddComponent<engine::Text>();
      contador = o->AddComponent<ContadorPremio>();
    });
    engine::Engine::Step();
  }
  // The values shown, one entry per change, and the engine times of the changes.
  void Registra(int frames) {
    for (int i = 0; i < frames; ++i) {
      if (valores.empty() || texto->text != std::to_string(valores.back())) {
        valores.push_back(std::stoi(texto->text));
        tempos.push_back(engine::Time::time());
      }
      engine::Engine::Step();
    }
  }
  engine::Text* texto = nullptr;
  ContadorPremio* contador = nullptr;
  std::vector<int> valores;
  std::vector<double> tempos;
};

TEST_F(ContadorPremioTest, CountsUpInTheStepsOfTheBonusPayment) {
  contador->Mostrar(0);
  EXPECT_EQ(texto->text, "0") << "the first value is shown at once";
  contador->Mostrar(1234);
  Registra(80);
  const std::vector<int> esperado = {500, 1000, 1100, 1200, 1210, 1220, 1230, 1231, 1232, 1233, 1234};
  EXPECT_EQ(valores, esperado) << "1234 in eleven steps: 500, 500, 100, 100, 10, 10, 10, 1, 1, 1, 1";
  for (size_t i = 1; i < tempos.size(); ++i) EXPECT_NEAR(tempos[i] - tempos[i - 1], 0.05, 0.026);
  EXPECT_NEAR(tempos.back() - tempos.front(), 0.5, 0.03);
  EXPECT_FALSE(contador->contando());
}

TEST_F(ContadorPremioTest, JumpsToALowerValueAndIgnoresTheValueAlreadyAimedAt) {
  contador->Mostrar(700);
  contador->Mostrar(900);
  contador->Mostrar(900);  // the same target again does not restart the count
  Registra(50);
  const std::vector<int> esperado = {800, 850, 860, 870, 880, 890, 891, 892, 893,
                                     894, 895, 896, 897, 898, 899, 900};
  EXPECT_EQ(valores, esperado);
  EXPECT_EQ(texto->text, "900");
  contador->Mostrar(40);
  EXPECT_EQ(texto->text, "40") << "a lower value is shown at once";
}

}  // namespace
