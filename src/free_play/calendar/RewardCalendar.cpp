// The reward calendar's logic (see RewardCalendar.h).
#include "free_play/calendar/RewardCalendar.h"

#include <cstdlib>

#include "operator_link/protocol/RequestUrl.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace op = operator_protocol;

namespace {

constexpr const char* kDeviceKey = "dispositivo";
constexpr const char* kDefaultDevice = "default";

std::string TrimBlanks(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

// Instance 0 uses the bare name and instance 2 appends "_2", so several calendars on one device
// keep separate entries.
std::string RewardCalendar::Key(const char* name) const {
  return instance == 0 ? std::string(name) : std::string(name) + "_" + std::to_string(instance);
}

std::string RewardCalendar::DeviceId() const { return engine::PlayerPrefs::GetString(kDeviceKey, kDefaultDevice); }

// Claims and time differences both go through this sum, so a debug shift moves them together.
engine::DateTimePoint RewardCalendar::Moment() const { return now.Utc() + debugTime; }

void RewardCalendar::Start() {
  // Must exist before the routine starts, because StartSteps and TakeTime use the reading without
  // a null test.
  reading_ = std::make_shared<engine::WorldClockReading>();
  StartRoutine(StartSteps(), "StartSteps");
  // Doubles in place: 500 becomes 1000, and running Start again on the same list would double it
  // again.
  for (Reward& r : rewards) r.reward *= 2;
}

void RewardCalendar::Update() {
  if (reading_ && reading_->done && !reading_->failed) now = reading_->Now();
}

void RewardCalendar::OnApplicationPause(bool paused) {
  // Until the first reading is done, StartSteps is still taking the time, so no second fetch is
  // started here.
  if (paused || !reading_ || !reading_->done) {
    CheckRewards();
    return;
  }
  // The calendar is passed as a parameter, not captured: the coroutine keeps its parameters, while
  // a capture would die with the temporary lambda at the first wait.
  StartRoutine(
      [](RewardCalendar* self) -> engine::Routine {
        co_await self->TakeTime();
        self->CheckRewards();
      }(this),
      "Resume");
}

engine::Routine RewardCalendar::StartSteps() {
  co_await TakeTime();
  co_await LoadClaimTime();
  // Both the time and the claim time are needed to judge a reward; a failed server read can leave
  // kNotLoaded in place, which is reported here.
  if (reading_->failed || lastClaimedTimeStr == kNotLoaded) {
    Report(false, reading_->failed ? reading_->error : "the claim time could not be loaded from the operator server");
    co_return;
  }
  debugTime = std::chrono::hours(debug ? engine::PlayerPrefs::GetInt(Key(kDebugTimeKey), 0) : 0);
  if (!CheckRewards()) co_return;  // a stored time that does not read: the start never completes
  Report(true, "");
}

engine::Routine RewardCalendar::TakeTime() {
  if (!useWorldClockApi) {
    *reading_ = engine::WorldClock::DeviceClock();
  } else {
    // Fetches into a separate object so that Update can go on using the old reading during the
    // wait. A first reading is stored even when it failed, which gives StartSteps its error text.
    auto fresh = std::make_shared<engine::WorldClockReading>();
    co_await engine::WorldClock::Fetch(worldClockUrl, worldClockRetries, fresh);
    if (!fresh->failed || !reading_->done) *reading_ = *fresh;  // a failed refresh keeps the old reading
  }
  if (!reading_->failed) now = reading_->Now();
}

engine::Routine RewardCalendar::LoadClaimTime() {
  const std::string localKey = Key(kLastRewardTimeKey);
  // A local entry marks a time the server has not confirmed, so it wins over the server's and is
  // sent again. The test is for the key, not its content, because Reset stores an empty time.
  if (engine::PlayerPrefs::HasKey(localKey)) {
    lastClaimedTimeStr = engine::PlayerPrefs::GetString(localKey, "");
    co_await SaveClaimTime(lastClaimedTimeStr);
    co_return;
  }
  auto request = engine::HttpRequest::Get(op::BuildUrl(server, op::kCalendarRead, {DeviceId()}));
  const engine::HttpRequest* pending = request.get();
  co_await engine::WaitUntil{[pending] { return pending->isDone(); }};
  if (request->isError()) {
    engine::Debug::LogError("ERROR: " + request->error());
    co_return;
  }
  lastClaimedTimeStr = TrimBlanks(request->text());
}

// Only one sender runs at a time. If B and then C arrive while A is being sent, C overwrites B and
// is the only one sent next.
engine::Routine RewardCalendar::SaveClaimTime(std::string text) {
  wantedOnServer_ = std::move(text);
  if (saving_) co_return;  // the sender running takes the newest time when its request is answered
  saving_ = true;
  while (wantedOnServer_) {
    const std::string sending = *wantedOnServer_;
    // Cleared before the wait, so a value found afterwards is a newer time and the loop goes round
    // again.
    wantedOnServer_.reset();
    auto request = engine::HttpRequest::Get(op::BuildUrl(server, op::kCalendarWrite, {DeviceId(), sending}));
    const engine::HttpRequest* pending = request.get();
    co_await engine::WaitUntil{[pending] { return pending->isDone(); }};
    const std::string localKey = Key(kLastRewardTimeKey);
    // A failed send is not repeated here; the local entry stays and LoadClaimTime sends it at a
    // later start.
    if (request->isError()) {
      engine::Debug::LogWarning("The claim time was not saved on the server (kept on the device): " + request->error());
    } else if (engine::PlayerPrefs::HasKey(localKey) && engine::PlayerPrefs::GetString(localKey, "") == sending) {
      engine::PlayerPrefs::DeleteKey(localKey);
    }
  }
  saving_ = false;
}

void RewardCalendar::Report(bool success, const std::string& error) {
  startReported_ = true;
  onStarted.Invoke(success, error);
}

bool RewardCalendar::CheckRewards() {
  if (lastClaimedTimeStr == kNotLoaded) return true;
  lastReward = engine::PlayerPrefs::GetInt(Key(kLastRewardKey), 0);
  // An empty time means that no claim is on record, so the first day is offered.
  if (lastClaimedTimeStr.empty()) {
    availableReward = 1;
    return true;
  }
  const auto claimed = engine::ParseRoundTrip(lastClaimedTimeStr);
  if (!claimed) {
    engine::Debug::LogError("ID " + std::to_string(instance) + " The claim time \"" + lastClaimedTimeStr +
                            "\" is not in the round-trip form");
    return false;
  }
  lastRewardTime = *claimed;
  const auto hours = std::chrono::duration_cast<std::chrono::hours>(Moment() - claimed->Utc()).count();
  engine::Debug::Log("ID " + std::to_string(instance) + " Last claim was " + std::to_string(hours) + " hours ago.");
  const int n = static_cast<int>(rewards.size());
  // Whole days only: 23 hours count as 0, 24 to 47 as 1, and 48 as 2, which starts the series
  // again at day 1.
  const auto days = std::llabs(hours) / 24;
  if (days == 0) {
    availableReward = 0;
  } else if (days == 1) {
    // After the last day the offer stays there: with 7 rewards, day 3 leads to 4 and day 7 to 7
    // again.
    availableReward = lastReward >= n ? n : lastReward + 1;
  } else {
    availableReward = 1;
    lastReward = 0;
  }
  return true;
}

void RewardCalendar::ClaimPrize() {
  if (availableReward == 0) {
    engine::Debug::LogError(kTwiceError);
    CheckRewards();
    return;
  }
  // Copied because the final CheckRewards changes availableReward, while the event, the log and
  // the stored day must all name the same one.
  const int day = availableReward;
  onClaimPrize.Invoke(day);
  engine::Debug::Log("ID " + std::to_string(instance) + " Reward [" + GetReward(day).ToString() + "] Claimed!");
  engine::PlayerPrefs::SetInt(Key(kLastRewardKey), day);
  lastClaimedTimeStr =
      engine::FormatRoundTrip(engine::MakeDateTime(Moment(), now.offset.value_or(std::chrono::minutes{0})));
  engine::PlayerPrefs::SetString(Key(kLastRewardTimeKey), lastClaimedTimeStr);  // until the server has it
  StartRoutine(SaveClaimTime(lastClaimedTimeStr), "SaveClaimTime");
  engine::PlayerPrefs::SetInt(Key(kDebugTimeKey), static_cast<int>(debugTime.count()));
  // The claim is now 0 hours old, so this sets availableReward to 0 and a second call ends in the
  // error branch above.
  CheckRewards();
}

const Reward& RewardCalendar::GetReward(int day) const {
  static const Reward kNone{};
  if (rewards.empty()) return kNone;
  // Days count from 1 and are held in range: with 7 rewards, day 0 gives the first and day 9 the
  // seventh.
  const int index = std::clamp(day, 1, static_cast<int>(rewards.size())) - 1;
  return rewards[static_cast<std::size_t>(index)];
}

engine::DateTicks RewardCalendar::GetTimeDifference() const {
  // Time left until 24 hours after the last claim: 20 hours after it, 4 hours remain; past that
  // point the result is negative.
  return lastRewardTime.Utc() + std::chrono::hours(24) - Moment();
}

void RewardCalendar::Reset() {
  engine::PlayerPrefs::DeleteKey(Key(kLastRewardKey));
  engine::PlayerPrefs::DeleteKey(Key(kDebugTimeKey));
  debugTime = std::chrono::hours(0);
  lastClaimedTimeStr = "";
  engine::PlayerPrefs::SetString(Key(kLastRewardTimeKey), "");  // the cleared time, until the server has it
  StartRoutine(SaveClaimTime(""), "SaveClaimTime");
}
