// Test fixture that runs the real engine headless on a virtual clock with an in-memory store, and
// registers small scenes built from lambdas; with the test's log and the waits on the virtual clock.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "support/LogCapture.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEcho(false);
    engine::PlayerPrefs::Open(":memory:");
    engine::PlayerPrefs::DeleteAll();
    engine::Engine::Init();
    // Scenes registered by an earlier test of the same process must not open in this one.
    engine::SceneManager::UnregisterAll();
    engine::Application::SetTargetFrameRate(40);
    logs.clear();  // the test's log starts here
  }
  void TearDown() override {
    engine::Engine::Shutdown();
    engine::PlayerPrefs::Close();
    engine::Debug::SetEcho(true);
  }
  // Registers a scene built by the function and loads it at once.
  void Load(const std::string& name, std::function<void(engine::Scene&)> build,
            engine::LoadSceneMode mode = engine::LoadSceneMode::Single) {
    engine::SceneManager::Register(name, std::move(build));
    engine::SceneManager::LoadSceneNow(name, mode);
  }
  // True when some logged line contains the text.
  bool Logged(const std::string& text) const { return logs.Contains(text); }

  // Runs one frame.
  static void Step() { engine::Engine::Step(); }
  // Runs n frames.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Step();
  }
  // Runs frames for s seconds of engine time.
  static void Seconds(double s) { engine::Engine::RunFor(s); }
  // Runs frames until pred holds or maxSeconds of engine time pass; returns pred().
  static bool Until(const std::function<bool()>& pred, double maxSeconds = 30) {
    return engine::Engine::RunUntil(pred, maxSeconds);
  }

  LogCapture logs;  // every message logged since SetUp
};

}  // namespace testing_support
