// The services' frame hooks: a registered service is called at Init, after input every frame,
// at every physics step (after FixedUpdate) and at Shutdown, in the order of registration; the
// engine's own services (physics, HTTP) are registered by their backend files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/FrameHooks.h"
#include "platform/Http.h"
#include "platform/Object.h"
#include "platform/Physics2D.h"
#include "platform/Scene.h"

using namespace engine;

namespace {

std::vector<std::string> g_trace;

class FixedRecorder : public Component {
 public:
  void FixedUpdate() override { g_trace.push_back("FixedUpdate"); }
  void Update() override { g_trace.push_back("Update"); }
};

// Registers a service that writes its moments into the trace (replaced by the next test's).
void RegisterTracer(const std::string& name) {
  FrameHooks::Register(name, {.onInit = [name] { g_trace.push_back(name + ":init"); },
                              .afterInput = [name] { g_trace.push_back(name + ":input"); },
                              .onFixedStep = [name](float s) { g_trace.push_back(name + ":step " + std::to_string(s)); },
                              .onShutdown = [name] { g_trace.push_back(name + ":shutdown"); }});
}

void Unregister(const std::string& name) { FrameHooks::Register(name, {}); }

TEST(FrameHooks, ARegisteredServiceRunsAtEveryMomentOfTheLoopInRegistrationOrder) {
  Engine::Shutdown();
  g_trace.clear();
  RegisterTracer("first");
  RegisterTracer("second");
  Engine::Init();
  SceneManager::Register("hooks", [](Scene& s) { s.CreateObject("r")->AddComponent<FixedRecorder>(); });
  SceneManager::LoadSceneNow("hooks");
  g_trace.clear();
  Engine::Step();  // 1 / 40 s: one physics step of 0.02 s
  const std::string step = "step " + std::to_string(Time::fixedDeltaTime());
  EXPECT_EQ(g_trace, (std::vector<std::string>{"first:input", "second:input", "FixedUpdate", "first:" + step,
                                               "second:" + step, "Update"}));
  g_trace.clear();
  Engine::Shutdown();
  EXPECT_EQ(g_trace, (std::vector<std::string>{"first:shutdown", "second:shutdown"}));
  g_trace.clear();
  Engine::Init();
  EXPECT_EQ(g_trace, (std::vector<std::string>{"first:init", "second:init"}));
  Unregister("first");
  Unregister("second");
  g_trace.clear();
  Engine::Step();
  EXPECT_TRUE(g_trace.empty()) << "a service with empty hooks is not called";
  Engine::Shutdown();
}

TEST(FrameHooks, RegisteringAgainUnderANameReplacesTheHooks) {
  Engine::Shutdown();
  g_trace.clear();
  RegisterTracer("again");
  FrameHooks::Register("again", {.afterInput = [] { g_trace.push_back("replaced"); }});
  Engine::Init();
  g_trace.clear();
  Engine::Step();
  EXPECT_EQ(g_trace, std::vector<std::string>{"replaced"});
  Unregister("again");
  Engine::Shutdown();
}

TEST(FrameHooks, ThePhysicsWorldAndTheHttpClientAreRegisteredByTheirBackends) {
  EXPECT_TRUE(FrameHooks::IsRegistered("physics"));
  EXPECT_TRUE(FrameHooks::IsRegistered("http"));
  EXPECT_FALSE(FrameHooks::IsRegistered("no such service"));
  // The world is reset at Init through its hook.
  Engine::Init();
  Physics2D::SetGravity({0, 5});
  Engine::Shutdown();
  Engine::Init();
  EXPECT_EQ(Physics2D::gravity(), (Vec2{0, 981})) << "reset to the default gravity";
  EXPECT_EQ(Http::ActiveCount(), 0);  // (this use links the HTTP client into the test program)
  Engine::Shutdown();
}

}  // namespace
