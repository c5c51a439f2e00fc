// A player at the keyboard cabinet "GameClassico" for the whole-game soak: it presses the cabinet's
// keys as a person would (credit keys 5 when the credit runs out, X for autoplay at 25 lines, Return
// to collect, now and then F for the double-up and P P P Return for a cash-out), and when a bonus
// screen is in front it plays that screen by its own keys: the strawberry pick (Y to move, B to
// open), the cauldron and the dice (Y J H M N), the roulette (B after a while, sometimes at once)
// and the double-up (M N, B to leave). Keys are pressed between frames, like an input script.
//
// After every frame it books the money that entered and left the machine (the credit applied by an
// entry, the credit paid out by a confirmed pay-out), counts the spins, the rounds and the screens
// opened, and watches every round from its spin to the game's return to idle: a round that does not
// come back within kMaxRoundSeconds, or a game that stops spinning, is a stall.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bonus/caldeirao/scriptCaldeira.h"
#include "bonus/dados/ScriptDados.h"
#include "bonus/dobra/ScriptDobra.h"
#include "bonus/morango/ScriptMorango.h"
#include "bonus/roleta/RoletaScript.h"
#include "game/MainScript.h"
#include "infrastructure/base/RandomSource.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "store/Variaveis.h"

namespace wholegame {

using engine::Key;

class CabinetPlayer {
 public:
  // Longest a round may take from its spin back to idle (virtual seconds): two bonuses of one
  // round, the cauldron with its pumpkin round and the strawberry pick's twelve picks fit well.
  static constexpr double kMaxRoundSeconds = 180;
  // Longest the idle game may go without a spin (virtual seconds).
  static constexpr double kMaxIdleSeconds = 60;
  // The screens loaded over the game, counted when they open.
  static constexpr std::array<const char*, 7> kScreens = {"morango", "Caldeirao", "caldeirao", "roleta",
                                                          "dados",   "dobra",     "tabela"};

  // What the player did and saw.
  struct Figures {
    long long spins = 0;        // spins accepted (onPlay)
    long long rounds = 0;       // rounds back to idle
    long long entered = 0;      // credits entered and applied
    long long paidOut = 0;      // credits paid out by confirmed pay-outs
    long long payouts = 0;      // confirmed pay-outs
    std::map<std::string, long long> opened;  // screens opened, by scene name
    double longestRound = 0;    // virtual seconds
    long long wrongFrameRate = 0;  // rounds that came back to idle at another frame rate
  };

  CabinetPlayer(MainScript& main, std::uint64_t seed) : main_(main), random_(seed) {
    main_.onPlay.AddListener([this] { OnSpin(); });
    lastSpinAt_ = Now();
  }

  const Figures& figures() const { return figures_; }
  // Off: the player only plays the screens in front and leaves the game screen alone (default on).
  bool playsGame = true;
  // Called at the end of every round (for samples of the machine's state).
  std::function<void()> onRoundEnd;
  // A round or the idle game stalled; what was seen then.
  bool stalled() const { return !stall_.empty(); }
  const std::string& stall() const { return stall_; }
  // True while the game screen is idle: nothing in front, no round, no bonus due.
  bool Idle() const {
    if (Variaveis::curScene != Variaveis::mainScene || main_.jogando || main_.Rodando() || main_.TemBonus ||
        main_.bonusShow)
      return false;
    return std::none_of(kScreens.begin(), kScreens.end(),
                        [](const char* s) { return engine::SceneManager::IsLoaded(s); });
  }

  // Before a frame: presses the key the player chooses now (at most one a frame).
  void BeforeFrame() {
    if (!queue_.empty()) {
      engine::Input::PressKey(queue_.front());
      queue_.pop_front();
      return;
    }
    if (Now() < nextPressAt_) return;
    const Key key = Choose();
    if (key == Key::None) return;
    engine::Input::PressKey(key);
    nextPressAt_ = Now() + 0.05 + random_.Next(40) / 100.0;
  }

  // After a frame: the ledger, the screens opened, the end of a round and the stall watch.
  void AfterFrame() {
    Book();
    for (const char* s : kScreens) {
      const bool loaded = engine::SceneManager::IsLoaded(s);
      if (loaded && !wasLoaded_[s]) ++figures_.opened[s];
      wasLoaded_[s] = loaded;
    }
    const double now = Now();
    if (roundOpen_ && Idle()) EndRound(now);
    if (roundOpen_ && now - roundStart_ > kMaxRoundSeconds && stall_.empty())
      stall_ = "round " + std::to_string(figures_.spins) + " did not come back: " + Describe();
    if (!roundOpen_ && now - lastSpinAt_ > kMaxIdleSeconds && stall_.empty())
      stall_ = "no spin for " + std::to_string(now - lastSpinAt_) + " s: " + Describe();
  }

 private:
  static double Now() { return engine::Time::time(); }

  void OnSpin() {
    // A spin is accepted only with no round, no reel and no bonus left: an open round ended in the
    // frame this one started (the autoplay spins in the frame the evaluation ends).
    if (roundOpen_) EndRound(Now());
    ++figures_.spins;
    roundOpen_ = true;
    roundStart_ = lastSpinAt_ = Now();
  }

  void EndRound(double now) {
    roundOpen_ = false;
    ++figures_.rounds;
    figures_.longestRound = std::max(figures_.longestRound, now - roundStart_);
    if (engine::Application::targetFrameRate() != MainScript::kFrameRate) ++figures_.wrongFrameRate;
    if (onRoundEnd) onRoundEnd();
    if (random_.Next(400) == 0) cashOut_ = true;
  }

  // An entry is applied in the frame its countdown ends; a confirmed pay-out empties the credit.
  void Book() {
    if (lastEFix_ > 0 && main_.eFix <= 0) figures_.entered += static_cast<long long>(lastEFix_);
    lastEFix_ = main_.eFix;
    if (payoutOpen_ && !main_.sPgt && main_.credito == 0) {
      figures_.paidOut += creditWhileOpen_;
      ++figures_.payouts;
    }
    payoutOpen_ = main_.sPgt;
    creditWhileOpen_ = static_cast<long long>(main_.credito);
  }

  std::string Describe() const {
    return "curScene " + std::to_string(Variaveis::curScene) + ", jogando " + std::to_string(main_.jogando) +
           ", TemBonus " + std::to_string(main_.TemBonus) + ", bonusShow " + std::to_string(main_.bonusShow) +
           ", bonusToCall " + std::to_string(main_.bonusToCall[0]) + " " + std::to_string(main_.bonusToCall[1]) +
           " " + std::to_string(main_.bonusToCall[2]) + " " + std::to_string(main_.bonusToCall[3]) +
           ", autoplay " + std::to_string(main_.jogaAuto) + ", credito " + std::to_string(main_.credito);
  }

  Key Choose() {
    switch (Variaveis::curScene) {
      case Variaveis::mainScene: return playsGame ? Game() : Key::None;
      case Variaveis::morangoScene: return Morango();
      case Variaveis::caldeiraoScene: return Caldeirao();
      case Variaveis::dadoScene: return Dados();
      case Variaveis::roletaScene: return Roleta();
      case Variaveis::dobraScene: return Dobra();
      default: return Key::None;  // the pay table closes by itself
    }
  }

  // ---- The game screen ----------------------------------------------------------------------------

  Key Game() {
    if (main_.sPgt) return Key::Return;  // confirms the pay-out
    if (main_.jogaAuto) return cashOut_ ? Key::X : Key::None;
    if (!Idle() || main_.eFix > 0 || main_.waiter > 0) return Key::None;
    if (main_.pgAgendado) {
      if (main_.canDouble && !cashOut_ && random_.Next(100) < 12) return Key::F;
      return Key::Return;  // collects
    }
    if (cashOut_) {
      cashOut_ = false;
      if (main_.credito > 0) {
        queue_ = {Key::P, Key::P};
        return Key::P;
      }
    }
    if (main_.credito < main_.TotalBet()) {
      queue_ = {Key::Alpha5, Key::Alpha5, Key::Alpha5};
      betAim_ = kBets[random_.Next(static_cast<int>(kBets.size()))];
      return Key::Alpha5;  // 2000 credits in one burst
    }
    if (main_.canDouble) return Key::Return;  // a spin withdraws the offer
    if (main_.apBet != betAim_) return main_.apBet < betAim_ ? Key::Up : Key::Down;
    return Key::X;
  }

  // ---- The screens in front -----------------------------------------------------------------------

  Key Morango() {
    auto* s = engine::GameObject::FindObjectOfType<ScriptMorango>();
    if (!s || s->abrindo) return Key::None;
    return s->aberto[s->morIndex] ? Key::Y : Key::B;
  }

  Key Caldeirao() {
    for (scriptCaldeira* c : engine::GameObject::FindObjectsOfType<scriptCaldeira>())
      if (!c->abriu && c->hasStarted()) return AnyOf5();
    return Key::None;
  }

  Key Dados() {
    auto* d = engine::GameObject::FindObjectOfType<ScriptDados>();
    return d && d->hasStarted() && !d->escolheu ? AnyOf5() : Key::None;
  }

  Key Roleta() {
    auto* r = engine::GameObject::FindObjectOfType<RoletaScript>();
    if (!r || r->parar) {
      roleta_ = nullptr;
      return Key::None;
    }
    if (r != roleta_) {  // a new wheel: stop it at once now and then, else after up to 3 s
      roleta_ = r;
      stopAt_ = Now() + (random_.Next(5) == 0 ? 0.0 : random_.Next(300) / 100.0);
    }
    return Now() >= stopAt_ ? Key::B : Key::None;
  }

  Key Dobra() {
    auto* d = engine::GameObject::FindObjectOfType<ScriptDobra>();
    if (!d || d->abrindo || d->saindo()) return Key::None;
    if (random_.Next(2) == 0) return Key::B;  // takes what it has
    return d->aberto[d->morIndex] ? Key::M : Key::N;
  }

  Key AnyOf5() {
    constexpr Key kKeys[] = {Key::Y, Key::J, Key::H, Key::M, Key::N};
    return kKeys[random_.Next(5)];
  }

  // Bets per line of a session (mostly 4, so 100 credits on 25 lines; sometimes above 100).
  static constexpr std::array<int, 5> kBets = {4, 4, 4, 6, 8};

  MainScript& main_;
  RandomSource random_;
  Figures figures_;
  std::deque<Key> queue_;
  double nextPressAt_ = 0;
  bool roundOpen_ = false;
  double roundStart_ = 0, lastSpinAt_ = 0;
  std::string stall_;
  std::map<std::string, bool> wasLoaded_;
  double lastEFix_ = 0;
  bool payoutOpen_ = false;
  long long creditWhileOpen_ = 0;
  bool cashOut_ = false;
  int betAim_ = 4;
  RoletaScript* roleta_ = nullptr;
  double stopAt_ = 0;
};

}  // namespace wholegame
