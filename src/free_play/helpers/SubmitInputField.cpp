// The text field that reports the submit key (see SubmitInputField.h).
#include "free_play/helpers/SubmitInputField.h"

#include "platform/Engine.h"
#include "platform/Input.h"

SubmitInputField::SubmitInputField() {
  onSubmit.AddListener([this](const std::string&) { Raise(); });
}

void SubmitInputField::Update() {
  // Here wasFocused still holds the previous frame's focus; it is renewed only at the end of
  // Update.
  const bool submitted = engine::Input::GetButtonDown("Submit") && wasFocused;
  engine::InputField::Update();
  if (submitted) Raise();
  wasFocused = isFocused();
}

void SubmitInputField::Raise() {
  if (raisedFrame_ == engine::Time::frameCount()) return;
  // Stored before the event is raised, so a listener that leads back here in the same frame does
  // not raise it again.
  raisedFrame_ = engine::Time::frameCount();
  OnInputSubmit.Invoke();
}
