// The screens loaded over the game need nothing of the game but their host: each real screen,
// built by its real scene builder and opened over a scene whose "Main Camera" carries a stand-in
// host instead of the round controller, reads the prize, the bet, the credit and the kind of
// cabinet from the host, leaves its result in the host's pending prize and hands back through its
// own exit, once.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bonus/caldeirao/scriptCaldeira.h"
#include "bonus/common/BonusHost.h"
#include "bonus/dados/ScriptDados.h"
#include "bonus/dobra/ScriptDobra.h"
#include "bonus/morango/ScriptMorango.h"
#include "bonus/roleta/RoletaScript.h"
#include "bonus/tabela/TabelaScript.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/TextElement.h"
#include "scenes/SceneRegistry.h"
#include "store/StoreKeys.h"
#include "store/Variaveis.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// A host that holds the values a screen reads and records every call a screen makes.
class StandInHost : public engine::Component, public bonus::BonusHost {
 public:
  int premio = 100;
  int apBet = 2, lineBet = 25;
  double credito = 5000;
  bool keyboard = false;
  std::array<int, 4> bonusToCall{10, 4, 0, 0};
  // The calls that change the host, in order ("SetPremio", "ExitCaldeirao(0)", ...).
  std::vector<std::string> calls;

  int GetPremio() const override { return premio; }
  void SetPremio(int valor) override {
    Call("SetPremio");
    premio = valor;
  }
  void IncreasePremio(int valor) override {
    Call("IncreasePremio");
    premio += valor;
  }
  void ResetPremio() override {
    Call("ResetPremio");
    premio = 0;
  }
  void ClearPgAgendado() override { Call("ClearPgAgendado"); }
  int GetApBet() const override { return apBet; }
  int GetLineBet() const override { return lineBet; }
  double GetCredito() const override { return credito; }
  bool IsKeyboard() const override { return keyboard; }
  int GetBonusToCall(int kind) const override { return bonusToCall[kind]; }
  void ExitMorango() override { Call("ExitMorango"); }
  void ExitDados() override { Call("ExitDados"); }
  void ExitRoleta() override { Call("ExitRoleta"); }
  void ExitCaldeirao(int n) override { Call("ExitCaldeirao(" + std::to_string(n) + ")"); }
  void ExitDobra() override { Call("ExitDobra"); }
  void ExitTabela() override { Call("ExitTabela"); }

  // The exit calls made so far.
  std::vector<std::string> Exits() const {
    std::vector<std::string> out;
    for (const std::string& c : calls)
      if (c.rfind("Exit", 0) == 0) out.push_back(c);
    return out;
  }
  // The calls with repeats in a row folded into one (a count-up pays in many steps).
  std::vector<std::string> Folded() const {
    std::vector<std::string> out;
    for (const std::string& c : calls)
      if (out.empty() || out.back() != c) out.push_back(c);
    return out;
  }

 private:
  void Call(std::string what) { calls.push_back(std::move(what)); }
};

template <class T>
T* Screen() {
  return GameObject::FindObjectOfType<T>();
}

// Pumps frames until the condition holds (at most the given engine seconds).
bool Until(const std::function<bool()>& pred, double seconds = 30) {
  return engine::Engine::RunUntil(pred, seconds);
}

// ---- What each screen does once open (its first frame has run) ---------------------------------
// Each returns the pending prize the screen must leave in the host, worked out from the screen's
// own draw, not from the host.

int PlayDice(StandInHost& host) {
  ScriptDados* s = Screen<ScriptDados>();
  if (!s) return -1;
  const int expected = host.premio * (s->nsorte + 1);
  s->abreDado(2);
  return expected;
}

int PlayRoulette(StandInHost& host) {
  RoletaScript* s = Screen<RoletaScript>();
  if (!s) return -1;
  s->Parar();
  return host.premio * (s->nextInt + 1);
}

int LoseTheDoubleUp(StandInHost&) {
  ScriptDobra* s = Screen<ScriptDobra>();
  if (!s) return -1;
  s->Abre_no_touch(1);  // no headroom: every pick loses
  return 0;
}

int LeaveTheDoubleUp(StandInHost& host) {
  ScriptDobra* s = Screen<ScriptDobra>();
  if (!s) return -1;
  s->Sai_no_touch();
  return host.premio;
}

int PickStrawberriesUntilTheEmptyOne(StandInHost& host) {
  ScriptMorango* s = Screen<ScriptMorango>();
  if (!s) return -1;
  const int before = host.premio;  // the payment may begin while the last reveal is awaited
  for (int i = 0; i < ScriptMorango::kMorangos; ++i) {
    s->Abre_no_touch(i);
    const auto vazio = [&] { return s->moraPrizes[i] > ScriptMorango::kUltimoPremio; };
    if (!Until([&] { return s->aberto[i] && (vazio() || !s->abrindo); }, 10) || vazio()) break;
  }
  int expected = before;
  for (int i = 0; i < ScriptMorango::kMorangos; ++i)
    if (s->aberto[i] && s->moraPrizes[i] <= ScriptMorango::kUltimoPremio)
      expected += s->moraPrizeValues[s->moraPrizes[i]] * host.bonusToCall[bonus::BonusHost::kMorango];
  return expected;
}

int OpenACauldron(StandInHost& host) {
  scriptCaldeira* s = Screen<scriptCaldeira>();
  if (!s) return -1;
  s->Abre(3);
  return host.premio + s->valorAberto * Variaveis::caldBonus;
}

int WatchThePayTable(StandInHost& host) { return Screen<TabelaScript>() ? host.premio : -1; }

struct Case {
  const char* name;
  const char* scene;
  // The store has no headroom at all (every double-up pick loses).
  bool noHeadroom;
  // Plays the open screen; returns the pending prize it must leave.
  int (*play)(StandInHost&);
  // The calls the screen makes, repeats in a row folded.
  std::vector<std::string> calls;
};
using testing_support::PrintTo;

const Case kCases[] = {
    {"Dice", "dados", false, PlayDice, {"SetPremio", "ExitDados"}},
    {"Roulette", "roleta", false, PlayRoulette, {"SetPremio", "ExitRoleta"}},
    {"DoubleUpLost", "dobra", true, LoseTheDoubleUp, {"ResetPremio", "ClearPgAgendado", "ExitDobra"}},
    {"DoubleUpLeft", "dobra", false, LeaveTheDoubleUp, {"ExitDobra"}},
    {"StrawberryPick", "morango", false, PickStrawberriesUntilTheEmptyOne, {"IncreasePremio", "ExitMorango"}},
    {"Cauldron", "Caldeirao", false, OpenACauldron, {"SetPremio", "ExitCaldeirao(0)"}},
    {"PayTable", "tabela", false, WatchThePayTable, {"ExitTabela"}},
};

class BonusHostTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Variaveis::Reset();
    scenes::RegisterAll();
    ScriptDados::seedSource = [] { return std::uint64_t{7}; };
    RoletaScript::seedSource = [] { return std::uint64_t{7}; };
    ScriptMorango::seedSource = [] { return std::uint64_t{7}; };
    scriptCaldeira::seedSource = [] { return std::uint64_t{7}; };
    ScriptDobra::seedSource = [] { return std::uint64_t{7}; };
  }
  void TearDown() override {
    ScriptDados::seedSource = nullptr;
    RoletaScript::seedSource = nullptr;
    ScriptMorango::seedSource = nullptr;
    scriptCaldeira::seedSource = nullptr;
    ScriptDobra::seedSource = nullptr;
    EngineTest::TearDown();
  }

  // A scene with only the stand-in host on "Main Camera"; the store's balance for the headroom.
  StandInHost* OpenHost(bool keyboard, bool noHeadroom = false) {
    StandInHost* host = nullptr;
    Load("Mesa", [&](engine::Scene& s) { host = s.CreateObject("Main Camera")->AddComponent<StandInHost>(); });
    host->keyboard = keyboard;
    engine::PlayerPrefs::SetInt(kEntrada, noHeadroom ? 1000 : 10000000);
    engine::PlayerPrefs::SetInt(kSaida, 0);
    engine::PlayerPrefs::SetInt(kCredito, 0);
    engine::PlayerPrefs::SetInt(kDificul, noHeadroom ? 0 : 40);
    engine::PlayerPrefs::SetInt(kMatematicaSlot, 1);
    engine::PlayerPrefs::SetFloat(kIncSlot1, 0.0f);
    Variaveis::caldBonus = host->bonusToCall[bonus::BonusHost::kCaldeirao];
    return host;
  }
  // Opens a screen over the host and runs its first frame.
  static bool OpenScreen(const char* scene) {
    if (!engine::SceneManager::LoadSceneNow(scene, engine::LoadSceneMode::Additive)) return false;
    Step();
    return engine::SceneManager::IsLoaded(scene);
  }
};

class EachScreen : public BonusHostTest, public ::testing::WithParamInterface<Case> {};

TEST_P(EachScreen, LeavesItsResultInTheHostAndCallsItsOwnExitOnce) {
  const Case& c = GetParam();
  StandInHost* host = OpenHost(false, c.noHeadroom);
  ASSERT_TRUE(OpenScreen(c.scene));
  const int expected = c.play(*host);
  ASSERT_GE(expected, 0) << "the screen's controller is in its scene";

  ASSERT_TRUE(Until([&] { return !host->Exits().empty(); })) << "the screen hands back to its host";
  Seconds(3);  // a second exit would come within this time
  EXPECT_EQ(host->Exits().size(), 1u);
  EXPECT_EQ(host->Folded(), c.calls);
  EXPECT_EQ(host->premio, expected);
  EXPECT_FALSE(engine::SceneManager::IsLoaded(c.scene)) << "the screen unloads its scene";
  EXPECT_EQ(logs.Of(engine::LogType::Error), std::vector<std::string>{}) << "the host is all the screen needs";
}

INSTANTIATE_TEST_SUITE_P(BonusHost, EachScreen, ::testing::ValuesIn(kCases), testing_support::CaseName());

TEST_F(BonusHostTest, ScreensShowTheHostsPrizeAndCredit) {
  StandInHost* host = OpenHost(false);
  host->premio = 250;
  host->credito = 1234;
  ASSERT_TRUE(OpenScreen("dobra"));
  ScriptDobra* dobra = Screen<ScriptDobra>();
  ASSERT_NE(dobra, nullptr);
  ASSERT_NE(dobra->txtCredito, nullptr);
  ASSERT_NE(dobra->txtPremio, nullptr);
  EXPECT_EQ(dobra->txtCredito->text, "1234");
  EXPECT_EQ(dobra->txtPremio->text, "250");
  EXPECT_EQ(dobra->PremioAtual(), 250);
  dobra->Sai_no_touch();
  Step();

  ASSERT_TRUE(OpenScreen("roleta"));
  RoletaScript* roleta = Screen<RoletaScript>();
  ASSERT_NE(roleta, nullptr);
  EXPECT_EQ(roleta->premio, 250) << "the prize on entry is the host's";
}

TEST_F(BonusHostTest, TheScreensShowTheirKeyMarkersOnlyWhenTheHostIsAKeyboardCabinet) {
  for (bool keyboard : {false, true}) {
    SCOPED_TRACE(keyboard ? "keyboard cabinet" : "touch screen");
    OpenHost(keyboard);
    ASSERT_TRUE(OpenScreen("dobra"));
    ScriptDobra* dobra = Screen<ScriptDobra>();
    ASSERT_NE(dobra, nullptr);
    ASSERT_NE(dobra->morSel, nullptr);
    EXPECT_EQ(dobra->morSel->activeSelf(), keyboard);
    EXPECT_EQ(dobra->informacao->activeSelf(), keyboard);

    ASSERT_TRUE(OpenScreen("morango"));
    ScriptMorango* morango = Screen<ScriptMorango>();
    ASSERT_NE(morango, nullptr);
    ASSERT_NE(morango->seletor, nullptr);
    EXPECT_EQ(morango->seletor->activeSelf(), keyboard);

    ASSERT_TRUE(OpenScreen("roleta"));
    EXPECT_EQ(GameObject::Find("teclaParar") != nullptr, keyboard) << "the roulette's key hint";
  }
}

TEST_F(BonusHostTest, TheStrawberryPickPaysTheHostsTriggerTimesEachMultiplier) {
  StandInHost* host = OpenHost(false);
  for (int trigger : {1, 7}) {
    SCOPED_TRACE("trigger " + std::to_string(trigger));
    host->bonusToCall[bonus::BonusHost::kMorango] = trigger;
    ASSERT_TRUE(OpenScreen("morango"));
    ScriptMorango* s = Screen<ScriptMorango>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Trigger(), trigger);
    s->Abre_no_touch(0);  // the first pick never loses
    ASSERT_TRUE(Until([&] { return s->aberto[0] && !s->abrindo; }, 10));
    EXPECT_EQ(s->curPremio, trigger * s->moraPrizeValues[s->moraPrizes[0]]);
    engine::SceneManager::UnloadScene("morango");
    Step();
  }
}

}  // namespace
