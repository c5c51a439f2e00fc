// Fixture of the dice and roulette tests: the real engine headless, the real game scene with its
// round controller, and the real bonus scenes opened the way the controller opens them (its test
// keys G and A, with the setting testKeys on). The store keys that the spin test and the headroom
// read are set after the game scene has started (its balance adjustment runs at start), so each
// case sees exactly its balance.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/MainScript.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "scenes/SceneRegistry.h"
#include "store/Database.h"
#include "store/StoreKeys.h"
#include "store/Variaveis.h"
#include "support/EngineFixture.h"
#include "support/TestKeysSetting.h"

namespace bonus_testing {

// The store values the spin test (DownDificult) and the headroom (Sobra) read.
struct Balanco {
  int entrada = 100000;  // E, virtual money in
  int saida = 0;         // S, virtual money out
  int credito = 0;       // C, credit held
  int dificul = 40;      // T, payout target
  int matematica = 1;    // M, 1: the headroom uses T; else 80
};

// A balance far below the target: the spin test passes and the headroom is ample.
inline Balanco Folgado() { return {}; }
// A balance above the target (90 %): the spin test fails.
inline Balanco AcimaDaMeta() { return {1000, 0, 900, 40, 1}; }

// Writes the balance into the store.
inline void SetBalanco(const Balanco& b) {
  engine::PlayerPrefs::SetInt(kEntrada, b.entrada);
  engine::PlayerPrefs::SetInt(kSaida, b.saida);
  engine::PlayerPrefs::SetInt(kCredito, b.credito);
  engine::PlayerPrefs::SetInt(kDificul, b.dificul);
  engine::PlayerPrefs::SetInt(kMatematicaSlot, b.matematica);
  engine::PlayerPrefs::SetFloat(kIncSlot1, 0.0f);
}

class BonusGameTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Variaveis::Reset();
    scenes::RegisterAll();
    ASSERT_TRUE(engine::SceneManager::IsRegistered("Morvane"));
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Morvane"));
    Step();
    engine::GameObject* cam = engine::GameObject::Find("Main Camera");
    main = cam ? cam->GetComponent<MainScript>() : nullptr;
    ASSERT_NE(main, nullptr);
  }

  // Sets up a round: bet per line × 25 lines, the pending prize and the balance.
  void Rodada(int apBet, int premio, const Balanco& b) {
    main->apBet = apBet;
    main->lineBet = 25;
    main->SetPremio(premio);
    SetBalanco(b);
  }

  // Presses the controller's test key of a bonus and runs the frame in which the controller
  // loads its scene; returns the bonus controller T on objectName before its first frame.
  template <class T>
  T* Abre(engine::Key key, const char* objectName) {
    engine::Input::PressKey(key);
    Step();
    engine::GameObject* o = engine::GameObject::Find(objectName);
    return o ? o->GetComponent<T>() : nullptr;
  }

  // Leaves a bonus scene before its game has ended, handing back the way its own leave does: the
  // game screen in front, the scene unloaded, the controller's exit (so that the next test key
  // finds an idle game screen).
  void Fecha(const std::string& cena) {
    Variaveis::curScene = Variaveis::mainScene;
    engine::SceneManager::UnloadScene(cena);
    if (cena == "dados") main->ExitDados();
    else if (cena == "roleta") main->ExitRoleta();
    else if (cena == "morango") main->ExitMorango();
    else main->ExitCaldeirao(0);
    Step();
  }

  // Number of logged lines equal to text.
  int Count(const std::string& text) const { return logs.CountEqual(text); }
  // The value logged last after the prefix ("Dado I: " → 3), or -1.
  int LastValue(const std::string& prefix) const {
    for (auto it = logs.rbegin(); it != logs.rend(); ++it)
      if (it->second.rfind(prefix, 0) == 0) return std::stoi(it->second.substr(prefix.size()));
    return -1;
  }
  // A seed source that gives this seed.
  static std::function<std::uint64_t()> Semente(std::uint64_t seed) {
    return [seed] { return seed; };
  }

  MainScript* main = nullptr;
  const testing_support::TestKeysSetting testKeys;
};

}  // namespace bonus_testing
