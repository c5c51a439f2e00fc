// Fixture of the strawberry pick tests: the real engine headless on the virtual clock, the real
// game scene with its round controller, and the real scene "morango" opened the way the controller
// opens it (its bonus check with the strawberry trigger set). The balance that the headroom reads
// is written after the game scene has started (its balance adjustment runs at start).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bonus/caldeirao/scriptCaldeira.h"
#include "bonus/morango/ScriptMorango.h"
#include "game/MainScript.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/TextElement.h"
#include "scenes/SceneRegistry.h"
#include "store/Variaveis.h"
#include "support/EngineFixture.h"

namespace morango_test {

// The store values the headroom (Sobra) reads: with S = C = I = 0 the headroom of an amount x is
// dificul − trunc(x ÷ entrada × 100).
struct Balanco {
  int entrada = 1000000;
  int saida = 0;
  int credito = 0;
  int dificul = 40;
};

// Ample headroom for any prize of these tests.
inline Balanco Folgado() { return {}; }
// Headroom 40 − x ÷ 10: negative from a running total of 410 credits on.
inline Balanco Apertado() { return {1000, 0, 0, 40}; }

class MorangoTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Variaveis::Reset();
    ScriptMorango::seedSource = [] { return std::uint64_t{20240611}; };
    scenes::RegisterAll();
  }
  void TearDown() override {
    ScriptMorango::seedSource = nullptr;
    scriptCaldeira::seedSource = nullptr;
    EngineTest::TearDown();
  }

  // Loads a game scene, runs its first frame and writes the balance.
  void AbreJogo(const Balanco& b = Folgado(), const std::string& cena = "Morvane") {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(cena));
    Step();
    engine::GameObject* cam = engine::GameObject::Find("Main Camera");
    main = cam ? cam->GetComponent<MainScript>() : nullptr;
    ASSERT_NE(main, nullptr);
    SetBalanco(b);
  }

  static void SetBalanco(const Balanco& b) {
    engine::PlayerPrefs::SetInt("entrada", b.entrada);
    engine::PlayerPrefs::SetInt("saida", b.saida);
    engine::PlayerPrefs::SetInt("credito", b.credito);
    engine::PlayerPrefs::SetInt("dificul", b.dificul);
    engine::PlayerPrefs::SetInt("MatematicaSlot", 1);
    engine::PlayerPrefs::SetFloat("IncSlot1", 0.0f);
  }

  // Runs the controller's bonus check with these bonus counts until the strawberry scene has
  // loaded; returns its controller before its first frame (so a test may still press a key).
  ScriptMorango* Carrega(int trigger, int caldeirao = 0) {
    main->bonusToCall = {trigger, caldeirao, 0, 0};
    main->StartRoutine(main->CheckBonus(), "CheckBonus");
    if (!Until([] { return engine::SceneManager::IsLoaded("morango"); }, 5)) return nullptr;
    engine::GameObject* o = engine::GameObject::Find(ScriptMorango::kObjeto);
    return o ? o->GetComponent<ScriptMorango>() : nullptr;
  }

  // Carrega, then the scene's first frame.
  ScriptMorango* Abre(int trigger, int caldeirao = 0) {
    ScriptMorango* s = Carrega(trigger, caldeirao);
    if (s) Step();
    return s;
  }

  // Taps strawberry n through its touch control (the pick follows 0.1 s later).
  void Clica(int n) {
    engine::GameObject* o = engine::GameObject::Find("Abre_no_touch_" + std::to_string(n));
    ASSERT_NE(o, nullptr) << "no strawberry " << n;
    ASSERT_TRUE(o->GetComponent<engine::Button>()->Click());
  }
  // Taps strawberry n and waits for the pick.
  void Toca(int n) {
    Clica(n);
    Seconds(0.15);
  }

  // Taps strawberry n and, for a prize, waits until its reveal has ended.
  void Colhe(ScriptMorango* s, int n) {
    Toca(n);
    if (s->moraPrizes[n] <= ScriptMorango::kUltimoPremio) {
      ASSERT_TRUE(Until([s] { return !s->abrindo; }, 3)) << "the reveal of " << n << " never ends";
    }
  }

  // First strawberry (board order) holding this prize index, or -1.
  static int Indice(const ScriptMorango* s, int premio) {
    for (int i = 0; i < ScriptMorango::kMorangos; ++i)
      if (s->moraPrizes[i] == premio) return i;
    return -1;
  }

  // Taps strawberry n, then records the changes of the pending prize after every frame until the
  // scene has closed, with the frame's time.
  struct Passo {
    int valor;
    double quando;
  };
  std::vector<Passo> PagaAteFechar(int n, double maxSegundos = 10) {
    std::vector<Passo> passos;
    int antes = main->premio;
    Clica(n);
    const double fim = engine::Time::time() + maxSegundos;
    while (engine::SceneManager::IsLoaded("morango") && engine::Time::time() < fim) {
      Step();
      if (main->premio != antes) passos.push_back({main->premio - antes, engine::Time::time()});
      antes = main->premio;
    }
    return passos;
  }

  // Number of logged lines equal to text.
  int Count(const std::string& text) const { return logs.CountEqual(text); }

  MainScript* main = nullptr;
};

}  // namespace morango_test
