// The rating prompt's timing (see RateWindowOpener.h).
#include "free_play/promotion/RateWindowOpener.h"

#include "free_play/calendar/RewardCalendarWindow.h"
#include "platform/Log.h"
#include "platform/Rating.h"

// Passes control along a chain of one-shot listeners: Awake waits for the window's start,
// OnInitialized asks at once or waits for the close, and both ways end in Ask. Each listener is
// removed by its stored id when it fires, so later starts or closes do not ask again.
void RateWindowOpener::Awake() {
  if (!window) window = engine::GameObject::FindObjectOfType<RewardCalendarWindow>();
  if (!window) {
    engine::Debug::LogWarning("RateWindowOpener: no reward calendar window; the rating window is not asked for");
    return;
  }
  initializedListener_ = window->OnInitialized.AddListener([this](bool shown) { OnInitialized(shown); });
}

void RateWindowOpener::OnInitialized(bool shown) {
  window->OnInitialized.RemoveListener(initializedListener_);
  initializedListener_ = 0;
  if (!shown) {
    Ask();
    return;
  }
  closeListener_ = window->OnClose.AddListener([this] {
    window->OnClose.RemoveListener(closeListener_);
    closeListener_ = 0;
    Ask();
  });
}

void RateWindowOpener::Ask() {
  ++requests;
  engine::Rating::Show();
}
