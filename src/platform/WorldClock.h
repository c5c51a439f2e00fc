// The world clock: the current time from a web service rather than from this device's clock, so
// that a device whose clock is set forward does not move days on. The service answers a JSON
// object whose member "currentDateTime" is the time in the form "yyyy-MM-dd'T'HH:mmzzz"
// ("2024-05-01T18:30-03:00"; a bare text in that form is read too). A reading is kept with the
// engine time at which it arrived and advanced by the engine clock from then on (the service
// gives minutes only; the engine clock counts the seconds in between).
//
// Used from a routine:
//   auto reading = std::make_shared<engine::WorldClockReading>();
//   co_await engine::WorldClock::Fetch(url, 3, reading);
//   if (reading->failed) Log(reading->error); else Use(reading->Now());
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Dates.h"
#include "platform/Routine.h"

namespace engine {

// The outcome of one fetch of the current time.
struct WorldClockReading {
  bool done = false;      // the fetch has finished (with a time or failed)
  bool failed = false;    // every attempt failed; error says why
  std::string error;      // why the last attempt failed ("" on success)
  DateTime time;          // the time read, in the zone the service wrote
  double engineTime = 0;  // Time::time() when the time arrived

  // The reading advanced by the engine time since it arrived (same zone).
  DateTime Now() const;
};

class WorldClock {
 public:
  // The form of the service's time ("yyyy-MM-dd'T'HH:mmzzz").
  static constexpr const char* kDateFormat = "yyyy-MM-dd'T'HH:mmzzz";
  // The member of the reply that holds the time.
  static constexpr const char* kTimeMember = "currentDateTime";

  // Reads a reply of the service: the time, or nullopt with error set to why it is unreadable.
  static std::optional<DateTime> ReadReply(std::string_view body, std::string& error);
  // Writes a time in the service's form: whole minutes and the zone as "+HH:mm" or "-HH:mm".
  static std::string Format(const DateTime& time);
  // A routine that asks url for the time, up to attempts times (at least once) until a reply
  // reads, and fills reading; each failed attempt is logged as a warning.
  static Routine Fetch(std::string url, int attempts, std::shared_ptr<WorldClockReading> reading);
  // This device's clock as a reading (local time with its offset), for builds without the service.
  static WorldClockReading DeviceClock();
};

}  // namespace engine
