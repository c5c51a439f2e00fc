// A progress bar on standard error for long runs: a monitor thread redraws one line a few times
// a second once the run has lasted a second; workers only add to an atomic counter.
#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace slotsim {

class Progress {
 public:
  // Tracks `total` spins; draws nothing when disabled.
  Progress(long long total, bool enabled);
  // Finishes (clears the bar).
  ~Progress();
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  // Adds finished spins (any thread).
  void Add(long long spins) { done_.fetch_add(spins, std::memory_order_relaxed); }
  // Stops the monitor and clears the bar; safe to call twice.
  void Finish();

 private:
  void Monitor();
  void Draw(double seconds);

  long long total_;
  std::atomic<long long> done_{0};
  std::chrono::steady_clock::time_point start_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  bool drawn_ = false;
  std::thread monitor_;
};

}  // namespace slotsim
