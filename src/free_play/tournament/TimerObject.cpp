// The count-down display of the event timer.
#include "free_play/tournament/TimerObject.h"

#include "free_play/tournament/MorvaneTimer.h"
#include "platform/TextElement.h"

// Ticks call Show through subscription_, whose destructor removes the listener before the captured
// this dangles.
void TimerObject::Start() {
  MorvaneTimer* timer = MorvaneTimer::Instance();
  if (timer) subscription_.Add(timer, timer->TimeTicked, [this] { Show(); });
  // Runs even without a timer, and fills the texts before the first tick.
  Show();
}

void TimerObject::Show() {
  if (secondsTxt) secondsTxt->text = MorvaneTimer::Seconds();
  if (minutesTxt) minutesTxt->text = MorvaneTimer::Minutes();
}
