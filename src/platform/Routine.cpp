// Routine scheduler: keeps every started routine, resumes each when its wait is over, and destroys
// coroutine frames when they finish or are stopped (never while they run).
#include "platform/Routine.h"

#include <algorithm>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace engine {

struct RoutineState {
  Routine::Handle handle{};
  Component* owner = nullptr;
  std::string name;
  bool running = false;  // inside resume()
  bool finished = false;
  bool stopped = false;
};

namespace {

struct SchedulerState {
  std::vector<RoutineHandle> routines;
};

SchedulerState& S() {
  static SchedulerState s;
  return s;
}

// Destroys the frame once the routine is finished or stopped and not executing.
void Reap(RoutineState& r) {
  if (r.running || !r.handle) return;
  if (r.finished || r.stopped) {
    r.handle.destroy();
    r.handle = {};
  }
}

void ReportError(RoutineState& r) {
  auto& p = r.handle.promise();
  if (!p.error) return;
  try {
    std::rethrow_exception(p.error);
  } catch (const std::exception& e) {
    Debug::LogException("Routine '" + r.name + "' failed: " + e.what());
  } catch (...) {
    Debug::LogException("Routine '" + r.name + "' failed with an unknown error");
  }
  p.error = nullptr;
}

// Runs the routine until its next wait or its end.
void ResumeOne(const RoutineHandle& r) {
  if (!r->handle || r->finished || r->stopped) return;
  r->handle.promise().wait = WaitKind::None;
  r->running = true;
  r->handle.resume();
  r->running = false;
  if (r->handle.done()) {
    ReportError(*r);
    r->finished = true;
  }
  Reap(*r);
}

bool ChildDone(const RoutineHandle& child) { return !child || child->finished || child->stopped; }

// Whether a routine waiting in the frame loop's resume phase may go on now.
bool DueAfterUpdate(const Routine::promise_type& p) {
  if (p.waitFrame >= Time::frameCount()) return false;  // waits begun this frame go on next frame
  switch (p.wait) {
    case WaitKind::Seconds: return Time::time() >= p.resumeAt;
    case WaitKind::NextFrame: return true;
    case WaitKind::Until: return !p.until || p.until();
    case WaitKind::Child: return ChildDone(p.child);
    default: return false;
  }
}

template <class Pred>
void ResumeWhere(Pred due) {
  // Routines started while resuming wait for the next pass; iterate over a snapshot, kept in a
  // buffer that keeps its capacity from frame to frame (a nested pass uses one of its own).
  static std::vector<RoutineHandle> buffer;
  static bool inPass = false;
  std::vector<RoutineHandle> nested;
  std::vector<RoutineHandle>& snapshot = inPass ? nested : buffer;
  const bool outer = !inPass;
  inPass = true;
  snapshot.assign(S().routines.begin(), S().routines.end());
  for (auto& r : snapshot) {
    if (!r->handle || r->finished || r->stopped || r->running) continue;
    if (due(r->handle.promise())) ResumeOne(r);
  }
  snapshot.clear();
  if (outer) inPass = false;
  auto& all = S().routines;
  all.erase(std::remove_if(all.begin(), all.end(),
                           [](const RoutineHandle& r) { return !r->handle && !r->running; }),
            all.end());
}

std::suspend_always Wait(Routine::promise_type& p, WaitKind kind) {
  p.wait = kind;
  p.waitFrame = Time::frameCount();
  return {};
}

}  // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
  resumeAt = Time::time() + w.seconds;
  return Wait(*this, WaitKind::Seconds);
}
std::suspend_always Routine::promise_type::await_transform(WaitForNextFrame) {
  return Wait(*this, WaitKind::NextFrame);
}
std::suspend_always Routine::promise_type::await_transform(WaitForEndOfFrame) {
  return Wait(*this, WaitKind::EndOfFrame);
}
std::suspend_always Routine::promise_type::await_transform(WaitForFixedUpdate) {
  return Wait(*this, WaitKind::FixedStep);
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  until = std::move(w.predicate);
  return Wait(*this, WaitKind::Until);
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine c) {
  child = Routines::Start(owner, std::move(c), "");
  if (ChildDone(child)) {
    child.reset();
    return {true};
  }
  Wait(*this, WaitKind::Child);
  return {false};
}

RoutineHandle Routines::Start(Component* owner, Routine routine, std::string name) {
  if (!routine.valid()) return {};
  auto r = std::make_shared<RoutineState>();
  r->handle = routine.Release();
  r->owner = owner;
  r->name = std::move(name);
  r->handle.promise().owner = owner;
  S().routines.push_back(r);
  ResumeOne(r);
  return r;
}

void Routines::Stop(const RoutineHandle& r) {
  if (!r || r->finished) return;
  r->stopped = true;
  if (r->handle && !r->running) {
    // A routine waiting on a child stops the child too.
    if (auto child = r->handle.promise().child) Stop(child);
  }
  Reap(*r);
}

void Routines::StopNamed(Component* owner, const std::string& name) {
  auto snapshot = S().routines;
  for (auto& r : snapshot)
    if (r->owner == owner && r->name == name) Stop(r);
}

void Routines::StopAll(Component* owner) {
  auto snapshot = S().routines;
  for (auto& r : snapshot)
    if (r->owner == owner) Stop(r);
}

bool Routines::IsRunning(const RoutineHandle& r) { return r && !r->finished && !r->stopped; }

int Routines::Count(Component* owner) {
  int n = 0;
  for (auto& r : S().routines)
    if (IsRunning(r) && (!owner || r->owner == owner)) ++n;
  return n;
}

void Routines::ResumeAfterUpdate() { ResumeWhere(DueAfterUpdate); }

void Routines::ResumeAfterFixedStep() {
  ResumeWhere([](const Routine::promise_type& p) { return p.wait == WaitKind::FixedStep; });
}

void Routines::ResumeAtEndOfFrame() {
  ResumeWhere([](const Routine::promise_type& p) { return p.wait == WaitKind::EndOfFrame; });
}

void Routines::Clear() {
  auto all = std::move(S().routines);
  S().routines.clear();
  for (auto& r : all) {
    r->stopped = true;
    Reap(*r);
  }
}

}  // namespace engine
