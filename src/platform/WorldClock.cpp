// The world clock (see WorldClock.h).
#include "platform/WorldClock.h"

#include <cmath>
#include <cstdio>

#include "platform/Engine.h"
#include "platform/Http.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace engine {
namespace {

// True when text has the exact shape "yyyy-MM-ddTHH:mm+HH:mm" (digits checked by the reader).
bool HasServiceShape(std::string_view text) {
  // The length test comes first because it makes the fixed indexes valid: 16 characters up to the
  // minutes, then 6 for the offset.
  return text.size() == 22 && text[4] == '-' && text[7] == '-' && text[10] == 'T' && text[13] == ':' &&
         (text[16] == '+' || text[16] == '-') && text[19] == ':';
}

// The time text of a reply: the member of a JSON object, or the bare text.
std::optional<std::string> TimeText(std::string_view body, std::string& error) {
  std::string parseError;
  const auto json = ParseJson(body, &parseError);
  if (!json) {
    // A bare time is not valid JSON, so it is recognised here, after the parse has failed.
    if (HasServiceShape(body)) return std::string(body);
    error = "the world clock's reply is not JSON: " + parseError;
    return std::nullopt;
  }
  const Json* member = JsonMember(*json, WorldClock::kTimeMember);
  if (!member || !member->is_string()) {
    error = std::string("the world clock's reply has no text member \"") + WorldClock::kTimeMember + "\"";
    return std::nullopt;
  }
  return member->get<std::string>();
}

}  // namespace

DateTime WorldClockReading::Now() const {
  // Clamped at zero so that the result never falls before the time that was read.
  const double seconds = std::max(0.0, Time::time() - engineTime);
  DateTime now = time;
  now.wall += std::chrono::duration_cast<DateTicks>(std::chrono::duration<double>(seconds));
  return now;
}

std::optional<DateTime> WorldClock::ReadReply(std::string_view body, std::string& error) {
  const auto text = TimeText(body, error);
  if (!text) return std::nullopt;
  // The shape is tested again because a JSON member can hold any text; one with seconds, for
  // example, is refused here.
  const auto time = HasServiceShape(*text) ? ParseIsoDateTime(*text) : std::nullopt;
  if (!time || !time->offset) {
    // The quoted text is capped at 64 characters to keep the message short.
    error = "the world clock's time \"" + text->substr(0, 64) + "\" is not in the form " + kDateFormat;
    return std::nullopt;
  }
  return time;
}

std::string WorldClock::Format(const DateTime& time) {
  DateTime minutes = time;
  // Floor rounds towards the past even for times before 1970, where a plain cast would round up.
  minutes.wall = std::chrono::floor<std::chrono::minutes>(time.wall);
  minutes.zulu = false;
  // A time without an offset is written as "+00:00", so the last six characters cut out below are
  // an offset.
  if (!minutes.offset) minutes.offset = std::chrono::minutes{0};
  std::string text = FormatRoundTrip(minutes);  // "yyyy-MM-ddTHH:mm:ss.fffffff+HH:mm"
  // Joins date to minutes with the offset: "2024-05-01T18:30:00.0000000-03:00" becomes
  // "2024-05-01T18:30-03:00".
  return text.substr(0, 16) + text.substr(text.size() - 6);
}

// The url and the shared reading are taken by value, so they live in the routine's frame across
// its suspensions. Callers should look at done first: error may already hold a failed attempt's
// reason while another attempt is running.
Routine WorldClock::Fetch(std::string url, int attempts, std::shared_ptr<WorldClockReading> reading) {
  for (int attempt = 1; attempt <= std::max(1, attempts); ++attempt) {
    auto request = HttpRequest::Get(url);
    // The lambda holds a plain pointer; request itself stays in the routine's frame while it
    // waits.
    const HttpRequest* pending = request.get();
    co_await WaitUntil{[pending] { return pending->isDone(); }};
    std::string error = request->error();
    if (!request->isError()) {
      // On an unreadable reply ReadReply replaces error with its own reason, which is then logged
      // below.
      if (const auto time = ReadReply(request->text(), error)) {
        *reading = WorldClockReading{true, false, "", *time, Time::time()};
        co_return;
      }
    }
    Debug::LogWarning("World clock, attempt " + std::to_string(attempt) + ": " + error);
    reading->error = error;
  }
  // Reached only when no attempt succeeded, as success returns from inside the loop.
  reading->done = true;
  reading->failed = true;
}

// The result is done at once and carries the current engine time, so Now() advances it just like a
// fetched reading.
WorldClockReading WorldClock::DeviceClock() {
  const auto utc = std::chrono::time_point_cast<DateTicks>(std::chrono::system_clock::now());
  return WorldClockReading{true, false, "", ToLocal(utc), Time::time()};
}

}  // namespace engine
