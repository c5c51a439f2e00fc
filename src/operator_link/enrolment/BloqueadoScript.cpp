// The blocked screen (see BloqueadoScript.h).
#include "operator_link/enrolment/BloqueadoScript.h"

#include <string>

#include "operator_link/enrolment/EnrolmentKeys.h"
#include "operator_link/OperatorRequests.h"
#include "operator_link/enrolment/EnrolmentRequests.h"
#include "operator_link/enrolment/MachineSide.h"
#include "operator_link/protocol/AnswerFields.h"
#include "operator_link/protocol/AnswerReader.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"

namespace ol = operator_link;

void BloqueadoScript::Start() { StartRoutine(realtimeServer(), "realtimeServer"); }

// The longest wait is matched by equality, so seconds has to stay on the 5 s grid up to 115: 110
// gives 115 and 115 gives 20, but 117 would go on to 122.
int BloqueadoScript::NextWait(int seconds) { return seconds == kLongestWait ? kWaitAfterLongest : seconds + kWaitStep; }

engine::Routine BloqueadoScript::realtimeServer() {
  // Both names are read once, before the loop, and serve every request of this routine; the server
  // address is taken anew for each one.
  const std::string dispositivo = engine::PlayerPrefs::GetString(ol::kDispositivo, ol::kNotEnrolled);
  const std::string username = engine::PlayerPrefs::GetString(ol::kUsername, ol::kNotEnrolled);
  for (;;) {
    auto request = ol::StatusRequest(ol::OperatorServerAddress(), dispositivo, username);
    co_await operator_link::Answer(request);
    if (request->isError()) {
      // A failed request is only logged. It falls through to the same wait as an answer other than
      // "ON", so failures lengthen the interval too.
      engine::Debug::Log("Bloqueado: " + request->error());
    } else {
      engine::Debug::Log("Retorno: " + request->text());
      operator_protocol::AnswerReader answer(request->text());
      if (answer.Text(operator_protocol::status_answer::kStatus) == operator_protocol::status_answer::kOn)
        engine::SceneManager::LoadScene(ol::GameScene());
    }
    co_await engine::WaitForSeconds{static_cast<double>(seconds)};
    seconds = NextWait(seconds);
  }
}
