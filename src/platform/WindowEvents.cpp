// The translation of window events into the application's focus and pause notifications.
#include "platform/WindowEvents.h"

#include "platform/Engine.h"

namespace engine {

const char* WindowEventName(WindowEvent event) {
  switch (event) {
    case WindowEvent::FocusGained: return "FocusGained";
    case WindowEvent::FocusLost: return "FocusLost";
    case WindowEvent::Minimized: return "Minimized";
    case WindowEvent::Restored: return "Restored";
  }
  // Reached only by a value outside the enumerators.
  return "FocusGained";
}

void WindowEvents::Deliver(WindowEvent event) {
  switch (event) {
    case WindowEvent::FocusGained: Application::NotifyFocus(true); break;
    case WindowEvent::FocusLost: Application::NotifyFocus(false); break;
    case WindowEvent::Minimized:
      // The flag filters repeats: a second Minimized in a row does not pause again, and a Restored
      // without a Minimized before it does not resume.
      if (!minimized_) Application::NotifyPause(true);
      // Set after the notification, so code run by NotifyPause still sees the previous value of
      // minimized().
      minimized_ = true;
      break;
    case WindowEvent::Restored:
      if (minimized_) Application::NotifyPause(false);
      minimized_ = false;
      break;
  }
}

}  // namespace engine
