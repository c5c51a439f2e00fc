// The on-screen logs on each side: the roulette's and the dice's draws log their result ("Roleta: ",
// "Dado: ") before the player picks; a cabinet (the operator side, also when the settings do not
// name a side) shows none of it unless the settings turn the on-screen logs on, while the
// free-play side shows it wherever a scene places the consoles.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bonus/dados/DadosSorteio.h"
#include "bonus/roleta/RoletaSorteio.h"
#include "infrastructure/ConsoleDebug.h"
#include "infrastructure/OnScreenLogs.h"
#include "infrastructure/VisibleLog.h"
#include "lifecycle/LifecycleFixture.h"
#include "platform/AppInfo.h"
#include "platform/Draw.h"
#include "platform/Scene.h"
#include "support/CaseName.h"

namespace {

using testing_support::PrintTo;  // a case prints as its name
using lifecycle_testing::LogsTest;
using lifecycle_testing::ScopedEnvironment;
using lifecycle_testing::TempFolder;

// Applies settings, loads a scene, lets the draws and VisibleLog::Add produce lines, steps the
// engine once and then judges the screen by the texts in that frame's draw list. The parameterised
// suite repeats one body per settings string and counts each result line on screen. The other
// suite looks at VisibleLog alone: where its labels land, and what its stored list keeps when
// labels run out or a second instance appears.
struct SideCase {
  const char* name;
  const char* settings;
  // Expected answer of OnScreenLogs::Allowed(), and also whether the drawn texts may appear.
  bool shown;
};

const SideCase kSideCases[] = {
    {"NoSideNamedIsACabinet", R"({})", false},
    {"OperatorSide", R"({"side": "operator"})", false},
    {"OperatorSideTurnedOff", R"({"side": "operator", "onScreenLogs": false})", false},
    {"OperatorSideWithAWrongTypeStaysOff", R"({"side": "operator", "onScreenLogs": "yes"})", false},
    {"OperatorSideTurnedOn", R"({"side": "operator", "onScreenLogs": true})", true},
    {"FreePlaySide", R"({"side": "free-play"})", true},
};

class OnScreenLogsTest : public LogsTest, public ::testing::WithParamInterface<SideCase> {
 protected:
  void SetUp() override {
    LogsTest::SetUp();
    engine::AppInfo::SetPersistentDataPath(temp / "dados");  // the console's file goes here
  }
  void TearDown() override {
    LogsTest::TearDown();
    engine::AppInfo::SetPersistentDataPath("");
  }
  // How many texts drawn in the last frame contain text.
  static int Drawn(const std::string& text) {
    int n = 0;
    // Counts draw commands, not occurrences: a console text area holding many lines is one command
    // and adds at most 1.
    for (const engine::DrawCommand& c : engine::Engine::drawList().commands())
      if (c.kind == engine::DrawCommand::Kind::Text && c.text.find(text) != std::string::npos) ++n;
    return n;
  }

  TempFolder temp;
  // Must stay declared after temp: members are built in declaration order, and this initialiser
  // already reads temp.
  ScopedEnvironment noDesktop{{{"HOME", temp / "home"}, {"XDG_DESKTOP_DIR", ""}, {"XDG_CONFIG_HOME", ""}}};
};

TEST_P(OnScreenLogsTest, TheBonusResultsReachTheScreenOnlyWhereAllowed) {
  // Settings go in before the scene loads, so both consoles are created under them.
  Settings(GetParam().settings);
  EXPECT_EQ(OnScreenLogs::Allowed(), GetParam().shown);
  ConsoleDebug* console = nullptr;
  Load("Bonus", [&console](engine::Scene& s) {
    console = s.CreateObject("Console")->AddComponent<ConsoleDebug>();
    s.CreateObject("VisibleLog")->AddComponent<VisibleLog>();
  });
  // Fixed number sources make both draws repeatable. The expected lines are built from the
  // returned values, so the test does not depend on which result 7 or 2 leads to.
  const int roleta = RoletaSorteio([] { return 7u; }).CalculaRoleta(100, true, [](int) { return 0; }, 50);
  const int dado = DadosSorteio([] { return 2u; }).NumDado(100, true, [](int) { return 0; }, 50);
  const std::string roletaLine = "Roleta: " + std::to_string(roleta);
  const std::string dadoLine = "Dado: " + std::to_string(dado);
  // Without these logged lines, a count of zero on screen would prove nothing, so the test stops
  // here if one is absent.
  ASSERT_TRUE(Logged(roletaLine));
  ASSERT_TRUE(Logged(dadoLine));
  VisibleLog::Add(roletaLine);
  VisibleLog::Add(dadoLine);
  Step();

  // The console heard both either way; it is the screen that differs.
  EXPECT_THAT(console->myLog, ::testing::HasSubstr(roletaLine));
  // Each line is expected in two texts where logs are shown: OperatorSideTurnedOn gives 2 * 1 = 2,
  // NoSideNamedIsACabinet gives 2 * 0 = 0.
  const int onScreen = GetParam().shown ? 1 : 0;
  EXPECT_EQ(Drawn(roletaLine), 2 * onScreen) << "the console's text area and a VisibleLog label";
  EXPECT_EQ(Drawn(dadoLine), 2 * onScreen);
}

INSTANTIATE_TEST_SUITE_P(OnScreenLogs, OnScreenLogsTest, ::testing::ValuesIn(kSideCases), testing_support::CaseName());

class VisibleLogTest : public LogsTest {};

TEST_F(VisibleLogTest, LinesStandOnTheRightHalfOneLabelEachUntilTheBottomEdge) {
  Settings(R"({"side": "free-play"})");
  for (int i = 0; i < 100; ++i) VisibleLog::Add("linha " + std::to_string(i));
  VisibleLog::Add("GET http://h/verificauser.php?login=ana&passwd=segredo");
  Step();
  std::vector<const engine::DrawCommand*> labels;
  // The pointers refer to this frame's draw commands, so they are read before another step. The
  // prefix leaves out the GET line and texts from elsewhere.
  for (const engine::DrawCommand& c : engine::Engine::drawList().commands())
    if (c.kind == engine::DrawCommand::Kind::Text && c.text.starts_with("linha ")) labels.push_back(&c);
  const float width = static_cast<float>(engine::Application::screenWidth());
  const float height = static_cast<float>(engine::Application::screenHeight());
  // The cast drops a partial row: a height of 50 with rows of 20 would give 2 labels. The screen
  // must hold no more than the 100 "linha" lines for this count to be reachable.
  ASSERT_EQ(labels.size(), static_cast<std::size_t>(height / VisibleLog::kLineHeight));
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(labels[i]->text, "linha " + std::to_string(i));
    EXPECT_FLOAT_EQ(labels[i]->rect.x, width / 2);
    EXPECT_FLOAT_EQ(labels[i]->rect.w, width / 2);
    EXPECT_FLOAT_EQ(labels[i]->rect.y, i * VisibleLog::kLineHeight);
  }
  // The bottom edge limits the labels, not the list: all 100 + 1 lines are kept, and the last is
  // stored with its passwd value already masked.
  ASSERT_EQ(VisibleLog::Instance()->logs.size(), 101u);
  EXPECT_EQ(VisibleLog::Instance()->logs.back(), "GET http://h/verificauser.php?login=ana&passwd=***");
}

TEST_F(VisibleLogTest, ASecondVisibleLogRemovesItselfAndTheLinesStayWithTheFirst) {
  VisibleLog* first = VisibleLog::Instance();
  ASSERT_NE(first, nullptr);
  VisibleLog::Add("antes");
  // Loading another scene also shows that the first instance and its "antes" line outlive a scene
  // change.
  Load("Later", [](engine::Scene& s) { s.CreateObject("VisibleLog")->AddComponent<VisibleLog>(); });
  VisibleLog::Add("depois");
  Step();
  EXPECT_EQ(VisibleLog::Instance(), first);
  // Comparing the whole list catches a lost line, a changed order and a line added twice.
  EXPECT_EQ(first->logs, (std::vector<std::string>{"antes", "depois"}));
}

}  // namespace
