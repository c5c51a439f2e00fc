// Cooperative routines written as C++20 coroutines. A routine belongs to a component, runs on the
// game thread and stops at waits: a time on the engine clock, the next frame, the end of the frame,
// the next physics step, a condition (for example a finished web request) or another routine.
//
//   Routine Blink() {
//     for (;;) { Toggle(); co_await WaitForSeconds{0.2}; }
//   }
//   StartRoutine(Blink(), "Blink");
#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Component;

// Resume after this many seconds of engine time (checked once per frame, after the frame callbacks).
struct WaitForSeconds {
  double seconds = 0;
};
// Resume in the next frame.
struct WaitForNextFrame {};
// Resume at the end of this frame, after drawing.
struct WaitForEndOfFrame {};
// Resume after the next physics step.
struct WaitForFixedUpdate {};
// Resume in the first frame in which the predicate holds (checked once per frame).
struct WaitUntil {
  std::function<bool()> predicate;
};

// What a suspended routine waits for.
enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, FixedStep, Until, Child };

struct RoutineState;

// Handle of a started routine; empty handles are valid and refer to nothing.
using RoutineHandle = std::shared_ptr<RoutineState>;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;        // engine time for WaitKind::Seconds
    long long waitFrame = 0;    // frame in which the wait began
    std::function<bool()> until;
    RoutineHandle child;        // routine awaited with co_await
    Component* owner = nullptr; // set when started
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForNextFrame);
    std::suspend_always await_transform(WaitForEndOfFrame);
    std::suspend_always await_transform(WaitForFixedUpdate);
    std::suspend_always await_transform(WaitUntil w);
    // Starts the child routine under the same owner and waits for it to finish.
    struct ChildAwaiter {
      bool ready;
      bool await_ready() const noexcept { return ready; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };
    ChildAwaiter await_transform(Routine child);
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Gives up ownership of the coroutine frame (the scheduler takes it).
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }
  bool valid() const { return bool(handle_); }

 private:
  Handle handle_{};
};

// The routine scheduler; the engine drives it from the frame loop.
class Routines {
 public:
  // Starts a routine owned by owner (may be null for engine-owned routines) and runs it up to its
  // first wait. Returns its handle.
  static RoutineHandle Start(Component* owner, Routine routine, std::string name = "");
  // Stops one routine (safe on a finished or empty handle, and from inside the routine itself).
  static void Stop(const RoutineHandle& handle);
  // Stops every routine of owner with this name.
  static void StopNamed(Component* owner, const std::string& name);
  // Stops every routine of owner.
  static void StopAll(Component* owner);
  // True while the routine has not finished and was not stopped.
  static bool IsRunning(const RoutineHandle& handle);
  // Number of running routines (of owner, or of all when owner is null).
  static int Count(Component* owner = nullptr);

  // Frame loop hooks: resume routines whose wait is over.
  static void ResumeAfterUpdate();
  static void ResumeAfterFixedStep();
  static void ResumeAtEndOfFrame();
  // Destroys every routine (engine reset).
  static void Clear();
};

}  // namespace engine
