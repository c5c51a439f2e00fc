// Fixture of the cauldron tests: the real engine headless on the virtual clock, the real game
// scene with its round controller and outcome generator, and the real cauldron scenes opened the
// way the controller opens them (its bonus check with the cauldron count set). The balance that
// the headroom reads is written after the game scene has started (its balance adjustment runs at
// start); the generator's cauldron count is set before the cauldron scene's first frame.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bonus/caldeirao/caldCtrl.h"
#include "bonus/caldeirao/numCtrl.h"
#include "bonus/caldeirao/scriptCaldeira.h"
#include "game/MainScript.h"
#include "generator/GeneratorNew2.h"
#include "infrastructure/base/RandomSource.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "scenes/SceneRegistry.h"
#include "store/Variaveis.h"
#include "support/EngineFixture.h"

namespace caldeirao_test {

// With S = C = I = 0 the headroom of an amount x is dificul − trunc(x ÷ entrada × 100).
struct Balanco {
  int entrada = 10000000;
  int dificul = 40;
};
inline Balanco Folgado() { return {}; }
// No amount leaves headroom.
inline Balanco Nenhum() { return {1000, 0}; }
// Headroom for amounts below 40 % of entrada only.
inline Balanco Ate(int entrada) { return {entrada, 40}; }

class CaldeiraoTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Variaveis::Reset();
    scriptCaldeira::seedSource = [this] { return semente; };
    scenes::RegisterAll();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Morvane"));
    Step();
    engine::GameObject* cam = engine::GameObject::Find("Main Camera");
    main = cam ? cam->GetComponent<MainScript>() : nullptr;
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->gen, nullptr);
  }
  void TearDown() override {
    scriptCaldeira::seedSource = nullptr;
    EngineTest::TearDown();
  }

  static void SetBalanco(const Balanco& b) {
    engine::PlayerPrefs::SetInt("entrada", b.entrada);
    engine::PlayerPrefs::SetInt("saida", 0);
    engine::PlayerPrefs::SetInt("credito", 0);
    engine::PlayerPrefs::SetInt("dificul", b.dificul);
    engine::PlayerPrefs::SetInt("MatematicaSlot", 1);
    engine::PlayerPrefs::SetFloat("IncSlot1", 0.0f);
  }

  // Runs the controller's bonus check with cauldron count b (the generator's ctrbb is c) until the
  // scene has loaded; returns its controller before its first frame.
  scriptCaldeira* Carrega(int b, int c, const Balanco& balanco, int roleta = 0) {
    SetBalanco(balanco);
    main->gen->ctrbb = c;
    main->bonusToCall = {0, b, roleta, 0};
    main->StartRoutine(main->CheckBonus(), "CheckBonus");
    if (!Until([] { return engine::SceneManager::IsLoaded("Caldeirao"); }, 5)) return nullptr;
    return Controlador();
  }
  // Carrega, then the scene's first frame.
  scriptCaldeira* Abre(int b, int c, const Balanco& balanco, int roleta = 0) {
    scriptCaldeira* s = Carrega(b, c, balanco, roleta);
    if (s) Step();
    return s;
  }
  // The controller of the cauldron scene in front (pot or pumpkin round), or null.
  static scriptCaldeira* Controlador() {
    engine::GameObject* o = engine::GameObject::Find(scriptCaldeira::kObjeto);
    return o ? o->GetComponent<scriptCaldeira>() : nullptr;
  }
  static bool AlgumaCaldeira() {
    return engine::SceneManager::IsLoaded("Caldeirao") || engine::SceneManager::IsLoaded("caldeirao");
  }

  // Records the changes of the pending prize after every frame while the scene named cena is
  // loaded (at most maxSegundos).
  std::vector<int> PassosEnquanto(const char* cena, double maxSegundos = 20) {
    std::vector<int> passos;
    int antes = main->premio;
    const double fim = engine::Time::time() + maxSegundos;
    while (engine::SceneManager::IsLoaded(cena) && engine::Time::time() < fim) {
      Step();
      if (main->premio != antes) passos.push_back(main->premio - antes);
      antes = main->premio;
    }
    return passos;
  }

  // A seed whose value source keeps the largest multiplier once it passes (first draw below 6),
  // or one that gives it up.
  static std::uint64_t SementeQueFica(bool fica) {
    for (std::uint64_t s = 1;; ++s) {
      RandomSource r(s);
      if ((r.Next(10) < CaldeiraSorteio::kChanceMaior) == fica) return s;
    }
  }

  static void Tecla(engine::Key k) {
    engine::Input::PressKey(k);
    engine::Engine::Step();
  }
  int Count(const std::string& prefix) const {
    int n = 0;
    for (auto& l : logs) n += l.second.rfind(prefix, 0) == 0;
    return n;
  }

  MainScript* main = nullptr;
  std::uint64_t semente = 77;
};

}  // namespace caldeirao_test
