// Frame order, component lifecycle, deferred destroys and scene loads, messages.
#include <chrono>

#include "platform/Input.h"
#include "platform/Object.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Points at the trace of the running FrameLoop test and is null otherwise. The fixtures further
// down never set it.
std::vector<std::string>* g_trace = nullptr;

// Drops the entry when no test is listening, so a Recorder may run outside FrameLoop without
// writing through a null pointer.
void Trace(const std::string& s) {
  if (g_trace) g_trace->push_back(s);
}

// Records every callback it gets, and starts routines waiting for each phase.
class Recorder : public Component {
 public:
  void Awake() override { Trace("Awake"); }
  void Start() override {
    Trace("Start");
    StartRoutine(EveryPhase());
  }
  void Update() override { Trace("Update"); }
  void LateUpdate() override { Trace("LateUpdate"); }
  void FixedUpdate() override { Trace("FixedUpdate"); }
  void OnGUI() override { Trace("OnGUI"); }
  void OnDestroy() override { Trace("OnDestroy"); }
  // Each label is pushed only once the wait before it is over, so its place in the trace shows
  // where in the frame the loop resumes that kind of wait. The waits run one after another: the
  // wait for the end of the frame begins only after the next frame has come.
  Routine EveryPhase() {
    co_await WaitForNextFrame{};
    Trace("routine:next-frame");
    co_await WaitForEndOfFrame{};
    Trace("routine:end-of-frame");
    co_await WaitForFixedUpdate{};
    Trace("routine:fixed");
  }
};

class FrameLoop : public testing_support::EngineTest {
 protected:
  std::vector<std::string> trace;
  void SetUp() override {
    EngineTest::SetUp();
    g_trace = &trace;
  }
  // The order matters: the base teardown runs while the pointer is still set, so a callback it
  // triggers writes into a living vector. The pointer is cleared before the fixture, and the
  // vector with it, goes away.
  void TearDown() override {
    EngineTest::TearDown();
    g_trace = nullptr;
  }
};

TEST_F(FrameLoop, CallbacksRunInTheDocumentedOrder) {
  Load("s", [](Scene& s) { s.CreateObject("r")->AddComponent<Recorder>(); });
  Engine::Step();  // frame 1: Start, then the routine waits for frame 2
  Engine::Step();
  Engine::Step();
  // The routine begun in Start resumes after Update in frame 2, after OnGUI in the same frame, and
  // then after FixedUpdate in frame 3.
  std::vector<std::string> expected = {
      "Awake", "Start", "FixedUpdate", "Update", "LateUpdate", "OnGUI",              // frame 1
      "FixedUpdate", "Update", "routine:next-frame", "LateUpdate", "OnGUI",         // frame 2
      "routine:end-of-frame",
      "FixedUpdate", "routine:fixed", "Update", "LateUpdate", "OnGUI"};              // frame 3
  // 40 frames per second give one or two physics steps a frame; compare without extra steps.
  std::vector<std::string> compact;
  // Only a FixedUpdate directly behind another one is dropped: "FixedUpdate, FixedUpdate, Update"
  // becomes "FixedUpdate, Update". One that follows a routine label stays. The test for i > 0
  // keeps the first entry from looking before the start.
  for (size_t i = 0; i < trace.size(); ++i)
    if (!(trace[i] == "FixedUpdate" && i > 0 && trace[i - 1] == "FixedUpdate")) compact.push_back(trace[i]);
  EXPECT_EQ(compact, expected);
}

TEST_F(FrameLoop, DestroyTakesEffectAtTheEndOfTheFrame) {
  GameObject* victim = nullptr;
  Load("s", [&](Scene& s) {
    victim = s.CreateObject("victim");
    victim->AddComponent<Recorder>();
    s.CreateObject("child", victim);
  });
  Engine::Step();
  // Called between two frames, so the purge falls at the end of the next Step. Until then the name
  // lookup already misses the object, although its OnDestroy has not run.
  GameObject::Destroy(victim);
  EXPECT_EQ(GameObject::Find("victim"), nullptr) << "a destroyed object is no longer found";
  EXPECT_TRUE(std::find(trace.begin(), trace.end(), "OnDestroy") == trace.end());
  Engine::Step();
  EXPECT_TRUE(std::find(trace.begin(), trace.end(), "OnDestroy") != trace.end());
  // The lookup that includes inactive objects is used here because Find would also miss a child
  // that was merely hidden.
  EXPECT_EQ(GameObject::FindIncludingInactive("child"), nullptr) << "children go with the parent";
  EXPECT_EQ(SceneManager::GetActiveScene()->Objects().size(), 0u);
}

TEST_F(FrameLoop, LoadsAreDeferredAndAdditiveScenesStack) {
  SceneManager::Register("main", [](Scene& s) { s.CreateObject("Main Camera"); });
  SceneManager::Register("bonus", [](Scene& s) { s.CreateObject("bonusRoot")->tag = "morango"; });
  SceneManager::LoadSceneNow("main");
  // The result only tells that the request was accepted; the scene itself appears during the next
  // Step.
  ASSERT_TRUE(SceneManager::LoadScene("bonus", LoadSceneMode::Additive));
  EXPECT_FALSE(SceneManager::IsLoaded("bonus")) << "a load waits for the end of the frame";
  Engine::Step();
  EXPECT_TRUE(SceneManager::IsLoaded("bonus"));
  // An additive load leaves the active scene as it was, and the objects of both scenes can be
  // found.
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "main");
  EXPECT_NE(GameObject::Find("Main Camera"), nullptr);
  EXPECT_NE(GameObject::FindWithTag("morango"), nullptr);
  SceneManager::UnloadScene("bonus");
  Engine::Step();
  EXPECT_FALSE(SceneManager::IsLoaded("bonus"));
  EXPECT_NE(GameObject::Find("Main Camera"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("morango"), nullptr);
}

TEST_F(FrameLoop, UnknownSceneIsAnErrorAndChangesNothing) {
  Load("main", [](Scene& s) { s.CreateObject("keep"); });
  // The name was never registered, so the call reports failure right away. The Step that follows
  // shows that no replacement was queued: the object of the loaded scene is still there.
  EXPECT_FALSE(SceneManager::LoadScene("nowhere"));
  Engine::Step();
  EXPECT_TRUE(Logged("nowhere"));
  EXPECT_NE(GameObject::Find("keep"), nullptr);
}

TEST_F(FrameLoop, SingleLoadReplacesScenesButKeepsDontDestroyOnLoadObjects) {
  SceneManager::Register("a", [](Scene& s) {
    s.CreateObject("plain");
    GameObject::DontDestroyOnLoad(s.CreateObject("kept"));
  });
  SceneManager::Register("b", [](Scene& s) { s.CreateObject("fresh"); });
  SceneManager::LoadSceneNow("a");
  // Without a mode the load replaces what is loaded: "plain" goes with scene "a", while "kept" was
  // taken out of that fate inside the builder.
  SceneManager::LoadScene("b");
  Engine::Step();
  EXPECT_EQ(GameObject::Find("plain"), nullptr);
  EXPECT_NE(GameObject::Find("kept"), nullptr);
  EXPECT_NE(GameObject::Find("fresh"), nullptr);
}

class Receiver : public Component {
 public:
  int credits = 0;
  void Awake() override {
    // The receiver is registered in Awake, so a component that has not woken cannot get the
    // message. The cast needs exactly an int; a payload of another type, such as a float, would
    // throw. Credits are added up, so a message delivered twice would show as 300 instead of 150.
    OnMessage("DefinirCreditos", [this](const std::any& v) { credits += std::any_cast<int>(v); });
  }
};
class Bystander : public Component {};

TEST_F(FrameLoop, MessagesReachOnlyComponentsWithAReceiver) {
  GameObject *withReceivers = nullptr, *without = nullptr;
  Load("s", [&](Scene& s) {
    withReceivers = s.CreateObject("Main Camera");
    withReceivers->AddComponent<Receiver>();
    withReceivers->AddComponent<Bystander>();
    withReceivers->AddComponent<Receiver>();
    without = s.CreateObject("other");
    without->AddComponent<Bystander>();
  });
  // The result counts the components that had a receiver: two of the three here, as Bystander
  // registers none.
  EXPECT_EQ(withReceivers->SendMessage("DefinirCreditos", 150), 2);
  EXPECT_EQ(withReceivers->GetComponents<Receiver>()[0]->credits, 150);
  EXPECT_EQ(withReceivers->GetComponents<Receiver>()[1]->credits, 150);
  EXPECT_EQ(without->SendMessage("DefinirCreditos", 150), 0);
  EXPECT_EQ(withReceivers->SendMessage("Unknown"), 0);
  EXPECT_TRUE(logs.empty()) << "a message without receiver is skipped silently";
}

class Thrower : public Component {
 public:
  void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(FrameLoop, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
  Load("s", [](Scene& s) {
    // The throwing component is created first, so its Update comes before the Recorder's in the
    // pass. An "Update" in the trace therefore proves that the pass went on after the exception.
    s.CreateObject("bad")->AddComponent<Thrower>();
    s.CreateObject("good")->AddComponent<Recorder>();
  });
  Engine::Step();
  EXPECT_TRUE(Logged("boom"));
  EXPECT_TRUE(std::find(trace.begin(), trace.end(), "Update") != trace.end());
}

TEST_F(FrameLoop, InactiveObjectsWakeWhenActivated) {
  GameObject* panel = nullptr;
  Load("s", [&](Scene& s) {
    panel = s.CreateObject("panel");
    // Hidden before the component is added, so that not even Awake is due while the scene loads.
    panel->SetActive(false);
    panel->AddComponent<Recorder>();
  });
  Engine::Step();
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(GameObject::Find("panel"), nullptr);
  EXPECT_EQ(GameObject::FindIncludingInactive("panel"), panel);
  panel->SetActive(true);
  Engine::Step();
  // Stops the test here if too little was recorded, since the next lines index the first two
  // entries.
  ASSERT_GE(trace.size(), 2u);
  EXPECT_EQ(trace[0], "Awake");
  EXPECT_EQ(trace[1], "Start");
}

TEST_F(FrameLoop, ClockAdvancesByOneFrameAtTheTargetRate) {
  Application::SetTargetFrameRate(24);
  Load("s", [](Scene&) {});
  // This first frame stays outside the measured span. The 24 frames after it last 24 * 1/24 = 1
  // second, and the frame count ends at 1 + 24 = 25.
  Engine::Step();
  double t0 = Time::time();
  for (int i = 0; i < 24; ++i) Engine::Step();
  EXPECT_NEAR(Time::time() - t0, 1.0, 1e-9);
  EXPECT_NEAR(Time::deltaTime(), 1.0 / 24, 1e-6);
  EXPECT_EQ(Time::frameCount(), 25);
}

TEST_F(FrameLoop, PressedKeyIsDownForOneFrame) {
  bool sawDown = false, sawUpNext = false;
  struct KeyWatch : Component {
    bool *down, *up;
    int frame = 0;
    void Update() override {
      ++frame;
      // The counter tells the component's own Updates apart. One PressKey before the first frame
      // gives down and held in frame 1, then up and no longer held in frame 2, without a call to
      // release the key.
      if (frame == 1) *down = Input::GetKeyDown(Key::Space) && Input::GetKey(Key::Space);
      if (frame == 2) *up = Input::GetKeyUp(Key::Space) && !Input::GetKey(Key::Space);
    }
  };
  Load("s", [&](Scene& s) {
    auto* w = s.CreateObject("w")->AddComponent<KeyWatch>();
    w->down = &sawDown;
    w->up = &sawUpNext;
  });
  Input::PressKey(Key::Space);
  Engine::Step();
  Engine::Step();
  EXPECT_TRUE(sawDown);
  EXPECT_TRUE(sawUpNext);
}

}  // namespace

namespace {

class Loader : public engine::Component {
 public:
  void Awake() override {
    OnMessage("Go", [](const std::any&) { engine::SceneManager::LoadSceneNow("other"); });
  }
};

class KeptFromBuilder : public testing_support::EngineTest {};

TEST_F(KeptFromBuilder, ObjectKeptInsideABuilderStillWakes) {
  bool woke = false;
  struct Flag : engine::Component {
    bool* woke = nullptr;
    void Awake() override { *woke = true; }
  };
  Load("s", [&](engine::Scene& s) {
    engine::GameObject* o = s.CreateObject("kept");
    // Awake writes through this pointer without a null check, so the test relies on the component
    // waking after the assignment, not inside AddComponent.
    o->AddComponent<Flag>()->woke = &woke;
    engine::GameObject::DontDestroyOnLoad(o);
  });
  EXPECT_TRUE(woke);
}

TEST_F(KeptFromBuilder, LoadNowInsideAFrameIsDeferredSafely) {
  engine::SceneManager::Register("other", [](engine::Scene& s) { s.CreateObject("fresh"); });
  struct Trigger : engine::Component {
    // The message reaches Loader on the same object while this Update is still running. Replacing
    // the scene at once would delete the component under its own call, so even LoadSceneNow has to
    // wait until the frame is done.
    void Update() override { gameObject()->SendMessage("Go"); }
  };
  Load("s", [](engine::Scene& s) {
    engine::GameObject* o = s.CreateObject("loader");
    o->AddComponent<Loader>();
    o->AddComponent<Trigger>();
  });
  engine::Engine::Step();
  EXPECT_TRUE(engine::SceneManager::IsLoaded("other"));
  EXPECT_NE(engine::GameObject::Find("fresh"), nullptr);
}

}  // namespace

namespace {

using BackToBack = testing_support::EngineTest;

TEST_F(BackToBack, KeyPressedInTwoFramesInARowCountsTwice) {
  struct Count : engine::Component {
    int* n = nullptr;
    void Update() override {
      if (engine::Input::GetKeyDown(engine::Key::Y)) ++*n;
    }
  };
  int presses = 0;
  Load("s", [&](engine::Scene& s) { s.CreateObject("c")->AddComponent<Count>()->n = &presses; });
  engine::Input::PressKey(engine::Key::Y);
  engine::Engine::Step();
  // The key still counts as pressed from the frame before, yet this must give a new down edge. The
  // third frame has no press and must add nothing, which leaves 2.
  engine::Input::PressKey(engine::Key::Y);
  engine::Engine::Step();
  engine::Engine::Step();
  EXPECT_EQ(presses, 2);
}

}  // namespace

namespace {

using SceneDrawOrder = testing_support::EngineTest;

TEST_F(SceneDrawOrder, AnAdditiveSceneDrawsOverTheSceneBelowWhateverItsLayers) {
  struct Painter : engine::Component {
    int layer = 0;
    engine::Color color;
    void Draw(engine::DrawList& list) override { list.FillRect(layer, {0, 0, 800, 600}, color); }
  };
  auto paint = [](int layer, uint32_t rgb) {
    // Captures by value because the builder runs after paint has returned and its parameters are
    // gone.
    return [=](engine::Scene& s) {
      auto* p = s.CreateObject("painter")->AddComponent<Painter>();
      p->layer = layer;
      p->color = engine::Color::Hex(rgb);
    };
  };
  Load("game", paint(500, 0x112233));
  // Layer 1 is far below the game's 500, so sorting by layer alone would put the bonus first,
  // underneath the game.
  Load("bonus", paint(1, 0xAABBCC), engine::LoadSceneMode::Additive);
  engine::Engine::Step();
  auto sorted = engine::Engine::drawList().Sorted();
  ASSERT_EQ(sorted.size(), 2u);
  EXPECT_EQ(sorted[0]->color, engine::Color::Hex(0x112233));
  EXPECT_EQ(sorted[1]->color, engine::Color::Hex(0xAABBCC)) << "the bonus covers the game";
}

}  // namespace
