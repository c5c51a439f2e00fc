// Contact messages: one per contact begin, triggers, destroyed objects and objects taken out of
// the simulation.
#include <functional>

#include "physics/PhysicsFixture.h"
#include "platform/Scene.h"

namespace physics_test {
namespace {

constexpr const char* kHit = Physics2D::kCollisionEnterMessage;
constexpr const char* kTrigger = Physics2D::kTriggerEnterMessage;

TEST_F(PhysicsTest, ContactIsReportedOncePerBeginAndAgainAfterSeparation) {
  GameObject *box = nullptr, *floor = nullptr;
  Load("bounce", [&](Scene& s) {
    floor = MakeFloor(s, 490);
    box = MakeBox(s, "box", {400, 100});
  });
  Engine::RunFor(4.0);  // lands, then rests (and sleeps) on the floor
  EXPECT_EQ(LogOf(box).Count(kHit), 1);

  box->transform.localPosition = {300, 100};  // lifted by game code
  Engine::RunFor(3.0);
  EXPECT_EQ(LogOf(box).Count(kHit, floor), 2);
  EXPECT_EQ(LogOf(floor).Count(kHit, box), 2);
  EXPECT_NEAR(box->transform.localPosition.x, 300, 0.5);
}

TEST_F(PhysicsTest, TriggerReportsTheOverlapWithoutStoppingTheBody) {
  GameObject *box = nullptr, *zone = nullptr, *floor = nullptr;
  Load("trigger", [&](Scene& s) {
    floor = MakeFloor(s, 490);
    zone = s.CreateObject("zone");
    zone->transform.localPosition = {400, 300};
    zone->AddComponent<BoxCollider2D>(Vec2{200, 20})->isTrigger = true;
    zone->AddComponent<MessageLog>();
    box = MakeBox(s, "box", {400, 100});
  });
  Engine::RunFor(3.0);

  ASSERT_EQ(LogOf(box).Count(kTrigger), 1);
  EXPECT_EQ(LogOf(box).Count(kTrigger, zone), 1);
  EXPECT_EQ(LogOf(zone).Count(kTrigger, box), 1);
  EXPECT_EQ(LogOf(zone).Count(kHit), 0);
  EXPECT_NEAR(LogOf(zone).got[0].point.y, 300, 25);
  // The box went through and landed on the floor.
  EXPECT_EQ(LogOf(box).Count(kHit, floor), 1);
  EXPECT_EQ(LogOf(box).Count(kHit, zone), 0);
  EXPECT_NEAR(box->transform.localPosition.y, 470, kRestSlack);
}

TEST_F(PhysicsTest, ColliderWithoutRigidbodyOnTheFallingSideIsStatic) {
  GameObject* rock = nullptr;
  Load("static", [&](Scene& s) {
    MakeFloor(s, 490);
    rock = s.CreateObject("rock");
    rock->transform.localPosition = {400, 100};
    rock->AddComponent<CircleCollider2D>(20.0f);
    rock->AddComponent<MessageLog>();
  });
  Engine::RunFor(1.0);
  EXPECT_EQ(rock->transform.localPosition, (Vec2{400, 100}));
  EXPECT_TRUE(LogOf(rock).got.empty());  // static shapes do not touch each other
  EXPECT_EQ(Physics2D::bodyCount(), 2);
}

TEST_F(PhysicsTest, DestroyedObjectLosesItsBodyAndGetsNoContacts) {
  GameObject *box = nullptr, *floor = nullptr;
  Load("destroy", [&](Scene& s) {
    floor = MakeFloor(s, 490);
    box = MakeBox(s, "box", {400, 100});
  });
  Engine::RunFor(0.5);
  EXPECT_EQ(Physics2D::bodyCount(), 2);
  GameObject::Destroy(box);
  Engine::Step();
  EXPECT_EQ(Physics2D::bodyCount(), 1);
  Engine::RunFor(2.0);
  EXPECT_TRUE(LogOf(floor).got.empty());
}

// Destroys its own object at its first contact, as a die that ends its game does.
class DestroyOnHit : public Component {
 public:
  explicit DestroyOnHit(int* hits) {
    OnMessage(Physics2D::kCollisionEnterMessage, [this, hits](const std::any&) {
      ++*hits;
      GameObject::Destroy(gameObject());
    });
  }
};

TEST_F(PhysicsTest, ObjectDestroyedAtItsFirstContactGetsNoMore) {
  GameObject* floor = nullptr;
  int dieHits = 0;
  Load("die", [&](Scene& s) {
    floor = MakeFloor(s, 490);
    GameObject* box = MakeBox(s, "dado_1", {400, 100}, 0.4f);
    // A second shape beside the first: both touch the floor in the same step.
    box->AddComponent<BoxCollider2D>(Vec2{40, 40})->offset = {10, 0};
    box->AddComponent<DestroyOnHit>(&dieHits);
  });
  ASSERT_TRUE(Engine::RunUntil([&] { return GameObject::Find("dado_1") == nullptr; }, 5.0));
  EXPECT_EQ(dieHits, 1);
  EXPECT_EQ(LogOf(floor).Count(kHit), 1);
  EXPECT_EQ(Physics2D::bodyCount(), 1);
  Engine::RunFor(1.0);
  EXPECT_EQ(LogOf(floor).Count(kHit), 1);
}

// Replaces the loaded scenes at once from inside a contact message.
class UnloadOnHit : public Component {
 public:
  UnloadOnHit() {
    OnMessage(Physics2D::kCollisionEnterMessage,
              [](const std::any&) { SceneManager::LoadSceneNow("empty"); });
  }
};

// A load asked inside a contact message waits for the end of the frame: the step's other contacts
// still arrive, and none after the scene is gone.
TEST_F(PhysicsTest, SceneLoadAskedInsideAContactMessageWaitsForTheEndOfTheFrame) {
  GameObject* floor = nullptr;
  Load("pile", [&](Scene& s) {
    floor = MakeFloor(s, 490);
    floor->AddComponent<UnloadOnHit>();
    // Three boxes that land in the same step; each contact message asks for another scene.
    for (float x : {200.0f, 400.0f, 600.0f}) MakeBox(s, "box", {x, 100});
  });
  GameObject::DontDestroyOnLoad(floor);  // the floor outlives the unload
  SceneManager::Register("empty", [](Scene&) {});
  Engine::RunFor(2.0);
  EXPECT_TRUE(SceneManager::IsLoaded("empty"));
  EXPECT_EQ(LogOf(floor).Count(kHit), 3);
  EXPECT_EQ(Physics2D::bodyCount(), 1);
}

struct PauseCase {
  const char* name;
  std::function<void(GameObject*, bool)> setLive;
};

void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class PausedBodyTest : public PhysicsTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PausedBodyTest, BodyOutOfTheSimulationNeitherMovesNorTouches) {
  GameObject *box = nullptr, *floor = nullptr;
  Load("pause", [&](Scene& s) {
    floor = MakeFloor(s, 490);
    box = MakeBox(s, "box", {400, 300});
  });
  Engine::RunFor(0.2);
  GetParam().setLive(box, false);
  Vec2 held = box->transform.localPosition;
  Engine::RunFor(2.0);
  EXPECT_EQ(box->transform.localPosition, held);
  EXPECT_TRUE(LogOf(floor).got.empty());

  GetParam().setLive(box, true);
  Engine::RunFor(2.0);
  EXPECT_EQ(LogOf(floor).Count(kHit, box), 1);
  EXPECT_NEAR(box->transform.localPosition.y, 470, kRestSlack);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PausedBodyTest,
    ::testing::Values(
        PauseCase{"InactiveObject", [](GameObject* o, bool on) { o->SetActive(on); }},
        PauseCase{"NotSimulated", [](GameObject* o, bool on) { o->GetComponent<Rigidbody2D>()->simulated = on; }},
        PauseCase{"DisabledRigidbody", [](GameObject* o, bool on) { o->GetComponent<Rigidbody2D>()->SetEnabled(on); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, DisabledColliderLetsTheBodyFallThrough) {
  GameObject *box = nullptr, *ledge = nullptr;
  Load("ledge", [&](Scene& s) {
    MakeFloor(s, 490);
    ledge = s.CreateObject("ledge");
    ledge->transform.localPosition = {400, 300};
    ledge->AddComponent<BoxCollider2D>(Vec2{200, 20})->SetEnabled(false);
    ledge->AddComponent<MessageLog>();
    box = MakeBox(s, "box", {400, 100});
  });
  Engine::RunFor(3.0);
  EXPECT_TRUE(LogOf(ledge).got.empty());
  EXPECT_NEAR(box->transform.localPosition.y, 470, kRestSlack);
}

TEST_F(PhysicsTest, ColliderWithoutASizeIsReportedAndIgnored) {
  GameObject* box = nullptr;
  Load("flat", [&](Scene& s) {
    GameObject* flat = s.CreateObject("flat");
    flat->transform.localPosition = {400, 300};
    flat->AddComponent<BoxCollider2D>(Vec2{200, 0});
    MakeFloor(s, 490);
    box = MakeBox(s, "box", {400, 100});
  });
  Engine::RunFor(3.0);
  EXPECT_TRUE(Logged("Collider of 'flat' has no positive size"));
  EXPECT_NEAR(box->transform.localPosition.y, 470, kRestSlack);
}

TEST_F(PhysicsTest, ColliderGrowsWithItsObjectsScale) {
  GameObject* box = nullptr;
  Load("scaled", [&](Scene& s) {
    MakeFloor(s, 490);
    box = MakeBox(s, "box", {400, 100});
    box->transform.localScale = {1, 2};  // 40 x 80
  });
  Engine::RunFor(3.0);
  EXPECT_NEAR(box->transform.localPosition.y, 450, kRestSlack);
  box->transform.localScale = {1, 1};  // shrinks back: falls the 20 px onto the floor again
  Engine::RunFor(2.0);
  EXPECT_NEAR(box->transform.localPosition.y, 470, kRestSlack);
}

}  // namespace
}  // namespace physics_test
