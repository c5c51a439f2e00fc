// The reward calendar's window (see RewardCalendarWindow.h).
#include "free_play/calendar/RewardCalendarWindow.h"

#include <cstdio>

#include "free_play/calendar/RewardCalendar.h"
#include "free_play/calendar/RewardDayTile.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextElement.h"

namespace {

// Follows the calendar through its two events and a per-frame countdown. The start event fills the
// tiles and decides whether the panel opens; a claim event fills the reward panel. Refresh is the
// one place that turns the calendar's state into tile states and buttons, so the start, a claim, a
// test button and a countdown that has run out all end there.
void SetActive(engine::GameObject* o, bool active) {
  if (o) o->SetActive(active);
}

std::string Replace(std::string text, const std::string& what, const std::string& with) {
  const auto at = text.find(what);
  // Only the first occurrence is replaced, and a text without the placeholder comes back
  // unchanged.
  return at == std::string::npos ? text : text.replace(at, what.size(), with);
}

}  // namespace

std::string RewardCalendarWindow::Clock(long long seconds) {
  seconds = std::max(0LL, seconds);
  char text[32];
  // Hours are not folded into days: 90061 seconds give "25:01:01".
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

void RewardCalendarWindow::Awake() {
  SetActive(panel, false);
  SetActive(rewardPanel, false);
  SetActive(debugPanel, debug);
  if (!calendar) return;
  // The start is reported only once, so the listener has to be in place before the calendar ends
  // its start steps.
  calendar->onStarted.AddListener([this](bool ok, const std::string&) { OnCalendarStarted(ok); });
  calendar->onClaimPrize.AddListener([this](int day) { ShowReward(day); });
}

void RewardCalendarWindow::OnCalendarStarted(bool success) {
  if (!success) {
    SetActive(panel, false);
    OnInitialized.Invoke(false);
    return;
  }
  for (std::size_t i = 0; i < tiles.size(); ++i)
    tiles[i]->Initialize(static_cast<int>(i) + 1, calendar->GetReward(static_cast<int>(i) + 1));
  // Has to come before the next line: the check inside Refresh sets the availableReward that
  // decides whether the window opens.
  Refresh();
  const bool shown = calendar->keepOpen || calendar->availableReward > 0;
  SetActive(panel, shown);
  // Set only after a successful start, so Update never counts down from a claim time that failed
  // to load.
  clockRunning_ = true;
  OnInitialized.Invoke(shown);
}

void RewardCalendarWindow::Update() {
  if (!clockRunning_ || readyToClaim || !calendar) return;
  // The cast drops fractions, so during the last second left is already 0 and Refresh runs every
  // frame until a tile becomes available.
  const auto left = std::chrono::duration_cast<std::chrono::seconds>(calendar->GetTimeDifference()).count();
  if (left > 0) {
    if (dueTimeText) dueTimeText->text = Replace(kComeBackText, "{0}", Clock(left));
  } else {
    Refresh();
  }
}

void RewardCalendarWindow::Refresh() {
  if (!calendar) return;
  calendar->CheckRewards();
  readyToClaim = false;
  for (RewardDayTile* tile : tiles) {
    using State = RewardDayTile::State;
    // The order of the tests matters. With day 2 claimed and day 3 available, tiles 1 and 2 are
    // claimed, 3 is available and 4 onwards lie ahead. When the last day is offered again it
    // equals lastReward too, and the first test keeps it claimable. An availableReward of 0
    // matches no tile, as days start at 1.
    const State state = tile->day == calendar->availableReward ? State::UNCLAIMED_AVAILABLE
                        : tile->day > calendar->lastReward     ? State::UNCLAIMED_UNAVAILABLE
                                                               : State::CLAIMED;
    tile->showRewardName = showRewardName;
    tile->SetState(state);
    if (state == State::UNCLAIMED_AVAILABLE) {
      readyToClaim = true;
      scrolledTo = tile->day;
    }
  }
  SetActive(claimButton, readyToClaim);
  SetActive(closeButton, !readyToClaim);
  // While nothing is ready, Update writes the countdown into this line instead.
  if (readyToClaim && dueTimeText) dueTimeText->text = kReadyText;
}

void RewardCalendarWindow::Claim() {
  if (!calendar) return;
  calendar->ClaimPrize();
  Refresh();
}

void RewardCalendarWindow::ShowReward(int day) {
  const Reward& reward = calendar->GetReward(day);
  // A reward without a sprite clears the picture, or the one from an earlier claim would stay.
  if (rewardPicture)
    rewardPicture->sprite = reward.sprite.empty() ? nullptr : engine::Resources::LoadSprite(reward.sprite);
  if (rewardText)
    rewardText->text = reward.HasAmount() ? "Você ganhou " + std::to_string(reward.reward) + " " + reward.unit + "!"
                                          : "Você ganhou " + reward.unit + "!";
  SetActive(rewardPanel, true);
}

void RewardCalendarWindow::CloseRewardPanel() { SetActive(rewardPanel, false); }

void RewardCalendarWindow::Close() {
  // Read before hiding; afterwards it would be false and OnClose would not be raised.
  const bool wasShown = isShown();
  SetActive(panel, false);
  SetActive(rewardPanel, false);
  if (wasShown) OnClose.Invoke();
}

bool RewardCalendarWindow::isShown() const { return panel && panel->activeSelf(); }

void RewardCalendarWindow::AddDebugDay() {
  if (!calendar || !debug) return;  // the test buttons act only with the debug setting
  // The offset counts towards the current time, so the countdown shrinks by a day.
  calendar->debugTime += std::chrono::hours(24);
  Refresh();
}

void RewardCalendarWindow::AddDebugHour() {
  if (!calendar || !debug) return;  // the test buttons act only with the debug setting
  calendar->debugTime += std::chrono::hours(1);
  Refresh();
}

void RewardCalendarWindow::ResetCalendar() {
  if (!calendar || !debug) return;  // the test buttons act only with the debug setting
  calendar->Reset();
  Refresh();
}

void RewardCalendarWindow::ReloadScene() {
  if (!debug) return;
  if (engine::Scene* scene = engine::SceneManager::GetActiveScene()) engine::SceneManager::LoadScene(scene->name());
}
