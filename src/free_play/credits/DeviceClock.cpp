// The device's local clock (see DeviceClock.h).
#include "free_play/credits/DeviceClock.h"

#include "platform/Dates.h"

namespace {
// A static inside the function gives Now and Set one shared reading, created empty on first use
// whatever the start-up order.
std::optional<std::chrono::sys_seconds>& Fixed() {
  static std::optional<std::chrono::sys_seconds> reading;
  return reading;
}
}  // namespace

std::chrono::sys_seconds DeviceClock::Now() {
  if (Fixed()) return *Fixed();
  // ToLocal gets the time in engine ticks; the result is a sys_seconds that carries local wall
  // time, not UTC.
  const auto utc = std::chrono::time_point_cast<engine::DateTicks>(std::chrono::system_clock::now());
  return std::chrono::floor<std::chrono::seconds>(engine::ToLocal(utc).wall);
}

void DeviceClock::Set(std::optional<std::chrono::sys_seconds> reading) { Fixed() = reading; }
