// The shared-instance base on the real engine: creation on demand, the log lines, reuse of an
// instance placed in a scene, the wake-up of a second copy, keeping across scene loads, the quit
// flag, and forgetting an instance whose object is gone.
#include <string>
#include <vector>

#include "infrastructure/base/Singleton.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::LogType;
using engine::SceneManager;

// Test components; global like the game's own shared components.
class SharedTimer : public Singleton<SharedTimer> {
 public:
  bool duplicate() const { return wokeAsDuplicate(); }
};

// A component that skips the wake-up (its Awake does not call the base), so two copies can exist.
class CarelessShared : public Singleton<CarelessShared> {
 public:
  void Awake() override {}
};

namespace {

class SingletonTest : public testing_support::EngineTest {
 protected:
  std::vector<std::string> Lines(LogType type) const {
    std::vector<std::string> out;
    for (auto& [t, text] : logs)
      if (t == type) out.push_back(text);
    return out;
  }
  // A scene with one object "Timer" holding a SharedTimer (dontDestroyOnLoad as given).
  SharedTimer* LoadSceneWithTimer(const std::string& scene, bool keep = false) {
    SharedTimer* placed = nullptr;
    Load(scene, [&](engine::Scene& s) {
      placed = s.CreateObject("Timer")->AddComponent<SharedTimer>();
      placed->dontDestroyOnLoad = keep;  // Awake runs after the build
    });
    return placed;
  }
};

TEST_F(SingletonTest, InstanceCreatesTheObjectOnceAndLogsItOnce) {
  Load("Empty", [](engine::Scene&) {});
  SharedTimer* first = SharedTimer::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name, "(singleton) SharedTimer");
  EXPECT_EQ(Lines(LogType::Log),
            std::vector<std::string>{
                "[Singleton] An instance of SharedTimer is needed in the scene, so '(singleton) "
                "SharedTimer (GameObject)' was created with DontDestroyOnLoad."});
  logs.clear();
  EXPECT_EQ(SharedTimer::Instance(), first);
  EXPECT_TRUE(logs.empty());
  EXPECT_EQ(GameObject::FindObjectsOfType<SharedTimer>().size(), 1u);
  EXPECT_EQ(first->gameObject()->scene(), SceneManager::KeptScene());
}

TEST_F(SingletonTest, CreatedInstanceOutlivesSceneLoads) {
  Load("Empty", [](engine::Scene&) {});
  SharedTimer* first = SharedTimer::Instance();
  Load("Other", [](engine::Scene&) {});
  logs.clear();
  EXPECT_EQ(SharedTimer::Instance(), first);
  EXPECT_FALSE(first->gameObject()->isDestroyed());
  EXPECT_TRUE(logs.empty());
}

TEST_F(SingletonTest, InstanceTakesTheOnePlacedInTheScene) {
  SharedTimer* placed = LoadSceneWithTimer("Game");
  // The wake-up already knows it; forget nothing, create nothing.
  EXPECT_EQ(SharedTimer::Instance(), placed);
  EXPECT_EQ(GameObject::FindObjectsOfType<SharedTimer>().size(), 1u);
}

TEST_F(SingletonTest, FoundInstanceIsLoggedByName) {
  Load("Empty", [](engine::Scene&) {});
  CarelessShared* placed = GameObject::Create("Careless")->AddComponent<CarelessShared>();
  EXPECT_EQ(CarelessShared::Instance(), placed);
  EXPECT_EQ(Lines(LogType::Log),
            std::vector<std::string>{"[Singleton] Using instance already created: Careless"});
}

TEST_F(SingletonTest, TwoInstancesAreReportedAndTheFirstIsKept) {
  Load("Empty", [](engine::Scene&) {});
  CarelessShared* first = GameObject::Create("One")->AddComponent<CarelessShared>();
  GameObject::Create("Two")->AddComponent<CarelessShared>();
  EXPECT_EQ(CarelessShared::Instance(), first);
  EXPECT_EQ(Lines(LogType::Error),
            std::vector<std::string>{
                "[Singleton] Something went really wrong  - there should never be more than 1 "
                "singleton! Reopening the scene might fix it."});
  EXPECT_TRUE(Lines(LogType::Log).empty());
}

TEST_F(SingletonTest, SecondCopyWakingUpDestroysItsObject) {
  SharedTimer* placed = LoadSceneWithTimer("Game");
  GameObject* second = GameObject::Create("Second");
  auto* copy = second->AddComponent<SharedTimer>();
  EXPECT_TRUE(second->isDestroyed());
  EXPECT_TRUE(copy->duplicate());
  EXPECT_FALSE(placed->gameObject()->isDestroyed());
  EXPECT_FALSE(placed->duplicate());
  engine::Engine::Step();  // the destroyed object goes at the end of the frame
  EXPECT_EQ(SharedTimer::Instance(), placed);
  EXPECT_EQ(GameObject::FindObjectsOfType<SharedTimer>().size(), 1u);
}

TEST_F(SingletonTest, DontDestroyOnLoadKeepsAPlacedInstance) {
  SharedTimer* kept = LoadSceneWithTimer("Game", true);
  Load("Other", [](engine::Scene&) {});
  EXPECT_EQ(SharedTimer::Instance(), kept);
  EXPECT_EQ(kept->gameObject()->scene(), SceneManager::KeptScene());
}

TEST_F(SingletonTest, InstanceOfAnUnloadedSceneIsForgottenAndMadeAgain) {
  SharedTimer* placed = LoadSceneWithTimer("Game");
  (void)placed;
  Load("Other", [](engine::Scene&) {});  // the placed one goes with its scene
  logs.clear();
  SharedTimer* made = SharedTimer::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name, "(singleton) SharedTimer");
  EXPECT_EQ(Lines(LogType::Log).size(), 1u);
}

TEST_F(SingletonTest, AfterQuitInstanceReturnsNullAndLogsTheError) {
  Load("Empty", [](engine::Scene&) {});
  ASSERT_NE(SharedTimer::Instance(), nullptr);
  engine::Application::Quit();
  engine::Engine::Step();  // OnApplicationQuit reaches the instance
  logs.clear();
  EXPECT_EQ(SharedTimer::Instance(), nullptr);
  EXPECT_EQ(Lines(LogType::Error),
            std::vector<std::string>{"[Singleton] Instance 'SharedTimer' already destroyed on "
                                     "application quit. Won't create again - returning null."});
  EXPECT_EQ(GameObject::FindObjectsOfType<SharedTimer>().size(), 1u) << "nothing new created";
}

TEST_F(SingletonTest, ANewEngineRunStartsWithoutTheQuitFlag) {
  Load("Empty", [](engine::Scene&) {});
  ASSERT_NE(SharedTimer::Instance(), nullptr);
  engine::Engine::Shutdown();  // quits: the flag is set, the object destroyed
  engine::Engine::Init();
  Load("Empty", [](engine::Scene&) {});
  SharedTimer* again = SharedTimer::Instance();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(Lines(LogType::Error).empty());
  EXPECT_EQ(GameObject::FindObjectsOfType<SharedTimer>().size(), 1u);
}

}  // namespace
