// The blocked screen "Bloqueado" against the real stand-in server: its status requests spaced 5,
// 10, ... 115, 20, 25 ... seconds apart on the virtual clock, answered or not; the return to the
// game when the operator switches the device on; and the reset behind the operator password panel,
// which leads to the enrolment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enrolment/EnrolmentFixture.h"
#include "operator_link/enrolment/EnrolmentKeys.h"
#include "operator_menu/Security.h"
#include "platform/Config.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/TextElement.h"
#include "store/StoreKeys.h"

namespace enrolment_test {
namespace {

using engine::PlayerPrefs;
using operator_menu::Security;
namespace ol = operator_link;

constexpr const char* kDevice = "AB12CD34";
// One frame of engine time (40 frames per second): a request is answered within the next frame.
constexpr double kFrame = 1.0 / 40;

// The waits the screen keeps between status requests, the first `count` of them.
std::vector<double> ExpectedWaits(size_t count) {
  std::vector<double> waits;
  for (int s = 5; s <= 115 && waits.size() < count; s += 5) waits.push_back(s);
  for (int s = 20; waits.size() < count; s = s == 115 ? 20 : s + 5) waits.push_back(s);
  return waits;
}

// The engine times at which the count rose, until it rose `times` times (or maxSeconds passed).
std::vector<double> TimesOfRises(const std::function<int()>& count, size_t times, double maxSeconds) {
  std::vector<double> at;
  int seen = count();
  const double end = engine::Time::time() + maxSeconds;
  while (at.size() < times && engine::Time::time() < end) {
    engine::Engine::Step();
    for (int now = count(); seen < now; ++seen) at.push_back(engine::Time::time());
  }
  return at;
}

void ExpectSpacing(const std::vector<double>& at, const char* what) {
  const std::vector<double> waits = ExpectedWaits(at.size() - 1);
  for (size_t i = 1; i < at.size(); ++i)
    EXPECT_NEAR(at[i] - at[i - 1], waits[i - 1], 2 * kFrame) << what << ": wait " << i;
}

class Blocked : public EnrolmentTest {
 protected:
  void SetUp() override {
    EnrolmentTest::SetUp();
    ASSERT_EQ(server->Get("/cadastrar.php?idprod=" + std::string(kDevice) + "&dono=ana&ponto=Sala%201&nick=Maria&avatar=7"),
              "C");
    ASSERT_TRUE(server->admin().Switch(kDevice, false).ok);
    StoreEnrolment(kDevice);
  }
  static Security& Gate() { return *Object("Seguranca")->GetComponent<Security>(); }
  // The text of the gate's error notice.
  static std::string Aviso() { return TextOf("erro"); }
  // Seeds the store as a working cabinet's.
  static void SeedCabinet() {
    PlayerPrefs::SetInt(kCredito, 4500);
    PlayerPrefs::SetInt(kEntrada, 9000);
    PlayerPrefs::SetInt(kSaida, 2000);
    PlayerPrefs::SetString("Acum1", "123.45");
  }
  // Opens the password panel, types the password and confirms.
  void ConfirmPassword(const std::string& password) {
    if (!Gate().aberto()) Tap("Restaurar");
    ASSERT_TRUE(Gate().aberto());
    Type("senha", password);
    Tap("Confirmar");
  }
};

TEST_F(Blocked, StatusRequestsAreSpacedFiveToOneHundredFifteenSecondsThenTwentyAgain) {
  Load("Bloqueado");
  const auto at = TimesOfRises([this] { return server->Requests("verificar_status.php"); }, 27, 1600);
  ASSERT_EQ(at.size(), 27u) << "status requests in 1600 s";
  EXPECT_LT(at.front(), 0.1) << "the first request goes when the screen starts";
  ExpectSpacing(at, "answered OFF");
  EXPECT_EQ(ActiveScene(), "Bloqueado");
  EXPECT_TRUE(logs.Contains("Retorno: OFF#7#Maria"));
  EXPECT_EQ(TextOf("Dispositivo"), std::string("DISPOSITIVO: ") + kDevice);

  ASSERT_TRUE(server->admin().Switch(kDevice, true).ok);
  ASSERT_TRUE(Until([] { return ActiveScene() == "Morvane"; }, 45)) << "the wait after 30 s is 35 s";
  EXPECT_TRUE(logs.Contains("Retorno: ON#7#Maria"));
}

TEST_F(Blocked, UnansweredRequestsAreSpacedTheSameWay) {
  server->Stop();
  Load("Bloqueado");
  const auto failures = [this] {
    int n = 0;
    for (const auto& line : logs.Texts()) n += line.starts_with("Bloqueado: ");
    return n;
  };
  const auto at = TimesOfRises(failures, 6, 120);
  ASSERT_EQ(at.size(), 6u);
  ExpectSpacing(at, "refused");
  EXPECT_EQ(ActiveScene(), "Bloqueado") << "the screen keeps asking";
}

TEST_F(Blocked, RestaurarAsksForTheOperatorPasswordAndAWrongOneResetsNothing) {
  SeedCabinet();
  Load("Bloqueado");
  Seconds(0.1);
  EXPECT_FALSE(Gate().aberto()) << "closed when the screen starts";
  for (const char* wrong : {"", "chave do operado", "CHAVE DO OPERADOR"}) {
    ConfirmPassword(wrong);
    EXPECT_TRUE(Gate().aberto()) << "'" << wrong << "'";
    EXPECT_EQ(Aviso(), Security::kSenhaInvalida) << "'" << wrong << "'";
    EXPECT_EQ(TextOf("senha"), "") << "the typed text is dropped";
  }
  Tap("Cancelar");
  EXPECT_FALSE(Gate().aberto());
  EXPECT_EQ(PlayerPrefs::GetInt(kCredito), 4500);
  EXPECT_EQ(PlayerPrefs::GetString(ol::kDispositivo), kDevice);
  Seconds(1);
  EXPECT_EQ(ActiveScene(), "Bloqueado");
}

TEST_F(Blocked, TheRightPasswordResetsTheCabinetToCreditZeroAndOpensTheEnrolment) {
  SeedCabinet();
  Load("Bloqueado");
  Seconds(0.1);
  ConfirmPassword(kResetPassword);
  EXPECT_FALSE(Gate().aberto());
  // Before the next scene loads (at the end of the next frame) the store holds only these keys.
  const auto entries = PlayerPrefs::All();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].key, kCredito);
  EXPECT_EQ(entries[0].value, "0");
  EXPECT_EQ(entries[1].key, ol::kInitCredito);
  EXPECT_EQ(entries[1].value, "1");
  EXPECT_TRUE(logs.Contains("RESET DO SISTEMA"));
  for (const auto& line : logs.Texts()) EXPECT_EQ(line.find(kResetPassword), std::string::npos) << line;
  ASSERT_TRUE(Until([] { return Shown("LoginPanel"); }, 5)) << "a reset device is not enrolled";
  EXPECT_FALSE(PlayerPrefs::HasKey(ol::kDispositivo));
}

TEST_F(Blocked, OnFreePlayTheResetLeavesTheStoreEmpty) {
  Configure("free-play");
  SeedCabinet();
  Load("Bloqueado");
  Seconds(0.1);
  ConfirmPassword(kResetPassword);
  EXPECT_TRUE(PlayerPrefs::All().empty());
}

TEST_F(Blocked, WithoutAPasswordHashInTheSettingsTheResetStaysLocked) {
  engine::Config::Mutable().operatorPasswordHash = "";
  SeedCabinet();
  Load("Bloqueado");
  Seconds(0.1);
  ConfirmPassword("");
  EXPECT_EQ(Aviso(), Security::kSemSenha);
  EXPECT_TRUE(logs.Contains("operatorPasswordHash"));
  EXPECT_EQ(PlayerPrefs::GetInt(kCredito), 4500);
  engine::Config::Mutable().operatorPasswordHash = "not a hash";
  Type("senha", kResetPassword);
  Tap("Confirmar");
  EXPECT_EQ(Aviso(), Security::kSemSenha);
  EXPECT_EQ(PlayerPrefs::GetInt(kCredito), 4500);
}

}  // namespace
}  // namespace enrolment_test
