// The frame loop calls each frame callback only on the components that use it: a component whose
// class leaves a callback as the do-nothing one of Component is left out of that callback's pass,
// and every component whose class declares one (anywhere below Component, even calling the empty
// one first) keeps it, in creation order, frame after frame, and again after it was disabled. A
// change made by an earlier callback of a pass (disabled, hidden, destroyed) still keeps the
// later components of the same pass out. Destroyed objects are purged at the end of their frame
// even after many frames in which nothing changed.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/Draw.h"
#include "platform/Object.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Every callback of every component, "object.callback", in call order.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

void Note(const Component& c, const char* callback) { Calls().push_back(c.gameObject()->name + "." + callback); }

// Uses every frame callback.
class UsesAll : public Component {
 public:
  void Update() override { Note(*this, "Update"); }
  void LateUpdate() override { Note(*this, "LateUpdate"); }
  void FixedUpdate() override { Note(*this, "FixedUpdate"); }
  void Draw(DrawList&) override { Note(*this, "Draw"); }
  void OnGUI() override { Note(*this, "OnGUI"); }
};

// Uses none of them.
class UsesNone : public Component {};

// Uses one each.
class UsesUpdate : public Component {
 public:
  void Update() override { Note(*this, "Update"); }
};
class UsesLateUpdate : public Component {
 public:
  void LateUpdate() override { Note(*this, "LateUpdate"); }
};
class UsesFixedUpdate : public Component {
 public:
  void FixedUpdate() override { Note(*this, "FixedUpdate"); }
};
class UsesDraw : public Component {
 public:
  void Draw(DrawList&) override { Note(*this, "Draw"); }
};
class UsesOnGUI : public Component {
 public:
  void OnGUI() override { Note(*this, "OnGUI"); }
};

class FrameCallbacks : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Calls().clear();
  }
  // The calls of one frame.
  static std::vector<std::string> OneFrame() {
    Calls().clear();
    Step();
    return Calls();
  }
};

TEST_F(FrameCallbacks, EachComponentGetsTheCallbacksItUsesEveryFrameInCreationOrder) {
  Load("s", [](Scene& s) {
    s.CreateObject("all")->AddComponent<UsesAll>();
    s.CreateObject("none")->AddComponent<UsesNone>();
    s.CreateObject("update")->AddComponent<UsesUpdate>();
    s.CreateObject("late")->AddComponent<UsesLateUpdate>();
    s.CreateObject("fixed")->AddComponent<UsesFixedUpdate>();
    s.CreateObject("draw")->AddComponent<UsesDraw>();
    s.CreateObject("gui")->AddComponent<UsesOnGUI>();
    s.CreateObject("last")->AddComponent<UsesAll>();
  });
  Step();  // starts
  const std::vector<std::string> fixedStep = {"all.FixedUpdate", "fixed.FixedUpdate", "last.FixedUpdate"};
  const std::vector<std::string> rest = {"all.Update",     "update.Update", "last.Update",
                                         "all.LateUpdate", "late.LateUpdate", "last.LateUpdate",
                                         "all.Draw",       "draw.Draw",       "last.Draw",
                                         "all.OnGUI",      "gui.OnGUI",       "last.OnGUI"};
  int fixedSteps = 0;
  for (int frame = 1; frame <= 8; ++frame) {
    const std::vector<std::string> calls = OneFrame();
    // A frame holds as many physics steps as are due (40 frames, 50 steps per second), then the rest.
    ASSERT_GE(calls.size(), rest.size()) << "frame " << frame;
    const size_t fixedCalls = calls.size() - rest.size();
    ASSERT_EQ(fixedCalls % fixedStep.size(), 0u) << "frame " << frame;
    for (size_t i = 0; i < fixedCalls; ++i) EXPECT_EQ(calls[i], fixedStep[i % fixedStep.size()]) << "frame " << frame;
    EXPECT_EQ(std::vector<std::string>(calls.begin() + fixedCalls, calls.end()), rest) << "frame " << frame;
    fixedSteps += static_cast<int>(fixedCalls / fixedStep.size());
  }
  EXPECT_EQ(fixedSteps, 10) << "eight frames of 25 ms are ten physics steps";
}

TEST_F(FrameCallbacks, TheLoopKnowsWhichCallbacksAComponentLeavesOut) {
  Component *all = nullptr, *none = nullptr, *draw = nullptr;
  Load("s", [&](Scene& s) {
    all = s.CreateObject("all")->AddComponent<UsesAll>();
    none = s.CreateObject("none")->AddComponent<UsesNone>();
    draw = s.CreateObject("draw")->AddComponent<UsesDraw>();
  });
  Frames(3);
  EXPECT_EQ(all->usesCallbacks(), Component::kUsesAll);
  EXPECT_EQ(none->usesCallbacks(), 0u);
  EXPECT_EQ(draw->usesCallbacks(), Component::kUsesDraw);
}

TEST_F(FrameCallbacks, AComponentAddedLaterJoinsThePassesOfItsCallbacks) {
  GameObject* o = nullptr;
  Load("s", [&](Scene& s) {
    o = s.CreateObject("o");
    o->AddComponent<UsesNone>();
  });
  Frames(3);  // the passes are known without "o"
  o->AddComponent<UsesUpdate>();
  Step();  // starts
  EXPECT_EQ(OneFrame(), (std::vector<std::string>{"o.Update"}));
}

// An earlier component's Update changes "target" (created after it, so later in every pass).
struct MidPassCase {
  std::string name;
  void (*change)(GameObject& parent, GameObject& target, Component& targetComponent);
};

class Changer : public Component {
 public:
  MidPassCase change{};
  GameObject* parent = nullptr;
  GameObject* target = nullptr;
  Component* targetComponent = nullptr;
  bool armed = false;
  void Update() override {
    if (armed) change.change(*parent, *target, *targetComponent);
    armed = false;
  }
};

class MidPassChanges : public FrameCallbacks, public ::testing::WithParamInterface<MidPassCase> {};

TEST_P(MidPassChanges, LaterComponentsOfThePassAreLeftOutAtOnce) {
  Changer* changer = nullptr;
  GameObject *parent = nullptr, *target = nullptr;
  Component* targetComponent = nullptr;
  Load("s", [&](Scene& s) {
    changer = s.CreateObject("changer")->AddComponent<Changer>();
    parent = s.CreateObject("parent");
    target = s.CreateObject("target", parent);
    targetComponent = target->AddComponent<UsesAll>();
  });
  Frames(3);
  changer->change = GetParam();
  changer->parent = parent;
  changer->target = target;
  changer->targetComponent = targetComponent;
  changer->armed = true;
  const std::vector<std::string> calls = OneFrame();
  for (const std::string& c : calls)
    EXPECT_TRUE(c.rfind("target.", 0) != 0 || c == "target.FixedUpdate") << c << " after the change";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, MidPassChanges,
    ::testing::Values(
        MidPassCase{"TargetDisabled", [](GameObject&, GameObject&, Component& c) { c.SetEnabled(false); }},
        MidPassCase{"TargetHidden", [](GameObject&, GameObject& t, Component&) { t.SetActive(false); }},
        MidPassCase{"ParentHidden", [](GameObject& p, GameObject&, Component&) { p.SetActive(false); }},
        MidPassCase{"TargetDestroyed", [](GameObject&, GameObject& t, Component&) { GameObject::Destroy(&t); }},
        MidPassCase{"ParentDestroyed", [](GameObject& p, GameObject&, Component&) { GameObject::Destroy(&p); }}),
    [](const auto& info) { return info.param.name; });

// Records its OnDestroy.
class DestroyProbe : public Component {
 public:
  bool* destroyed = nullptr;
  void OnDestroy() override { *destroyed = true; }
};

TEST_F(FrameCallbacks, AnObjectDestroyedAfterQuietFramesIsPurgedAtTheEndOfItsFrame) {
  GameObject* victim = nullptr;
  bool destroyed = false;
  Load("s", [&](Scene& s) {
    victim = s.CreateObject("victim");
    victim->AddComponent<DestroyProbe>()->destroyed = &destroyed;
    s.CreateObject("other")->AddComponent<UsesAll>();
  });
  Frames(10);  // nothing changes in these frames
  GameObject::Destroy(victim);
  EXPECT_FALSE(destroyed) << "not before the end of the frame";
  Step();
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(GameObject::FindIncludingInactive("victim"), nullptr);
  EXPECT_NE(GameObject::FindIncludingInactive("other"), nullptr);
}

// Declare their callbacks where the frame loop must still find them: below a class that declares
// none, through a template, privately, or calling the empty one of Component first.
class Middle : public Component {};
class Grandchild : public Middle {
 public:
  void Update() override { Note(*this, "Update"); }
};
template <class Base>
class LateNoter : public Base {
 public:
  void LateUpdate() override { Note(*this, "LateUpdate"); }
};
class FromTemplate : public LateNoter<Middle> {};
class PrivateDraw : public Component {
  void Draw(DrawList&) override { Note(*this, "Draw"); }
};
class CallsTheBase : public Middle {
 public:
  void OnGUI() override {
    Component::OnGUI();
    Note(*this, "OnGUI");
  }
  void FixedUpdate() override {
    Middle::FixedUpdate();
    Note(*this, "FixedUpdate");
  }
};

TEST_F(FrameCallbacks, ACallbackDeclaredAnywhereBelowComponentIsCalledEveryFrame) {
  Load("s", [](Scene& s) {
    s.CreateObject("grandchild")->AddComponent<Grandchild>();
    s.CreateObject("template")->AddComponent<FromTemplate>();
    s.CreateObject("private")->AddComponent<PrivateDraw>();
    s.CreateObject("base")->AddComponent<CallsTheBase>();
    s.CreateObject("fixed")->AddComponent<UsesFixedUpdate>();
  });
  Step();  // starts
  long long fixedSteps = 0;
  for (int frame = 1; frame <= 8; ++frame) {
    std::vector<std::string> calls = OneFrame();
    const auto steps = std::count(calls.begin(), calls.end(), "fixed.FixedUpdate");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "base.FixedUpdate"), steps) << "frame " << frame;
    fixedSteps += steps;
    std::erase(calls, "fixed.FixedUpdate");
    std::erase(calls, "base.FixedUpdate");
    EXPECT_EQ(calls, (std::vector<std::string>{"grandchild.Update", "template.LateUpdate", "private.Draw",
                                               "base.OnGUI"}))
        << "frame " << frame;
  }
  EXPECT_GE(fixedSteps, 8) << "eight frames of 25 ms hold about ten physics steps";
}

TEST_F(FrameCallbacks, AComponentDisabledOrHiddenForFramesGetsItsCallbacksAgainWhenBack) {
  GameObject* o = nullptr;
  Component* c = nullptr;
  Load("s", [&](Scene& s) {
    o = s.CreateObject("o");
    c = o->AddComponent<UsesUpdate>();
    s.CreateObject("none")->AddComponent<UsesNone>();
  });
  Frames(3);
  c->SetEnabled(false);
  EXPECT_TRUE(OneFrame().empty());
  Frames(3);
  c->SetEnabled(true);
  EXPECT_EQ(OneFrame(), (std::vector<std::string>{"o.Update"}));
  o->SetActive(false);
  EXPECT_TRUE(OneFrame().empty());
  Frames(3);
  o->SetActive(true);
  EXPECT_EQ(OneFrame(), (std::vector<std::string>{"o.Update"}));
}

}  // namespace
