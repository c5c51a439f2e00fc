// The frame loop, the engine clock and the application state (see Engine.h for the frame order).
#include "platform/Engine.h"

#include <map>
#include <vector>

#include "platform/FrameHooks.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/Scene.h"

namespace engine {

// Gives the frame loop access to a component's start flag.
struct ComponentLifecycle {
  static void MarkStarted(Component* c) { c->started_ = true; }
};

namespace {

constexpr float kFixedStep = 0.02f;
constexpr int kMaxFixedStepsPerFrame = 8;

// Components in frame order, with their scene's drawing rank.
struct LiveList {
  std::vector<Component*> components;
  std::vector<int> ranks;
  void Clear() {
    components.clear();
    ranks.clear();
  }
  void Add(Component* c, int rank) {
    components.push_back(c);
    ranks.push_back(rank);
  }
};

// The frame callbacks that have a list of their own, in the order of Component's kUses bits.
enum Callback { kUpdate, kLateUpdate, kFixedUpdate, kDraw, kOnGUI, kCallbacks };
static_assert(Component::kUsesUpdate == 1u << kUpdate && Component::kUsesLateUpdate == 1u << kLateUpdate &&
              Component::kUsesFixedUpdate == 1u << kFixedUpdate && Component::kUsesDraw == 1u << kDraw &&
              Component::kUsesOnGUI == 1u << kOnGUI);

// A pass's copy of a live list and the hierarchy version it was copied at: while the version does
// not move, every component of the copy is still live.
struct Pass {
  LiveList list;
  unsigned long long version = 0;
  bool StillLive(Component* c) const { return version == HierarchyVersion() || c->isActiveAndEnabled(); }
};

struct EngineState {
  std::unique_ptr<Backend> backend;
  bool running = false;
  bool playing = false;
  bool quitRequested = false;
  bool quitNotified = false;
  double time = 0;
  double previousTime = 0;
  float deltaTime = 0;
  long long frameCount = 0;
  int targetFps = 40;
  double fixedAccumulator = 0;
  int width = 800, height = 600;
  bool fullscreen = false;
  DrawList drawList;
  std::map<int, std::shared_ptr<std::function<void()>>> hooks;
  std::vector<std::shared_ptr<std::function<void()>>> hookPass;  // reused: no allocation per frame
  int nextHookId = 1;
  Component* pressedTarget = nullptr;
  // Live components (and their scene's drawing rank) as of hierarchy version liveVersion, all of
  // them and for each frame callback those that use it; a pass works on its own copy, so
  // callbacks that change the hierarchy do not disturb it.
  LiveList live;
  LiveList uses[kCallbacks];
  unsigned long long liveVersion = 0;
};

EngineState& S() {
  static EngineState s;
  return s;
}

// Drawing order of a scene: load order; objects kept across loads draw over every scene.
int SceneRank(const std::vector<Scene*>& loaded, const Scene* scene) {
  for (size_t i = 0; i < loaded.size(); ++i)
    if (loaded[i] == scene) return static_cast<int>(i);
  return static_cast<int>(loaded.size());
}

// The callback lists, from the list of every live component.
void SplitByCallback(EngineState& s) {
  for (LiveList& l : s.uses) l.Clear();
  for (size_t i = 0; i < s.live.components.size(); ++i) {
    Component* c = s.live.components[i];
    for (int k = 0; k < kCallbacks; ++k)
      if (c->usesCallbacks() & (1u << k)) s.uses[k].Add(c, s.live.ranks[i]);
  }
}

// Rebuilds the live lists only when the hierarchy changed since the last build.
void RefreshLive() {
  EngineState& s = S();
  if (s.liveVersion == HierarchyVersion()) return;
  s.live.Clear();
  const std::vector<Scene*> loaded = SceneManager::LoadedScenes();
  for (GameObject* o : AllLoadedObjects()) {
    if (!o->activeInHierarchy()) continue;
    const int rank = SceneRank(loaded, o->scene());
    for (auto& c : o->components())
      if (c->enabled()) s.live.Add(c.get(), rank);
  }
  s.liveVersion = HierarchyVersion();
  SplitByCallback(s);
}

// Copies a live list, in scene and creation order, into the pass's own buffers (which keep their
// capacity from frame to frame).
void Copy(const LiveList& from, Pass& pass) {
  pass.list.components.assign(from.components.begin(), from.components.end());
  pass.list.ranks.assign(from.ranks.begin(), from.ranks.end());
  pass.version = HierarchyVersion();
}

// Every component that gets frame callbacks now.
const std::vector<Component*>& LiveComponents(Pass& pass) {
  RefreshLive();
  Copy(S().live, pass);
  return pass.list.components;
}

// The live components that use a callback.
const std::vector<Component*>& LiveComponents(Pass& pass, Callback callback) {
  RefreshLive();
  Copy(S().uses[callback], pass);
  return pass.list.components;
}

template <class F>
void Call(Component* c, const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Debug::LogException(std::string(what) + " of '" + c->gameObject()->name + "' failed: " + e.what());
  } catch (...) {
    Debug::LogException(std::string(what) + " of '" + c->gameObject()->name + "' failed");
  }
}

Component* TopmostHit(Vec2 p) {
  static Pass pass;
  Component* best = nullptr;
  for (Component* c : LiveComponents(pass))
    if (c->HitTest(p) && (!best || c->PointerOrder() >= best->PointerOrder())) best = c;
  return best;
}

void DispatchPointer() {
  EngineState& s = S();
  if (Input::GetMouseButtonDown(0)) s.pressedTarget = TopmostHit(Input::mousePosition());
  if (Input::GetMouseButtonUp(0)) {
    Component* target = s.pressedTarget;
    s.pressedTarget = nullptr;
    if (target && target == TopmostHit(Input::mousePosition()))
      Call(target, "Click", [&] { target->OnPointerClick(); });
  }
}

// A component may be disabled or destroyed by an earlier callback of the same pass: pass.StillLive.
void RunStarts() {
  static Pass pass;
  for (Component* c : LiveComponents(pass)) {
    if (!c->isAwake() || c->hasStarted() || !pass.StillLive(c)) continue;
    ComponentLifecycle::MarkStarted(c);
    Call(c, "Start", [&] { c->Start(); });
  }
}

void RunFixedSteps() {
  EngineState& s = S();
  s.fixedAccumulator += s.deltaTime;
  int steps = 0;
  static Pass pass;
  while (s.fixedAccumulator + 1e-9 >= kFixedStep && steps < kMaxFixedStepsPerFrame) {
    s.fixedAccumulator -= kFixedStep;
    ++steps;
    for (Component* c : LiveComponents(pass, kFixedUpdate))
      if (c->hasStarted() && pass.StillLive(c)) Call(c, "FixedUpdate", [&] { c->FixedUpdate(); });
    FrameHooks::RunFixedStep(kFixedStep);  // the physics world steps here
    Routines::ResumeAfterFixedStep();
  }
  if (steps == kMaxFixedStepsPerFrame) s.fixedAccumulator = 0;  // do not spiral after a stall
}

// Runs one drawing callback over its live components, each under its scene's drawing rank.
template <class F>
void DrawPass(Pass& pass, Callback callback, const char* what, F&& f) {
  const std::vector<Component*>& live = LiveComponents(pass, callback);
  const std::vector<int>& rank = pass.list.ranks;
  for (size_t i = 0; i < live.size(); ++i)
    if (pass.StillLive(live[i])) {
      S().drawList.SetSceneRank(rank[i]);
      Call(live[i], what, [&] { f(live[i]); });
    }
}

void RunDrawing() {
  EngineState& s = S();
  s.drawList.Clear();
  static Pass draw, gui;
  DrawPass(draw, kDraw, "Draw", [&](Component* c) { c->Draw(s.drawList); });
  DrawPass(gui, kOnGUI, "OnGUI", [](Component* c) { c->OnGUI(); });
  s.drawList.SetSceneRank(0);
  s.backend->Present(s.drawList);
}

// A hook may add or remove hooks: every hook present at the start of the pass runs once.
void RunFrameHooks() {
  EngineState& s = S();
  s.hookPass.clear();
  for (auto& [id, hook] : s.hooks) s.hookPass.push_back(hook);
  for (auto& hook : s.hookPass) (*hook)();
  s.hookPass.clear();
}

template <class F>
void ForAllComponents(F&& f) {
  for (GameObject* o : AllLoadedObjects())
    for (auto& c : o->components()) f(c.get());
}

void NotifyQuit() {
  EngineState& s = S();
  if (s.quitNotified) return;
  s.quitNotified = true;
  s.quitRequested = true;
  ForAllComponents([](Component* c) { Call(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); }); });
}

}  // namespace

// ---- Time --------------------------------------------------------------------------------------

double Time::time() { return S().time; }
float Time::deltaTime() { return S().deltaTime; }
long long Time::frameCount() { return S().frameCount; }
float Time::fixedDeltaTime() { return kFixedStep; }

// ---- Application -------------------------------------------------------------------------------

int Application::targetFrameRate() { return S().targetFps; }
void Application::SetTargetFrameRate(int fps) { S().targetFps = fps > 0 ? fps : 40; }
void Application::Quit() { S().quitRequested = true; }
bool Application::isQuitting() { return S().quitRequested; }
bool Application::isPlaying() { return S().playing; }

void Application::NotifyFocus(bool focused) {
  ForAllComponents([&](Component* c) { Call(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); }); });
}

void Application::NotifyPause(bool paused) {
  ForAllComponents([&](Component* c) { Call(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); }); });
}

void Application::SetResolution(int width, int height, bool fullscreen) {
  S().width = width;
  S().height = height;
  S().fullscreen = fullscreen;
}
int Application::screenWidth() { return S().width; }
int Application::screenHeight() { return S().height; }

// ---- Engine ------------------------------------------------------------------------------------

bool Engine::Init(std::unique_ptr<Backend> backend, const WindowOptions& options) {
  if (S().running) Shutdown();
  EngineState& s = S();
  s = EngineState{};
  s.backend = backend ? std::move(backend) : MakeHeadlessBackend();
  if (!s.backend->Open(options)) {
    Debug::LogError("The display could not be opened; running headless");
    s.backend = MakeHeadlessBackend();
    s.backend->Open(options);
  }
  s.width = options.width;
  s.height = options.height;
  s.fullscreen = options.fullscreen;
  Input::Reset();
  Routines::Clear();
  FrameHooks::RunInit();
  s.running = true;
  s.playing = true;
  return true;
}

void Engine::Shutdown() {
  EngineState& s = S();
  if (!s.running) return;
  NotifyQuit();
  SceneManager::UnloadAll();
  Routines::Clear();
  Resources::Clear();
  FrameHooks::RunShutdown();  // the physics world empties, HTTP requests end
  PlayerPrefs::SetInFrame(false);
  PlayerPrefs::CommitFrame();
  s.backend->Close();
  s.running = false;
  s.playing = false;
}

bool Engine::IsRunning() { return S().running; }

void Engine::Step() {
  EngineState& s = S();
  if (!s.running) Init();
  ++s.frameCount;
  s.time = s.backend->Now();
  s.deltaTime = s.frameCount == 1 ? 1.0f / s.targetFps : static_cast<float>(s.time - s.previousTime);
  s.previousTime = s.time;
  PlayerPrefs::SetInFrame(true);
  SceneManager::SetFrameRunning(true);

  Input::BeginFrame();
  if (!s.backend->PollEvents()) Application::Quit();
  RunFrameHooks();
  FrameHooks::RunAfterInput();  // the HTTP client delivers finished requests here
  DispatchPointer();
  RunStarts();
  RunFixedSteps();
  static Pass pass;
  for (Component* c : LiveComponents(pass, kUpdate))
    if (c->hasStarted() && pass.StillLive(c)) Call(c, "Update", [&] { c->Update(); });
  Routines::ResumeAfterUpdate();
  for (Component* c : LiveComponents(pass, kLateUpdate))
    if (c->hasStarted() && pass.StillLive(c)) Call(c, "LateUpdate", [&] { c->LateUpdate(); });
  RunDrawing();
  Routines::ResumeAtEndOfFrame();
  SceneManager::ApplyPending();
  SceneManager::SetFrameRunning(false);
  Input::EndFrame();

  PlayerPrefs::SetInFrame(false);
  PlayerPrefs::CommitFrame();
  if (s.quitRequested) NotifyQuit();
  s.backend->PaceFrame(1.0 / s.targetFps);
}

void Engine::RunFor(double seconds) {
  double end = S().backend ? S().backend->Now() + seconds : seconds;
  while (!S().quitRequested && (!S().backend || S().backend->Now() < end - 1e-9)) Step();
}

bool Engine::RunUntil(const std::function<bool()>& pred, double maxSeconds) {
  double end = (S().backend ? S().backend->Now() : 0) + maxSeconds;
  while (!pred() && !S().quitRequested && S().backend->Now() < end) Step();
  return pred();
}

int Engine::Run(double maxSeconds) {
  if (!S().running) Init();
  double end = S().backend->Now() + maxSeconds;
  while (!S().quitRequested) {
    Step();
    if (maxSeconds > 0 && S().backend->Now() >= end - 1e-9) break;
  }
  return 0;
}

Backend& Engine::backend() {
  if (!S().backend) {
    S().backend = MakeHeadlessBackend();
    S().backend->Open({});
  }
  return *S().backend;
}

int Engine::AddFrameHook(std::function<void()> hook) {
  int id = S().nextHookId++;
  S().hooks.emplace(id, std::make_shared<std::function<void()>>(std::move(hook)));
  return id;
}

void Engine::RemoveFrameHook(int id) { S().hooks.erase(id); }

DrawList& Engine::drawList() { return S().drawList; }

}  // namespace engine
