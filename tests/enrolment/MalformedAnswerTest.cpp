// The enrolment screen against answers the real stand-in server never sends, from a loopback server
// of the test that answers fixed bodies: a login "C" without a location, a registration "U"
// without its totals, a failed registration (the confirmation stays locked), and a platform
// identifier too short to make a device identifier (nothing is sent).
#include <gtest/gtest.h>

#include <string>

#include "enrolment/EnrolmentFixture.h"
#include "operator_link/enrolment/EnrolmentKeys.h"
#include "operator_link/enrolment/EnrolmentNotices.h"
#include "platform/Prefs.h"
#include "platform/TextElement.h"
#include "store/StoreKeys.h"
#include "support/LoopbackServer.h"

namespace enrolment_test {
namespace {

using engine::PlayerPrefs;
namespace ol = operator_link;

// The enrolment screen against a loopback server of the test.
class FixedAnswers : public EnrolmentTest {
 protected:
  void SetUp() override {
    EnrolmentTest::SetUp();
    // Every test starts with a login that succeeds at "Sala 9". A later Reply for the same path
    // takes this one's place, which is how the first test swaps in its bare "C".
    Fixed().Reply("/verificauser.php", 200, "C#Sala 9");
  }
  // Requests received at this path ("/cadastrar.php").
  int Received(const std::string& path) {
    // Counts over everything received since the test began, so a caller that wants one more
    // request must compare with an earlier count. The path is matched exactly; query values are
    // kept apart from it in the request.
    int n = 0;
    for (const auto& r : Fixed().requests()) n += r.path == path;
    return n;
  }
  // Loads "Login" and logs in (the answer decides what follows).
  void Login() {
    Load("Login");
    // ASSERT_TRUE returns from the function it stands in, so this helper has to stay void.
    ASSERT_TRUE(Until([] { return Shown("LoginPanel"); }));
    Type("Usuario", kOperator);
    Type("Senha", kPassword);
    Tap("Autenticar");
  }
};

TEST_F(FixedAnswers, ALoginAcceptedWithoutALocationSaysSoAndSendsNothing) {
  Fixed().Reply("/verificauser.php", 200, "C");
  Login();
  ASSERT_TRUE(Until([] { return Shown("erro_alerta"); }, 5));
  EXPECT_EQ(Cadastro().erro->text, ol::kNoLocationText);
  EXPECT_FALSE(Shown("gObjAvatar")) << "the registration needs a location";
  EXPECT_FALSE(PlayerPrefs::HasKey(ol::kUsername));
  EXPECT_TRUE(Cadastro().pontos.empty());
  // A request sent late would escape an immediate count, so two seconds pass before the zero is
  // checked.
  Seconds(2);
  EXPECT_EQ(Received("/cadastrar.php"), 0);
  Tap("TentarNovamente");
  EXPECT_TRUE(Shown("LoginPanel")) << "the operator may log in with another account";
}

TEST_F(FixedAnswers, ARegistrationUWithoutItsTotalsShowsTheOfflineNoticeAndLetsTheOperatorTryAgain) {
  Login();
  ASSERT_TRUE(Until([] { return Shown("gObjAvatar"); }, 5));
  // The bodies fail one after another at a different point: no totals, only the first, a first
  // that is no number, and a negative second.
  for (const char* unreadable : {"U", "U#12", "U#doze#3", "U#12#-3"}) {
    Fixed().Reply("/cadastrar.php", 200, unreadable);
    // The server's count grows through the whole loop, so each pass waits for one request more
    // than it found here.
    const int before = Received("/cadastrar.php");
    Confirm("Maria");
    // Both halves are needed: the request reaches the server before the screen has dealt with the
    // answer, and only the notice shows that it has.
    ASSERT_TRUE(Until([&] { return Received("/cadastrar.php") > before && Shown("erro_alerta"); }, 5)) << unreadable;
    EXPECT_EQ(Cadastro().erro->text, ol::kOfflineText) << unreadable;
    EXPECT_FALSE(PlayerPrefs::HasKey(ol::kDispositivo)) << unreadable;
    EXPECT_FALSE(PlayerPrefs::HasKey(kEntrada)) << unreadable;
    // An unreadable "U" leaves the confirmation open, unlike the HTTP 500 in the next test, which
    // locks it. The loop depends on this to confirm again.
    EXPECT_FALSE(Cadastro().lockButton) << unreadable << ": the operator may confirm again";
    EXPECT_TRUE(Shown("gObjAvatar")) << unreadable;
    EXPECT_NE(ActiveScene(), "") << unreadable;
    Tap("TentarNovamente");
  }
  // The same screen now gets whole totals, which shows the four refusals left nothing behind. They
  // are stored times one hundred: 12 becomes 1200 and 3 becomes 300.
  Fixed().Reply("/cadastrar.php", 200, "U#12#3");
  Confirm("Maria");
  ASSERT_TRUE(Until([] { return PlayerPrefs::HasKey(ol::kDispositivo); }, 5));
  EXPECT_EQ(PlayerPrefs::GetInt(kEntrada), 1200);
  EXPECT_EQ(PlayerPrefs::GetInt(kSaida), 300);
}

TEST_F(FixedAnswers, AFailedRegistrationLocksTheConfirmationUntilTheScreenOpensAgain) {
  Fixed().Reply("/cadastrar.php", 500, "erro interno");
  Login();
  ASSERT_TRUE(Until([] { return Shown("gObjAvatar"); }, 5));
  Confirm("Maria");
  ASSERT_TRUE(Until([] { return Shown("erro_alerta"); }, 5));
  EXPECT_EQ(Cadastro().erro->text, ol::kOfflineText);
  EXPECT_TRUE(Cadastro().lockButton);
  // Calling the handler directly tests the lock inside it, whatever the button on the screen would
  // let through.
  Cadastro().buttonCadastrar();  // a second press after the failure
  Seconds(1);
  EXPECT_EQ(Received("/cadastrar.php"), 1) << "the second press does nothing";
  EXPECT_FALSE(PlayerPrefs::HasKey(ol::kDispositivo));
  Tap("TentarNovamente");
  // The lock goes only with the reopened screen, so the wait asks for the login panel and the open
  // lock together.
  ASSERT_TRUE(Until([] { return Shown("LoginPanel") && !Cadastro().lockButton; }, 5)) << "the screen opens again";
}

TEST_F(FixedAnswers, APlatformIdentifierShorterThanElevenCharactersIsRefusedBeforeAnythingIsSent) {
  Load("Login");
  ASSERT_TRUE(Until([] { return Shown("LoginPanel"); }));
  // The identifier source is a replaceable function. It has to be set before the tap on
  // "Autenticar", where the length is checked.
  Cadastro().platformIdentifier = [] { return std::string("abcdefghij"); };
  Type("Usuario", kOperator);
  Type("Senha", kPassword);
  Tap("Autenticar");
  // There is no wait here: the refusal needs no answer from a server, so the notice must be up
  // once the tap is done.
  EXPECT_TRUE(Shown("erro_alerta"));
  EXPECT_EQ(Cadastro().erro->text, ol::kShortIdentifierText);
  EXPECT_EQ(Cadastro().password, "") << "the password is dropped all the same";
  Seconds(1);
  EXPECT_EQ(Fixed().requestCount(), 0u) << "nothing is sent";
  EXPECT_TRUE(logs.Contains("menos de 11 caracteres"));

  // One character more is just enough: the first three, "abc", are skipped and the next eight,
  // "defghijk", become "DEFGHIJK" in upper case.
  Cadastro().platformIdentifier = [] { return std::string("abcdefghijk"); };
  // A plain "C" is accepted as a registration without totals, unlike a "U", which must bring both.
  Fixed().Reply("/cadastrar.php", 200, "C");
  Tap("TentarNovamente");
  Type("Usuario", kOperator);
  Type("Senha", kPassword);
  Tap("Autenticar");
  ASSERT_TRUE(Until([] { return Shown("gObjAvatar"); }, 5));
  Confirm("Maria");
  ASSERT_TRUE(Until([] { return PlayerPrefs::HasKey(ol::kDispositivo); }, 5));
  EXPECT_EQ(PlayerPrefs::GetString(ol::kDispositivo), "DEFGHIJK") << "eleven characters are enough";
  const auto requests = Fixed().requests();
  ASSERT_FALSE(requests.empty());
  // The wait above ends as soon as the device is stored, so the registration is expected to be the
  // newest request.
  const auto& registration = requests.back();
  EXPECT_EQ(registration.path, "/cadastrar.php");
  EXPECT_EQ(registration.query.find("idprod")->second, "DEFGHIJK");
  EXPECT_EQ(registration.query.find("ponto")->second, "Sala 9");
  // No avatar arrow was tapped, so the starting choice 0 is sent.
  EXPECT_EQ(registration.query.find("avatar")->second, "0");
}

}  // namespace
}  // namespace enrolment_test
