// The start-up validation of the enrolment screen: asks the operator server whether the stored
// device is enabled and raises one of three events, whose listeners the scene sets: enabled with a
// nick, enabled without one (the nick panel), or not enrolled / switched off / not answered.
#pragma once
#include <memory>

#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace engine {
class HttpRequest;
}

class Launcher : public engine::Component {
 public:
  // Enabled with a nick: "nick" and "avatar" are stored from the answer first.
  engine::Event<> onDeviceValidationSucess;
  // Not enrolled (no request sent), not "ON", a failed request, or an answer without its nick field.
  engine::Event<> onDeviceValidationFailed;
  // Enabled, but no nick chosen yet.
  engine::Event<> onDeviceValidationAlter;

  // Runs the validation.
  void Start() override { ValidateDevice(); }

  // Reads "dispositivo" and "username" and sends the status request (or fails at once when the
  // device is not enrolled).
  void ValidateDevice();
  // Waits for the status answer and raises the outcome.
  engine::Routine WaitForRequest(std::shared_ptr<engine::HttpRequest> request);
};
