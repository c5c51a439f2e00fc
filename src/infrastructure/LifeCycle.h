// The app's life as two events: OnEnter when the first frame starts and whenever the app comes
// back from a pause, OnExit whenever it is paused and when it quits. A pause is the window losing
// its focus or being minimised (the engine's focus and pause notifications); the app is back when
// it has the focus again and is not minimised. Enter and exit alternate: quitting while paused
// raises no second OnExit. Kept for the whole run (KeptInstance).
#pragma once
#include "infrastructure/KeptInstance.h"
#include "platform/Event.h"

class LifeCycle : public KeptInstance<LifeCycle> {
 public:
  // Raised when the app starts or resumes; add and remove handlers with AddListener/RemoveListener.
  engine::Event<> OnEnter;
  // Raised when the app is paused or quits.
  engine::Event<> OnExit;

  // Raises OnEnter at once (nothing happens without handlers).
  void RaiseOnEnter();
  // Raises OnExit at once.
  void RaiseOnExit();

  // True between an OnExit and the next OnEnter.
  bool paused() const { return exited_; }

  // First frame: OnEnter.
  void Start() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  // Raises OnExit or OnEnter when the focus and minimise state moves the app across a pause.
  void Follow();

  bool unfocused_ = false;
  bool minimised_ = false;
  bool exited_ = false;  // the last event raised was OnExit
};
