// Whether log text may be shown on the screen (VisibleLog, ConsoleDebug). On a cabinet the log
// would show players lines such as "Roleta: 7" and "Dado: 2", which tell a bonus game's result
// before the pick; so on the operator side (the setting "side", any value but "free-play") the
// on-screen logs stay hidden unless the setting "onScreenLogs" is true. The free-play side shows
// them wherever a scene places them. Read at each drawing pass, so a test or tool may change the
// settings at run time.
#pragma once

class OnScreenLogs {
 public:
  // The setting that turns the on-screen logs on (bool, default false).
  static constexpr const char* kSetting = "onScreenLogs";

  // True when the on-screen logs may draw: the free-play side, or the setting is on.
  static bool Allowed();
  // The setting alone.
  static bool TurnedOn();
};
