// The ranking table: tabs of the daily, weekly, monthly and general rankings of the ranking server
// ("d_rank", "w_rank", "m_rank", "g_rank"), and the friends tab, which shows a warning since nobody
// logs in to a social network here. Each fetch shows the reloading marker; a failed or unreadable
// reply keeps the rows as they were (logged).
#pragma once
#include <array>
#include <string>
#include <vector>

#include "free_play/tournament/RankingActions.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Routine.h"

namespace engine {
class Button;
class SpriteRenderer;
class Text;
}  // namespace engine

class RankingTableController : public engine::Component {
 public:
  // The tabs.
  static constexpr int kDaily = 0, kWeekly = 1, kMonthly = 2, kGeneral = 3, kFriends = 4, kTabs = 5;
  // What a row beyond the list shows as name and score.
  static constexpr const char* kEmptyRow = "---------------";

  // One shown record.
  struct PlayerRefinedData {
    std::string plName;
    int score = 0;
    std::string avatar, nick;
  };
  // One row of the table.
  struct Row {
    engine::SpriteRenderer* photo = nullptr;
    engine::Text* name = nullptr;
    engine::Text* score = nullptr;
  };

  // ---- State and elements (set by the scene) --------------------------------------------------

  int currentTab = kDaily;
  std::array<std::vector<PlayerRefinedData>, kTabs> lists;
  std::vector<PlayerRefinedData> friendList;
  std::vector<Row> rows;                          // top first
  std::array<engine::Button*, kTabs> tabButtons{};
  engine::GameObject* warning = nullptr;          // the friends tab's notice
  engine::GameObject* reloading = nullptr;        // shown while a fetch runs
  engine::SpritePtr anonim;                       // photo of a row without avatar
  tournament::RankingActions actions;

  // ---- Operations -----------------------------------------------------------------------------

  // Shows tab newTab (0 daily, 1 weekly, 2 monthly, 3 general, 4 friends).
  void ChangeTab(int newTab);
  // Fetches the current tab's list.
  engine::Routine Fetch();
  // Shows the current tab's list in the rows.
  void Display();

  // Selects the first tab and fetches it.
  void Start() override;

 private:
  void SelectButton();
};
