// The web console over plain HTTP: the login and its cookie, the CSRF token every form must carry,
// the confirmation before a switch-off and a pay-out, the actions reaching the device's answers,
// escaped texts and the page headers.
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <vector>

#include "operator_link/protocol/Requests.h"
#include "server/ConsoleClient.h"
#include "server/ProgramRun.h"

namespace server_test {
namespace {

namespace op = operator_protocol;

// Drives the web console as a user would and checks each action on the other side too, in what the
// device protocol then answers to Poll and Status. The fixture gives every Console test its own
// server with one enrolled device, and LoggedIn returns a client whose cookies hold a session. A
// form needs the CSRF token, which the client learns by reading a page, so the tests open one
// before their first valid post. The last two suites start servers with changed settings, for a
// hashed password and for none.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class Console : public ::testing::Test {
 protected:
  void SetUp() override { server.Enrol("AB12CD34"); }
  // A client logged in with the right password.
  ConsoleClient LoggedIn() {
    ConsoleClient client(server);
    const auto answer = client.LogIn("admin-teste");
    // These are EXPECT checks because a failing ASSERT returns without a value, which does not
    // compile in a function that returns a client.
    EXPECT_EQ(answer.status, 303);
    EXPECT_EQ(answer.location, "/admin/");
    return client;
  }
  // Asked as the owner "ana", the device answers switch, avatar and nick: "ON#7#Maria" right after
  // SetUp.
  std::string Status() const { return server.Send(op::kDeviceStatus, {"AB12CD34", "ana"}).body; }
  RunningServer server;
};

TEST_F(Console, PagesNeedALogin) {
  ConsoleClient anonymous(server);
  for (const char* path : {"/admin/", "/admin/devices/AB12CD34", "/admin/logs", "/admin/operators", "/admin/version"}) {
    const auto page = anonymous.Get(path);
    EXPECT_EQ(page.status, 303) << path;
    EXPECT_EQ(page.location, "/admin/login") << path;
  }
  // The post is well formed apart from the session. Had it been accepted, the next poll would
  // start with 5 instead of SC.
  const auto post = anonymous.Post("/admin/devices/AB12CD34/credit", {{"units", "5"}});
  EXPECT_EQ(post.location, "/admin/login");
  EXPECT_EQ(server.Poll("AB12CD34"), "SC#ON#0#0") << "nothing queued without a login";
  // The bare path is redirected to the one with a slash, even for a client that is not logged in.
  EXPECT_EQ(anonymous.Get("/admin").location, "/admin/");
  EXPECT_EQ(anonymous.Get("/admin/style.css").status, 200) << "the stylesheet needs no login";
}

TEST_F(Console, LoginSetsAnHttpOnlyStrictSessionCookie) {
  ConsoleClient client(server);
  const auto form = client.Get("/admin/login");
  // The login page sets a cookie of its own before there is any session. ASSERT stops the test
  // here, as the next line indexes the first cookie.
  ASSERT_EQ(form.setCookies.size(), 1u);
  EXPECT_TRUE(Contains(form.setCookies[0], "morvane_login=")) << form.setCookies[0];
  const auto answer = client.LogIn("admin-teste");
  ASSERT_EQ(answer.setCookies.size(), 1u);
  // ConsoleClient acts on no cookie attribute but Max-Age=0, so the flags have to be checked on
  // the raw header.
  const std::string& cookie = answer.setCookies[0];
  EXPECT_TRUE(cookie.starts_with("morvane_admin=")) << cookie;
  EXPECT_TRUE(Contains(cookie, "; HttpOnly")) << cookie;
  EXPECT_TRUE(Contains(cookie, "; SameSite=Strict")) << cookie;
  EXPECT_TRUE(Contains(cookie, "; Path=/admin")) << cookie;
  const auto page = client.Get("/admin/");
  EXPECT_EQ(page.status, 200);
  EXPECT_TRUE(Contains(page.body, "AB12CD34"));
  EXPECT_TRUE(Contains(page.body, "<meta http-equiv=\"refresh\" content=\"5\">")) << "the device table refreshes itself";
  EXPECT_TRUE(Contains(page.contentSecurityPolicy, "default-src 'none'")) << page.contentSecurityPolicy;
}

TEST_F(Console, LoginIsRefusedWithoutTheRightPasswordOrItsToken) {
  struct Case {
    const char* name;
    std::string password;
    bool withToken;
    bool reuseToken;
    int status;
    const char* text;
  };
  // A wrong or empty password with a good token gives 401, while a missing or spent token gives
  // 403 even with the right password.
  const std::vector<Case> cases{
      {"wrong password", "admin", true, false, 401, "Senha incorreta."},
      {"empty password", "", true, false, 401, "Senha incorreta."},
      {"no login token", "admin-teste", false, false, 403, "O formulário expirou"},
      {"a login token used twice", "admin-teste", true, true, 403, "O formulário expirou"},
  };
  for (const auto& c : cases) {
    // A new client for each case keeps the cookies of one case out of the next.
    ConsoleClient client(server);
    const auto form = client.Get("/admin/login");
    const std::string token = c.withToken ? HiddenField(form.body, "login_token") : "";
    // This post spends the token with a wrong password. The next one sends the same saved token
    // again, not a newer one the client may have picked up from the answer.
    if (c.reuseToken) client.Post("/admin/login", {{"login_token", token}, {"password", "x"}});
    const auto answer = client.Post("/admin/login", {{"login_token", token}, {"password", c.password}});
    EXPECT_EQ(answer.status, c.status) << c.name;
    EXPECT_TRUE(Contains(answer.body, c.text)) << c.name;
    EXPECT_FALSE(client.HasCookie("morvane_admin")) << c.name;
    EXPECT_EQ(client.Get("/admin/").status, 303) << c.name << ": still logged out";
  }
}

TEST_F(Console, AFormWithoutTheSessionsCsrfTokenIsRefusedAndChangesNothing) {
  ConsoleClient client = LoggedIn();
  client.Get("/admin/devices/AB12CD34");
  ConsoleClient other = LoggedIn();
  other.Get("/admin/");
  // If both sessions shared a token, or neither page had one, the "another session's token" case
  // below would prove nothing.
  ASSERT_NE(client.csrf(), other.csrf());
  const std::vector<std::pair<const char*, std::string>> tokens{
      {"no token", ""}, {"a made-up token", std::string(64, 'a')}, {"another session's token", other.csrf()}};
  for (const auto& [name, token] : tokens) {
    std::vector<std::pair<std::string, std::string>> fields{{"units", "5"}};
    // With the empty token the credit form leaves the field out altogether, while the switch form
    // below sends it empty, so both variants are covered.
    if (!token.empty()) fields.emplace_back("csrf", token);
    const auto answer = client.Post("/admin/devices/AB12CD34/credit", fields);
    EXPECT_EQ(answer.status, 403) << name;
    EXPECT_TRUE(Contains(answer.body, "Pedido recusado")) << name;
    // The confirmation is already included, so the token check is what has to hold the switch-off
    // back.
    const auto off = client.Post("/admin/devices/AB12CD34/switch", {{"on", "0"}, {"confirm", "1"}, {"csrf", token}});
    EXPECT_EQ(off.status, 403) << name;
  }
  EXPECT_EQ(server.Poll("AB12CD34"), "SC#ON#0#0") << "no credit was queued";
  EXPECT_EQ(Status(), "ON#7#Maria") << "the device was not switched off";
  // This is the counter-check: the same fields with the session's own token are accepted, so the
  // refusals above came from the token and not from the form.
  EXPECT_EQ(client.Post("/admin/devices/AB12CD34/credit", {{"units", "5"}, {"csrf", client.csrf()}}).status, 303);
  EXPECT_EQ(server.Poll("AB12CD34"), "5#ON#0#0") << "with its own token the same form works";
}

TEST_F(Console, SwitchOffAndPayOutAskForConfirmationFirst) {
  ConsoleClient client = LoggedIn();
  client.Get("/admin/");
  // Without "confirm" the answer is a page with the question, status 200, and not the redirect
  // that follows a completed action.
  const auto ask = client.Post("/admin/devices/AB12CD34/switch", {{"on", "0"}, {"back", "list"}, {"csrf", client.csrf()}});
  EXPECT_EQ(ask.status, 200);
  EXPECT_TRUE(Contains(ask.body, "Desligar o dispositivo AB12CD34?"));
  EXPECT_EQ(Status(), "ON#7#Maria") << "asking changes nothing";
  const auto done = client.Post("/admin/devices/AB12CD34/switch",
                                {{"on", "0"}, {"back", "list"}, {"confirm", "1"}, {"csrf", client.csrf()}});
  EXPECT_EQ(done.location, "/admin/");
  EXPECT_EQ(Status(), "OFF#7#Maria");
  // The first read of the list shows the message and uses it up, so the second read must no longer
  // have it. The order of these two lines matters.
  EXPECT_TRUE(Contains(client.Get("/admin/").body, "AB12CD34 desligado")) << "the outcome is shown once";
  EXPECT_FALSE(Contains(client.Get("/admin/").body, "AB12CD34 desligado"));
  client.Post("/admin/devices/AB12CD34/switch", {{"on", "1"}, {"csrf", client.csrf()}});
  EXPECT_EQ(Status(), "ON#7#Maria") << "switching on needs no confirmation";

  const auto askPay = client.Post("/admin/devices/AB12CD34/payout", {{"csrf", client.csrf()}});
  EXPECT_TRUE(Contains(askPay.body, "Pedir o pagamento do crédito de AB12CD34?"));
  // The question alone leaves nothing pending. Once confirmed, the pay-out arrives as -7 in the
  // first field of the next poll.
  EXPECT_EQ(server.Poll("AB12CD34"), "SC#ON#0#0");
  client.Post("/admin/devices/AB12CD34/payout", {{"confirm", "1"}, {"csrf", client.csrf()}});
  EXPECT_EQ(server.Poll("AB12CD34"), "-7#ON#0#0");
}

TEST_F(Console, DeviceActionsReachTheDevicesAnswers) {
  ConsoleClient client = LoggedIn();
  client.Get("/admin/devices/AB12CD34");
  // Takes the fields by value so that it can append the token, which is read from the client anew
  // at each call.
  auto post = [&](const std::string& action, std::vector<std::pair<std::string, std::string>> fields) {
    fields.emplace_back("csrf", client.csrf());
    return client.Post("/admin/devices/AB12CD34/" + action, fields);
  };
  EXPECT_EQ(post("release", {{"order", "3"}}).location, "/admin/devices/AB12CD34");
  // The release order is the last field of the poll answer, and the first stays SC because no
  // command is pending.
  EXPECT_EQ(server.Poll("AB12CD34"), "SC#ON#0#3");
  post("params", {{"p_dificul", "92"}, {"p_acum1", "250.5"}, {"p_acupor", "5"}});
  const auto parameters = server.admin().Detail("AB12CD34")->parameters;
  // Three fields sent in one post raise the version by a single step, from 1 to 2.
  EXPECT_EQ(parameters.version, 2) << "only the changed fields make the new version";
  EXPECT_EQ(parameters.fields[1], "92");
  EXPECT_EQ(parameters.fields[4], "250.5");
  post("params", {{"p_dificul", "noventa"}});
  // The refusal is read from the device page opened after the post, and the version below stays at
  // 2, so a refused form stores nothing.
  EXPECT_TRUE(Contains(client.Get("/admin/devices/AB12CD34").body, "dificul deve ser um número inteiro"));
  EXPECT_EQ(server.admin().Detail("AB12CD34")->parameters.version, 2);
  // Neither a text nor zero is a valid credit. The poll below still ends in 3, as the release
  // order given earlier stands.
  post("credit", {{"units", "abc"}});
  post("credit", {{"units", "0"}});
  EXPECT_EQ(server.Poll("AB12CD34"), "SC#ON#0#3") << "refused credits queue nothing";
}

TEST_F(Console, TextsFromDevicesAreEscaped) {
  server.Enrol("XSS00001", "<b onclick=x>Zé</b>", 1);
  ConsoleClient client = LoggedIn();
  for (const char* path : {"/admin/", "/admin/devices/XSS00001"}) {
    const auto page = client.Get(path);
    // Both checks are needed: the first alone would also pass on a page that left the nick out.
    EXPECT_FALSE(Contains(page.body, "<b onclick")) << path;
    EXPECT_TRUE(Contains(page.body, "&lt;b onclick=x&gt;Zé&lt;/b&gt;")) << path;
  }
}

TEST_F(Console, OperatorsAndVersionAreManagedFromTheConsole) {
  ConsoleClient client = LoggedIn();
  client.Get("/admin/operators");
  // The locations come as one text with a location per line. Both line endings, the spaces around
  // "Praia" and the blank lines must disappear, which leaves "Bar" and "Praia" in the operator's
  // login answer.
  client.Post("/admin/operators", {{"name", "bia"}, {"password", "senha-da-bia"}, {"locations", "Bar\r\n  Praia \n\n"},
                                   {"csrf", client.csrf()}});
  EXPECT_EQ(server.Send(op::kOperatorLogin, {"bia", "senha-da-bia"}).body, "C#Bar#Praia");
  // A location added later goes behind the existing ones, so the answer grows to
  // "C#Bar#Praia#Centro".
  client.Post("/admin/operators/location", {{"name", "bia"}, {"location", "Centro"}, {"csrf", client.csrf()}});
  EXPECT_EQ(server.Send(op::kOperatorLogin, {"bia", "senha-da-bia"}).body, "C#Bar#Praia#Centro");
  client.Post("/admin/version", {{"version", "0.2.0"}, {"csrf", client.csrf()}});
  EXPECT_EQ(server.Send(op::kReleaseVersion, {}).body, "0.2.0");
  EXPECT_TRUE(Contains(client.Get("/admin/operators").body, "Praia"));
}

TEST_F(Console, LogsUploadedByDevicesAreShown) {
  httplib::Client device("127.0.0.1", server.port());
  // The upload comes from a plain client without any login, as a device would send it. The empty
  // third and fourth entries of each item are file name and content type, which makes them
  // ordinary form fields.
  device.Post("/add_crashlog.php", httplib::MultipartFormDataItems{{"idprod", "AB12CD34", "", ""},
                                                                  {"platform", "Linux", "", ""},
                                                                  {"version", "0.1.0", "", ""},
                                                                  {"text", "Type: Error\n<falha>\n___\n", "", ""}});
  ConsoleClient client = LoggedIn();
  EXPECT_TRUE(Contains(client.Get("/admin/logs").body, "AB12CD34"));
  // The store is new for this test, so the first upload has number 1.
  EXPECT_TRUE(Contains(client.Get("/admin/devices/AB12CD34").body, "/admin/logs/1"));
  const auto log = client.Get("/admin/logs/1");
  // The angle brackets come out escaped while the line breaks are kept.
  EXPECT_TRUE(Contains(log.body, "Type: Error\n&lt;falha&gt;\n___")) << log.body;
  EXPECT_EQ(client.Get("/admin/logs/99").status, 404);
  EXPECT_EQ(client.Get("/admin/devices/NOPE0000").status, 404);
}

TEST_F(Console, LogoutEndsTheSession) {
  ConsoleClient client = LoggedIn();
  client.Get("/admin/");
  // The token for this form comes from the list page read just before.
  EXPECT_EQ(client.Post("/admin/logout", {{"csrf", client.csrf()}}).location, "/admin/login");
  EXPECT_EQ(client.Get("/admin/").status, 303);
}

TEST(ConsoleHash, ThePasswordMayBeGivenAsTheHashOfHashPassword) {
  const auto hashed = RunProgram({"hash-password"}, "segredo do console\n");
  ASSERT_EQ(hashed.code, 0) << hashed.err;
  ASSERT_TRUE(hashed.out.starts_with("$argon2id$")) << hashed.out;
  ServerSettings settings = TestSettings();
  settings.adminPassword = "ignored-when-a-hash-is-given";
  // The program ends its output with a newline, which must not become part of the hash in the
  // settings.
  settings.adminPasswordHash = hashed.out.substr(0, hashed.out.size() - 1);
  RunningServer server(settings);
  // Both a plain password and a hash are set here. The hash wins, so the plain one gets 401
  // although it matches the settings.
  EXPECT_EQ(ConsoleClient(server).LogIn("ignored-when-a-hash-is-given").status, 401);
  ConsoleClient client(server);
  EXPECT_EQ(client.LogIn("segredo do console").location, "/admin/");
  EXPECT_EQ(client.Get("/admin/").status, 200);
  EXPECT_EQ(RunProgram({"hash-password"}, "").code, 1) << "an empty password is refused";
}

TEST(ConsoleOff, WithoutAnAdminPasswordTheConsoleIsOff) {
  ServerSettings settings = TestSettings();
  // An empty password, with no hash set, turns the console off: even the login page answers 503.
  settings.adminPassword.clear();
  RunningServer server(settings);
  ConsoleClient client(server);
  EXPECT_EQ(client.Get("/admin/").status, 503);
  EXPECT_EQ(client.Get("/admin/login").status, 503);
  EXPECT_EQ(server.Send(op::kReleaseVersion, {}).body, "0.1.0") << "the device's routes still answer";
}

}  // namespace
}  // namespace server_test
