// The adverts component of the free-play side, on the object "Admob" kept for the whole run: the
// menu's rewarded advert (2000 credits, counted as money in, when it is watched to the end) and
// the menu's quit button. It reaches the menu controller on the object "Script".
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Object.h"

namespace engine {
class RewardedAd;
}
class Menu;

class adMob : public engine::Component {
 public:
  // Credits of one watched advert.
  static constexpr int kRewardCredits = 2000;

  // The advert unit (the setting advertUnitId; empty: no advert ever loads).
  std::string unitId;
  // The current rewarded advert, loading or loaded (one at a time).
  std::shared_ptr<engine::RewardedAd> rewardedAd;

  // Starts the advertising service and prepares the first rewarded advert.
  void Start() override;
  // Frees adverts replaced in an earlier frame.
  void Update() override;
  // Shows the rewarded advert (menu sound off), or the menu's error pop-up when none is loaded.
  void startRecompensado();
  // Quits the app at once through the menu.
  void startInterstitialQuit();
  // The rewarded advert's credit effect: +2000 "credito" (default 2000) and +2000 "entrada"
  // (default 0), plain writes; nothing when it would pass the maximum credit (logged).
  static void AddRewardCredits();

 private:
  // Creates a rewarded advert for the unit, subscribes to it and loads it.
  void PrepareRewarded();
  // The advert was watched: log, credits, a new advert, the menu's reward pop-up.
  void HandleRewardedAdRewarded(double amount, const std::string& type);
  // The advert's screen went: closed early, the menu's sound comes back and a new advert loads.
  void HandleAdClosed();
  // The menu controller on "Script", or null.
  static Menu* FindMenu();

  bool rewarded_ = false;  // the advert on screen paid out
  std::vector<std::shared_ptr<engine::RewardedAd>> retired_;
};
