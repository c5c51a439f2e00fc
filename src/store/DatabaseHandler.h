// The credit-change notifier: tells the objects listed by the scene description that the credit
// changed, by sending them the message "OnSetCredits" with an OnSetCreditsEvent.
#pragma once
#include <vector>

#include "platform/Object.h"

// Name of the message that carries an OnSetCreditsEvent.
inline constexpr const char* kOnSetCreditsMessage = "OnSetCredits";

class DatabaseHandler : public engine::Component {
 public:
  // Base of the notifier's event records: the store object that raised the event.
  struct Event {
    engine::Component* Sender = nullptr;
  };
  // The credit changed: Value is the new credit (credits). Receivers get it by value in the
  // message argument: std::any_cast<DatabaseHandler::OnSetCreditsEvent>(arg).
  struct OnSetCreditsEvent : Event {
    int Value = 0;
  };

  // Objects told about credit changes, in this order (set by the scene description).
  std::vector<engine::GameObject*> listeners;

  // Sends "OnSetCredits" with {sender, value} to every listener in list order; objects without a
  // receiver for it (and null or destroyed entries) are skipped silently.
  void RaiseOnSetCredits(engine::Component* sender, int value);
};
