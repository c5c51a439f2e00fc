// A world in which everything has come to rest (or that holds only static shapes) is not stepped,
// since nothing in it can move: whatever starts a motion again — a new body, a body woken by a
// velocity or moved by game code, the floor or its collider taken away, a kinematic body set
// moving — must move bodies and deliver contacts as in a world that was stepped all along.
#include <functional>
#include <string>

#include "physics/PhysicsFixture.h"

namespace physics_test {
namespace {

struct RestCase {
  std::string name;
  // Starts a motion in the rested scene (makeBox: the fixture's dynamic box); returns the object
  // that must move.
  using MakeBox = std::function<GameObject*(Scene&, std::string, Vec2)>;
  std::function<GameObject*(Scene& scene, GameObject* floor, GameObject* box, const MakeBox& makeBox)> start;
  bool movesDown;  // the object must end lower (else higher or to the side) than it was
};

class RestingWorld : public PhysicsTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(RestingWorld, AMotionStartedAfterEverythingRestedRunsItsCourse) {
  GameObject *floor = nullptr, *box = nullptr;
  Scene* scene = nullptr;
  Load("rest", [&](Scene& s) {
    scene = &s;
    floor = MakeFloor(s, 490);
    box = MakeBox(s, "box", {400, 440});
  });
  Engine::RunFor(3.0);  // the box has landed and gone to sleep
  ASSERT_NEAR(box->transform.localPosition.y, 470, kRestSlack);
  GameObject* moving = GetParam().start(*scene, floor, box, [](Scene& s, std::string name, Vec2 p) {
    return MakeBox(s, std::move(name), p);
  });
  const Vec2 before = moving->transform.localPosition;
  Engine::RunFor(0.5);
  const Vec2 after = moving->transform.localPosition;
  if (GetParam().movesDown) EXPECT_GT(after.y, before.y + 50) << "from " << before.y << " to " << after.y;
  else EXPECT_GT(std::abs(after.x - before.x) + (before.y - after.y), 50) << "from " << before.x << "," << before.y;
}

INSTANTIATE_TEST_SUITE_P(
    Motions, RestingWorld,
    ::testing::Values(
        RestCase{"ABoxDroppedOntoTheRestingOne",
                 [](Scene& s, GameObject*, GameObject*, const RestCase::MakeBox& makeBox) {
                   return makeBox(s, "second", {400, 100});
                 },
                 true},
        RestCase{"TheRestingBoxThrownUp",
                 [](Scene&, GameObject*, GameObject* box, const RestCase::MakeBox&) {
                   box->GetComponent<Rigidbody2D>()->SetVelocity({0, -600});
                   return box;
                 },
                 false},
        RestCase{"TheFloorUnderTheRestingBoxDestroyed",
                 [](Scene&, GameObject* floor, GameObject* box, const RestCase::MakeBox&) {
                   GameObject::Destroy(floor);
                   return box;
                 },
                 true},
        RestCase{"AKinematicBodySetMoving",
                 [](Scene& s, GameObject*, GameObject*, const RestCase::MakeBox&) {
                   GameObject* k = s.CreateObject("kinematic");
                   k->transform.localPosition = {100, 100};
                   auto* rb = k->AddComponent<Rigidbody2D>();
                   rb->bodyType = BodyType2D::Kinematic;
                   rb->SetVelocity({300, 0});
                   return k;
                 },
                 false},
        RestCase{"TheRestingBoxMovedUpByGameCode",
                 [](Scene&, GameObject*, GameObject* box, const RestCase::MakeBox&) {
                   box->transform.localPosition = {400, 200};
                   return box;
                 },
                 true},
        RestCase{"TheFloorsColliderSwitchedOff",
                 [](Scene&, GameObject* floor, GameObject* box, const RestCase::MakeBox&) {
                   floor->GetComponent<BoxCollider2D>()->SetEnabled(false);
                   return box;
                 },
                 true},
        RestCase{"TheFloorsColliderMovedFromUnderTheBox",
                 [](Scene&, GameObject* floor, GameObject* box, const RestCase::MakeBox&) {
                   floor->GetComponent<BoxCollider2D>()->offset = {-700, 0};
                   return box;
                 },
                 true},
        RestCase{"TheFloorTurnedIntoATrigger",
                 [](Scene&, GameObject* floor, GameObject* box, const RestCase::MakeBox&) {
                   floor->GetComponent<BoxCollider2D>()->isTrigger = true;
                   return box;
                 },
                 true}),
    [](const auto& info) { return info.param.name; });

TEST_F(PhysicsTest, ABoxDroppedOntoARestedOneStrikesIt) {
  GameObject *box = nullptr;
  Scene* scene = nullptr;
  Load("rest", [&](Scene& s) {
    scene = &s;
    MakeFloor(s, 490);
    box = MakeBox(s, "box", {400, 440});
  });
  Engine::RunFor(3.0);
  GameObject* second = MakeBox(*scene, "second", {400, 300});
  Engine::RunFor(1.0);
  EXPECT_EQ(LogOf(second).Count(Physics2D::kCollisionEnterMessage, box), 1);
  EXPECT_EQ(LogOf(box).Count(Physics2D::kCollisionEnterMessage, second), 1);
  // Resting on the first: a box on a moving box may sit up to twice the slack from it.
  EXPECT_NEAR(second->transform.localPosition.y, box->transform.localPosition.y - 40, 2 * kRestSlack);
}

TEST_F(PhysicsTest, ATriggerFallingThroughARestedBoxReportsTheOverlapToBoth) {
  GameObject* box = nullptr;
  Scene* scene = nullptr;
  Load("rest", [&](Scene& s) {
    scene = &s;
    MakeFloor(s, 490);
    box = MakeBox(s, "box", {400, 440});
  });
  Engine::RunFor(3.0);
  GameObject* trigger = MakeBox(*scene, "trigger", {400, 300});
  trigger->GetComponent<BoxCollider2D>()->isTrigger = true;
  Engine::RunFor(1.0);
  EXPECT_EQ(LogOf(trigger).Count(Physics2D::kTriggerEnterMessage, box), 1);
  EXPECT_EQ(LogOf(box).Count(Physics2D::kTriggerEnterMessage, trigger), 1);
  EXPECT_EQ(LogOf(box).Count(Physics2D::kCollisionEnterMessage, trigger), 0);
}

TEST_F(PhysicsTest, AWorldOfStaticShapesOnlyKeepsThemWhereTheyAre) {
  GameObject* floor = nullptr;
  Load("static", [&](Scene& s) { floor = MakeFloor(s, 490); });
  Engine::RunFor(1.0);
  EXPECT_EQ(floor->transform.localPosition, (Vec2{400, 500}));
  EXPECT_EQ(Physics2D::bodyCount(), 1);
  floor->transform.localPosition = {200, 300};  // moved by game code
  Engine::RunFor(0.1);
  EXPECT_EQ(floor->transform.localPosition, (Vec2{200, 300}));
}

}  // namespace
}  // namespace physics_test
