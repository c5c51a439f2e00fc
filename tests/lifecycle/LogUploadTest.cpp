// LogSaver.SendLog against the real stand-in operator server on loopback (its routes and its
// store in a temporary file): the multipart fields the server keeps, the lines removed by an
// answered upload (exactly those sent: lines logged in flight stay), every line kept by an upload
// that fails, one upload at a time, and no password in what is sent. The order of the fields on
// the wire is checked with the recording loopback server.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "lifecycle/LifecycleFixture.h"
#include "operator_link/protocol/Requests.h"
#include "platform/AppInfo.h"
#include "platform/Prefs.h"
#include "server/OperatorServer.h"
#include "server/storage/SqliteStore.h"
#include "support/CaseName.h"
#include "support/InProcessOperatorServer.h"
#include "support/LoopbackServer.h"

namespace {

using testing_support::PrintTo;  // a case prints as its name
using lifecycle_testing::LogsTest;
using lifecycle_testing::TempFolder;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// The stand-in server, in this process, on a free port of 127.0.0.1, with its store in a
// temporary file.
class StandInServer {
 public:
  StandInServer() : store_(folder_ / "operador.db") {
    morvane_server::ServerSettings settings;
    settings.listen = "127.0.0.1:0";
    settings.threads = 2;
    // its request log is not what these tests read
    server_ = testing_support::StartOperatorServer(store_, settings, [](const std::string&) {}, settings.listen);
  }
  std::string base() const { return server_->baseUrl(); }
  // Every upload the server kept, oldest first, with its text.
  std::vector<morvane_server::UploadedLog> Uploads() {
    std::vector<morvane_server::UploadedLog> kept;
    for (const auto& listed : server_->administration().Logs(std::nullopt))
      kept.push_back(*server_->administration().Log(listed.id));
    std::reverse(kept.begin(), kept.end());
    return kept;
  }

 private:
  TempFolder folder_;
  morvane_server::SqliteStore store_;
  std::unique_ptr<morvane_server::OperatorServer> server_;
};

class LogUploadTest : public LogsTest {
 protected:
  void SetUp() override {
    LogsTest::SetUp();
    engine::Config::Mutable().operatorServerUrl = server.base();
    engine::PlayerPrefs::SetString("dispositivo", "AB12CD34");
  }
  // Starts an upload; it is in flight until frames run.
  engine::RoutineHandle StartUpload() {
    engine::RoutineHandle upload = Saver().StartSendLog();
    EXPECT_TRUE(Saver().sending());
    return upload;
  }
  // Runs frames until the upload has its answer.
  bool Finish(const engine::RoutineHandle& upload) {
    return FramesUntil([&] { return !engine::Routines::IsRunning(upload); });
  }
  static bool Keeps(const std::string& line) {
    const auto lines = Saver().Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  StandInServer server;
};

TEST_F(LogUploadTest, TheServerKeepsTheFourFieldsOfTheUpload) {
  engine::Debug::Log("Parâmetros sincronizados");
  engine::Debug::LogWarning("NOVA DIFICULDADE: 85");
  const std::string sent = Saver().JoinedText();
  ASSERT_TRUE(Finish(StartUpload()));
  const auto uploads = server.Uploads();
  ASSERT_EQ(uploads.size(), 1u) << logs.Dump();
  EXPECT_EQ(uploads[0].device, "AB12CD34");
  EXPECT_EQ(uploads[0].platform, engine::AppInfo::operatingSystem());
  EXPECT_EQ(uploads[0].version, engine::AppInfo::version());
  EXPECT_EQ(uploads[0].text, sent);
  EXPECT_THAT(uploads[0].text, HasSubstr("Type: Warning\nNOVA DIFICULDADE: 85\n\n___\n"));
  EXPECT_TRUE(Logged("Result: OK " + std::to_string(uploads[0].id)));
}

TEST_F(LogUploadTest, AnUnenrolledDeviceSendsAnEmptyIdentifier) {
  engine::PlayerPrefs::DeleteKey("dispositivo");
  ASSERT_TRUE(Finish(StartUpload()));
  const auto uploads = server.Uploads();
  ASSERT_EQ(uploads.size(), 1u) << logs.Dump();
  EXPECT_EQ(uploads[0].device, "");
}

TEST_F(LogUploadTest, AnAnsweredUploadRemovesTheLinesItSentAndKeepsThoseLoggedInFlight) {
  engine::Debug::Log("antes do envio");
  engine::RoutineHandle upload = StartUpload();
  engine::Debug::Log("durante o envio 1");
  engine::Debug::LogError("durante o envio 2");
  ASSERT_TRUE(Finish(upload));

  EXPECT_FALSE(Keeps("antes do envio"));
  EXPECT_TRUE(Keeps("durante o envio 1"));
  EXPECT_TRUE(Keeps("durante o envio 2"));
  ASSERT_GE(Saver().LineCount(), 8u);
  EXPECT_EQ(Saver().Lines()[1], "durante o envio 1") << "the oldest kept line was logged in flight";
  EXPECT_THAT(Saver().Lines()[Saver().LineCount() - 3], StartsWith("Result: OK "));
  const auto uploads = server.Uploads();
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_THAT(uploads[0].text, HasSubstr("antes do envio"));
  EXPECT_THAT(uploads[0].text, Not(HasSubstr("durante o envio")));

  // The next upload sends what stayed, and only that.
  ASSERT_TRUE(Finish(StartUpload()));
  const auto again = server.Uploads();
  ASSERT_EQ(again.size(), 2u);
  EXPECT_THAT(again[1].text, StartsWith("Type: Log\ndurante o envio 1\n"));
  EXPECT_THAT(again[1].text, Not(HasSubstr("antes do envio")));
}

struct InFlightCase {
  const char* name;
  int messagesInFlight;      // logged while the upload of a full list waits for its answer
  std::size_t keptAfter;     // lines kept once it is answered ("Result: " line included)
};

// A full list of 5000 lines goes out; what is logged in flight pushes sent lines out of the list
// by itself, and the answer removes only the sent lines still there.
const InFlightCase kInFlightCases[] = {
    {"AFewLines", 3, 3 * 4 + 4},
    {"ThousandMessages", 1000, 4000 + 4},
    {"MoreThanTheListHolds", 1300, 5000},
};

class InFlightTest : public LogUploadTest, public ::testing::WithParamInterface<InFlightCase> {};

TEST_P(InFlightTest, OnlyTheSentLinesStillKeptAreRemoved) {
  for (int i = 1; i <= 1250; ++i) engine::Debug::Log("enviada " + std::to_string(i));
  ASSERT_EQ(Saver().LineCount(), LogSaver::MAX_LOGS);
  engine::RoutineHandle upload = StartUpload();
  for (int i = 1; i <= GetParam().messagesInFlight; ++i) engine::Debug::Log("em voo " + std::to_string(i));
  ASSERT_TRUE(Finish(upload));
  EXPECT_EQ(Saver().LineCount(), GetParam().keptAfter);
  EXPECT_THAT(Saver().JoinedText(), Not(HasSubstr("enviada ")));
  EXPECT_TRUE(Keeps("em voo " + std::to_string(GetParam().messagesInFlight)));
  const auto uploads = server.Uploads();
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_THAT(uploads[0].text, HasSubstr("enviada 1250\n"));
}

INSTANTIATE_TEST_SUITE_P(LogUpload, InFlightTest, ::testing::ValuesIn(kInFlightCases), testing_support::CaseName());

struct FailureCase {
  const char* name;
  std::string (*base)(const StandInServer&);  // the operator server's base address
  const char* dispositivo;
  const char* error;                          // the start of the logged error text
};

const FailureCase kFailureCases[] = {
    {"ConnectionRefused",
     [](const StandInServer&) { return "http://127.0.0.1:" + std::to_string(support::LoopbackServer::ClosedPort()) + "/"; },
     "AB12CD34", "Error: "},
    {"BadRequestForAnUnreadableIdentifier", [](const StandInServer& s) { return s.base(); }, "AB 12!",
     "Error: HTTP/1.1 400"},
    {"NotFoundInAnotherFolder", [](const StandInServer& s) { return s.base() + "outra/"; }, "AB12CD34",
     "Error: HTTP/1.1 404"},
    {"NoOperatorServerSet", [](const StandInServer&) { return std::string(); }, "AB12CD34", "Error: "},
};

class FailedUploadTest : public LogUploadTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailedUploadTest, KeepsEveryLine) {
  engine::Config::Mutable().operatorServerUrl = GetParam().base(server);
  engine::PlayerPrefs::SetString("dispositivo", GetParam().dispositivo);
  engine::Debug::Log("antes do envio");
  const std::vector<std::string> before = Saver().Lines();
  engine::RoutineHandle upload = StartUpload();
  engine::Debug::Log("durante o envio");
  ASSERT_TRUE(Finish(upload));
  EXPECT_FALSE(Saver().sending());

  const std::vector<std::string> after = Saver().Lines();
  ASSERT_GT(after.size(), before.size());
  EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin())) << "a sent line was removed";
  EXPECT_TRUE(Keeps("durante o envio"));
  const auto error = std::find_if(after.begin(), after.end(), [](const std::string& l) { return l.starts_with("Error: "); });
  ASSERT_NE(error, after.end()) << logs.Dump();
  EXPECT_THAT(*error, StartsWith(GetParam().error));
  EXPECT_EQ(*(error - 1), "Type: Error");
  EXPECT_FALSE(Logged("Result: "));
  EXPECT_TRUE(server.Uploads().empty());
}

INSTANTIATE_TEST_SUITE_P(LogUpload, FailedUploadTest, ::testing::ValuesIn(kFailureCases), testing_support::CaseName());

TEST_F(LogUploadTest, ASecondUploadWhileOneIsInFlightSendsNothing) {
  engine::RoutineHandle first = StartUpload();
  engine::RoutineHandle second = Saver().StartSendLog();
  EXPECT_FALSE(engine::Routines::IsRunning(second));
  EXPECT_TRUE(Logged("LogSaver: an upload is already waiting for its answer"));
  ASSERT_TRUE(Finish(first));
  EXPECT_EQ(server.Uploads().size(), 1u);
}

TEST_F(LogUploadTest, NoPasswordReachesTheServer) {
  engine::Debug::Log("GET " + server.base() + "verificauser.php?login=ana&passwd=segredo");
  ASSERT_TRUE(Finish(StartUpload()));
  const auto uploads = server.Uploads();
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_THAT(uploads[0].text, HasSubstr("login=ana&passwd=***"));
  EXPECT_THAT(uploads[0].text, Not(HasSubstr("segredo")));
}

class LogUploadFormTest : public LogsTest {
 protected:
  support::LoopbackServer recorder;
};

TEST_F(LogUploadFormTest, TheFieldsGoInTheirOrderAsTextFieldsOfAMultipartForm) {
  recorder.Reply("/" + std::string(operator_protocol::kLogUpload.path), 200, "OK 1");
  engine::Config::Mutable().operatorServerUrl = recorder.baseUrl();
  engine::PlayerPrefs::SetString("dispositivo", "AB12CD34");
  const std::string sent = Saver().JoinedText();
  engine::RoutineHandle upload = Saver().StartSendLog();
  ASSERT_TRUE(FramesUntil([&] { return !engine::Routines::IsRunning(upload); }));

  ASSERT_EQ(recorder.requestCount(), 1u);
  const auto received = recorder.requests().front();
  EXPECT_EQ(received.method, "POST");
  EXPECT_EQ(received.path, "/add_crashlog.php");
  EXPECT_THAT(received.contentType, HasSubstr("multipart/form-data"));
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"idprod", "AB12CD34"},
      {"platform", engine::AppInfo::operatingSystem()},
      {"version", engine::AppInfo::version()},
      {"text", sent}};
  EXPECT_EQ(received.form, expected);
}

}  // namespace
