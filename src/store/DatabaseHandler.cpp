// The credit-change notifier: delivery of "OnSetCredits" to the listed objects.
#include "store/DatabaseHandler.h"

#include <any>

void DatabaseHandler::RaiseOnSetCredits(engine::Component* sender, int value) {
  OnSetCreditsEvent event;
  event.Sender = sender;
  event.Value = value;
  const std::any arg = event;
  // A listener may change the list while it is told; walk a copy.
  const std::vector<engine::GameObject*> targets = listeners;
  for (engine::GameObject* target : targets) {
    if (target == nullptr || target->isDestroyed()) continue;
    target->SendMessage(kOnSetCreditsMessage, arg);
  }
}
