// The attract mode on the real engine clock, with the markers of a scene and the controller's
// state given through the hooks: with no credit from the start line 2 lights at 11 s, line 25 at
// 34 s, the pay table opens at 35 s with line 1; the steps pause while the pay table is in front
// and go on with line 2 after; credit, a waiting prize or a running round keep it off; credit
// entry ends it, and so does credit that came by any other road (told, or seen by the next step).
#include <gtest/gtest.h>

#include "game/lines/AttractMode.h"
#include "lines/LinesFixtures.h"
#include "store/Variaveis.h"
#include "support/EngineFixture.h"

using namespace engine;
using lines_test::ShownMarkers;

namespace {

// The owner of the mode's routines; starts the credit monitor when the scene starts, as the
// round controller does.
class Host : public Component {
 public:
  LineMarkers markers;
  double credito = 0;
  bool prize = false, round = false;
  int tabelaOpened = 0;
  std::unique_ptr<AttractMode> attract;
  void Awake() override {
    attract = std::make_unique<AttractMode>(
        *this, markers,
        AttractMode::Hooks{[this] { return credito; }, [this] { return prize; }, [this] { return round; },
                           [this] {
                             ++tabelaOpened;
                             Variaveis::curScene = Variaveis::tabelaScene;
                           }});
  }
  void Start() override {
    markers.InitMarkers();
    attract->StartCreditMonitor();
  }
};

class Attract : public testing_support::EngineTest {
 protected:
  Host* host = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    Variaveis::curScene = Variaveis::mainScene;
    Load("Morvane", [&](Scene& s) {
      lines_test::BuildMarkers(s);
      host = s.CreateObject("Main Camera")->AddComponent<Host>();
    });
  }
  void TearDown() override {
    Variaveis::curScene = Variaveis::mainScene;
    EngineTest::TearDown();
  }
  // Runs frames until engine time t has been reached (the frame at t included).
  static void RunTo(double t) {
    while (Time::frameCount() == 0 || Time::time() < t - 1e-6) Engine::Step();
  }
  static void RunJustBefore(double t) {
    while (Time::frameCount() == 0 || Time::time() + 1.0 / 40 < t - 1e-6) Engine::Step();
  }
  static std::vector<int> Only(int line) { return {line - 1}; }
};

TEST_F(Attract, ShowsTheLinesOneASecondThenThePayTable) {
  RunJustBefore(11.0);
  EXPECT_TRUE(host->attract->demoMode);  // the monitor asked at 10 s
  EXPECT_TRUE(ShownMarkers().empty());
  RunTo(11.0);
  EXPECT_EQ(ShownMarkers(), Only(2));
  for (int line = 3; line <= 25; ++line) {
    RunJustBefore(9.0 + line);
    EXPECT_EQ(ShownMarkers(), Only(line - 1)) << "just before " << 9 + line << " s";
    RunTo(9.0 + line);
    EXPECT_EQ(ShownMarkers(), Only(line)) << "at " << 9 + line << " s";
  }
  EXPECT_EQ(host->tabelaOpened, 0);
  RunTo(35.0);
  EXPECT_EQ(host->tabelaOpened, 1);
  EXPECT_EQ(ShownMarkers(), Only(1));
  EXPECT_EQ(host->markers.LitCount(), 1);
}

TEST_F(Attract, PausesWhileThePayTableIsInFrontAndGoesOnWithLine2) {
  RunTo(35.0);
  ASSERT_EQ(host->tabelaOpened, 1);
  RunTo(44.0);  // the pay table is in front: the steps do nothing
  EXPECT_EQ(ShownMarkers(), Only(1));
  EXPECT_EQ(host->tabelaOpened, 1);
  Variaveis::curScene = Variaveis::mainScene;  // the pay table closed
  RunTo(45.0);
  EXPECT_EQ(ShownMarkers(), Only(2));
  EXPECT_TRUE(host->attract->demoMode);
}

struct BlockCase {
  const char* what;
  double credito;
  bool prize, round;
  int scene;
};

TEST_F(Attract, StaysOffWithCreditAPrizeWaitingARoundRunningOrAnotherScreen) {
  const BlockCase cases[] = {{"credit 1", 1, false, false, Variaveis::mainScene},
                             {"prize waiting", 0, true, false, Variaveis::mainScene},
                             {"round running", 0, false, true, Variaveis::mainScene},
                             {"double-up in front", 0, false, false, Variaveis::dobraScene}};
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.what);
    host->credito = c.credito;
    host->prize = c.prize;
    host->round = c.round;
    Variaveis::curScene = c.scene;
    const double t = Time::frameCount() ? Time::time() : 0;
    RunTo(t + 15.0);
    EXPECT_FALSE(host->attract->demoMode);
    EXPECT_TRUE(ShownMarkers().empty());
  }
}

TEST_F(Attract, AFractionOfACreditStillCountsAsNoCredit) {
  host->credito = 0.5;
  RunTo(11.0);
  EXPECT_TRUE(host->attract->demoMode);
  EXPECT_EQ(ShownMarkers(), Only(2));
}

TEST_F(Attract, TheNextMonitorCheckStartsItOnceThePrizeIsCollected) {
  host->prize = true;
  RunTo(15.0);
  EXPECT_FALSE(host->attract->demoMode);
  host->prize = false;
  RunJustBefore(20.0);
  EXPECT_FALSE(host->attract->demoMode);
  RunTo(21.0);
  EXPECT_TRUE(host->attract->demoMode);
  EXPECT_EQ(ShownMarkers(), Only(2));
}

TEST_F(Attract, CreditEntryEndsItAndUnlightsTheLines) {
  RunTo(15.0);
  ASSERT_EQ(ShownMarkers(), Only(6));
  host->credito = 800;
  host->attract->StopDemo();
  EXPECT_FALSE(host->attract->demoMode);
  EXPECT_TRUE(ShownMarkers().empty());
  RunTo(60.0);
  EXPECT_TRUE(ShownMarkers().empty());
  EXPECT_FALSE(host->attract->demoMode);
  EXPECT_EQ(host->tabelaOpened, 0);
}

TEST_F(Attract, TheNextStepEndsItWhenCreditCameInUntold) {
  RunTo(15.0);
  ASSERT_EQ(ShownMarkers(), Only(6));
  host->credito = 250;  // e.g. a prize collected: nobody called StopDemo
  RunTo(16.0);
  EXPECT_FALSE(host->attract->demoMode);
  EXPECT_TRUE(ShownMarkers().empty());
  RunTo(60.0);
  EXPECT_TRUE(ShownMarkers().empty());
  EXPECT_EQ(host->tabelaOpened, 0) << "no pay table in play";
}

TEST_F(Attract, TheNextStepEndsItEvenWhileThePayTableIsInFront) {
  RunTo(35.0);
  ASSERT_EQ(host->tabelaOpened, 1);
  host->credito = 100;
  RunTo(36.0);
  EXPECT_FALSE(host->attract->demoMode);
  Variaveis::curScene = Variaveis::mainScene;
  RunTo(70.0);
  EXPECT_EQ(host->tabelaOpened, 1);
  EXPECT_TRUE(ShownMarkers().empty());
}

struct CreditChangedCase {
  const char* what;
  bool demoOn;
  double credito;
  bool endsIt;
};

TEST_F(Attract, CreditChangedEndsItOnlyWhenItIsOnAndACreditHasArrived) {
  const CreditChangedCase cases[] = {{"on, credit 1", true, 1, true},
                                     {"on, half a credit", true, 0.5, false},
                                     {"off, credit 500: a round's lines stay lit", false, 500, false}};
  RunTo(1.0);  // the markers are set up; the credit monitor has not asked yet
  for (const CreditChangedCase& c : cases) {
    SCOPED_TRACE(c.what);
    host->credito = 0;
    host->attract->StopDemo();
    if (c.demoOn) {
      host->attract->DemoDisplay();
      host->attract->LinhaDemo();  // one line lit by the mode
    } else {
      host->markers.ShowLine(3);  // lit by a round
    }
    ASSERT_EQ(host->markers.LitCount(), 1);
    host->credito = c.credito;
    host->attract->CreditChanged();
    EXPECT_EQ(host->attract->demoMode, c.demoOn && !c.endsIt);
    EXPECT_EQ(host->markers.LitCount(), c.endsIt ? 0 : 1);
  }
}

}  // namespace
