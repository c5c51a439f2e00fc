// The blocked screen of scene "Bloqueado": while the operator keeps the device switched off it asks
// the operator server for the device's status, waiting 5, 10, ... 115 s between requests, then 20,
// 25, ... 115 again; an answer "ON" returns to the game scene. The screen's Restaurar (built by the
// scene, behind the operator menu's password gate) resets the whole machine and leads to the
// enrolment: a reset device is not enrolled, and the game scene would only find it switched off
// and come back here.
#pragma once
#include "platform/Object.h"
#include "platform/Routine.h"

class BloqueadoScript : public engine::Component {
 public:
  // Shortest and longest wait between status requests, its step, and where it starts again.
  static constexpr int kFirstWait = 5;
  static constexpr int kLongestWait = 115;
  static constexpr int kWaitStep = 5;
  static constexpr int kWaitAfterLongest = 20;
  // The wait before the next status request, seconds.
  int seconds = kFirstWait;

  // Starts the status poll.
  void Start() override;
  // The status poll: request, answer, wait, longer wait, again.
  engine::Routine realtimeServer();
  // The wait after this one: 20 after 115, else 5 more.
  static int NextWait(int seconds);
};
