// The password gate over the real game: the machine's default password opens the parameters, a
// wrong one says so and opens nothing, five wrong ones lock the gate (also across a restart), and
// the system reset behind the gate copies the store aside, empties the preferences, keeps the
// record tables and leads to the enrolment.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "operator_menu/MenuScreens.h"
#include "operator_menu/PasswordBackOff.h"
#include "operator_menu/Security.h"
#include "operatormenu/OperatorMenuFixture.h"
#include "platform/Config.h"
#include "platform/Engine.h"
#include "platform/PasswordHash.h"
#include "platform/Prefs.h"
#include "platform/Records.h"
#include "platform/Scene.h"
#include "store/GameHistory.h"
#include "store/MoneyHistory.h"
#include "store/StoreKeys.h"
#include "store/Variaveis.h"

namespace operatormenu_test {
namespace {

using engine::Key;
using engine::PlayerPrefs;
using engine::SceneManager;
using operator_menu::PasswordBackOff;
using operator_menu::Security;
namespace om = operator_menu;
namespace fs = std::filesystem;

class Gate : public OperatorMenuTest {
 protected:
  void SetUp() override {
    OperatorMenuTest::SetUp();
    ASSERT_NE(LoadGame(), nullptr);
    OpenReadings();
  }
  static Security& Porta() { return *Object("Seguranca")->GetComponent<Security>(); }
  // Types a password into the open gate and confirms it.
  static void Confirm(const std::string& password) {
    Type("senha", password);
    Tap("Confirmar");
    Step();
  }
  std::string Erro() { return TextOf("erro"); }
};

TEST_F(Gate, TheDefaultPasswordOpensTheParameters) {
  ThroughGate(Key::P, kSenha);
  UntilOpen(om::kSceneParametros);
  UntilClosed(om::kSceneSeguranca);
  EXPECT_EQ(Variaveis::curScene, Variaveis::paramScene);
  for (const auto& line : logs.Texts()) EXPECT_EQ(line.find(kSenha), std::string::npos) << line;
}

TEST_F(Gate, TheTitleFollowsTheActionAndThePanelSlidesIn) {
  const int credit = PlayerPrefs::GetInt(kCredito, 0);
  Press(Key::Z);
  UntilOpen(om::kSceneSeguranca);
  EXPECT_EQ(TextOf("titulo"), Security::kTituloZerar);
  EXPECT_EQ(Variaveis::curScene, om::kSegurancaScene);
  const engine::Vec2 start = Object("loginFrame")->transform.localPosition;
  EXPECT_GT(start.y, 600) << "starts off screen";
  Seconds(1.05);
  EXPECT_EQ(Object("loginFrame")->transform.localPosition, Security::kShown);
  Press(Key::Escape);
  EXPECT_EQ(Variaveis::curScene, Variaveis::mainScene);
  UntilClosed(om::kSceneSeguranca);
  EXPECT_EQ(PlayerPrefs::GetInt(kCredito, 0), credit) << "closing resets nothing";
  EXPECT_FALSE(Logged("RESET DO SISTEMA"));
}

TEST_F(Gate, AWrongPasswordSaysSoAndOpensNothing) {
  ThroughGate(Key::P, "chave 123");
  Step();
  EXPECT_EQ(Erro(), Security::kSenhaInvalida);
  EXPECT_TRUE(Object("erro_alerta")->activeSelf());
  EXPECT_TRUE(Porta().aberto());
  Frames(3);
  EXPECT_FALSE(SceneManager::IsLoaded(om::kSceneParametros));
  EXPECT_EQ(PlayerPrefs::GetInt(PasswordBackOff::kFalhasKey, 0), 1);
  // Case and spaces count.
  Confirm("CHAVE 1234");
  EXPECT_EQ(Erro(), Security::kSenhaInvalida);
  Confirm(std::string(kSenha) + " ");
  EXPECT_EQ(Erro(), Security::kSenhaInvalida);
  Confirm(kSenha);
  UntilOpen(om::kSceneParametros);
  EXPECT_FALSE(PlayerPrefs::HasKey(PasswordBackOff::kFalhasKey)) << "a right password clears the count";
}

TEST_F(Gate, FiveWrongPasswordsLockTheGateEvenAcrossARestart) {
  ThroughGate(Key::P, "1");
  for (int i = 2; i <= 4; ++i) Confirm(std::to_string(i));
  EXPECT_EQ(Erro(), Security::kSenhaInvalida);
  Confirm("5");
  EXPECT_EQ(Erro(), std::string(Security::kBloqueada) + "30 s");
  EXPECT_TRUE(Logged("senha bloqueada por 30 s"));
  // Locked: even the right password is not checked.
  Confirm(kSenha);
  EXPECT_FALSE(SceneManager::IsLoaded(om::kSceneParametros));
  Seconds(10);
  EXPECT_EQ(Erro(), std::string(Security::kBloqueada) + "20 s");
  PlayerPrefs::CommitFrame();

  // A restart: the store opened again from its file keeps the lock and the count.
  SceneManager::UnloadAll();
  Variaveis::Reset();
  ReopenStore();
  EXPECT_EQ(PasswordBackOff::SecondsLeft(), 20);
  EXPECT_EQ(PlayerPrefs::GetInt(PasswordBackOff::kFalhasKey, 0), 5);
  ASSERT_NE(LoadGame(), nullptr);
  OpenReadings();
  ThroughGate(Key::P, kSenha);
  EXPECT_FALSE(SceneManager::IsLoaded(om::kSceneParametros));
  EXPECT_EQ(Erro().rfind(Security::kBloqueada, 0), 0u) << Erro();

  // After the lock, the sixth wrong one locks for twice as long.
  Seconds(21);
  Confirm("6");
  EXPECT_EQ(Erro(), std::string(Security::kBloqueada) + "60 s");
  for (const auto& line : logs.Texts()) EXPECT_EQ(line.find(kSenha), std::string::npos) << line;
}

TEST(PasswordBackOffRule, LocksDoubleFromThirtySecondsUpToFifteenMinutes) {
  const int expected[] = {0, 0, 0, 0, 0, 30, 60, 120, 240, 480, 900, 900, 900};
  for (int n = 0; n < 13; ++n) EXPECT_EQ(PasswordBackOff::LockFor(n), expected[n]) << n << " wrong passwords";
  EXPECT_EQ(PasswordBackOff::LockFor(1000), 900);
}

TEST_F(Gate, WithoutAPasswordHashNothingOpensTheGate) {
  engine::Config::Mutable().operatorPasswordHash = "";
  ThroughGate(Key::P, "");
  EXPECT_EQ(Erro(), Security::kSemSenha);
  Confirm(kSenha);
  EXPECT_EQ(Erro(), Security::kSemSenha);
  EXPECT_FALSE(SceneManager::IsLoaded(om::kSceneParametros));
}

TEST_F(Gate, APasswordOfTheMachineInTheStoreReplacesTheDefault) {
  PlayerPrefs::SetString("ConfigurationPassword", engine::PasswordHash::Make("outra"));
  ThroughGate(Key::P, kSenha);
  EXPECT_EQ(Erro(), Security::kSenhaInvalida);
  Confirm("outra");
  UntilOpen(om::kSceneParametros);
}

TEST_F(Gate, TheResetCopiesTheStoreAsideEmptiesThePreferencesAndKeepsTheRecords) {
  PlayerPrefs::SetInt(kEntrada, 9000);
  PlayerPrefs::SetString("Acum1", "123.45");
  ASSERT_TRUE(store::MoneyHistory::Append(store::MoneyKind::KeyboardEntry, 500, 2500));
  ASSERT_TRUE(store::GameHistory::Open());
  store::GameRound round;
  round.betPerLine = 1;
  round.lines = 5;
  ASSERT_TRUE(store::GameHistory::Begin(round));
  PlayerPrefs::SetInt(kCredito, 2500);
  PlayerPrefs::CommitFrame();
  const auto moneyRows = engine::Records::Count(store::MoneyHistory::kTable);
  const auto gameRows = engine::Records::Count(store::GameHistory::kTable);

  ThroughGate(Key::Z, kSenha);
  EXPECT_TRUE(Logged("RESET DO SISTEMA: todas as chaves apagadas"));
  for (const auto& e : PlayerPrefs::All()) EXPECT_TRUE(e.key == kCredito || e.key == "initcredito") << e.key;
  EXPECT_FALSE(PlayerPrefs::HasKey(kEntrada));
  // Every row recorded before stays (a fresh store may then record its start grant).
  EXPECT_GE(engine::Records::Count(store::MoneyHistory::kTable), moneyRows);
  bool entryKept = false;
  for (const auto& m : store::MoneyHistory::NewestIn(10))
    entryKept |= m.kind == store::MoneyKind::KeyboardEntry && m.amount == 500;
  EXPECT_TRUE(entryKept) << "the keyboard entry recorded before the reset";
  EXPECT_EQ(engine::Records::Count(store::GameHistory::kTable), gameRows);
  ASSERT_TRUE(Until([] { return SceneManager::IsLoaded("Login"); }, 3)) << "the enrolment follows the reset";
  // The game the enrolment leads to takes its keys again: F2 opens the readings over it.
  ASSERT_NE(LoadGame(), nullptr);
  OpenReadings();

  // The copy beside the store holds the machine as it was.
  std::string copy;
  for (const auto& f : fs::directory_iterator(folder->path()))
    if (f.path().filename().string().starts_with("prefs.db.reset-") && !f.path().string().ends_with("-wal") &&
        !f.path().string().ends_with("-shm"))
      copy = f.path().string();
  ASSERT_FALSE(copy.empty()) << "no prefs.db.reset-<date> beside the store";
  SceneManager::UnloadAll();
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(copy));
  EXPECT_EQ(PlayerPrefs::GetInt(kEntrada), 9000);
  EXPECT_EQ(PlayerPrefs::GetInt(kCredito), 2500);
  EXPECT_EQ(PlayerPrefs::GetString("Acum1"), "123.45");
}

}  // namespace
}  // namespace operatormenu_test
