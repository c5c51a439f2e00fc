// One day's tile of the reward calendar (see RewardDayTile.h).
#include "free_play/calendar/RewardDayTile.h"

#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextElement.h"

// Copies the day and reward into the tile first, since DayText and RewardText read the members,
// then paints the state through SetState. Later changes of state go through SetState alone and
// leave the texts untouched.
void RewardDayTile::Initialize(int tileDay, const Reward& tileReward) {
  day = tileDay;
  reward = tileReward;
  if (dayText) dayText->text = DayText();
  if (rewardText) rewardText->text = RewardText();
  if (picture && !reward.sprite.empty()) picture->sprite = engine::Resources::LoadSprite(reward.sprite);
  SetState(state);
}

void RewardDayTile::SetState(State newState) {
  state = newState;
  if (availableFrame) availableFrame->SetActive(state == State::UNCLAIMED_AVAILABLE);
  if (claimedMark) claimedMark->SetActive(state == State::CLAIMED);
  // The default colour takes the grey off again when a claimed tile becomes claimable in a new
  // run.
  if (picture) picture->color = state == State::CLAIMED ? engine::Color{0.55f, 0.55f, 0.55f, 1} : engine::Color{};
}

std::string RewardDayTile::DayText() const { return "Dia " + std::to_string(day); }

std::string RewardDayTile::RewardText() const {
  // The unit shows even with showRewardName off, because there is no amount to show instead.
  if (!reward.HasAmount()) return reward.unit;
  const std::string amount = std::to_string(reward.reward);
  return showRewardName ? amount + " " + reward.unit : amount;
}
