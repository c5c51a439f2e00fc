// The reward calendar's logic: one tile per day, each with its reward. A claim is possible 24 hours
// after the previous one; a claim before 48 hours have passed moves one tile on, the last tile is
// offered again after the end, and 48 hours or more without a claim go back to day 1. The time of
// the last claim is kept on the operator server under the device identifier (so deleting the
// app's data gives no second claim within 24 hours); the day claimed last is kept on the device
// ("LastReward"). The current time comes from the world clock (or the device clock when the
// setting says so) and is advanced by the engine clock while the scene runs.
//
// A claim is credited exactly once, also across a crash: the credits, "LastReward" and a local
// copy of the new claim time ("LastRewardTime") are written in the same frame, so the store
// commits them together; the copy is deleted only once the server has stored the time, and a
// start that finds it sends it to the server before anything else. Without the copy a crash
// before the server answered would offer the same day again at the next start.
//
// Where the device's clock still counts: only with useWorldClockApi off (then a clock set forward
// brings the next day early). The claim time itself is written by the device (the server stores
// the text it is sent), and devices not enrolled yet share the identifier "default" on the server.
#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "free_play/calendar/Reward.h"
#include "platform/Dates.h"
#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/WorldClock.h"

class RewardCalendar : public engine::Component {
 public:
  // lastClaimedTimeStr before the server's claim time has been loaded.
  static constexpr const char* kNotLoaded = "not loaded";
  // Preference keys (with "_" and the instance number when it is not 0).
  static constexpr const char* kLastRewardKey = "LastReward";
  static constexpr const char* kDebugTimeKey = "DebugTime";
  static constexpr const char* kLastRewardTimeKey = "LastRewardTime";
  // Log line of a claim when nothing may be claimed.
  static constexpr const char* kTwiceError = "Error! The player is trying to claim the same reward twice.";

  // ---- Settings (set by the scene) ----------------------------------------------------------------

  // The rewards, day 1 first (N = its size); their amounts are doubled at Start.
  std::vector<Reward> rewards;
  // Show the window even when nothing may be claimed (default true).
  bool keepOpen = true;
  // Instance number: 0 for the game's single calendar.
  int instance = 0;
  // The operator server's base address (ending with "/").
  std::string server;
  // Take the current time from the world clock (default true), else from the device clock.
  bool useWorldClockApi = true;
  // The world clock's address and its attempts (default 3).
  std::string worldClockUrl;
  int worldClockRetries = 3;
  // The debug setting: only with it on is the stored "DebugTime" honoured (default off).
  bool debug = false;

  // ---- State --------------------------------------------------------------------------------------

  // The day that may be claimed now (1 to N), 0 when none.
  int availableReward = 0;
  // The day claimed last (0 to N; 0: none in the current run of days).
  int lastReward = 0;
  // The time of the last claim.
  engine::DateTime lastRewardTime;
  // The last claim time in the round-trip form as stored on the server; "" = never claimed.
  std::string lastClaimedTimeStr = kNotLoaded;
  // A test offset added to the current time (whole hours).
  std::chrono::hours debugTime{0};
  // The current time (taken at Start and on resume, advanced by the engine clock).
  engine::DateTime now;
  // Raised with the day claimed.
  engine::Event<int> onClaimPrize;
  // Raised once when the start ends: success, and the error message on failure.
  engine::Event<bool, std::string> onStarted;

  // True once the start has reported (successfully or not).
  bool startReported() const { return startReported_; }
  // True while the claim time travels to the server (the local copy is still kept).
  bool savingClaimTime() const { return saving_; }

  // Doubles the rewards and starts the start steps (time, claim time, check).
  void Start() override;
  // Advances now by the engine clock.
  void Update() override;
  // Checks the rewards on pause; on resume takes the time again first, then checks.
  void OnApplicationPause(bool paused) override;

  // Claims the available day: onClaimPrize, "LastReward", the claim time to the server.
  void ClaimPrize();
  // Works out availableReward from the claim time; false when the stored time does not read.
  bool CheckRewards();
  // The reward of a day (day 1 first; days past the end give the last one).
  const Reward& GetReward(int day) const;
  // Time until the next claim: lastRewardTime + 24 h - (now + debugTime).
  engine::DateTicks GetTimeDifference() const;
  // The test button: deletes "LastReward" and "DebugTime" and clears the claim time on the server.
  void Reset();
  // The preference key for this instance ("LastReward", or "LastReward_2" for instance 2).
  std::string Key(const char* name) const;
  // now + debugTime as a moment (UTC).
  engine::DateTimePoint Moment() const;

 private:
  engine::Routine StartSteps();
  engine::Routine TakeTime();
  engine::Routine LoadClaimTime();
  engine::Routine SaveClaimTime(std::string text);
  std::string DeviceId() const;
  void Report(bool success, const std::string& error);

  std::shared_ptr<engine::WorldClockReading> reading_;
  bool startReported_ = false;
  // One write of the claim time travels at a time, so the server gets the times in claim order.
  bool saving_ = false;
  std::optional<std::string> wantedOnServer_;
};
