// LifeCycle: the engine's focus, pause and quit notifications folded into enter and exit events.
#include "infrastructure/LifeCycle.h"

void LifeCycle::RaiseOnEnter() {
  exited_ = false;
  OnEnter.Invoke();
}

void LifeCycle::RaiseOnExit() {
  exited_ = true;
  OnExit.Invoke();
}

void LifeCycle::Start() {
  if (isDuplicate()) return;
  RaiseOnEnter();
}

void LifeCycle::OnApplicationFocus(bool focused) {
  unfocused_ = !focused;
  Follow();
}

void LifeCycle::OnApplicationPause(bool paused) {
  minimised_ = paused;
  Follow();
}

void LifeCycle::OnApplicationQuit() {
  if (isDuplicate() || exited_) return;
  RaiseOnExit();
}

void LifeCycle::Follow() {
  // Before the first frame nothing has entered yet: Start raises the first OnEnter.
  if (isDuplicate() || !hasStarted()) return;
  const bool away = unfocused_ || minimised_;
  if (away && !exited_) RaiseOnExit();
  if (!away && exited_) RaiseOnEnter();
}
