// The reward calendar's window over the menu: the day tiles, the claim button (shown exactly when a
// day may be claimed), the close button (exactly when none may), the panel of the reward just won
// and the text of when the next reward is due. It stays hidden until the calendar has started;
// then it tells the rating prompt whether it is shown (OnInitialized) and, later, that it closed.
// With the debug setting on, its test buttons add a day or an hour to the calendar's test offset,
// reset the calendar or reload the scene. It lives in the calendar's scene (its listeners go with
// the scene).
#pragma once
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/Object.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine

class RewardCalendar;
class RewardDayTile;

class RewardCalendarWindow : public engine::Component {
 public:
  // Texts of the due-time line.
  static constexpr const char* kReadyText = "Você pode resgatar sua próxima recompensa!";
  static constexpr const char* kComeBackText = "Volte em {0} para sua próxima recompensa";

  // ---- Set by the scene ---------------------------------------------------------------------------

  // The calendar it shows (on the same object).
  RewardCalendar* calendar = nullptr;
  // The window's panel (shown and hidden; this component's object stays active).
  engine::GameObject* panel = nullptr;
  // One tile per day, day 1 first.
  std::vector<RewardDayTile*> tiles;
  // The claim and close buttons (one of them shown at a time).
  engine::GameObject* claimButton = nullptr;
  engine::GameObject* closeButton = nullptr;
  // The reward panel: its object, picture and text.
  engine::GameObject* rewardPanel = nullptr;
  engine::SpriteRenderer* rewardPicture = nullptr;
  engine::Text* rewardText = nullptr;
  // The line that says when the next reward is due.
  engine::Text* dueTimeText = nullptr;
  // The test buttons' panel, shown only with the debug setting (default off).
  engine::GameObject* debugPanel = nullptr;
  bool debug = false;
  // Show the reward's name on the tiles (default true).
  bool showRewardName = true;

  // ---- State --------------------------------------------------------------------------------------

  // A day may be claimed now.
  bool readyToClaim = false;
  // The day the tiles are scrolled to (0 before the first refresh).
  int scrolledTo = 0;
  // Raised once the calendar has started: whether the window is shown.
  engine::Event<bool> OnInitialized;
  // Raised when the window closes.
  engine::Event<> OnClose;

  // Listens to the calendar's start and claims; hides the window until the start.
  void Awake() override;
  // Advances the due time; refreshes when it has run out.
  void Update() override;

  // The tiles' states and the buttons from the calendar's check.
  void Refresh();
  // The claim button: claims, then refreshes.
  void Claim();
  // The close button: hides the window and raises OnClose.
  void Close();
  // Hides the reward panel (its OK button).
  void CloseRewardPanel();
  // The test buttons: one more day or hour of test offset, the calendar's reset, the scene reloaded.
  void AddDebugDay();
  void AddDebugHour();
  void ResetCalendar();
  void ReloadScene();
  // True while the window's panel is shown.
  bool isShown() const;
  // "HH:MM:SS" of a time span in seconds (negative counts as 0).
  static std::string Clock(long long seconds);

 private:
  void OnCalendarStarted(bool success);
  void ShowReward(int day);
  bool clockRunning_ = false;
};
