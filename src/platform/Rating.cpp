// The rating window service (see Rating.h).
#include "platform/Rating.h"

#include <chrono>

#include "platform/AppInfo.h"
#include "platform/Config.h"
#include "platform/Dates.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Prefs.h"
#include "platform/RatingPanel.h"

namespace engine {
namespace {

// Cut to whole seconds, as the stored "yyyy-MM-dd HH:mm:ss" text holds nothing finer.
std::chrono::sys_seconds UtcNow() {
  return std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
}

// Hours since the window last opened, or -1 when it never did (or the stored time does not read).
double HoursSinceShown() {
  const auto shown = ParseDateTime(PlayerPrefs::GetString(Rating::kLastShownKey, ""));
  if (!shown) return -1;
  // A ratio of 3600 seconds keeps fractions of an hour: 90 minutes gives 1.5.
  return std::chrono::duration<double, std::ratio<3600>>(UtcNow() - *shown).count();
}

// Our own service: counts, decides and opens the panel over the active scene.
class PanelService : public RatingService {
 public:
  void RequestShow() override {
    // The request is counted and saved before the decision, so with the default of 3 the third
    // request is the first that can open the window.
    const int plays = PlayerPrefs::GetInt(Rating::kPlaysKey, 0) + 1;
    PlayerPrefs::SetInt(Rating::kPlaysKey, plays);
    const bool open =
        Rating::ShouldOpen(plays, HoursSinceShown(), Rating::answer(), Config::Value<int>("rating.playsBeforeAsk", 3),
                           Config::Value<double>("rating.hoursBetweenAsks", 72));
    // A panel still on screen blocks a second one and leaves its opening time as it was.
    if (!open || GameObject::Find(RatingPanel::kObjectName)) return;
    // The wait runs from the opening, not from the answer, so a panel that goes away unanswered
    // still starts it.
    PlayerPrefs::SetString(Rating::kLastShownKey, FormatDateTime(UtcNow()));
    RatingPanel::Open();
  }
};

std::unique_ptr<RatingService>& Installed() {
  static std::unique_ptr<RatingService> service;
  return service;
}

}  // namespace

void Rating::Show() {
  // Our service is made on the first request, and again on the next one after SetService was given
  // null.
  if (!Installed()) Installed() = std::make_unique<PanelService>();
  Installed()->RequestShow();
}

void Rating::SetService(std::unique_ptr<RatingService> service) { Installed() = std::move(service); }

bool Rating::ShouldOpen(int plays, double hoursSinceShown, int answer, int playsBeforeAsk, double hoursBetweenAsks) {
  // 0 (none) and -1 (later) pass on to the other two rules.
  if (answer >= 1 && answer <= 5) return false;
  if (plays < playsBeforeAsk) return false;
  // With 72 hours between asks, 71.5 stays closed and 72 opens; a negative value skips the wait.
  return hoursSinceShown < 0 || hoursSinceShown >= hoursBetweenAsks;
}

void Rating::Answer(int stars) {
  // Refused before the write, so a bad value can't replace the answer already kept.
  if (stars != kLater && (stars < 1 || stars > 5)) {
    Debug::LogError("Rating: no such answer: " + std::to_string(stars));
    return;
  }
  PlayerPrefs::SetInt(kAnswerKey, stars);
  Debug::Log(stars == kLater ? std::string("Rating: later") : "Rating: " + std::to_string(stars) + " stars");
  const std::string store = Config::Value("rating.storeUrl", "");
  if (stars >= 4 && !store.empty()) AppInfo::OpenURL(store);
}

int Rating::answer() { return PlayerPrefs::GetInt(kAnswerKey, 0); }

}  // namespace engine
