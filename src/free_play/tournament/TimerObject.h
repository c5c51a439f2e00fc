// Shows the event timer's minutes and seconds: at every tick of the timer it writes Minutes and
// Seconds into its two texts.
#pragma once
#include "free_play/tournament/TimerSubscription.h"
#include "platform/Object.h"

namespace engine {
class Text;
}

class TimerObject : public engine::Component {
 public:
  // The two texts (set by the scene; either may be null).
  engine::Text* minutesTxt = nullptr;
  engine::Text* secondsTxt = nullptr;

  // Listens to the timer's ticks (the timer is made on first use) and shows the time at once.
  void Start() override;
  // Writes the time into the texts.
  void Show();

 private:
  tournament::TimerSubscription subscription_;
};
