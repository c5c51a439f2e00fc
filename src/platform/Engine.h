// The engine: clock, application state and the frame loop.
//
// One frame, in order:
//   1. input: backend events and due input-script actions; pointer clicks reach the topmost hit
//   2. Start of components not yet started
//   3. physics steps due (FixedUpdate, physics, routines waiting for a physics step)
//   4. Update of every active, enabled component
//   5. routines resume: timed waits that are over, next-frame waits, conditions, finished children
//   6. LateUpdate
//   7. drawing: Draw of every renderer, then the immediate-mode OnGUI pass; the backend presents
//   8. routines waiting for the end of the frame
//   9. deferred destroys, then deferred scene loads and unloads
//  10. the preference store commits the frame's changes as one transaction
//  11. the clock advances (headless: exactly 1 / target frame rate)
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Backend.h"

namespace engine {

class Time {
 public:
  // Engine time of the current frame in seconds (starts at 0).
  static double time();
  // Seconds between the previous frame and this one.
  static float deltaTime();
  // Number of frames begun so far.
  static long long frameCount();
  // Fixed physics step in seconds (0.02).
  static float fixedDeltaTime();
};

class Application {
 public:
  // Frames per second the loop aims at (default 40).
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  // Asks the loop to stop after this frame; components get OnApplicationQuit.
  static void Quit();
  // True once Quit was asked or the loop ended.
  static bool isQuitting();
  // True while the frame loop runs.
  static bool isPlaying();
  // Raises the focus and pause notifications (backends call it; tests may too).
  static void NotifyFocus(bool focused);
  static void NotifyPause(bool paused);
  // Picture size the game asks for (default 800 x 600) and full-screen flag.
  static void SetResolution(int width, int height, bool fullscreen);
  static int screenWidth();
  static int screenHeight();
};

class Engine {
 public:
  // Starts the engine on a backend (headless when null). Resets clock, scenes and routines.
  static bool Init(std::unique_ptr<Backend> backend = nullptr, const WindowOptions& options = {});
  // Ends the engine: OnApplicationQuit, unloads scenes, commits the store, closes the backend.
  static void Shutdown();
  // True between Init and Shutdown.
  static bool IsRunning();
  // Runs one frame.
  static void Step();
  // Runs frames until the engine clock has advanced by seconds (or Quit).
  static void RunFor(double seconds);
  // Runs frames until pred holds or maxSeconds of engine time pass; returns pred().
  static bool RunUntil(const std::function<bool()>& pred, double maxSeconds);
  // Runs until Quit (or maxSeconds of engine time when > 0). Returns 0.
  static int Run(double maxSeconds = 0);
  // The backend in use.
  static Backend& backend();
  // Called once per frame just after input (the input script runner hooks in here), before the
  // services' after-input hooks (FrameHooks.h).
  static int AddFrameHook(std::function<void()> hook);
  static void RemoveFrameHook(int id);
  // The current frame's draw list (renderers and the immediate-mode pass add to it).
  static DrawList& drawList();
};

}  // namespace engine
