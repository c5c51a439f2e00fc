// The enrolment screen "Login" on the operator side, driven headless against the real stand-in
// operator server: the login answers "C", "NC", "V" and a refused connection, the registration
// answers "C" and "U", the nick panel's rules and avatars, and the operator password's short life.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enrolment/EnrolmentFixture.h"
#include "operator_link/enrolment/EnrolmentKeys.h"
#include "operator_link/enrolment/EnrolmentNotices.h"
#include "platform/InputField.h"
#include "platform/Prefs.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextElement.h"
#include "platform/TextMarkup.h"
#include "store/StoreKeys.h"
#include "support/LoopbackServer.h"

namespace enrolment_test {
namespace {

using engine::PlayerPrefs;
namespace ol = operator_link;

// Follows the whole way from the login to the scene "Morvane". The 2000 stored first is what gives
// the credit check at the end its meaning: a 0 there can only come from the enrolment overwriting
// it.
TEST_F(EnrolmentTest, ALoginAnsweredCAndARegistrationAnsweredCEnrolTheCabinet) {
  PlayerPrefs::SetInt(kCredito, 2000);  // the free-play start grant of a fresh store
  Load("Login");
  LogIn();
  EXPECT_EQ(Cadastro().pontos, (std::vector<std::string>{"Sala 1", "Sala 2"}));
  EXPECT_TRUE(Cadastro().boolNewUser);
  EXPECT_FALSE(Shown("LoginPanel"));
  EXPECT_EQ(PlayerPrefs::GetString(ol::kUsername), kOperator);
  EXPECT_FALSE(PlayerPrefs::HasKey(ol::kDispositivo)) << "nothing is enrolled before the registration";

  // The selection starts at 0, so one tap to the left wraps to 26, the number expected below both
  // in the store and on the server.
  Tap("buttonLeftAvatar");
  Confirm("Maria");
  ASSERT_TRUE(Until([] { return ActiveScene() == "Morvane"; }, 60)) << ActiveScene() << "\n" << logs.Dump();

  const std::string device = ExpectedDevice();
  EXPECT_EQ(PlayerPrefs::GetString(ol::kDispositivo), device);
  EXPECT_EQ(PlayerPrefs::GetString(ol::kNick), "Maria") << "stored by the validation after the enrolment";
  EXPECT_EQ(PlayerPrefs::GetString(ol::kAvatar), "26");
  // The default of -1 tells a stored 0 from a key that is missing.
  EXPECT_EQ(PlayerPrefs::GetInt(kCredito, -1), 0) << "a cabinet's credit is money put in, never the start grant";
  EXPECT_EQ(PlayerPrefs::GetInt(ol::kInitCredito, -1), 1);
  const auto known = server->Device(device);
  ASSERT_TRUE(known.has_value()) << device << " is not on the server";
  EXPECT_EQ(known->owner, kOperator);
  EXPECT_EQ(known->location, "Sala 1") << "the first location of the login answer";
  EXPECT_EQ(known->nick, "Maria");
  EXPECT_EQ(known->avatar, 26);
  EXPECT_TRUE(logs.Contains("Ponto: Sala 1"));
}

TEST_F(EnrolmentTest, ARegistrationAnsweredUKeepsTheServersTotalsAsMeters) {
  const std::string device = ExpectedDevice();
  // Registers the same device directly first, so that the screen's own registration meets a known
  // device and is answered "U" instead of "C".
  ASSERT_EQ(server->Get("/cadastrar.php?idprod=" + device + "&dono=ana&ponto=Sala%201&nick=Antigo&avatar=3"), "C");
  // The meters count hundredths: 1200 and 300 come back in the answer as 12 and 3 ("U#12#3"), and
  // the screen has to store them as 1200 and 300 again.
  ASSERT_EQ(server->Get("/sendleiturarealtime.php?idprod=" + device +
                        "&entrada=1200&saida=300&entrada_virtual=1200&saida_virtual=300"),
            "OK");
  Load("Login");
  LogIn();
  Confirm("Novo Nome");
  // Stops at the first frame that has the device key, so the meters and the credit checked below
  // must be stored by then as well.
  ASSERT_TRUE(Until([] { return PlayerPrefs::HasKey(ol::kDispositivo); }, 5)) << logs.Dump();
  EXPECT_TRUE(logs.Contains("Cadastrar: U#12#3"));
  EXPECT_EQ(PlayerPrefs::GetInt(kEntrada, -1), 1200) << "12 money units";
  EXPECT_EQ(PlayerPrefs::GetInt(kSaida, -1), 300) << "3 money units";
  EXPECT_EQ(PlayerPrefs::GetString(ol::kDispositivo), device);
  EXPECT_EQ(PlayerPrefs::GetInt(kCredito, -1), 0);
  // The known device keeps its totals but takes the new nick in place of "Antigo".
  EXPECT_EQ(server->Device(device)->nick, "Novo Nome");
}

TEST_F(EnrolmentTest, RefusedLoginsSayWhyAndStoreNothing) {
  // "Segredo" differs from the real password only in its capital S, so the first case also shows
  // that the comparison minds the case.
  struct Case {
    const char* name;
    std::string user, password;
    const char* notice;
  } cases[] = {
      {"wrong password (NC)", kOperator, "Segredo", ol::kLoginWrongText},
      {"unknown operator (NC)", "bia", kPassword, ol::kLoginWrongText},
      {"empty user name (V)", "", kPassword, ol::kLoginEmptyText},
      {"empty password (V)", kOperator, "", ol::kLoginEmptyText},
  };
  // The scene is loaded anew for each case, while the store and the server's log carry over. A
  // user name stored by one case would therefore fail the later ones too.
  for (const Case& c : cases) {
    Load("Login");
    ASSERT_TRUE(Until([] { return Shown("LoginPanel"); })) << c.name;
    Type("Usuario", c.user);
    Type("Senha", c.password);
    Tap("Autenticar");
    ASSERT_TRUE(Until([] { return Shown("erro_alerta"); }, 5)) << c.name;
    EXPECT_EQ(Cadastro().erro->text, c.notice) << c.name;
    EXPECT_FALSE(Shown("gObjAvatar")) << c.name;
    EXPECT_TRUE(Shown("LoginPanel")) << c.name << ": the operator tries again on the same panel";
    EXPECT_FALSE(PlayerPrefs::HasKey(ol::kUsername)) << c.name;
    EXPECT_EQ(Object("Senha")->GetComponent<engine::InputField>()->text(), "") << c.name << ": password kept";
    EXPECT_EQ(Cadastro().password, "") << c.name;
    Tap("TentarNovamente");
    EXPECT_FALSE(Shown("erro_alerta")) << c.name;
  }
  // One request for each of the four cases: the empty fields are sent as well, and it is the
  // server that answers them.
  EXPECT_EQ(server->Requests("verificauser.php"), 4);
  EXPECT_EQ(server->Requests("cadastrar.php"), 0);
}

TEST_F(EnrolmentTest, ARefusedConnectionShowsTheOfflineNoticeInItsColours) {
  UseServerAddress("http://127.0.0.1:" + std::to_string(support::LoopbackServer::ClosedPort()) + "/");
  Load("Login");
  ASSERT_TRUE(Until([] { return Shown("LoginPanel"); }));
  Type("Usuario", kOperator);
  Type("Senha", kPassword);
  Tap("Autenticar");
  ASSERT_TRUE(Until([] { return Shown("erro_alerta"); }, 5));
  const engine::Text& notice = *Cadastro().erro;
  EXPECT_EQ(notice.text, ol::kOfflineText);
  // The markup is split into runs of one colour. Text outside a colour tag takes the colour passed
  // in, so the first run must have the notice's own colour and only the second the white of its
  // tag.
  const auto runs = engine::ParseColorMarkup(notice.text, notice.color);
  ASSERT_EQ(runs.size(), 2u) << notice.text;
  EXPECT_EQ(runs[0].text, "OFFLINE \n");
  EXPECT_EQ(runs[0].color, notice.color);
  EXPECT_EQ(runs[1].text, "Você precisa estar conectado à internet. \nIsso é necessário apenas ao abrir o Jogo.");
  EXPECT_EQ(runs[1].color, engine::Color::Hex(0xffffff)) << "the two sentences are drawn in white";
  EXPECT_FALSE(PlayerPrefs::HasKey(ol::kUsername));
  EXPECT_EQ(Cadastro().password, "");
  EXPECT_TRUE(logs.Contains("Autenticar: ")) << "the error text is logged";
}

TEST_F(EnrolmentTest, TheOperatorPasswordIsNeitherLoggedNorKept) {
  Load("Login");
  LogIn();
  EXPECT_EQ(Cadastro().password, "");
  EXPECT_EQ(Object("Senha")->GetComponent<engine::InputField>()->text(), "");
  // Proves that the login was logged at all; otherwise the search for the password below could
  // pass on an empty log.
  EXPECT_TRUE(logs.Contains(std::string("username: ") + kOperator));
  for (const auto& line : logs.Texts()) EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
  for (const auto& line : server->logLines()) EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
  for (const auto& entry : PlayerPrefs::All()) EXPECT_EQ(entry.value.find(kPassword), std::string::npos) << entry.key;
}

TEST_F(EnrolmentTest, TheNickPanelRefusesABadNickAndSendsNothing) {
  Load("Login");
  LogIn();
  // "Zé" has two letters but three bytes in UTF-8, so it is refused only if the rule counts
  // characters. "Zoé", accepted further down, has three letters in four bytes.
  struct Case {
    const char* name;
    std::string nick;
    const char* notice;
  } refused[] = {
      {"empty", "", "NOME DE USUARIO INVALIDO"},
      {"two letters", "Zé", "NOME DE USUARIO INVALIDO"},
      {"ranking separator", "Ana[]Bia", "O NOME NÃO PODE TER \"[]\""},
      {"control character", "Ana\x02", "O NOME TEM CARACTERES INVÁLIDOS"},
      {"answer separator", "Ana#2", "O NOME NÃO PODE TER \"#\""},
  };
  for (const Case& c : refused) {
    Confirm(c.nick);
    EXPECT_EQ(Cadastro().textNotification->text, c.notice) << c.name;
    EXPECT_TRUE(Shown("gObjAvatar")) << c.name;
    // A button left locked by a refusal would swallow the next Confirm.
    EXPECT_FALSE(Cadastro().lockButton) << c.name;
    // Eight frames at 40 per second: a request sent by mistake would have reached the server's log
    // before the count below.
    Seconds(0.2);
  }
  EXPECT_EQ(server->Requests("cadastrar.php"), 0);
  Confirm("Zoé");
  ASSERT_TRUE(Until([] { return PlayerPrefs::HasKey(ol::kDispositivo); }, 5)) << "three letters are enough";
  // The count goes from 0 to 1, so the single registration belongs to the accepted nick.
  EXPECT_EQ(server->Requests("cadastrar.php"), 1);
  EXPECT_EQ(server->Device(ExpectedDevice())->nick, "Zoé");
}

TEST_F(EnrolmentTest, TheAvatarsWrapRoundAtZeroAndTwentySix) {
  Load("Login");
  LogIn();
  // Fetches the component and its sprite at every call, so it gives the picture shown at that
  // moment and not the one from the start.
  const auto shown = [] { return Cadastro().imageAvatar->sprite->path; };
  EXPECT_EQ(Cadastro().intAvatar, 0);
  EXPECT_EQ(shown(), "Avatar/avatar0");
  Tap("buttonLeftAvatar");
  EXPECT_EQ(Cadastro().intAvatar, 26) << "left at 0";
  EXPECT_EQ(shown(), "Avatar/avatar26");
  Tap("buttonRightAvatar");
  EXPECT_EQ(Cadastro().intAvatar, 0) << "right at 26";
  // The tap before brought the selection back to 0, so tap n must show avatar n, and the loop ends
  // at 26 without wrapping.
  for (int n = 1; n <= 26; ++n) {
    Tap("buttonRightAvatar");
    EXPECT_EQ(shown(), "Avatar/avatar" + std::to_string(n));
    EXPECT_FALSE(Cadastro().imageAvatar->sprite->missing) << "avatar " << n << " has no picture";
  }
}

}  // namespace
}  // namespace enrolment_test
