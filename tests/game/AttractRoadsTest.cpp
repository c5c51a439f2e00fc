// The attract mode of the real game scenes ends whichever road brings the first credit in: a touch
// or cabinet entry, the collection of a prize, a reward, the operator server's credit, an animated
// pool award; and a prize restored at start-up into an empty machine never lets it start.
#include <functional>
#include <string>

#include "GameFixture.h"
#include "infrastructure/WatchDog.h"
#include "platform/Input.h"

namespace game_test {
namespace {

class AttractRoadsTest : public GameTest {
 public:
  using GameTest::Tap;
  static void Run(double s) { Seconds(s); }
  // Runs until the attract mode has started on an empty machine; false when it did not.
  bool AttractOn(MainScript& m) { return Until([&] { return m.demoMode && m.markers.LitCount() == 1; }, 15); }
};

// A road of money into an empty machine.
struct Road {
  const char* name;
  const char* scene;
  std::function<void(AttractRoadsTest&, MainScript&)> bringCredit;
  double seconds;  // until the credit is in
};

TEST_F(AttractRoadsTest, TheFirstCreditEndsTheAttractModeWhateverTheRoad) {
  using T = AttractRoadsTest;
  const Road roads[] = {
      {"touch credit entry", "Morvane", [](T& t, MainScript&) { t.Tap("PoeCredito"); }, 0},
      {"cabinet credit key", "GameClassico", [](T&, MainScript&) { engine::Input::PressKey(engine::Key::Alpha1); },
       0},
      {"collection of a prize", "Morvane",
       [](T& t, MainScript& m) {
         m.SetPremio(250);
         m.SetPremio();
         t.Tap("Jogar");
       },
       0.6},
      {"reward message", "Morvane",
       [](T&, MainScript&) { engine::GameObject::Find("Main Camera")->SendMessage("DefinirCreditos", 1000); }, 0},
      {"operator server credit", "Morvane", [](T&, MainScript& m) { m.CreditoServidor(3); }, 0},
      {"animated pool award", "Morvane",
       [](T&, MainScript& m) {
         m.acumMin = 2.0f;
         m.StartRoutine(m.SaiAcumuladoMin(), "SaiAcumuladoMin");
       },
       0.2},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    PlayerPrefs::DeleteAll();
    Variaveis::Reset();
    MainScript& m = Open(0, road.scene);
    ASSERT_TRUE(AttractOn(m)) << "the attract mode starts on an empty machine";
    road.bringCredit(*this, m);
    Frames(40);  // the entry's countdown, if any
    Run(road.seconds);
    ASSERT_GE(m.credito, 1) << "the credit came in";
    EXPECT_FALSE(m.demoMode);
    EXPECT_EQ(m.markers.LitCount(), 0) << "the attract line is put out";
    logs.clear();
    const int line = m.lineTest;
    Run(40);  // longer than a whole attract cycle: 24 lines and the pay table
    EXPECT_FALSE(m.demoMode);
    EXPECT_EQ(m.markers.LitCount(), 0);
    EXPECT_EQ(m.lineTest, line);
    EXPECT_FALSE(Logged("tabela")) << "the attract mode opened the pay table in play";
  }
}

TEST_F(AttractRoadsTest, APrizeRestoredAtStartUpIntoAnEmptyMachineKeepsItOff) {
  PlayerPrefs::SetInt("credito", 0);
  PlayerPrefs::SetInt("premio_pendente", 500);
  WatchDog::RestorePremio();
  PlayerPrefs::SetInt("dificul", 40);
  engine::SceneManager::LoadSceneNow("Morvane");
  engine::Engine::Step();
  MainScript& m = *engine::GameObject::Find("Main Camera")->GetComponent<MainScript>();
  EXPECT_EQ(m.credito, 500);
  Run(40);
  EXPECT_FALSE(m.demoMode);
  EXPECT_EQ(m.markers.LitCount(), 0);
  EXPECT_FALSE(Logged("tabela"));
}

TEST_F(AttractRoadsTest, WithoutCreditTheAttractModeComesBackAfterTheCreditIsPaidOut) {
  MainScript& m = Open(0);
  ASSERT_TRUE(AttractOn(m));
  m.CreditoServidor(1);
  EXPECT_FALSE(m.demoMode);
  for (int i = 0; i < 3; ++i) Tap("PagamentoClick");
  Tap("Paga");
  EXPECT_EQ(m.credito, 0);
  EXPECT_TRUE(Until([&] { return m.demoMode; }, 11)) << "the credit monitor starts it again";
}

}  // namespace
}  // namespace game_test
