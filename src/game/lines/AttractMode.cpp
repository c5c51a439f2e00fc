// The attract mode: the lines one per second while the machine has no credit.
#include "game/lines/AttractMode.h"

#include "game/lines/LineMarkers.h"
#include "game/reels/Pacing.h"
#include "platform/Object.h"
#include "store/Variaveis.h"

namespace {

// Names of the two repeating routines on the owner.
constexpr const char* kMonitorRoutine = "MonitCred";
constexpr const char* kStepRoutine = "LinhaDemo";

bool InGameScreen() { return Variaveis::curScene == Variaveis::mainScene; }

}  // namespace

AttractMode::AttractMode(engine::Component& owner, LineMarkers& markers, Hooks hooks)
    : owner_(owner), markers_(markers), hooks_(std::move(hooks)) {}

void AttractMode::StartCreditMonitor() {
  // A second call stops the running monitor first, so a single monitor is left and its 10 s wait
  // starts over.
  owner_.StopRoutine(kMonitorRoutine);
  owner_.StartRoutine(pacing::InvokeRepeating([this] { MonitCred(); }, kMonitorPeriod, kMonitorPeriod),
                      kMonitorRoutine);
}

void AttractMode::MonitCred() {
  // Without a credit hook the monitor does not start the mode; a fractional credit such as 0.5
  // counts as none.
  if (!demoMode && hooks_.credito && hooks_.credito() < 1) DemoDisplay();
}

void AttractMode::DemoDisplay() {
  if (!InGameScreen()) return;
  // HasCredit is also false when the hook is missing, so the hook is tested on its own; otherwise
  // an unknown credit would pass for an empty one.
  if (!hooks_.credito || HasCredit()) return;
  if (hooks_.prizeWaiting && hooks_.prizeWaiting()) return;
  if (hooks_.roundRunning && hooks_.roundRunning()) return;
  demoMode = true;
  owner_.StopRoutine(kStepRoutine);
  owner_.StartRoutine(pacing::InvokeRepeating([this] { LinhaDemo(); }, kStepPeriod, kStepPeriod), kStepRoutine);
}

void AttractMode::LinhaDemo() {
  if (HasCredit()) {
    StopDemo();  // whatever brought the credit in, the machine is in play now
    return;
  }
  if (!InGameScreen()) return;
  // The index moves before lighting: from 0 the first step lights index 1, and 24 wraps to 0
  // together with the pay table. StopDemo leaves lineTest alone, so a later run goes on from
  // there.
  if (lineTest < paylines::kLines - 1) {
    ++lineTest;
  } else {
    lineTest = 0;
    if (hooks_.openTabela) hooks_.openTabela();
  }
  markers_.TestaLinha(lineTest);
}

void AttractMode::CreditChanged() {
  if (demoMode && HasCredit()) StopDemo();
}

bool AttractMode::HasCredit() const { return hooks_.credito && hooks_.credito() >= 1; }

void AttractMode::StopDemo() {
  owner_.StopRoutine(kStepRoutine);
  demoMode = false;
  markers_.LimpaLinhas();
}
