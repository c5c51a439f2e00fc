// Every request of the protocol against the real server over loopback, answered from its stored
// state in exactly the protocol's forms; a fixture per route, a table of cases each.
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <vector>

#include "operator_link/protocol/AnswerReader.h"
#include "operator_link/protocol/ParameterFields.h"
#include "operator_link/protocol/Requests.h"
#include "server/ServerFixture.h"

namespace server_test {
namespace {

namespace op = operator_protocol;
namespace pa = op::parameters_answer;

// Sends the protocol's requests to a running server and compares status and body with the exact
// text expected. The fixture starts a new server for each test. Tests prepare state through
// server.admin() or Enrol, send requests built by the URL helpers, and then read the state back
// through Detail, Log or another request. Most refusals are checked that way too, to show that
// they stored nothing.
class ProtocolRoute : public ::testing::Test {
 protected:
  RunningServer server;
};

struct AnswerCase {
  const char* name;
  std::string target;
  int status;
  std::string body;
};

// Uses EXPECT, so one wrong answer does not hide the cases behind it. The cases run in order
// against the same server, so an accepted one affects those that follow.
void ExpectAnswers(const RunningServer& server, const std::vector<AnswerCase>& cases) {
  for (const auto& c : cases) {
    const auto answer = server.Get(c.target);
    EXPECT_EQ(answer.status, c.status) << c.name << ": " << c.target << " " << answer.error;
    EXPECT_EQ(answer.body, c.body) << c.name << ": " << c.target;
  }
}

// Builds a request with exactly two values. A case with a missing key has to spell out its path by
// hand.
std::string Url(const op::Request<2>& r, std::string_view a, std::string_view b) { return op::BuildUrl("/", r, {a, b}); }

TEST_F(ProtocolRoute, DeviceStatusFollowsTheSwitchAndTheOwner) {
  server.Enrol("AB12CD34", "Maria", 7);
  server.Enrol("NONICK01", "Ze Ninguem", 0);
  ASSERT_TRUE(server.admin().Switch("NONICK01", false).ok);
  // A device asked about by someone who does not own it gets the same answer as one that does not
  // exist.
  ExpectAnswers(server, {
      {"enrolled and on", Url(op::kDeviceStatus, "AB12CD34", "ana"), 200, "ON#7#Maria"},
      {"switched off", Url(op::kDeviceStatus, "NONICK01", "ana"), 200, "OFF#0#Ze Ninguem"},
      {"another owner", Url(op::kDeviceStatus, "AB12CD34", "bia"), 200, "DESCONHECIDO"},
      {"unknown device", Url(op::kDeviceStatus, "ZZZZZZZZ", "ana"), 200, "DESCONHECIDO"},
      {"unenrolled device", Url(op::kDeviceStatus, "default", "default"), 200, "DESCONHECIDO"},
      {"owner missing", "/verificar_status.php?idprod=AB12CD34", 400, "falta a chave \"dono\""},
  });
  // Switching back on changes the first field alone; avatar and nick stay as they were.
  ASSERT_TRUE(server.admin().Switch("NONICK01", true).ok);
  EXPECT_EQ(server.Get(Url(op::kDeviceStatus, "NONICK01", "ana")).body, "ON#0#Ze Ninguem");
}

TEST_F(ProtocolRoute, OperatorLoginAcceptsOnlyTheRightPassword) {
  // The password holds a space and the characters #, &, = and +, which have a meaning of their own
  // in a URL. It matches if encoding and decoding agree on each of them.
  ASSERT_TRUE(server.admin().AddOperator("bia", "pä ss#&=+", {"Bar do Zé"}).ok);
  // Three outcomes are kept apart: NC for a pair that does not match, V for an empty value, and
  // status 400 when the key itself is absent.
  ExpectAnswers(server, {
      {"right password", Url(op::kOperatorLogin, "ana", "segredo"), 200, "C#Sala 1#Sala 2"},
      {"password with marks and spaces", Url(op::kOperatorLogin, "bia", "pä ss#&=+"), 200, "C#Bar do Zé"},
      {"wrong password", Url(op::kOperatorLogin, "ana", "Segredo"), 200, "NC"},
      {"another account's password", Url(op::kOperatorLogin, "bia", "segredo"), 200, "NC"},
      {"unknown user", Url(op::kOperatorLogin, "carla", "segredo"), 200, "NC"},
      {"empty user name", Url(op::kOperatorLogin, "", "segredo"), 200, "V"},
      {"empty password", Url(op::kOperatorLogin, "ana", ""), 200, "V"},
      {"password key missing", "/verificauser.php?login=ana", 400, "falta a chave \"passwd\""},
  });
}

TEST_F(ProtocolRoute, TheOperatorPasswordNeverReachesTheLog) {
  server.Get(Url(op::kOperatorLogin, "ana", "segredo"));
  // "%77" decodes to "w", so the server reads this key as "passwd". Masking that looked for the
  // undecoded key would let the password through.
  server.Get("/verificauser.php?login=ana&pass%77d=segredo");  // the key percent-encoded
  const auto lines = server.logLines();
  // The test indexes the first line below, and with an empty log the loop would pass without
  // having checked anything.
  ASSERT_GE(lines.size(), 2u);
  for (const auto& line : lines) EXPECT_EQ(line.find("segredo"), std::string::npos) << line;
  EXPECT_NE(lines[0].find("verificauser.php?login=ana&passwd=***"), std::string::npos) << lines[0];
}

std::string Registration(std::string_view id, std::string_view owner, std::string_view location, std::string_view nick,
                         std::string_view avatar) {
  return op::BuildUrl("/", op::kDeviceRegistration, {id, owner, location, nick, avatar});
}

TEST_F(ProtocolRoute, RegistrationRefusesWhatItCannotAcceptAndStoresNothingThen) {
  // The second operator has a location of her own. Her attempt on OTHER001 below is therefore
  // valid in every other respect and fails on ownership.
  ASSERT_TRUE(server.admin().AddOperator("bia", "senha", {"Bar"}).ok);
  server.Enrol("OTHER001");
  // This route refuses with status 200 and a text starting with "ERRO#". Status 400 is for a
  // missing key.
  ExpectAnswers(server, {
      {"unknown operator", Registration("NEW00001", "carla", "Sala 1", "Maria", "1"), 200, "ERRO#operador desconhecido"},
      {"location of another operator", Registration("NEW00002", "ana", "Bar", "Maria", "1"), 200,
       "ERRO#ponto desconhecido para este operador"},
      {"nick with the ranking separator", Registration("NEW00003", "ana", "Sala 1", "Ma[]ria", "1"), 200,
       "ERRO#apelido não pode conter \"[]\""},
      {"nick with a control character", Registration("NEW00004", "ana", "Sala 1", "Ma\tria", "1"), 200,
       "ERRO#apelido com caracteres de controle ou texto inválido"},
      {"nick too short", Registration("NEW00005", "ana", "Sala 1", "Ma", "1"), 200, "ERRO#apelido deve ter de 3 a 32 caracteres"},
      {"nick with a hash", Registration("NEW00006", "ana", "Sala 1", "Ma#ria", "1"), 200, "ERRO#apelido não pode conter \"#\""},
      {"avatar above 26", Registration("NEW00007", "ana", "Sala 1", "Maria", "27"), 200, "ERRO#avatar deve ser um número de 0 a 26"},
      {"avatar not a number", Registration("NEW00008", "ana", "Sala 1", "Maria", "sete"), 200,
       "ERRO#avatar deve ser um número de 0 a 26"},
      {"the unenrolled identifier", Registration("default", "ana", "Sala 1", "Maria", "1"), 200,
       "ERRO#\"default\" é o identificador de um dispositivo não cadastrado"},
      {"a device of another operator", Registration("OTHER001", "bia", "Bar", "Maria", "1"), 200,
       "ERRO#dispositivo cadastrado por outro operador"},
      {"a key missing", "/cadastrar.php?idprod=NEW00009&dono=ana&ponto=Sala%201&nick=Maria", 400, "falta a chave \"avatar\""},
  });
  // Detail is empty for a device that was never stored, so the refused registrations left no
  // half-made entry.
  for (const char* id : {"NEW00001", "NEW00002", "NEW00003", "NEW00004", "NEW00005", "NEW00006", "NEW00007", "NEW00008"})
    EXPECT_FALSE(server.admin().Detail(id)) << id;
  EXPECT_EQ(server.admin().Detail("OTHER001")->device.owner, "ana");
}

TEST_F(ProtocolRoute, RegistrationOfAKnownDeviceAnswersItsTotalsInMoneyUnits) {
  // The first registration answers C. Any later one by the same owner answers U with two totals.
  EXPECT_EQ(server.Get(Registration("AB12CD34", "ana", "Sala 1", "Maria", "7")).body, "C");
  EXPECT_EQ(server.Get(Registration("AB12CD34", "ana", "Sala 2", "Maria", "7")).body, "U#0#0") << "no readings yet";
  // The meters count hundredths. 1299 becomes 12 and 399 becomes 3 below: the fraction is cut off,
  // not rounded.
  server.Readings("AB12CD34", 1299, 399, 1299, 399);
  EXPECT_EQ(server.Get(Registration("AB12CD34", "ana", "Sala 2", "Joana", "3")).body, "U#12#3")
      << "12.99 and 3.99 units in whole units";
  // Registering again also updates the device: location, nick and avatar now hold the values of
  // the last request.
  const auto detail = server.admin().Detail("AB12CD34");
  EXPECT_EQ(detail->device.location, "Sala 2");
  EXPECT_EQ(detail->device.nick, "Joana");
  EXPECT_EQ(detail->device.avatar, 3);
  EXPECT_EQ(server.Get(Url(op::kDeviceStatus, "AB12CD34", "ana")).body, "ON#3#Joana");
}

TEST_F(ProtocolRoute, ANewDeviceStartsAsTheSettingsSay) {
  ServerSettings settings = TestSettings();
  settings.newDevicesOn = false;
  // Needs a server of its own, because the setting has to be in place before the start.
  RunningServer off(settings);
  off.Enrol("AB12CD34");
  EXPECT_EQ(off.Get(Url(op::kDeviceStatus, "AB12CD34", "ana")).body, "OFF#7#Maria");
}

TEST_F(ProtocolRoute, NickUpdateChangesNickAndAvatar) {
  server.Enrol("AB12CD34");
  auto url = [](std::string_view id, std::string_view nick, std::string_view avatar) {
    return op::BuildUrl("/", op::kNickUpdate, {id, nick, avatar});
  };
  // Unlike registration, this route answers a refused value with status 400 and the bare message.
  // 26 is the highest avatar allowed.
  ExpectAnswers(server, {
      {"an enrolled device", url("AB12CD34", "Joãozinho", "26"), 200, "OK"},
      {"an unknown device", url("ZZZZZZZZ", "Joãozinho", "1"), 400, "dispositivo desconhecido"},
      {"a refused nick", url("AB12CD34", "a[]b", "1"), 400, "apelido não pode conter \"[]\""},
      {"a refused avatar", url("AB12CD34", "Joana", "-1"), 400, "avatar deve ser um número de 0 a 26"},
  });
  // The one accepted case came first, so this also shows that the refused ones behind it changed
  // nothing.
  EXPECT_EQ(server.Get(Url(op::kDeviceStatus, "AB12CD34", "ana")).body, "ON#26#Joãozinho");
}

TEST_F(ProtocolRoute, ParametersAnswerTheDevicesSetWithItsReleaseOrder) {
  server.Enrol("AB12CD34");
  const std::string first = server.Send(op::kParameters, {"AB12CD34"}).body;
  // The version comes first, followed by the parameters in the fixed order of the protocol, 32
  // fields in all.
  EXPECT_EQ(first, "1#85#0#100#100#500#700#700#1000#1200#1200#1500#5#0#0#0#0#0#0#0#0#0#0#1#1#0#0#0#0#0#1#1")
      << "version 1 with the built-in defaults and the settings' target";
  // Three fields changed in one call make one new version, so the answer below carries 2 and not
  // 4.
  ASSERT_TRUE(server.admin().SetParameters("AB12CD34", {{"dificul", "90"}, {"acum2", "812.5"}, {"campo14", "x"}}).ok);
  // The release order travels in the same answer but does not count as a parameter change: the
  // version stays at 2.
  ASSERT_TRUE(server.admin().Release("AB12CD34", 3).ok);
  op::AnswerReader answer(server.Send(op::kParameters, {"AB12CD34"}).body);
  ASSERT_EQ(answer.fieldCount(), 32u);
  EXPECT_EQ(answer.Whole(pa::kVersion), 2);
  EXPECT_EQ(answer.Whole(pa::kDificul), 90);
  EXPECT_EQ(answer.Decimal(pa::kAcum2), 812.5);
  EXPECT_EQ(answer.Text(14), "x");
  EXPECT_EQ(answer.Whole(pa::kDestrava), 3);
  EXPECT_EQ(server.Send(op::kParameters, {"ZZZZZZZZ"}).body, "DESCONHECIDO");
  EXPECT_EQ(server.Get("/verificar_parametros.php").status, 400);
}

TEST_F(ProtocolRoute, TheMeterResetIsAnsweredOnce) {
  server.Enrol("AB12CD34");
  ASSERT_TRUE(server.admin().SetParameters("AB12CD34", {{"zerar_leitura", "1"}}).ok);
  // Each call is a full sync that uses the reset up, so the number and order of the calls below
  // matter.
  auto field29 = [&] {
    op::AnswerReader answer(server.Send(op::kParameters, {"AB12CD34"}).body);
    return answer.Whole(pa::kZerarLeitura);
  };
  EXPECT_EQ(field29(), 1);
  EXPECT_EQ(field29(), 0) << "the next sync does not reset the meters again";
  // The 2 comes from SetParameters above. Going back to 0 after delivery must not add a third
  // version, although the value itself changed.
  EXPECT_EQ(server.admin().Detail("AB12CD34")->parameters.version, 2) << "delivering the reset makes no new version";
}

// The device comes last here so that it can have a default, though it is the first value in the
// URL.
std::string ReadingsUrl(std::string_view e, std::string_view s, std::string_view ev, std::string_view sv,
                        std::string_view id = "AB12CD34") {
  return op::BuildUrl("/", op::kReadingsUpload, {id, e, s, ev, sv});
}

TEST_F(ProtocolRoute, ReadingsAreStoredExactly) {
  server.Enrol("AB12CD34");
  // 9000000000000 is far above 4294967295, the largest unsigned 32-bit number, so a narrower field
  // anywhere on the way would damage it.
  ExpectAnswers(server, {
      {"readings", ReadingsUrl("150000", "52345", "50000", "2345"), 200, "OK"},
      {"totals beyond 32 bits", ReadingsUrl("9000000000000", "1", "0", "0"), 200, "OK"},
      {"an unknown device", ReadingsUrl("1", "1", "1", "1", "ZZZZZZZZ"), 200, "DESCONHECIDO"},
      {"a negative meter", ReadingsUrl("-1", "0", "0", "0"), 400, "leituras devem ser números inteiros de 0 para cima"},
      {"a decimal meter", ReadingsUrl("1.5", "0", "0", "0"), 400, "leituras devem ser números inteiros de 0 para cima"},
      {"a key missing", "/sendleiturarealtime.php?idprod=AB12CD34&entrada=1&saida=1&entrada_virtual=1", 400,
       "falta a chave \"saida_virtual\""},
  });
  const auto readings = server.admin().Detail("AB12CD34")->readings;
  ASSERT_EQ(readings.size(), 2u) << "refused uploads store nothing";
  // Readings come newest first: index 0 is the second accepted upload, index 1 the first.
  EXPECT_EQ(readings[0].meters.entrada, 9'000'000'000'000LL);
  EXPECT_EQ(readings[1].meters.entrada, 150000);
  EXPECT_EQ(readings[1].meters.saida, 52345);
  EXPECT_EQ(readings[1].meters.entradaVirtual, 50000);
  EXPECT_EQ(readings[1].meters.saidaVirtual, 2345);
  // The time is the server's own clock, which the fixture holds in server.now.
  EXPECT_EQ(readings[1].at, server.now.load());
}

// The defaults describe a valid poll, so a case names just the values it wants to spoil.
std::string PollUrl(std::string_view id, std::string_view a1 = "100.00", std::string_view a2 = "700.00",
                    std::string_view a3 = "1200.00", std::string_view version = "1") {
  return op::BuildUrl("/", op::kRealtimePoll, {id, a1, a2, a3, version});
}

TEST_F(ProtocolRoute, RealtimePollAnswersCommandsSwitchAndReleaseOrder) {
  server.Enrol("AB12CD34");
  EXPECT_EQ(server.Poll("AB12CD34"), "SC#ON#0#0") << "nothing pending";
  ASSERT_TRUE(server.admin().Credit("AB12CD34", 5).ok);
  // The first field carries the pending command, and delivery uses it up: the next poll shows the
  // pay-out, not the 5 again.
  EXPECT_EQ(server.Poll("AB12CD34"), "5#ON#0#0");
  ASSERT_TRUE(server.admin().PayOut("AB12CD34").ok);
  EXPECT_EQ(server.Poll("AB12CD34"), "-7#ON#0#0");
  ASSERT_TRUE(server.admin().Release("AB12CD34", 4).ok);
  // A release order is not used up by a poll. It is still 4 in the answer further down.
  EXPECT_EQ(server.Poll("AB12CD34"), "SC#ON#0#4");
  ASSERT_TRUE(server.admin().Switch("AB12CD34", false).ok);
  ASSERT_TRUE(server.admin().Credit("AB12CD34", 2).ok);
  EXPECT_EQ(server.Poll("AB12CD34"), "2#OFF#0#4") << "money is delivered with the switch-off";
  // An unknown device is told OFF with status 200, not an error. Numbers need a decimal point, and
  // the version must be whole, so "1.0" is refused.
  ExpectAnswers(server, {
      {"an unknown device may not play", PollUrl("ZZZZZZZZ"), 200, "SC#OFF#0#0"},
      {"the unenrolled identifier", PollUrl("default"), 200, "SC#OFF#0#0"},
      {"a pool with a comma", PollUrl("AB12CD34", "100,00"), 400, "acumulados devem ser decimais e dispversion inteiro"},
      {"a version that is not whole", PollUrl("AB12CD34", "1", "2", "3", "1.0"), 400,
       "acumulados devem ser decimais e dispversion inteiro"},
      {"a key missing", "/verificar_realtime.php?idprod=AB12CD34&acum1=1&acum2=2&acum3=3", 400, "falta a chave \"dispversion\""},
  });
}

TEST_F(ProtocolRoute, RealtimePollRecordsPoolsVersionAndContact) {
  server.Enrol("AB12CD34");
  // Moves the clock on after enrolment, so the contact time checked below can only come from this
  // poll.
  server.now += 60;
  EXPECT_EQ(server.Get(PollUrl("AB12CD34", "123.45", "700.099975585938", "1500", "7")).body, "SC#ON#0#0");
  const auto device = server.admin().Detail("AB12CD34")->device;
  ASSERT_TRUE(device.lastPoll.has_value());
  EXPECT_EQ(device.lastPoll->at, server.now.load());
  EXPECT_DOUBLE_EQ(device.lastPoll->acum1, 123.45);
  EXPECT_DOUBLE_EQ(device.lastPoll->acum2, 700.099975585938);
  EXPECT_DOUBLE_EQ(device.lastPoll->acum3, 1500);
  // The version is recorded as the device reported it, 7, although the server's own set for this
  // device is still at 1.
  EXPECT_EQ(device.lastPoll->parameterVersion, 7);
  EXPECT_EQ(device.lastContact, server.now.load());
}

TEST_F(ProtocolRoute, JackpotLockClosesTheReleaseOrder) {
  server.Enrol("AB12CD34");
  ASSERT_TRUE(server.admin().Release("AB12CD34", 4).ok);
  EXPECT_EQ(server.Poll("AB12CD34"), "SC#ON#0#4");
  // The lock ends the order that polls kept repeating, so the next one answers 0.
  EXPECT_EQ(server.Send(op::kJackpotLock, {"AB12CD34"}).body, "OK");
  EXPECT_EQ(server.Poll("AB12CD34"), "SC#ON#0#0");
  const auto locks = server.admin().Detail("AB12CD34")->locks;
  ASSERT_EQ(locks.size(), 1u);
  // The lock keeps the number of the order it closed, not the 0 that applies afterwards.
  EXPECT_EQ(locks[0].releaseOrder, 4);
  EXPECT_EQ(server.Send(op::kJackpotLock, {"ZZZZZZZZ"}).status, 400);
}

TEST_F(ProtocolRoute, ReleaseVersionIsTheSettingsUntilOneIsPublished) {
  EXPECT_EQ(server.Send(op::kReleaseVersion, {}).body, "0.1.0");
  ASSERT_TRUE(server.admin().SetReleaseVersion("1.2.10").ok);
  EXPECT_EQ(server.Send(op::kReleaseVersion, {}).body, "1.2.10");
  // A refused version leaves the published one in force, as the next line shows.
  EXPECT_FALSE(server.admin().SetReleaseVersion("1.2.x").ok);
  EXPECT_EQ(server.Send(op::kReleaseVersion, {}).body, "1.2.10");
}

TEST_F(ProtocolRoute, CalendarClaimTimesAreKeptWhole) {
  auto write = [&](std::string_view id, std::string_view data) { return server.Send(op::kCalendarWrite, {id, data}); };
  auto read = [&](std::string_view id) { return server.Send(op::kCalendarRead, {id}).body; };
  EXPECT_EQ(read("AB12CD34"), "") << "never claimed";
  // The time is stored as text and comes back character by character, with all seven decimals and
  // its offset. Converting it to a time value and back could change either.
  EXPECT_EQ(write("AB12CD34", "2024-05-01T18:30:00.0000000-03:00").body, "OK");
  EXPECT_EQ(read("AB12CD34"), "2024-05-01T18:30:00.0000000-03:00");
  // In a query an unencoded + is commonly read as a space, so this write would come back damaged
  // if it were sent bare.
  EXPECT_EQ(write("AB12CD34", "2024-05-02T08:00:00.1234567+01:00").body, "OK");
  EXPECT_EQ(read("AB12CD34"), "2024-05-02T08:00:00.1234567+01:00") << "a + in the offset stays a +";
  // "default" is accepted here, unlike at registration, and does not touch the entry of AB12CD34.
  EXPECT_EQ(write("default", "2024-05-02T08:00:00Z").body, "OK") << "an unenrolled device keeps its own";
  EXPECT_EQ(read("AB12CD34"), "2024-05-02T08:00:00.1234567+01:00");
  EXPECT_EQ(write("AB12CD34", "").body, "OK");
  EXPECT_EQ(read("AB12CD34"), "") << "an empty write clears it";
  const auto bad = write("AB12CD34", "ontem à noite");
  EXPECT_EQ(bad.status, 400);
  EXPECT_EQ(read("AB12CD34"), "") << "a refused write changes nothing";
  // Empty data is fine for a valid device, as seen above, so the identifier is what gets refused.
  EXPECT_EQ(write("a b", "").status, 400) << "an identifier with a space";
}

// Sends the items as multipart/form-data, the form the upload route expects. The caller has to
// check the result before using it, as it is empty when no answer came.
httplib::Result PostLog(const RunningServer& server, const httplib::MultipartFormDataItems& items) {
  httplib::Client client("127.0.0.1", server.port());
  return client.Post("/add_crashlog.php", items);
}

TEST_F(ProtocolRoute, LogUploadsAreKeptWithTheirFields) {
  const std::string text = "Type: Log\nParâmetros sincronizados\n\n___\n";
  const auto ok = PostLog(server, {{"idprod", "AB12CD34", "", ""}, {"platform", "Linux 6.1", "", ""},
                                   {"version", "0.1.0", "", ""}, {"text", text, "", ""}});
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->status, 200);
  // The answer carries the number of the stored log, counting from 1 in a new store. The same
  // number is used to read it back below.
  EXPECT_EQ(ok->body, "OK 1");
  const auto anonymous = PostLog(server, {{"idprod", "", "", ""}, {"platform", "p", "", ""}, {"version", "v", "", ""},
                                          {"text", "", "", ""}});
  EXPECT_EQ(anonymous->body, "OK 2") << "a device without an identifier may upload too";
  const auto missing = PostLog(server, {{"idprod", "AB12CD34", "", ""}, {"platform", "p", "", ""}, {"text", "t", "", ""}});
  EXPECT_EQ(missing->status, 400);
  EXPECT_EQ(missing->body, "falta o campo \"version\"");
  httplib::Client client("127.0.0.1", server.port());
  // The same route refuses an ordinary URL-encoded form.
  const auto plain = client.Post("/add_crashlog.php", "idprod=AB12CD34", "application/x-www-form-urlencoded");
  EXPECT_EQ(plain->status, 400);
  const auto log = server.admin().Log(1);
  ASSERT_TRUE(log.has_value());
  EXPECT_EQ(log->device, "AB12CD34");
  EXPECT_EQ(log->platform, "Linux 6.1");
  EXPECT_EQ(log->version, "0.1.0");
  // The text must come back unchanged, with its accents, blank line and final newline.
  EXPECT_EQ(log->text, text);
  // The upload without an identifier and the refused ones do not count for this device.
  EXPECT_EQ(server.admin().Logs(std::string("AB12CD34")).size(), 1u);
}

TEST_F(ProtocolRoute, UnknownPathsAndMethodsAre404) {
  httplib::Client client("127.0.0.1", server.port());
  // The second case would match if the dot of the route were taken as "any character" in a
  // pattern. The last two make sure that a route matches the whole path and not a part of it.
  ExpectAnswers(server, {
      {"unknown page", "/index.php", 404, ""},
      {"a dot of the path is not a wildcard", "/verificar_statusXphp?idprod=A&dono=B", 404, ""},
      {"a path with a suffix", "/verificar_status.php.bak?idprod=A&dono=B", 404, ""},
      {"a folder in front", "/x/verificar_status.php?idprod=A&dono=B", 404, ""},
  });
  // A known path with the wrong method is answered 404 as well, not 405, in both directions.
  EXPECT_EQ(client.Post("/verificar_status.php?idprod=A&dono=B", "", "text/plain")->status, 404);
  EXPECT_EQ(client.Get("/add_crashlog.php")->status, 404);
}

}  // namespace
}  // namespace server_test
