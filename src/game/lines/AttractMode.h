// The attract mode of the game screen: while the machine has no credit it lights the lines one
// after another, one per second, and opens the pay table after line 25.
//
// The credit monitor (MonitCred) runs every 10 s from 10 s after StartCreditMonitor; with the mode
// off and credit below 1 it asks DemoDisplay, which starts the mode only in the game screen, with
// credit below 1, no prize waiting and no round running; the step LinhaDemo then runs every 1 s,
// first after 1 s. So with no credit from the start, line 2 lights at 11 s, line 25 at 34 s, and
// at 35 s the pay table opens and line 1 lights; while the pay table is in front the steps do
// nothing and they resume with line 2 once it closes. StopDemo ends the mode (credit entered or
// arrived) and unlights all lines. The mode belongs to a machine without credit: the controller
// tells it of every credit that arrives (CreditChanged), and each step checks the credit too, so
// that no road of money into the credit leaves it lighting lines and opening the pay table in play.
//
// The mode is a part of the round controller: its routines run on the owner component (the
// controller), and it reads the controller's state through the hooks.
#pragma once
#include <functional>

class LineMarkers;

namespace engine {
class Component;
}

class AttractMode {
 public:
  // The controller's state and actions the mode uses.
  struct Hooks {
    std::function<double()> credito;        // current credit, with an entry counting down (credits)
    std::function<bool()> prizeWaiting;     // a prize waits to be collected, or a bonus is due
    std::function<bool()> roundRunning;     // a round is in progress (jogando)
    std::function<void()> openTabela;       // opens the pay table screen
  };

  // Period of the credit monitor and its first run (s).
  static constexpr double kMonitorPeriod = 10.0;
  // Period of the attract step and its first run after the start (s).
  static constexpr double kStepPeriod = 1.0;

  AttractMode(engine::Component& owner, LineMarkers& markers, Hooks hooks);

  // The mode is on.
  bool demoMode = false;
  // Index of the line shown (0 ... 24).
  int lineTest = 0;

  // Starts the credit monitor: MonitCred every 10 s, first after 10 s.
  void StartCreditMonitor();
  // One check of the credit monitor: with the mode off and credit below 1, DemoDisplay.
  void MonitCred();
  // Starts the mode when in the game screen with credit below 1, no prize waiting and no round.
  void DemoDisplay();
  // One step: ends the mode instead when credit has arrived; otherwise only while the game screen
  // is in front, the next line (after 25: line 1 and the pay table opens), then only that line lit.
  void LinhaDemo();
  // Ends the mode: the steps stop, demoMode := false, all lines unlit.
  void StopDemo();
  // The credit changed: ends the mode when it is on and the credit has reached 1 or more (the
  // lines of a round are left alone when the mode is off).
  void CreditChanged();

 private:
  // The credit (an entry counting down included) is 1 or more: the start condition no longer holds.
  bool HasCredit() const;

  engine::Component& owner_;
  LineMarkers& markers_;
  Hooks hooks_;
};
