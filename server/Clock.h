// The server's clock: whole seconds since 1970 (UTC). Tests hand the server a clock of their own.
#pragma once
#include <chrono>
#include <functional>

#include "server/storage/StoreRecords.h"

namespace morvane_server {

using Clock = std::function<Seconds()>;

// The system clock.
inline Clock SystemClock() {
  return [] {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  };
}

}  // namespace morvane_server
