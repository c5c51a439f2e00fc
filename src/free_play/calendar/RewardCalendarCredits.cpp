// The calendar's claims as credits (see RewardCalendarCredits.h).
#include "free_play/calendar/RewardCalendarCredits.h"

#include "free_play/calendar/RewardCalendar.h"
#include "free_play/credits/CreditsManager.h"
#include "platform/Log.h"

namespace {

// Between enable and disable, each claim the calendar raises runs OnClaim, which looks the day's
// reward up in that calendar and hands its amount to the credit manager as reward money. The
// listener number kept at enabling is what disabling needs to unsubscribe.
RewardCalendar* FirstCalendar() {
  for (RewardCalendar* c : engine::GameObject::FindObjectsOfType<RewardCalendar>())
    if (c->instance == 0) return c;
  return nullptr;
}

}  // namespace

void RewardCalendarCredits::OnEnable() {
  // A calendar set by the scene wins; one found here is kept for later enables.
  if (!calendar) calendar = FirstCalendar();
  if (!calendar) {
    engine::Debug::LogWarning("RewardCalendarCredits: no reward calendar in the scene");
    return;
  }
  listener_ = calendar->onClaimPrize.AddListener([this](int day) { OnClaim(day); });
}

void RewardCalendarCredits::OnDisable() {
  // 0 means not subscribed, so disabling after an enable that found no calendar removes nothing.
  if (calendar && listener_ != 0) calendar->onClaimPrize.RemoveListener(listener_);
  listener_ = 0;
}

void RewardCalendarCredits::OnClaim(int day) {
  const Reward& reward = calendar->GetReward(day);
  engine::Debug::Log("Recompensa do calendário: " + reward.unit + " " + std::to_string(reward.reward));
  if (reward.HasAmount()) CreditsManager::AddCredits(reward.reward, store::MoneyKind::Reward);  // a reward without an amount only shows its name
}
