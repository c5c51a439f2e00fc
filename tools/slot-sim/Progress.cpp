// The progress bar of long runs.
#include "Progress.h"

#include <cstdio>
#include <string>

namespace slotsim {

Progress::Progress(long long total, bool enabled)
    : total_(total), start_(std::chrono::steady_clock::now()) {
  if (enabled && total > 0) monitor_ = std::thread([this] { Monitor(); });
}

Progress::~Progress() { Finish(); }

// The flag is set under the mutex so that the monitor cannot miss the wake-up between its test and
// its wait. Joining first lets drawn_ be read without the lock.
void Progress::Finish() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (monitor_.joinable()) monitor_.join();
  if (drawn_) {
    std::fprintf(stderr, "\r%70s\r", "");
    std::fflush(stderr);
    drawn_ = false;
  }
}

void Progress::Monitor() {
  std::unique_lock lock(mutex_);
  // Returns true as soon as stop_ is set, so Finish need not wait out the 250 ms.
  while (!wake_.wait_for(lock, std::chrono::milliseconds(250), [this] { return stop_; })) {
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    if (seconds >= 1.0) Draw(seconds);
  }
}

// At half the total, 15 of the 30 places are filled. The finished count must not exceed total_, or
// the number of dots would turn negative.
void Progress::Draw(double seconds) {
  constexpr int kWidth = 30;
  const long long done = done_.load(std::memory_order_relaxed);
  const double share = total_ > 0 ? static_cast<double>(done) / static_cast<double>(total_) : 0;
  const int filled = static_cast<int>(share * kWidth);
  std::string bar(static_cast<size_t>(filled), '#');
  bar.append(static_cast<size_t>(kWidth - filled), '.');
  std::fprintf(stderr, "\r[%s] %5.1f%%  %.1fM spins  %.2fM/s ", bar.c_str(), share * 100,
               static_cast<double>(done) / 1e6, static_cast<double>(done) / seconds / 1e6);
  std::fflush(stderr);
  drawn_ = true;
}

}  // namespace slotsim
