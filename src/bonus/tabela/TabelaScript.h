// The pay-table screen's controller. Loaded additively over the game scene (scene "tabela"), it
// shows the theme's three pay-table pages one after another, 3 s each, and then returns to the
// game; a key or a tap shows the next page at once, key Y (or the menu control) returns at once.
// It lives on the object whose animator shows the pages (integer parameter "state" 0, 1, 2).
#pragma once
#include "platform/Object.h"
#include "platform/Routine.h"

namespace engine {
class Animator;
}  // namespace engine

namespace bonus {
class BonusHost;
}

class TabelaScript : public engine::Component {
 public:
  // Number of pages and the time each page shows (seconds).
  static constexpr int kPaginas = 3;
  static constexpr double kIntervalo = 3.0;
  // Frame rate of the screen (frames per second).
  static constexpr int kFrameRate = 24;
  // Animator parameter that selects the page.
  static constexpr const char* kParametro = "state";
  // Tag of the screen's objects, destroyed when it is left.
  static constexpr const char* kTag = "tabela";

  // The animator of this object (its "state" selects the page).
  engine::Animator* animator = nullptr;
  // The page shown, 0 to 2.
  int ti = 0;
  // The screen is left through the menu control (or key Y).
  bool menuAtivado = false;
  // The round controller on "Main Camera", as this screen's host (null when the game scene is
  // not loaded).
  bonus::BonusHost* main = nullptr;

  // Scene start: frame rate, controller, animator, first page, the page step every 3 s.
  void Start() override;
  // Key Y leaves; any other key or tap shows the next page and restarts the 3 s repetition.
  void Update() override;

  // Leave: back to the game (for the close control).
  void Sai();
  // Leave through the menu control.
  void menu();
  // Page step: the next page, or leave after the last one.
  void setTab();

  // True once the screen is on its way out.
  bool saindo() const { return saindo_; }

 private:
  bool saindo_ = false;

  // Calls setTab every 3 s from now on, the first time 3 s from now.
  engine::Routine Repete();
  // (Re)starts the repetition from now.
  void IniciaRepeticao();
};
