// The blocked screen of scene "Bloqueado": while the operator keeps the device switched off it asks
// the operator server for the device's status, waiting 5, 10, ... 115 s between requests, then 20,
// 25, ... 115 again; an answer "ON" returns to the game scene. Restaurar resets the whole machine,
// behind the operator password panel of the screen, and leads to the enrolment: a reset device is
// not enrolled, and the game scene would only find it switched off and come back here.
#pragma once
#include "platform/Object.h"
#include "platform/Routine.h"

namespace operator_link {
class OperatorPasswordPanel;
}

class BloqueadoScript : public engine::Component {
 public:
  // Shortest and longest wait between status requests, its step, and where it starts again.
  static constexpr int kFirstWait = 5;
  static constexpr int kLongestWait = 115;
  static constexpr int kWaitStep = 5;
  static constexpr int kWaitAfterLongest = 20;
  // The scene after a reset: the enrolment screen.
  static constexpr const char* kSceneAfterReset = "Login";

  // The wait before the next status request, seconds.
  int seconds = kFirstWait;
  // The operator password panel that guards the reset (set by the scene).
  operator_link::OperatorPasswordPanel* senhaOperador = nullptr;

  // Starts the status poll.
  void Start() override;
  // The status poll: request, answer, wait, longer wait, again.
  engine::Routine realtimeServer();
  // The reset button: asks for the operator password; a right one runs RestaurarConfirmado.
  void Restaurar();
  // Deletes every key of the store (SystemReset) and loads the enrolment screen.
  void RestaurarConfirmado();
  // The wait after this one: 20 after 115, else 5 more.
  static int NextWait(int seconds);
};
