// Shared parts of the lifecycle and log tests: the headless engine with the run-wide log objects
// the program makes at start-up, settings from JSON text, a temporary folder, environment
// variables set for one test, and the loop that waits for a web answer with real frames.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "infrastructure/LifeCycle.h"
#include "infrastructure/LogSaver.h"
#include "infrastructure/RunWideLogObjects.h"
#include "platform/Config.h"
#include "platform/Engine.h"
#include "platform/Http.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace lifecycle_testing {

using testing_support::TempFolder;

// Environment variables changed for the life of the object (an empty value removes one).
class ScopedEnvironment {
 public:
  explicit ScopedEnvironment(const std::map<std::string, std::string>& changes) {
    for (const auto& [name, value] : changes) {
      const char* old = std::getenv(name.c_str());
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
      if (value.empty()) ::unsetenv(name.c_str());
      else ::setenv(name.c_str(), value.c_str(), 1);
    }
  }
  ~ScopedEnvironment() {
    for (const auto& [name, old] : saved_) {
      if (old) ::setenv(name.c_str(), old->c_str(), 1);
      else ::unsetenv(name.c_str());
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

// The engine headless with the run-wide "LifeCycle" and "LogSaver" objects, as the program has
// them before its first scene, and the settings of the test (defaults unless a test loads some).
class LogsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Config::Reset();
    CreateRunWideLogObjects();
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Http::Shutdown();
    engine::Config::Reset();
  }
  // Loads settings from JSON text (fails the test when they do not load).
  static void Settings(const std::string& json) { ASSERT_TRUE(engine::Config::LoadText(json, "test settings")); }

  static LogSaver& Saver() { return *LogSaver::Instance(); }

  // Runs frames, letting the network work between them, until done() holds; false when it never
  // did within the bound.
  static bool FramesUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      engine::Http::WaitForActivity(10);
      engine::Engine::Step();
    }
    return done();
  }
};

}  // namespace lifecycle_testing
