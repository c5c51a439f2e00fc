// The run-wide lifecycle and log objects made at start-up.
#include "infrastructure/RunWideLogObjects.h"

#include "infrastructure/ConsoleDebug.h"
#include "infrastructure/LifeCycle.h"
#include "infrastructure/LogSaver.h"
#include "infrastructure/OnScreenLogs.h"
#include "infrastructure/VisibleLog.h"
#include "platform/Object.h"

engine::GameObject* CreateRunWideLogObjects() {
  engine::GameObject::Create("LifeCycle")->AddComponent<LifeCycle>();
  engine::GameObject* logs = engine::GameObject::Create("LogSaver");
  logs->AddComponent<LogSaver>();
  logs->AddComponent<VisibleLog>();
  // The console's file and text area are a bench tool: only when the settings ask for them.
  if (OnScreenLogs::TurnedOn()) logs->AddComponent<ConsoleDebug>();
  return logs;
}
