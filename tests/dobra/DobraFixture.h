// Fixture of the double-up tests: the real game scene ("Morvane" or "GameClassico") headless with
// its round controller, the real "dobra" scene opened over it through the controller's DobrarNew,
// fixed seeds for the picks and the machine meters set for a known headroom.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bonus/dobra/ScriptDobra.h"
#include "game/MainScript.h"
#include "infrastructure/base/RandomSource.h"
#include "platform/AudioSource.h"
#include "platform/Input.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneRegistry.h"
#include "store/StoreKeys.h"
#include "store/Variaveis.h"
#include "support/EngineFixture.h"

namespace dobra_test {

// The first seed from `from` on whose draw wins (ganha) or loses, found with the source itself.
inline std::uint64_t Semente(bool ganha, std::uint64_t from = 0) {
  for (std::uint64_t s = from;; ++s)
    if ((RandomSource(s).Next(10) > 6) == ganha) return s;
}

class DobraTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Variaveis::Reset();
    scenes::RegisterAll();
    engine::SceneManager::Register("Morvane", scenes::BuildMorvane);
    engine::SceneManager::Register("GameClassico", scenes::BuildGameClassico);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(Cena()));
    engine::Engine::RunFor(0.5);
    engine::GameObject* camera = engine::GameObject::Find("Main Camera");
    ASSERT_NE(camera, nullptr);
    main = camera->GetComponent<MainScript>();
    ASSERT_NE(main, nullptr);
    Medidores(100000, 0, 2000);
  }

  // The game scene the double-up opens over.
  virtual const char* Cena() const { return "Morvane"; }

  // Money in, money out and credit as the payout balance reads them; target 40 on the target.
  void Medidores(int entrada, int saida, int credito) {
    engine::PlayerPrefs::SetInt(kEntrada, entrada);
    engine::PlayerPrefs::SetInt(kSaida, saida);
    engine::PlayerPrefs::SetInt(kCredito, credito);
    engine::PlayerPrefs::SetFloat(kIncSlot1, 0);
    engine::PlayerPrefs::SetInt(kDificul, 40);
    engine::PlayerPrefs::SetInt(kMatematicaSlot, 1);
  }

  // Opens the double-up on a pending prize as the game offers it, and waits for its start.
  ScriptDobra* AbreDobra(int premio) {
    main->SetPremio(premio);
    main->pgAgendado = premio > 0;
    main->canDouble = true;
    main->DobrarNew();
    engine::Engine::RunUntil([] { return Script() && Script()->hasStarted(); }, 1.0);
    ScriptDobra* s = Script();
    if (s) s->sorteio.SetSeedSource([this] { return ProximaSemente(); });
    return s;
  }

  // The double-up controller of the loaded scene, or null.
  static ScriptDobra* Script() {
    engine::GameObject* o = engine::GameObject::Find("Dobra");
    return o ? o->GetComponent<ScriptDobra>() : nullptr;
  }

  // The seeds of the next picks, in order (after them: a losing seed).
  void Sementes(std::vector<std::uint64_t> s) {
    sementes_ = std::move(s);
    proxima_ = 0;
  }
  // Seeds of n winning picks.
  void Ganhos(int n) {
    std::vector<std::uint64_t> s;
    std::uint64_t from = 0;
    for (int i = 0; i < n; ++i) {
      s.push_back(Semente(true, from));
      from = s.back() + 1;
    }
    Sementes(s);
  }
  int sementesUsadas() const { return static_cast<int>(proxima_); }

  // Taps the button of this name (false when there is none or it took no click).
  static bool Toca(const std::string& nome) {
    engine::GameObject* o = engine::GameObject::Find(nome);
    auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
    return b && b->Click();
  }
  // Presses a key for one frame, then lets a frame pass with it released.
  static void Tecla(engine::Key k) {
    engine::Input::PressKey(k);
    engine::Engine::Step();
    engine::Engine::Step();
  }
  // The animator "state" of strawberry i.
  static int Estado(int i) {
    engine::GameObject* o = engine::GameObject::Find("morango_" + std::to_string(i));
    auto* a = o ? o->GetComponent<engine::Animator>() : nullptr;
    return a ? a->GetInteger("state") : -1;
  }
  // True when the object of this name is loaded and shown.
  static bool Visivel(const std::string& nome) { return engine::GameObject::Find(nome) != nullptr; }
  static void Passa(double s) { engine::Engine::RunFor(s); }
  static bool DobraAberta() { return engine::SceneManager::IsLoaded("dobra"); }

  MainScript* main = nullptr;

 private:
  std::uint64_t ProximaSemente() {
    std::uint64_t s = proxima_ < sementes_.size() ? sementes_[proxima_] : Semente(false);
    ++proxima_;
    return s;
  }
  std::vector<std::uint64_t> sementes_;
  std::size_t proxima_ = 0;
};

}  // namespace dobra_test
