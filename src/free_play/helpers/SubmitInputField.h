// A text field that reports the submit key: OnInputSubmit is raised when "Submit" (Return or keypad
// Enter) goes down while the field took input in the frame before, and when the field's own
// submit handling runs. Both come from the same key press, so it is raised at most once a frame.
#pragma once
#include "platform/Event.h"
#include "platform/InputField.h"

class SubmitInputField : public engine::InputField {
 public:
  // Raised when the player submits the field.
  engine::Event<> OnInputSubmit;
  // The field took input in the previous frame.
  bool wasFocused = false;

  // Listens to the field's own submit.
  SubmitInputField();
  // The field's frame, then the submit key against the previous frame's focus.
  void Update() override;

 private:
  void Raise();
  long long raisedFrame_ = -1;
};
