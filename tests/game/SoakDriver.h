// A player for the money soaks: a component that plays the game scene like a restless customer
// (autoplay on and off, single spins, credit entries, cash-outs, double-ups when offered) and
// books its own money movements in the store in the frame they happen, under the keys
// "t_entrada" (credit entered and applied) and "t_saida" (credit paid out), so that the ledger
// survives a kill of the process exactly as the game's own records do.
#pragma once
#include <cstdint>
#include <string>

#include "game/MainScript.h"
#include "infrastructure/base/RandomSource.h"
#include "platform/Button.h"
#include "platform/Object.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "store/Variaveis.h"

namespace game_test {

class SoakDriver : public engine::Component {
 public:
  // Ledger keys of the driver.
  static constexpr const char* kEntered = "t_entrada";
  static constexpr const char* kPaidOut = "t_saida";

  explicit SoakDriver(std::uint64_t seed) : random_(seed) {}

  // Spins accepted, double-ups opened and pay-outs confirmed since the driver started.
  long long spins = 0;
  long long doubleUps = 0;
  long long payouts = 0;

  void Start() override {
    main_ = engine::GameObject::Find("Main Camera")->GetComponent<MainScript>();
    main_->onPlay.AddListener([this] { ++spins; });
  }

  void Update() override {
    const int p = random_.Next(1000);
    if (Variaveis::curScene == Variaveis::dobraScene) {
      if (p < 100) Tap(p < 20 ? "Sai_no_touch" : "Abre_no_touch_" + std::to_string(p % 4));
      return;
    }
    if (main_->sPgt) {
      if (p < 100) Cancel();
      else if (p < 200) Confirm();
      return;
    }
    if (!Idle()) return;
    if (main_->credito < main_->TotalBet() && main_->eFix <= 0 && !main_->pgAgendado) {
      main_->PoeCredito(500 * (1 + random_.Next(4)));
    } else if (p < 2 && main_->credito < 200000) {
      main_->PoeCredito(100 * (1 + random_.Next(5)));
    } else if (p < 3 && !main_->jogaAuto && !main_->pgAgendado && main_->eFix <= 0) {
      for (int i = 0; i < 3; ++i) Tap("PagamentoClick");
    } else if (p < 40 && main_->canDouble && !main_->jogaAuto &&
               engine::SceneManager::IsRegistered(MainScript::kSceneDobra)) {
      Tap("DobrarNew");
      if (Variaveis::curScene == Variaveis::dobraScene) ++doubleUps;
    } else if (p < 50) {
      if (!main_->jogaAuto || p < 42) Tap("jAutoClick");
    } else if (p < 120 && !main_->jogaAuto) {
      Tap(p < 110 ? "Jogar" : "Aposta");
    }
  }

  void LateUpdate() override {
    // An entry is applied in the frame its countdown ends: book it in that frame.
    if (lastEFix_ > 0 && main_->eFix <= 0) Book(kEntered, static_cast<int>(lastEFix_));
    lastEFix_ = main_->eFix;
  }

 private:
  bool Idle() const {
    return Variaveis::curScene == Variaveis::mainScene && !main_->jogando && !main_->TemBonus &&
           !main_->bonusShow;
  }
  static void Tap(const std::string& name) {
    if (engine::GameObject* o = engine::GameObject::Find(name))
      if (auto* b = o->GetComponent<engine::Button>()) b->Click();
  }
  static void Book(const char* key, int amount) {
    engine::PlayerPrefs::SetInt(key, engine::PlayerPrefs::GetInt(key, 0) + amount);
  }
  void Confirm() {
    const int before = static_cast<int>(main_->credito);
    Tap("Paga");
    if (!main_->sPgt && main_->credito == 0) {
      Book(kPaidOut, before);
      ++payouts;
    }
  }
  void Cancel() { Tap("CancelarPagamento"); }

  RandomSource random_;
  MainScript* main_ = nullptr;
  double lastEFix_ = 0;
};

}  // namespace game_test
