// The admin command line of the built program, run on the store of a server that is serving at
// the same time: each command's output and exit code, and its effect on the device's answers.
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "operator_link/protocol/AnswerReader.h"
#include "operator_link/protocol/ParameterFields.h"
#include "operator_link/protocol/Requests.h"
#include "server/ProgramRun.h"
#include "server/ServerFixture.h"

namespace server_test {
namespace {

namespace op = operator_protocol;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Runs the admin program as a separate process on the store file that the server under test has
// open. The order of the members counts: config is built from dir, so dir has to be declared
// before it.
class AdminCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // The limit of 500 written here is the one the credit refusals expect. The stream is a
    // temporary, so the file is closed and complete at the end of this statement, before an admin
    // command reads it.
    std::ofstream(config) << R"({"maxCreditUnits": 500})";
    server.Enrol("AB12CD34");
    // Readings are in hundredths: 123456 is printed as 1.234,56 and 7890 as 78,90 in the device
    // list.
    server.Readings("AB12CD34", 123456, 7890, 123456, 7890);
  }
  // Frames the caller's words with "admin" in front and the store and settings options behind, so
  // a test writes just the subcommand and its arguments. The list is taken by value because the
  // inserts change it, while the tables of refused cases are const.
  ProgramResult Admin(std::vector<std::string> args, const std::string& input = "") {
    args.insert(args.begin(), "admin");
    args.insert(args.end(), {"--db", server.dbPath(), "--config", config});
    return RunProgram(args, input);
  }
  // Returns the raw answer: "C" and the operator's locations joined by '#' when the password fits,
  // "NC" when it does not.
  std::string Login(const char* user, const char* password) const {
    return server.Send(op::kOperatorLogin, {user, password}).body;
  }
  RunningServer server;
  TempDir dir;
  std::string config = dir.File("admin.json");
};

TEST_F(AdminCommand, OperatorAccounts) {
  const auto added = Admin({"add-operator", "bia", "--location", "Bar", "--location", "Praia Grande", "--password", "pw-bia"});
  EXPECT_EQ(added.code, 0) << added.err;
  EXPECT_EQ(added.out, "operador bia criado\n");
  EXPECT_EQ(Login("bia", "pw-bia"), "C#Bar#Praia Grande");
  // Without --password the command takes the password from its input. The line ending is not part
  // of it, since the login below succeeds without one.
  const auto fromInput = Admin({"add-operator", "carla", "--location", "Centro"}, "senha da carla\n");
  EXPECT_EQ(fromInput.code, 0) << fromInput.err;
  EXPECT_EQ(Login("carla", "senha da carla"), "C#Centro") << "the password read from standard input";
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* error;
  };
  // The '#' case matters because that character separates the fields of the login answer: "Sala#1"
  // would read there as two locations. The empty-password case passes neither --password nor any
  // input, so an empty text is what gets checked.
  const std::vector<Case> refused{
      {"an account twice", {"add-operator", "bia", "--location", "X", "--password", "p"}, "operador já existe: bia"},
      {"a name with spaces", {"add-operator", "dona ana", "--location", "X", "--password", "p"}, "nome do operador aceita só"},
      {"a location with #", {"add-operator", "dora", "--location", "Sala#1", "--password", "p"}, "ponto não pode conter"},
      {"an empty password", {"add-operator", "eva", "--location", "X"}, "senha deve ter de 1 a 128 caracteres"},
      {"a location of an unknown operator", {"add-location", "zeca", "Y"}, "operador desconhecido: zeca"},
  };
  // A refusal has to end with exit code 1 and give its reason on the error stream. The expected
  // text is just a part of the message, so wording around it can change.
  for (const auto& c : refused) {
    const auto run = Admin(c.args);
    EXPECT_EQ(run.code, 1) << c.name;
    EXPECT_TRUE(Contains(run.err, c.error)) << c.name << ": " << run.err;
  }
  EXPECT_EQ(Admin({"add-location", "bia", "Centro"}).code, 0);
  EXPECT_EQ(Admin({"set-password", "bia", "--password", "nova"}).code, 0);
  // The old password stops working on the running server without a restart, and the new location
  // comes last in the answer, after the two given at creation.
  EXPECT_EQ(Login("bia", "pw-bia"), "NC");
  EXPECT_EQ(Login("bia", "nova"), "C#Bar#Praia Grande#Centro");
  const auto list = Admin({"operators"});
  // This test does not create ana; that account comes with the fixture's set-up.
  EXPECT_TRUE(Contains(list.out, "ana: \"Sala 1\" \"Sala 2\"\n")) << list.out;
  EXPECT_TRUE(Contains(list.out, "bia: \"Bar\" \"Praia Grande\" \"Centro\"\n")) << list.out;
  EXPECT_FALSE(Contains(list.out, "argon2")) << "no hash is printed";
}

TEST_F(AdminCommand, DevicesAndTheirActions) {
  const auto devices = Admin({"devices"});
  EXPECT_EQ(devices.code, 0);
  EXPECT_TRUE(Contains(devices.out, "DISPOSITIVO")) << devices.out;
  // The leading line break ties the match to the start of a row, and " +" between the fields
  // accepts whatever padding the column widths need.
  EXPECT_TRUE(std::regex_search(devices.out, std::regex("\nAB12CD34 +ana +Sala 1 +Maria +ON +1\\.234,56 +78,90 ")))
      << devices.out;

  EXPECT_EQ(Admin({"switch", "AB12CD34", "off"}).out, "AB12CD34 desligado\n");
  EXPECT_EQ(server.Send(op::kDeviceStatus, {"AB12CD34", "ana"}).body, "OFF#7#Maria");
  // The device goes back on before the polls below, whose expected answers say ON.
  EXPECT_EQ(Admin({"switch", "AB12CD34", "on"}).code, 0);
  EXPECT_NE(Admin({"switch", "AB12CD34", "maybe"}).code, 0) << "a state other than on and off";

  EXPECT_EQ(Admin({"credit", "AB12CD34", "5"}).out, "crédito de 5 unidades na fila de AB12CD34 (comando 1)\n");
  EXPECT_EQ(Admin({"payout", "AB12CD34"}).code, 0);
  // Polls take the commands in the order they were queued: the credit of 5 first, then the pay-out
  // as -7. With the queue empty the first field becomes SC.
  EXPECT_EQ(server.Poll("AB12CD34"), "5#ON#0#0");
  EXPECT_EQ(server.Poll("AB12CD34"), "-7#ON#0#0");
  // The release order travels in the last field of the answer, beside the queue. It is not used up
  // by a poll: the last check of this test still sees the 2.
  EXPECT_EQ(Admin({"release", "AB12CD34", "2"}).code, 0);
  EXPECT_EQ(server.Poll("AB12CD34"), "SC#ON#0#2");
  const auto shown = Admin({"device", "AB12CD34"});
  EXPECT_TRUE(Contains(shown.out, "Crédito 5 un.")) << shown.out;
  EXPECT_TRUE(Contains(shown.out, "Pagamento")) << shown.out;

  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* error;
  };
  // 0 and 501 lie just outside the range of 1 to 500 from the settings file written in SetUp.
  const std::vector<Case> refused{
      {"no units", {"credit", "AB12CD34", "0"}, "crédito deve ser de 1 a 500 unidades"},
      {"above the settings' limit", {"credit", "AB12CD34", "501"}, "crédito deve ser de 1 a 500 unidades"},
      {"an unknown device", {"credit", "ZZZZZZZZ", "1"}, "dispositivo desconhecido: ZZZZZZZZ"},
      {"a release order the game does not know", {"release", "AB12CD34", "5"}, "ordem de liberação deve ser"},
      {"a switch of an unknown device", {"switch", "ZZZZZZZZ", "off"}, "dispositivo desconhecido"},
  };
  for (const auto& c : refused) {
    const auto run = Admin(c.args);
    EXPECT_EQ(run.code, 1) << c.name;
    EXPECT_TRUE(Contains(run.err, c.error)) << c.name << ": " << run.err;
  }
  // The same answer as before the refusals: no credit is waiting, and the refused release order 5
  // has not replaced the 2.
  EXPECT_EQ(server.Poll("AB12CD34"), "SC#ON#0#2") << "refused commands queue nothing";
}

TEST_F(AdminCommand, ParametersMakeANewVersion) {
  // Three parameters changed in one command raise the version by a single step, to 2.
  const auto set = Admin({"params", "AB12CD34", "--dificul", "90", "--acum1", "250.5", "--zerar-leitura", "1"});
  EXPECT_EQ(set.code, 0) << set.err;
  EXPECT_EQ(set.out, "parâmetros de AB12CD34 na versão 2\n");
  // The values are read back through the protocol answer, as a device would get them. 250.5 has an
  // exact binary form, so comparing it with EXPECT_EQ is sound.
  op::AnswerReader answer(server.Send(op::kParameters, {"AB12CD34"}).body);
  EXPECT_EQ(answer.Whole(op::parameters_answer::kVersion), 2);
  EXPECT_EQ(answer.Whole(op::parameters_answer::kDificul), 90);
  EXPECT_EQ(answer.Decimal(op::parameters_answer::kAcum1), 250.5);
  EXPECT_EQ(answer.Whole(op::parameters_answer::kZerarLeitura), 1);
  const auto bad = Admin({"params", "AB12CD34", "--dificul", "noventa"});
  EXPECT_EQ(bad.code, 1);
  EXPECT_TRUE(Contains(bad.err, "dificul deve ser um número inteiro")) << bad.err;
  EXPECT_EQ(Admin({"params", "AB12CD34"}).code, 1) << "nothing to change";
  EXPECT_NE(Admin({"params", "AB12CD34", "--versao", "9"}).code, 0) << "the version is not set by hand";
  // The three failed commands above used up no version number.
  EXPECT_EQ(server.admin().Detail("AB12CD34")->parameters.version, 2);
}

TEST_F(AdminCommand, VersionAndLogs) {
  EXPECT_EQ(Admin({"version"}).out, "0.1.0\n");
  EXPECT_EQ(Admin({"version", "1.2.10"}).out, "versão publicada: 1.2.10\n");
  // The running server answers with the version just published, without a restart.
  EXPECT_EQ(server.Send(op::kReleaseVersion, {}).body, "1.2.10");
  EXPECT_EQ(Admin({"version", "1.2.x"}).code, 1);
  httplib::Client device("127.0.0.1", server.port());
  // The result of the upload is not looked at here; the log printed below proves that it was
  // stored. The two empty strings in each item are the file name and content type, which plain
  // form fields do not have.
  device.Post("/add_crashlog.php", httplib::MultipartFormDataItems{{"idprod", "AB12CD34", "", ""},
                                                                  {"platform", "Linux", "", ""},
                                                                  {"version", "0.1.0", "", ""},
                                                                  {"text", "Type: Log\nRetorno: ON\n___\n", "", ""}});
  const auto logs = Admin({"logs", "AB12CD34"});
  EXPECT_TRUE(Contains(logs.out, "=== registro 1 · ")) << logs.out;
  EXPECT_TRUE(Contains(logs.out, "Type: Log\nRetorno: ON\n___\n")) << logs.out;
  // With --list the text of the record is left out.
  EXPECT_FALSE(Contains(Admin({"logs", "AB12CD34", "--list"}).out, "Retorno: ON"));
  EXPECT_EQ(Admin({"logs", "OTHER999"}).out, "nenhum registro de OTHER999\n");
}

}  // namespace
}  // namespace server_test
