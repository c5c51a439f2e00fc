// One day's tile of the reward calendar's window: "Dia N", the day's reward and picture, and how it
// looks in its state (claimable now, still ahead, or claimed).
#pragma once
#include <string>

#include "free_play/calendar/Reward.h"
#include "platform/Object.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine

class RewardDayTile : public engine::Component {
 public:
  // The tile's states, in this order (0 to 2).
  enum class State { UNCLAIMED_AVAILABLE, UNCLAIMED_UNAVAILABLE, CLAIMED };

  // The day, 1 to N.
  int day = 1;
  // The day's reward (with its doubled amount).
  Reward reward;
  // Show the unit after the amount (default true).
  bool showRewardName = true;
  // The current state.
  State state = State::UNCLAIMED_UNAVAILABLE;

  // The pieces it fills (set by the scene; each may be null): the day text, the reward text, the
  // reward's picture, the frame lit while claimable and the mark of a claimed day.
  engine::Text* dayText = nullptr;
  engine::Text* rewardText = nullptr;
  engine::SpriteRenderer* picture = nullptr;
  engine::GameObject* availableFrame = nullptr;
  engine::GameObject* claimedMark = nullptr;

  // Shows the day, the reward and the state.
  void Initialize(int tileDay, const Reward& tileReward);
  // Takes a new state and shows it.
  void SetState(State newState);
  // "Dia 3".
  std::string DayText() const;
  // "1000 créditos", "1000" without the name, or the unit alone for a reward without an amount.
  std::string RewardText() const;
};
