// The advertising service: rewarded adverts that the player asks for and that pay a reward when
// they are watched to the end. The game sees RewardedAd only, so a real advertising network could
// stand behind the same face.
//
// The one service shipped is the app's own full-screen advert (AdvertsScreen.cpp): an animated
// picture promoting the game for 15 seconds with a visible count-down and a close button that
// appears after 5 seconds. Played to the end it reports the reward and closes; closed early it
// reports only the close. An advert unit without identifier (the setting advertUnitId empty)
// never loads.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Event.h"

namespace engine {

class AdvertScreen;

class RewardedAd {
 public:
  // Length of the advert and the time before its close button shows (seconds of engine time).
  static constexpr double kSeconds = 15;
  static constexpr double kCloseAfterSeconds = 5;

  // An advert of this unit, not loaded yet.
  explicit RewardedAd(std::string unitId);
  ~RewardedAd();
  RewardedAd(const RewardedAd&) = delete;
  RewardedAd& operator=(const RewardedAd&) = delete;

  // Raised when the advert was watched to the end: the reward's amount and type.
  Event<double, std::string> OnUserEarnedReward;
  // Raised when the advert's screen goes (after the reward, or closed early).
  Event<> OnAdClosed;

  // Loads the advert (at once for the app's own; nothing for a unit without identifier).
  void LoadAd();
  // True when loaded and not shown yet.
  bool IsLoaded() const;
  // Shows the advert over the scene in front (nothing when not loaded); it is used up by showing.
  void Show();
  // True while its screen is shown.
  bool IsShowing() const;

  // The unit identifier.
  const std::string& unitId() const { return unitId_; }

 private:
  friend class AdvertScreen;
  void ScreenEnded(bool watched);

  std::string unitId_;
  bool loaded_ = false;
  AdvertScreen* screen_ = nullptr;
};

class Adverts {
 public:
  // Starts the advertising service; done runs once it is ready (in the same call for ours).
  static void Initialize(const std::function<void()>& done = {});
  // The reward an advert reports: amount and type.
  static constexpr double kRewardAmount = 2000;
  static constexpr const char* kRewardType = "creditos";
};

}  // namespace engine
