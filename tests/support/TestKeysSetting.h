// The setting testKeys for the life of one test: the game's test keys (A, S, D, G, Space) open
// bonus games only with it on, and it goes back to its default (off) however the test ends.
#pragma once
#include "platform/Config.h"

namespace testing_support {

class TestKeysSetting {
 public:
  // Sets testKeys to on (default true).
  explicit TestKeysSetting(bool on = true) { engine::Config::Mutable().testKeys = on; }
  ~TestKeysSetting() { engine::Config::Mutable().testKeys = false; }
  TestKeysSetting(const TestKeysSetting&) = delete;
  TestKeysSetting& operator=(const TestKeysSetting&) = delete;
};

}  // namespace testing_support
