// The device's local clock as the free-play grants read it: the wall-clock reading of this
// machine's time zone, in whole seconds. A player can set it, so nothing that must not repeat
// trusts it alone; tests set it to a fixed reading.
#pragma once
#include <chrono>
#include <optional>

class DeviceClock {
 public:
  // The local date and time now (whole seconds), or the reading set for tests.
  static std::chrono::sys_seconds Now();
  // Makes Now() answer this reading from now on; nullopt returns to the real clock.
  static void Set(std::optional<std::chrono::sys_seconds> reading);
};
