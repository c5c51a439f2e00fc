// Fixture of the game scene tests: the real engine headless on the virtual clock, the real store on
// ":memory:", the real builders of "Morvane" and "GameClassico"; the controller found on
// "Main Camera", buttons tapped by their names, and the money ledger read from the store.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "game/MainScript.h"
#include "generator/GeneratorNew2.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/TextElement.h"
#include "scenes/GameScenes.h"
#include "store/Variaveis.h"
#include "support/EngineFixture.h"

namespace game_test {

using engine::PlayerPrefs;

// The money of the machine as the store holds it after a complete frame.
struct Money {
  int credito = 0;    // "credito"
  int pendente = 0;   // "premio_pendente"
  int apostado = 0;   // bets
  int premiado = 0;   // prizes credited
  static Money Read() {
    return {PlayerPrefs::GetInt("credito", 0), PlayerPrefs::GetInt("premio_pendente", 0),
            PlayerPrefs::GetInt("apostado", 0), PlayerPrefs::GetInt("premiado", 0)};
  }
};

class GameTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Variaveis::Reset();
    engine::SceneManager::Register("Morvane", scenes::BuildMorvane);
    engine::SceneManager::Register("GameClassico", scenes::BuildGameClassico);
  }

  // Loads a game scene with this credit, runs its first frame and seeds the generator.
  MainScript& Open(int credit, const std::string& scene = "Morvane", std::uint64_t seed = 7) {
    PlayerPrefs::SetInt("credito", credit);
    PlayerPrefs::SetInt("dificul", 40);
    engine::SceneManager::LoadSceneNow(scene);
    engine::Engine::Step();
    main = engine::GameObject::Find("Main Camera")->GetComponent<MainScript>();
    main->gen->Init(seed);
    return *main;
  }

  // Taps the active button named name; fails the test when there is none.
  void Tap(const std::string& name) {
    engine::GameObject* o = engine::GameObject::Find(name);
    ASSERT_NE(o, nullptr) << "no active object " << name;
    auto* button = o->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << name << " is not a button";
    EXPECT_TRUE(button->Click()) << name << " did not take the tap";
  }

  // The text shown by the object named name ("" when there is none).
  static std::string TextOf(const std::string& name) {
    engine::GameObject* o = engine::GameObject::FindIncludingInactive(name);
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "";
  }

  // Runs until the round is over (no round running, no reel spinning).
  bool RoundOver(double maxSeconds = 30) {
    return Until([this] { return !main->jogando && !main->Rodando(); }, maxSeconds);
  }

  // The money equality: credit = start + entered − paid out − bets + prizes credited (+ pending
  // prizes that a start-up restored into the credit).
  static void ExpectBalanced(int start, long long entered, long long paidOut, long long restored = 0) {
    const Money m = Money::Read();
    EXPECT_EQ(static_cast<long long>(m.credito), start + entered - paidOut - m.apostado + m.premiado + restored)
        << "credito " << m.credito << " pendente " << m.pendente << " apostado " << m.apostado
        << " premiado " << m.premiado;
  }

  MainScript* main = nullptr;
};

}  // namespace game_test
