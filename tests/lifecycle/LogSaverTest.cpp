// LogSaver's capture: four lines per message, the newest 5000 lines kept, passwords hidden, and
// the single-instance rule across scene loads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lifecycle/LifecycleFixture.h"
#include "platform/Scene.h"
#include "support/CaseName.h"

namespace {

using testing_support::PrintTo;  // a case prints as its name
using lifecycle_testing::LogsTest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class LogSaverTest : public LogsTest {
 protected:
  // Logs "mensagem 1" … "mensagem n".
  static void LogMessages(int n) {
    for (int i = 1; i <= n; ++i) engine::Debug::Log("mensagem " + std::to_string(i));
  }
};

TEST_F(LogSaverTest, EachMessageBecomesFourLinesWithItsType) {
  const std::size_t before = Saver().LineCount();
  engine::Debug::Log("Parâmetros sincronizados");
  engine::Debug::LogWarning("aviso");
  engine::Debug::LogError("erro");
  engine::Debug::LogException("falha");
  std::vector<std::string> lines = Saver().Lines();
  lines.erase(lines.begin(), lines.begin() + static_cast<long>(before));
  EXPECT_THAT(lines, ElementsAre("Type: Log", "Parâmetros sincronizados", "", "___",  //
                                 "Type: Warning", "aviso", "", "___",                  //
                                 "Type: Error", "erro", "", "___",                     //
                                 "Type: Exception", "falha", "", "___"));
  EXPECT_EQ(Saver().JoinedText().substr(Saver().JoinedText().size() - 27), "Type: Exception\nfalha\n\n___\n");
}

struct KeepCase {
  const char* name;
  int messages;            // logged as "mensagem 1" … "mensagem N", after whatever start-up logged
  const char* oldestText;  // the text line of the oldest kept message (its "Type: " line first)
};

// 1250 messages are 5000 lines: from there on every message pushes out the oldest one.
const KeepCase kKeepCases[] = {
    {"JustAllFit", 1250, "mensagem 1"},
    {"OneMessageTooMany", 1251, "mensagem 2"},
    {"TwoThousandMessagesKeepFrom751", 2000, "mensagem 751"},
};

class KeepNewestTest : public LogSaverTest, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(KeepNewestTest, KeepsTheNewest5000Lines) {
  const KeepCase& c = GetParam();
  LogMessages(c.messages);
  const std::vector<std::string> lines = Saver().Lines();
  ASSERT_EQ(lines.size(), 5000u);
  EXPECT_EQ(lines[0], "Type: Log");
  EXPECT_EQ(lines[1], c.oldestText);
  EXPECT_THAT(std::vector<std::string>(lines.end() - 4, lines.end()),
              ElementsAre("Type: Log", "mensagem " + std::to_string(c.messages), "", "___"));
}

INSTANTIATE_TEST_SUITE_P(LogSaver, KeepNewestTest, ::testing::ValuesIn(kKeepCases), testing_support::CaseName());

TEST_F(LogSaverTest, BelowTheLimitEveryLineIsKept) {
  const std::size_t before = Saver().LineCount();
  LogMessages(10);
  ASSERT_EQ(Saver().LineCount(), before + 40);
  EXPECT_EQ(Saver().Lines()[before + 1], "mensagem 1");
}

TEST_F(LogSaverTest, APartOfAMessageIsDroppedLineByLine) {
  LogMessages(1250);
  engine::Debug::Log("a seguinte");  // pushes out the four lines of message 1 one by one
  EXPECT_EQ(Saver().Lines()[0], "Type: Log");
  EXPECT_EQ(Saver().Lines()[1], "mensagem 2");
  engine::Debug::Log("ainda outra");
  EXPECT_EQ(Saver().Lines()[1], "mensagem 3");
}

TEST_F(LogSaverTest, PasswordsInLoggedUrlsAreHidden) {
  engine::Debug::Log("GET http://127.0.0.1/verificauser.php?login=ana&passwd=segredo: HTTP/1.1 500");
  engine::Debug::LogWarning("https://ana:segredo@operador.example/x.php failed");
  EXPECT_THAT(Saver().JoinedText(), Not(HasSubstr("segredo")));
  EXPECT_THAT(Saver().JoinedText(), HasSubstr("login=ana&passwd=***"));
}

TEST_F(LogSaverTest, ASecondLogSaverInALaterSceneRemovesItselfAndTheFirstKeepsItsLines) {
  LogSaver* first = LogSaver::Instance();
  engine::Debug::Log("antes da cena");
  Load("Later", [](engine::Scene& s) { s.CreateObject("LogSaver")->AddComponent<LogSaver>(); });
  Step();
  engine::Debug::Log("depois da cena");
  EXPECT_EQ(LogSaver::Instance(), first);
  ASSERT_EQ(engine::GameObject::FindObjectsOfType<LogSaver>().size(), 1u);
  const std::string text = first->JoinedText();
  EXPECT_THAT(text, HasSubstr("antes da cena\n"));
  const auto at = text.find("depois da cena");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(text.find("depois da cena", at + 1), std::string::npos) << "the copy captured nothing";
}

}  // namespace
