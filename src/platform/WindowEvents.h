// Window events as a window system reports them, and the one translation of them into the
// application's focus and pause notifications, shared by every backend (the window backend takes
// them from SDL; the headless backend from QueueWindowEvent, standing in for a window system).
#pragma once

namespace engine {

// A change of the window's state.
enum class WindowEvent { FocusGained, FocusLost, Minimized, Restored };

// Text name of a window event ("FocusGained", ...).
const char* WindowEventName(WindowEvent event);

// Turns window events into Application::NotifyFocus and Application::NotifyPause: focus changes
// pass as they come; minimising pauses and restoring resumes, once each (a window restored or
// shown again while not minimised resumes nothing). One per backend.
class WindowEvents {
 public:
  // Raises the notification of this event, if any.
  void Deliver(WindowEvent event);
  // True between a Minimized and the next Restored.
  bool minimized() const { return minimized_; }

 private:
  bool minimized_ = false;
};

}  // namespace engine
