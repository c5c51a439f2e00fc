// The realtime poll: every 5 s, money in sent by the operator, pay-out requests, the release order
// and the on/off switch; a long loss of contact blocks the device and a long idle spell at credit
// 0 takes the holder's idle return.
#include "operator_link/OperatorRequests.h"
#include "operator_link/ServerRoutines.h"
#include "operator_link/protocol/AnswerFields.h"
#include "operator_link/protocol/AnswerReader.h"
#include "platform/Http.h"

namespace op = operator_protocol;
namespace ra = operator_protocol::realtime_answer;

engine::Routine ServerRoutines::RealtimeServer() {
  while (!stopping_) {
    const operator_link::Request request = operator_link::RealtimePoll(
        fields_.dispositivo, HeldPools(), rules_.pollPoolDecimals, fields_.lastversion);
    co_await operator_link::Answer(request);
    if (request->isError())
      PollFailed(request->error());
    else
      PollAnswered(request->text());
    if (fields_.enviarLeitura) EnviarLeitura();
    // A poll sent after the scene is left would take a credit command nobody books.
    if (stopping_) co_return;
    co_await engine::WaitForSeconds{kPollSeconds};
    if (stopping_ || !CountCycle()) co_return;
  }
}

void ServerRoutines::PollFailed(const std::string& error) {
  if (rules_.obeysSwitch && fields_.lastSync > kLostContact) LeaveFor(kSceneBloqueado);
  Log(rules_.pollName, error);
}

void ServerRoutines::PollAnswered(const std::string& body) {
  fields_.lastSync = 0;
  op::AnswerReader answer(body);
  const auto status = answer.Text(ra::kStatus);
  if (status && *status == ra::kOff) {
    if (rules_.obeysSwitch) LeaveFor(kSceneBloqueado);  // the rest of the answer is still handled
  } else if (status && rules_.pollReadsReleaseOrder) {
    if (const auto order = answer.Whole(ra::kReleaseOrder)) store().SetDestrava(*order);
  }
  HandleCommand(answer);
  if (answer.failed()) LogUnreadable(rules_.pollName, answer);
}

void ServerRoutines::HandleCommand(op::AnswerReader& answer) {
  const auto command = answer.Text(ra::kCommand);
  if (!command || *command == ra::kNoCommand) return;
  fields_.lastActivity = 0;
  const auto units = answer.Whole(ra::kCommand);
  if (!units) return;
  if (*units > 0)
    MoneyIn(*units);
  else if (*units == ra::kPayOut)
    Paga();
}

bool ServerRoutines::CountCycle() {
  fields_.lastSync += kSyncStep;
  if (HeldCredit() > 0) return true;
  fields_.lastActivity += kIdleStep;
  if (fields_.lastActivity >= kIdleLimit && rules_.idleScene) return !LeaveFor(rules_.idleScene);
  return true;
}
