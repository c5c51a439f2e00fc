// The start-up validation (see Launcher.h).
#include "operator_link/enrolment/Launcher.h"

#include <string>

#include "operator_link/enrolment/EnrolmentKeys.h"
#include "operator_link/OperatorRequests.h"
#include "operator_link/enrolment/EnrolmentRequests.h"
#include "operator_link/protocol/AnswerFields.h"
#include "operator_link/protocol/AnswerReader.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace status = operator_protocol::status_answer;
using operator_link::kNotEnrolled;

// Both reads fall back to kNotEnrolled, but only a missing "dispositivo" ends the validation here;
// a missing "username" still goes out in the request with that fallback text. Each path through
// this method and WaitForRequest raises exactly one of the three events.
void Launcher::ValidateDevice() {
  const std::string dispositivo = engine::PlayerPrefs::GetString(operator_link::kDispositivo, kNotEnrolled);
  const std::string username = engine::PlayerPrefs::GetString(operator_link::kUsername, kNotEnrolled);
  if (dispositivo == kNotEnrolled) return onDeviceValidationFailed.Invoke();
  auto request = operator_link::StatusRequest(operator_link::OperatorServerAddress(), dispositivo, username);
  StartRoutine(WaitForRequest(std::move(request)), "WaitForRequest");
}

engine::Routine Launcher::WaitForRequest(std::shared_ptr<engine::HttpRequest> request) {
  // The routine resumes here once the answer is in, so the error flag and the text are read only
  // after this wait.
  co_await operator_link::Answer(request);
  if (request->isError()) {
    onDeviceValidationFailed.Invoke();
    engine::Debug::Log("Validação do dispositivo: " + request->error());
    co_return;
  }
  operator_protocol::AnswerReader answer(request->text());
  // An empty body reads as one empty field, so it differs from "ON" and ends as a failed
  // validation.
  if (answer.Text(status::kStatus) != status::kOn) co_return onDeviceValidationFailed.Invoke();
  const auto nick = answer.Text(status::kNick);
  if (!nick) {  // "ON" without its nick field: no outcome can be read, so the screen offers the login
    engine::Debug::Log("Validação do dispositivo: " + answer.failure().Describe());
    co_return onDeviceValidationFailed.Invoke();
  }
  // "ON#7#" has an empty field 2 and asks for a nick with nothing stored; "ON#7#Maria" goes on and
  // stores "Maria" and "7".
  if (nick->empty()) co_return onDeviceValidationAlter.Invoke();
  engine::PlayerPrefs::SetString(operator_link::kNick, *nick);
  // The dereference needs no check: field 2 was read just above, so field 1 exists, and a text
  // read fails only on a missing field or after an earlier failure.
  engine::PlayerPrefs::SetString(operator_link::kAvatar, *answer.Text(status::kAvatar));
  onDeviceValidationSucess.Invoke();
}
