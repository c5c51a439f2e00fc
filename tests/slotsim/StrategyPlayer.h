// A player at the keyboard cabinet "GameClassico" who keeps to the play strategy that `slot-sim run
// --bands balanced` simulates: one bet per line on 25 lines, a spin (Return) whenever the game is
// idle, every prize collected by the next press of Return, the double-up never taken, 2000 credits
// bought (5 four times) whenever the credit is below the total bet, and after every `session`
// rounds the credit cashed out (P P P, then Return to confirm). The bonus screens are played by
// their keys: the strawberries opened in board order (B, then Y to the next), any cauldron and any
// die (Y), the roulette stopped at once (B). Keys are pressed between frames, one at a time.
#pragma once
#include <deque>

#include "bonus/caldeirao/scriptCaldeira.h"
#include "bonus/dados/ScriptDados.h"
#include "bonus/morango/ScriptMorango.h"
#include "bonus/roleta/RoletaScript.h"
#include "game/MainScript.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "store/Variaveis.h"

namespace slotsim_test {

using engine::Key;

class StrategyPlayer {
 public:
  // Seconds between two presses of the player.
  static constexpr double kPressInterval = 0.1;

  StrategyPlayer(MainScript& main, int bet, int session) : main_(main), bet_(bet), session_(session) {
    main_.onPlay.AddListener([this] { ++spins_; });
  }

  // Spins accepted so far.
  long long spins() const { return spins_; }
  // True while the game screen is idle with nothing due: no round, no bonus, no prize waiting.
  bool Idle() const {
    return Variaveis::curScene == Variaveis::mainScene && !main_.jogando && !main_.Rodando() && !main_.TemBonus &&
           !main_.bonusShow && !main_.pgAgendado && !main_.sPgt && main_.eFix <= 0 && main_.waiter <= 0 &&
           !AnyScreen();
  }

  // Before a frame: the key the player presses now, if any.
  void BeforeFrame() {
    if (engine::Time::time() < nextPressAt_) return;
    Key key = Key::None;
    if (queue_.empty()) {
      key = Choose();
    } else {
      key = queue_.front();
      queue_.pop_front();
    }
    if (key == Key::None) return;
    engine::Input::PressKey(key);
    nextPressAt_ = engine::Time::time() + kPressInterval;
  }

 private:
  static bool AnyScreen() {
    for (const char* s : {"morango", "Caldeirao", "caldeirao", "roleta", "dados", "dobra", "tabela"})
      if (engine::SceneManager::IsLoaded(s)) return true;
    return false;
  }

  Key Choose() {
    switch (Variaveis::curScene) {
      case Variaveis::mainScene: return Game();
      case Variaveis::morangoScene: return Morango();
      case Variaveis::caldeiraoScene: return Caldeirao();
      case Variaveis::dadoScene: return Dados();
      case Variaveis::roletaScene: return Key::B;
      default: return Key::None;
    }
  }

  Key Game() {
    if (main_.sPgt) return Key::Return;  // confirms the pay-out
    if (main_.pgAgendado && !main_.jogando && !main_.TemBonus && !main_.bonusShow) return Key::Return;  // collects
    if (!Idle()) return Key::None;
    if (main_.apBet != bet_) return main_.apBet < bet_ ? Key::Up : Key::Down;
    if (session_ > 0 && spins_ > 0 && spins_ % session_ == 0 && cashedAt_ != spins_ && main_.credito > 0) {
      cashedAt_ = spins_;
      queue_ = {Key::P, Key::P};
      return Key::P;
    }
    if (main_.credito < main_.TotalBet()) {
      queue_ = {Key::Alpha5, Key::Alpha5, Key::Alpha5};
      return Key::Alpha5;
    }
    return Key::Return;
  }

  Key Morango() {
    auto* s = engine::GameObject::FindObjectOfType<ScriptMorango>();
    if (!s || s->abrindo) return Key::None;
    return s->aberto[s->morIndex] ? Key::Y : Key::B;
  }

  Key Caldeirao() {
    for (scriptCaldeira* c : engine::GameObject::FindObjectsOfType<scriptCaldeira>())
      if (!c->abriu && c->hasStarted()) return Key::Y;
    return Key::None;
  }

  Key Dados() {
    auto* d = engine::GameObject::FindObjectOfType<ScriptDados>();
    return d && d->hasStarted() && !d->escolheu ? Key::Y : Key::None;
  }

  MainScript& main_;
  int bet_, session_;
  long long spins_ = 0;
  long long cashedAt_ = -1;
  double nextPressAt_ = 0;
  std::deque<Key> queue_;
};

}  // namespace slotsim_test
