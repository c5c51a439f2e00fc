// The rating window: asks the player to rate the app. Each request counts as a play; the service
// itself decides, from its play counter, the time it last opened and the player's earlier answer,
// whether the window actually appears. The service we ship shows our own panel (RatingPanel: five
// stars and "later") over the active scene; a store's rating package can be put behind the same
// interface. Its rules, with the settings of docs/CONFIG.md:
//   - an answer of one to five stars is kept ("rating.answer") and the window never opens again;
//   - "later" is kept too, and the window opens again hoursBetweenAsks after it last opened;
//   - the window opens only from the playsBeforeAsk-th request on.
#pragma once
#include <memory>
#include <string>

namespace engine {

// What a rating package offers the game.
class RatingService {
 public:
  virtual ~RatingService() = default;
  // A request to show the window now (counted as a play; the service decides).
  virtual void RequestShow() = 0;
};

class Rating {
 public:
  // Preference keys of our service.
  static constexpr const char* kPlaysKey = "rating.plays";          // int: requests so far
  static constexpr const char* kLastShownKey = "rating.lastShown";  // string: UTC "yyyy-MM-dd HH:mm:ss"
  static constexpr const char* kAnswerKey = "rating.answer";        // int: 0 none, -1 later, 1-5 stars
  static constexpr int kLater = -1;

  // Asks the installed service to show the window (our own unless a test or port set another).
  static void Show();
  // Puts another service behind Show (null restores ours).
  static void SetService(std::unique_ptr<RatingService> service);

  // Our service's decision for one request, with the play already counted: plays, the hours since
  // it last opened (negative: never opened) and the stored answer.
  static bool ShouldOpen(int plays, double hoursSinceShown, int answer, int playsBeforeAsk, double hoursBetweenAsks);
  // The player's answer from our panel: 1-5 stars or kLater; kept in the store. Five or four stars
  // open the store link of the setting "rating.storeUrl" when it is set.
  static void Answer(int stars);
  // The answer kept (0: none yet).
  static int answer();
};

}  // namespace engine
