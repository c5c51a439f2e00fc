// Test fixture that runs the real engine headless on a virtual clock with an in-memory store, and
// registers small scenes built from lambdas.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEcho(false);
    engine::PlayerPrefs::Open(":memory:");
    engine::PlayerPrefs::DeleteAll();
    engine::Engine::Init();
    engine::Application::SetTargetFrameRate(40);
    logId_ = engine::Debug::AddListener(
        [this](engine::LogType t, const std::string& text) { logs.push_back({t, text}); });
  }
  void TearDown() override {
    engine::Debug::RemoveListener(logId_);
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
  bool Logged(const std::string& text) const {
    for (auto& l : logs)
      if (l.second.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::pair<engine::LogType, std::string>> logs;

 private:
  int logId_ = 0;
};

}  // namespace testing_support
