// The prompts over the free-play menu: the reward calendar's window (with its credits and the
// rating prompt timed around it) and the cross-promotion banner, from the settings of docs/CONFIG.md
// ("calendar", "promotion", "rating"). The builder of "Menu" adds them.
#pragma once
#include <vector>

#include "free_play/calendar/Reward.h"

namespace engine {
class Scene;
}

namespace scenes {

// The calendar's rewards of the settings ("calendar.rewards"), or the built-in seven days.
std::vector<Reward> CalendarRewards();
// Adds the calendar (object "RewardCalendar"), its window ("RewardCalendarWindow"), the rating
// prompt and the banner ("CrossPromotion") to the scene.
void AddMenuPrompts(engine::Scene& scene);

}  // namespace scenes
