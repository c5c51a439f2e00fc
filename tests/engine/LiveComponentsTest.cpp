// The frame loop keeps its list of live components and each object's activeInHierarchy between
// frames: every change of the hierarchy (enable, show, hide, re-parent, add, create, destroy, a
// scene loaded on top) must reach the next frame's callbacks and draw order.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/Draw.h"
#include "platform/Object.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Counts its Update calls and draws one rectangle of its own colour (its tag in red).
class Ticker : public Component {
 public:
  explicit Ticker(float red = 0) : red_(red) {}
  void Update() override { ++updates; }
  void Draw(DrawList& list) override { list.FillRect(0, {0, 0, 10, 10}, {red_, 0, 0, 1}); }
  int updates = 0;

 private:
  float red_;
};

// The objects of the scene: a root "parent" holding "child" (with a Ticker), and an empty root
// "other".
struct Tree {
  GameObject* parent = nullptr;
  GameObject* child = nullptr;
  GameObject* other = nullptr;
  Ticker* ticker = nullptr;
};

struct HierarchyCase {
  std::string name;
  std::function<void(Tree&)> change;  // made between two frames
  bool childActive;                   // child->activeInHierarchy() afterwards
  int updatesNextFrame;               // Update calls of every Ticker in the next frame
};

class LiveComponents : public testing_support::EngineTest,
                       public ::testing::WithParamInterface<HierarchyCase> {
 protected:
  Tree tree;
  void SetUp() override {
    EngineTest::SetUp();
    Load("s", [this](Scene& s) {
      tree.parent = s.CreateObject("parent");
      tree.child = s.CreateObject("child", tree.parent);
      tree.other = s.CreateObject("other");
      tree.ticker = tree.child->AddComponent<Ticker>();
    });
    Frames(2);  // the live list is built and in use
  }
  // Update calls of every Ticker in the loaded scenes during one frame.
  static int UpdatesInOneFrame() {
    std::vector<Ticker*> all;
    for (GameObject* o : AllLoadedObjects())
      for (auto& c : o->components())
        if (auto* t = dynamic_cast<Ticker*>(c.get())) all.push_back(t);
    std::vector<int> before;
    for (Ticker* t : all) before.push_back(t->updates);
    Step();
    int sum = 0;
    for (size_t i = 0; i < all.size(); ++i) sum += all[i]->updates - before[i];
    for (GameObject* o : AllLoadedObjects())  // tickers added by the change start this frame
      for (auto& c : o->components())
        if (auto* t = dynamic_cast<Ticker*>(c.get()); t && std::find(all.begin(), all.end(), t) == all.end())
          sum += t->updates;
    return sum;
  }
};

TEST_P(LiveComponents, TheNextFrameSeesTheChange) {
  const HierarchyCase& c = GetParam();
  ASSERT_EQ(UpdatesInOneFrame(), 1) << "before the change";
  c.change(tree);
  EXPECT_EQ(tree.child->activeInHierarchy(), c.childActive);
  EXPECT_EQ(UpdatesInOneFrame(), c.updatesNextFrame);
  EXPECT_EQ(UpdatesInOneFrame(), c.updatesNextFrame) << "and the frame after";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LiveComponents,
    ::testing::Values(
        HierarchyCase{"NothingChanges", [](Tree&) {}, true, 1},
        HierarchyCase{"ComponentDisabled", [](Tree& t) { t.ticker->SetEnabled(false); }, true, 0},
        HierarchyCase{"ComponentDisabledAndEnabledAgain",
                      [](Tree& t) { t.ticker->SetEnabled(false), t.ticker->SetEnabled(true); }, true, 1},
        HierarchyCase{"ObjectHidden", [](Tree& t) { t.child->SetActive(false); }, false, 0},
        HierarchyCase{"ParentHidden", [](Tree& t) { t.parent->SetActive(false); }, false, 0},
        HierarchyCase{"ParentHiddenAndShownAgain",
                      [](Tree& t) { t.parent->SetActive(false), t.parent->SetActive(true); }, true, 1},
        HierarchyCase{"MovedUnderAHiddenObject",
                      [](Tree& t) { t.other->SetActive(false), t.child->SetParent(t.other); }, false, 0},
        HierarchyCase{"MovedFromAHiddenParentToTheRoot",
                      [](Tree& t) { t.parent->SetActive(false), t.child->SetParent(nullptr); }, true, 1},
        HierarchyCase{"HiddenParentMovedUnderAShownObject",
                      [](Tree& t) { t.other->SetActive(false), t.parent->SetParent(t.other), t.other->SetActive(true); },
                      true, 1},
        HierarchyCase{"ComponentAdded", [](Tree& t) { t.other->AddComponent<Ticker>(); }, true, 2},
        HierarchyCase{"ObjectCreated", [](Tree&) { GameObject::Create("new")->AddComponent<Ticker>(); }, true, 2},
        HierarchyCase{"ObjectDestroyed", [](Tree& t) { GameObject::Destroy(t.child); }, true, 0},
        HierarchyCase{"ParentDestroyed", [](Tree& t) { GameObject::Destroy(t.parent); }, true, 0}),
    [](const auto& info) { return info.param.name; });

// A component that switches another one off or on during its own Update.
class Switcher : public Component {
 public:
  Component* target = nullptr;
  bool on = false;
  void Update() override {
    if (target) target->SetEnabled(on);
  }
};

TEST_F(LiveComponents, AComponentSwitchedOffByOneUpdatedBeforeItMissesThatFrame) {
  // "parent" was created before "child": its components update before the ticker.
  Switcher* before = tree.parent->AddComponent<Switcher>();
  Step();  // the switcher starts
  before->target = tree.ticker;
  const int updates = tree.ticker->updates;
  Step();
  EXPECT_EQ(tree.ticker->updates, updates) << "switched off before its turn";
  before->on = true;
  Frames(2);  // the pass of the frame that switches it on had already left it out
  EXPECT_EQ(tree.ticker->updates, updates + 1) << "back from the next frame on";
}

// The red of every rectangle drawn this frame, in drawing order.
std::vector<float> DrawnReds() {
  std::vector<float> reds;
  for (const DrawCommand* c : Engine::drawList().Sorted()) reds.push_back(c->color.r);
  return reds;
}

TEST_F(LiveComponents, ASceneLoadedOnTopDrawsOverTheFirstAndItsUnloadRestoresTheOrder) {
  GameObject::Destroy(tree.child);
  Step();
  Load("first", [](Scene& s) { s.CreateObject("a")->AddComponent<Ticker>(0.25f); }, LoadSceneMode::Additive);
  Load("top", [](Scene& s) { s.CreateObject("b")->AddComponent<Ticker>(0.5f); }, LoadSceneMode::Additive);
  Step();
  EXPECT_EQ(DrawnReds(), (std::vector<float>{0.25f, 0.5f}));
  SceneManager::UnloadScene("first");
  Step();  // unloaded at the end of this frame
  Load("again", [](Scene& s) { s.CreateObject("c")->AddComponent<Ticker>(0.75f); }, LoadSceneMode::Additive);
  Step();
  EXPECT_EQ(DrawnReds(), (std::vector<float>{0.5f, 0.75f}));
}

}  // namespace
