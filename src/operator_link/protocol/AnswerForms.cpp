// Each answer of the operator server in exactly its form.
#include "operator_link/protocol/AnswerForms.h"

#include "operator_link/protocol/AnswerFields.h"
#include "operator_link/protocol/AnswerWriter.h"

namespace operator_protocol {

std::string StatusAnswer(std::string_view status, int avatar, std::string_view nick) {
  // StatusAnswer("ON", 7, "Maria") gives "ON#7#Maria". An empty nick gives "ON#7#": the closing
  // separator keeps field 2 present, which the device reads as no nick chosen, not as a broken
  // answer. A status or nick holding "#" throws.
  return AnswerWriter().Text(status).Whole(avatar).Text(nick).str();
}

std::string LoginAcceptedAnswer(const std::vector<std::string>& locations) {
  AnswerWriter answer;
  answer.Text(login_answer::kAccepted);
  // Locations follow the token in the order given, so the first is field 1. One that contains "#"
  // throws and no answer is returned.
  for (const auto& location : locations) answer.Text(location);
  return answer.str();
}

std::string LoginWrongAnswer() { return std::string(login_answer::kWrong); }

std::string LoginEmptyAnswer() { return std::string(login_answer::kEmpty); }

std::string RegisteredAnswer() { return std::string(registration_answer::kRegistered); }

std::string KnownDeviceAnswer(std::int64_t moneyInUnits, std::int64_t moneyOutUnits) {
  return AnswerWriter().Text(registration_answer::kKnown).Whole(moneyInUnits).Whole(moneyOutUnits).str();
}

std::string ReadingsStoredAnswer() { return std::string(readings_answer::kStored); }

std::string RealtimeAnswer(std::optional<std::int32_t> command, bool switchedOff, std::int32_t releaseOrder) {
  AnswerWriter answer;
  // The test is for a command being given, not for its value: a command of 0 is written as "0",
  // not "SC". Command 5, switched on, with release order 2 gives "5#ON#0#2".
  if (command)
    answer.Whole(*command);
  else
    answer.Text(realtime_answer::kNoCommand);
  // The "ON" token is borrowed from the status answer, since the realtime layout names only "OFF"
  // and takes any other text as on.
  answer.Text(switchedOff ? realtime_answer::kOff : status_answer::kOn);
  return answer.Whole(0).Whole(releaseOrder).str();
}

std::string ParametersAnswer(const std::array<std::string, parameters_answer::kFieldCount>& fields) {
  AnswerWriter answer;
  // Empty texts are appended too, so each array index stays equal to its field number on the wire.
  for (const auto& field : fields) answer.Text(field);
  return answer.str();
}

}  // namespace operator_protocol
