// The event timer: fetches, phases, ticks and the developer key.
#include "free_play/tournament/MorvaneTimer.h"

#include <chrono>
#include <memory>
#include <optional>

#include "platform/Config.h"
#include "platform/Engine.h"
#include "platform/Http.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

using engine::Debug;
using engine::HttpRequest;
using engine::WaitForEndOfFrame;
using engine::WaitUntil;

namespace {

// Runs a cycle of count-down and waiting phases. Fetch asks for the end and the current time,
// derives timeRemain and lets EnterFetchedPhase choose the phase; PhaseLoop then ticks until the
// time runs out and moves on to waiting or to a new Fetch. The loop, the events' listeners and the
// static text queries share timeRemain, while the stopwatch only decides when a second comes off.
// A change of focus stops the routines, and regaining it starts again from Fetch.
constexpr std::int64_t kTicksPerSecond = 10'000'000;

// The device's own local time, taken when the server cannot be reached.
engine::DateTime DeviceNow() {
  const auto now = std::chrono::time_point_cast<engine::DateTicks>(std::chrono::system_clock::now());
  return engine::ToLocal(engine::DateTimePoint(now.time_since_epoch()));
}

// end − now: as moments when both texts named their zone, else as clock readings.
MorvaneTimer::Span Between(const engine::DateTime& end, const engine::DateTime& now) {
  // Clock readings from different zones cannot be subtracted directly: an end of 12:00+00:00 and a
  // now of 10:00-03:00 are -1 h apart as moments, but +2 h as readings.
  if (end.offset && now.offset) return end.Utc() - now.Utc();
  return end.wall - now.wall;
}

std::string SpanText(MorvaneTimer::Span span) {
  const std::int64_t total = span.count() / kTicksPerSecond;
  // The sign is taken off before splitting, so that it appears once: -3 s gives "-00:00:03", and
  // 3725 s gives "01:02:05".
  const std::int64_t a = total < 0 ? -total : total;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%s%02lld:%02lld:%02lld", total < 0 ? "-" : "", static_cast<long long>(a / 3600),
                static_cast<long long>(a / 60 % 60), static_cast<long long>(a % 60));
  return buf;
}

std::string ReadingText(const engine::DateTime& t) {
  return engine::FormatDateTime(std::chrono::floor<std::chrono::seconds>(t.wall));
}

}  // namespace

// The set of live timers lets IsGone test a pointer by its value alone, without reading through
// one that may dangle.
MorvaneTimer::MorvaneTimer() { alive_.insert(this); }

MorvaneTimer::~MorvaneTimer() { alive_.erase(this); }

bool MorvaneTimer::IsGone(const MorvaneTimer* timer) { return !alive_.contains(timer); }

// ---- Queries ------------------------------------------------------------------------------------------

int MorvaneTimer::SecondsComponent(Span span) { return static_cast<int>(span.count() / kTicksPerSecond % 60); }

int MorvaneTimer::MinutesComponent(Span span) {
  // Whole hours are dropped: 65 minutes give 5, and 3 min 10 s give 3.
  return static_cast<int>(span.count() / kTicksPerSecond / 60 % 60);
}

std::string MorvaneTimer::TwoDigits(int value) {
  std::string text = value > 9 ? "" : "0";
  return text += std::to_string(value);
}

std::string MorvaneTimer::Minutes() {
  const MorvaneTimer* t = Instance();
  return TwoDigits(t ? MinutesComponent(t->timeRemain) : 0);
}

std::string MorvaneTimer::Seconds() {
  const MorvaneTimer* t = Instance();
  return TwoDigits(t ? SecondsComponent(t->timeRemain) : 0);
}

std::string MorvaneTimer::EndTimeText() { return ReadingText(endTime); }

int MorvaneTimer::StopwatchSeconds() const {
  if (stopwatchStart_ < 0) return 0;
  // Wraps every minute: 125 s after the start it gives 5. Callers compare it with lastSec rather
  // than use it as a total.
  return static_cast<int>(engine::Time::time() - stopwatchStart_) % 60;
}

// ---- Engine callbacks -----------------------------------------------------------------------------------

void MorvaneTimer::Start() {
  stopwatchStart_ = -1;
  StartRoutine(Fetch(), "Fetch");
}

void MorvaneTimer::Update() {
  if (!engine::Input::GetKeyUp(engine::Key::L)) return;
  if (!engine::Config::Get().testKeys) {
    Debug::Log("MorvaneTimer: tecla L ignorada (testKeys desligado)");
    return;
  }
  // With the time at zero, the next tick takes it below zero and PhaseLoop ends the phase.
  engine::PlayerPrefs::SetString(kSavedTimeKey, "");
  timeRemain = Span{0};
}

void MorvaneTimer::OnApplicationFocus(bool focused) {
  // Stopped on gaining focus too, so the fetch begun at Start or an older loop does not run beside
  // the new one.
  StopAllRoutines();
  if (focused) StartRoutine(Fetch(), "Fetch");
}

// ---- Fetch and loops --------------------------------------------------------------------------------------

engine::Routine MorvaneTimer::Fetch() {
  phase_ = Phase::Fetching;
  std::shared_ptr<HttpRequest> endReq = HttpRequest::Get(actions.GetTime());
  const HttpRequest* pendingEnd = endReq.get();
  co_await WaitUntil{[pendingEnd] { return pendingEnd->isDone(); }};
  // The device clock stands in only when the request fails; a reply that arrives but cannot be
  // read ends the routine. The same holds for the server's now below.
  std::optional<engine::DateTime> end = DeviceNow();
  if (endReq->isError()) Debug::Log("MorvaneTimer: gettime: " + endReq->error());
  else end = engine::ParseIsoDateTime(endReq->text().substr(0, 64));
  if (!end) {
    Debug::LogError("MorvaneTimer: resposta de gettime ilegível: \"" + endReq->text().substr(0, 64) + "\"");
    co_return;
  }
  endTime = *end;
  std::shared_ptr<HttpRequest> nowReq = HttpRequest::Get(actions.GetNow());
  const HttpRequest* pendingNow = nowReq.get();
  co_await WaitUntil{[pendingNow] { return pendingNow->isDone(); }};
  std::optional<engine::DateTime> now = DeviceNow();
  if (!nowReq->isError()) now = engine::ParseIsoDateTime(nowReq->text().substr(0, 64));
  if (!now) {
    Debug::LogError("MorvaneTimer: resposta de gettime&id=2 ilegível: \"" + nowReq->text().substr(0, 64) + "\"");
    co_return;
  }
  timeRemain = Between(*end, *now);
  Debug::Log("timeRemain: " + SpanText(timeRemain));
  Debug::Log("timeEnd: " + ReadingText(*end));
  Debug::Log("now: " + ReadingText(*now));
  EnterFetchedPhase();
  // Later fetches keep the stopwatch running. Reading lastSec afresh keeps the time spent fetching
  // from counting as a tick.
  if (stopwatchStart_ < 0) stopwatchStart_ = engine::Time::time();
  lastSec = StopwatchSeconds();
  hasFetched = true;
  co_await PhaseLoop();
}

void MorvaneTimer::EnterFetchedPhase() {
  if (SecondsComponent(timeRemain) < 0) {
    // An end that passed 40 s ago leaves 180 - 40 = 140 s to wait.
    timeRemain += kWaitAfterEnd;  // end + 3 min − now
    phase_ = Phase::Waiting;
    WaiterChange.Invoke();
  } else {
    phase_ = Phase::CountDown;
    TimerChange.Invoke();
  }
}

void MorvaneTimer::Tick() {
  const int sec = StopwatchSeconds();
  // Many frames fall within one second; only the first to see a new component takes a second off.
  if (sec == lastSec) return;
  timeRemain -= std::chrono::seconds(1);
  lastSec = sec;
  TimeTicked.Invoke();
}

engine::Routine MorvaneTimer::PhaseLoop() {
  for (;;) {
    co_await WaitForEndOfFrame{};
    Tick();
    // Zero still belongs to the phase: from exactly 2 s the ticks give 1, 0 and -1, and the third
    // ends it.
    if (SecondsComponent(timeRemain) >= 0) continue;
    if (phase_ == Phase::CountDown) {
      // Raised before the time and phase change, so listeners still see CountDown and the negative
      // remainder. From -1 s the wait then starts at 189 s.
      WaiterChange.Invoke();
      timeRemain += kWaitAfterCountDown;
      phase_ = Phase::Waiting;
      continue;
    }
    // The new Fetch is a routine of its own; this loop returns, and the Fetch awaiting it finishes
    // too, so cycles do not nest ever deeper.
    StartRoutine(Fetch(), "Fetch");
    co_return;
  }
}
