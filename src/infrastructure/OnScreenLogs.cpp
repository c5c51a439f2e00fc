// OnScreenLogs: the side and the setting that decide whether log text reaches the screen.
#include "infrastructure/OnScreenLogs.h"

#include <string>

#include "platform/Config.h"

bool OnScreenLogs::TurnedOn() { return engine::Config::Value<bool>(kSetting, false); }

bool OnScreenLogs::Allowed() {
  return engine::Config::Value<std::string>("side", "operator") == "free-play" || TurnedOn();
}
