// The event timer of the free-play side: one instance for the run (Singleton, created on first use
// and kept across scene loads). Its phases come from the ranking server's "gettime" answers: a
// count-down to the end the server names, then a waiting phase (3 min 10 s counted on the device,
// or until 3 min after the end when the end has already passed), then a new fetch. Between fetches
// the device only counts seconds on a stopwatch of engine time. The tournament panel and the
// jackpot room follow its three events.
#pragma once
#include <set>
#include <string>

#include "free_play/tournament/RankingActions.h"
#include "infrastructure/base/Singleton.h"
#include "platform/Dates.h"
#include "platform/Event.h"
#include "platform/Routine.h"

class MorvaneTimer : public Singleton<MorvaneTimer> {
 public:
  // A signed span of 100-nanosecond ticks.
  using Span = engine::DateTicks;
  // The phase the timer is in.
  enum class Phase { Fetching, CountDown, Waiting };

  // Waiting phase after a count-down that ran out on the device.
  static constexpr Span kWaitAfterCountDown = std::chrono::minutes(3) + std::chrono::seconds(10);
  // Waiting phase after the end when a fetch finds it passed: until this long after the end.
  static constexpr Span kWaitAfterEnd = std::chrono::minutes(3);
  // The jackpot room's key of the period its identity belongs to (cleared by the developer key).
  static constexpr const char* kSavedTimeKey = "SavedTIME";

  // ---- State ----------------------------------------------------------------------------------

  // Seconds component (0 to 59) of the stopwatch at the last tick.
  int lastSec = 0;
  // Remaining time of the current phase.
  Span timeRemain{};
  // Set after the first completed fetch.
  bool hasFetched = false;
  // The end of the current count-down as last fetched (class-wide).
  inline static engine::DateTime endTime{};

  // A count-down phase begins / a waiting phase begins / one second passed.
  engine::Event<> TimerChange, WaiterChange, TimeTicked;

  // The ranking server's actions (default: the setting rankingServerUrl).
  tournament::RankingActions actions;

  // ---- Queries --------------------------------------------------------------------------------

  // Minutes and seconds components of timeRemain as two-digit text ("05", "07"; "00" without a
  // timer).
  static std::string Minutes();
  static std::string Seconds();
  // The text of endTime ("yyyy-MM-dd HH:mm:ss"), the jackpot room's period.
  static std::string EndTimeText();
  // Components of a span, each truncated toward zero and signed like the span.
  static int SecondsComponent(Span span);
  static int MinutesComponent(Span span);
  // A component as text: above 9 as it is, else with a "0" in front.
  static std::string TwoDigits(int value);
  // The current phase.
  Phase phase() const { return phase_; }
  // True when this timer no longer exists (its listeners went with it).
  static bool IsGone(const MorvaneTimer* timer);

  MorvaneTimer();
  ~MorvaneTimer() override;

  // ---- Engine callbacks -----------------------------------------------------------------------

  // Creates the stopwatch and fetches.
  void Start() override;
  // The developer key L (released; only with the setting testKeys) ends the phase.
  void Update() override;
  // Losing focus stops every loop and pending fetch; regaining it fetches again.
  void OnApplicationFocus(bool focused) override;

  // ---- Routines -------------------------------------------------------------------------------

  // Fetch: the end, the server's now, the phase, then its loop.
  engine::Routine Fetch();
  // One loop for both phases, checked once per frame at the end of the frame.
  engine::Routine PhaseLoop();
  // One tick: when the stopwatch's seconds component changed, one second less and TimeTicked.
  void Tick();

 private:
  // Engine time the stopwatch started at (negative: not started).
  double stopwatchStart_ = -1;
  Phase phase_ = Phase::Fetching;
  // Every timer that exists (normally one).
  inline static std::set<const MorvaneTimer*> alive_;
  // Seconds component of the stopwatch's elapsed time.
  int StopwatchSeconds() const;
  // Sets the phase from a fresh remaining time and raises its event.
  void EnterFetchedPhase();
};
