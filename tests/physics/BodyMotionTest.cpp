// How bodies move: gravity in screen units, gravity scale, velocity and impulses, bodies that
// follow their transforms, and rotations written back to objects.
#include <cmath>

#include "physics/PhysicsFixture.h"

namespace physics_test {
namespace {

// Distance a body falls from rest in n fixed steps under gravity g (the solver integrates the
// velocity first, then the position).
float SteppedFall(float g, int n) {
  // After step k the velocity is g * dt * k, and the step moves the body by that times dt, so n
  // steps add up to g * dt² * n(n + 1) / 2. With g = 981, dt = 0.02 and n = 25 that is 127.5 px,
  // while the continuous g * t² / 2 would give 122.6 px.
  float dt = Time::fixedDeltaTime();
  return g * dt * dt * n * (n + 1) / 2.0f;
}

TEST_F(PhysicsTest, FallingBoxLandsOnTheFloorAfterFreeFallTime) {
  GameObject *box = nullptr, *floor = nullptr;
  Load("fall", [&](Scene& s) {
    floor = MakeFloor(s, 490);
    box = MakeBox(s, "box", {400, 100});
  });
  Engine::RunFor(3.0);

  // 370 px is 3.7 m: sqrt(2 * 3.7 / 9.81) = 0.87 s of free fall.
  ASSERT_EQ(LogOf(box).Count(Physics2D::kCollisionEnterMessage), 1);
  // The ASSERT above ends the test when no contact was logged, so got[0] is not read from an empty
  // log.
  const Received& hit = LogOf(box).got[0];
  EXPECT_EQ(hit.other, floor);
  EXPECT_GT(hit.time, 0.80);
  EXPECT_LT(hit.time, 0.95);
  EXPECT_NEAR(hit.point.y, 490, 2.0);
  // The contact may be reported anywhere along the bottom edge of the 40 px box, which spans x 380
  // to 420.
  EXPECT_GE(hit.point.x, 380 - 0.5f);
  EXPECT_LE(hit.point.x, 420 + 0.5f);
  ASSERT_EQ(LogOf(floor).Count(Physics2D::kCollisionEnterMessage), 1);
  EXPECT_EQ(LogOf(floor).got[0].other, box);

  // The floor's top edge is at 490 and half the box is 20 px high, so its centre comes to rest at
  // 470.
  EXPECT_NEAR(box->transform.localPosition.y, 470, kRestSlack);
  EXPECT_NEAR(box->transform.localPosition.x, 400, 0.5);
  EXPECT_NEAR(box->transform.localRotation, 0, 0.5);
  EXPECT_EQ(floor->transform.localPosition, (Vec2{400, 500}));  // static bodies stay put
}

struct GravityCase {
  const char* name;
  float gravityScale;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the struct's raw bytes.
void PrintTo(const GravityCase& c, std::ostream* os) { *os << c.name; }

class GravityScaleTest : public PhysicsTest, public ::testing::WithParamInterface<GravityCase> {};

TEST_P(GravityScaleTest, FallScalesWithGravityScale) {
  GameObject* box = nullptr;
  StepCounter* counter = nullptr;
  Load("gravity", [&](Scene& s) {
    box = MakeBox(s, "box", {400, 100}, GetParam().gravityScale);
    counter = box->AddComponent<StepCounter>();
  });
  Engine::RunFor(0.5);

  // The expected fall is computed from the steps counted, not from the 0.5 s asked for, so a step
  // more or less at the end does no harm. The lower bound keeps the test from passing on a box
  // that was hardly simulated.
  ASSERT_GT(counter->steps, 20);
  float expected = SteppedFall(Physics2D::gravity().y * GetParam().gravityScale, counter->steps);
  // The fixed 0.05 px covers the floating case, where the expected fall is 0, and the 0.1 % covers
  // rounding in long falls. At full gravity and 25 steps the slack is about 0.18 px, tight enough
  // to tell the stepped sum from the continuous formula.
  EXPECT_NEAR(box->transform.localPosition.y - 100, expected, 0.05f + std::fabs(expected) * 1e-3f);
  EXPECT_FLOAT_EQ(box->transform.localPosition.x, 400);
  EXPECT_NEAR(BodyOf(box).velocity().y,
              Physics2D::gravity().y * GetParam().gravityScale * counter->steps * Time::fixedDeltaTime(),
              0.5f);
}

// The scale multiplies gravity with its sign, so -0.5 must carry the box up the screen: about -64
// px after 25 steps.
INSTANTIATE_TEST_SUITE_P(Scales, GravityScaleTest,
                         ::testing::Values(GravityCase{"Floats", 0.0f}, GravityCase{"DieLetGo", 0.4f},
                                           GravityCase{"Full", 1.0f}, GravityCase{"Rises", -0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, DefaultGravityIsNinePointEightOneMetersDownTheScreen) {
  EXPECT_EQ(Physics2D::gravity(), (Vec2{0, 981}));
  Physics2D::SetGravity({0, -100});
  EXPECT_EQ(Physics2D::gravity(), (Vec2{0, -100}));
  // One component that is not finite refuses the whole vector: y stays at -100 and does not become
  // the 0 passed with the NAN.
  Physics2D::SetGravity({NAN, 0});
  EXPECT_EQ(Physics2D::gravity(), (Vec2{0, -100}));
  EXPECT_TRUE(Logged("Gravity must be finite"));
  Physics2D::Reset();
  EXPECT_EQ(Physics2D::gravity(), (Vec2{0, 981}));
}

TEST_F(PhysicsTest, RestingBodyFallsOnceItsGravityScaleIsRaised) {
  GameObject *die = nullptr, *floor = nullptr;
  Load("die", [&](Scene& s) {
    floor = MakeFloor(s, 490);
    die = MakeBox(s, "dado_1", {400, 300}, 0.0f);
  });
  Engine::RunFor(3.0);  // long enough for the solver to put the still body to sleep
  EXPECT_EQ(die->transform.localPosition, (Vec2{400, 300}));
  EXPECT_TRUE(LogOf(die).got.empty());

  // A sleeping body is skipped by the solver, so this plain field write has to wake it, or the die
  // would hang at 300 for good. At 0.4 of gravity the 170 px down to the floor take about 0.93 s,
  // well within the next run.
  BodyOf(die).gravityScale = 0.4f;
  Engine::RunFor(3.0);
  EXPECT_EQ(LogOf(die).Count(Physics2D::kCollisionEnterMessage, floor), 1);
  EXPECT_NEAR(die->transform.localPosition.y, 470, kRestSlack);
}

// Both cases are chosen to end at 100 px/s: 16 / 0.16 from the density and 200 / 2 with the mass
// given.
struct ImpulseCase {
  const char* name;
  float mass;     // 0: from density (a 40 x 40 px box of density 1 is 0.16 kg)
  float impulse;  // kg·px/s
};

void PrintTo(const ImpulseCase& c, std::ostream* os) { *os << c.name; }

class ImpulseTest : public PhysicsTest, public ::testing::WithParamInterface<ImpulseCase> {};

TEST_P(ImpulseTest, ImpulseChangesVelocityByImpulseOverMass) {
  GameObject* box = nullptr;
  Load("impulse", [&](Scene& s) {
    box = MakeBox(s, "box", {100, 300}, 0.0f);
    BodyOf(box).mass = GetParam().mass;
  });
  Engine::Step();
  BodyOf(box).AddForce({GetParam().impulse, 0}, ForceMode2D::Impulse);
  // No step runs between the impulse and this read, so the impulse has to act on the velocity at
  // once. A force waits for the next step.
  EXPECT_NEAR(BodyOf(box).velocity().x, 100, 0.01);
  EXPECT_NEAR(BodyOf(box).velocity().y, 0, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Masses, ImpulseTest,
                         ::testing::Values(ImpulseCase{"FromDensity", 0.0f, 16.0f},
                                           ImpulseCase{"MassOverride", 2.0f, 200.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ForceAcceleratesOverTheNextStep) {
  GameObject* box = nullptr;
  Load("force", [&](Scene& s) {
    box = MakeBox(s, "box", {100, 300}, 0.0f);
    BodyOf(box).mass = 2.0f;
  });
  Engine::Step();
  Vec2 before = BodyOf(box).velocity();
  BodyOf(box).AddForce({1000, 0});  // 500 px/s² for one 0.02 s step
  // Stepping the physics directly, not through a frame, gives exactly one step of known length:
  // 1000 / 2 * 0.02 = 10 px/s.
  Physics2D::Step(Time::fixedDeltaTime());
  EXPECT_NEAR(BodyOf(box).velocity().x - before.x, 10, 0.01);
  Physics2D::Step(Time::fixedDeltaTime());  // forces last one step only
  // A force that was not cleared after its step would bring the gain to 20 here.
  EXPECT_NEAR(BodyOf(box).velocity().x - before.x, 10, 0.01);
}

TEST_F(PhysicsTest, VelocitySetBeforeTheBodyExistsIsKept) {
  GameObject* box = nullptr;
  StepCounter* counter = nullptr;
  Load("velocity", [&](Scene& s) {
    box = MakeBox(s, "box", {100, 300}, 0.0f);
    // Drag would slow the spin a little in each step, and the angle would fall short of 90 * t.
    BodyOf(box).angularDrag = 0;
    BodyOf(box).SetVelocity({100, -50});  // still building: no body yet
    BodyOf(box).SetAngularVelocity(90);
    counter = box->AddComponent<StepCounter>();
  });
  Engine::RunFor(1.0);
  float t = counter->steps * Time::fixedDeltaTime();
  EXPECT_NEAR(box->transform.localPosition.x, 100 + 100 * t, 0.05);
  EXPECT_NEAR(box->transform.localPosition.y, 300 - 50 * t, 0.05);
  EXPECT_NEAR(box->transform.localRotation, 90 * t, 0.05);
  EXPECT_NEAR(BodyOf(box).velocity().x, 100, 1e-3);
  EXPECT_NEAR(BodyOf(box).angularVelocity(), 90, 1e-3);

  // A refused velocity leaves the old one in place, so x is still 100 afterwards.
  BodyOf(box).SetVelocity({NAN, 0});
  EXPECT_NEAR(BodyOf(box).velocity().x, 100, 1e-3);
  EXPECT_TRUE(Logged("Velocity of 'box' must be finite"));
}

TEST_F(PhysicsTest, StaticColliderMovedByItsTransformCarriesItsBody) {
  GameObject *box = nullptr, *floor = nullptr;
  Load("moved", [&](Scene& s) {
    floor = MakeFloor(s, 490);
    box = MakeBox(s, "box", {400, 100});
  });
  // Long enough for the box to be in free fall, but after some 22 px it is still far above the
  // floor's new place.
  Engine::RunFor(0.2);
  // Only the transform is written. If the body stayed behind, the box would land on the old edge
  // and rest at 470, not 280.
  floor->transform.localPosition.y = 310;  // top edge now at 300
  Engine::RunFor(2.0);
  EXPECT_EQ(LogOf(box).Count(Physics2D::kCollisionEnterMessage, floor), 1);
  EXPECT_NEAR(box->transform.localPosition.y, 280, kRestSlack);
}

TEST_F(PhysicsTest, KinematicBodyMovesByItsVelocityUntilMadeDynamic) {
  GameObject* platform = nullptr;
  Load("kinematic", [&](Scene& s) {
    platform = MakeBox(s, "platform", {200, 300});
    BodyOf(platform).bodyType = BodyType2D::Kinematic;
  });
  Engine::Step();
  BodyOf(platform).SetVelocity({50, 0});
  Vec2 start = platform->transform.localPosition;
  // One long step is exact at constant velocity: 50 px/s * 0.5 s = 25 px. The unchanged y shows
  // that gravity does not act on a kinematic body.
  Physics2D::Step(0.5f);
  EXPECT_NEAR(platform->transform.localPosition.x - start.x, 25, 0.01);
  EXPECT_FLOAT_EQ(platform->transform.localPosition.y, start.y);

  BodyOf(platform).bodyType = BodyType2D::Dynamic;  // let go: now it falls
  // The fall must start from rest, since the check below counts gravity alone.
  BodyOf(platform).SetVelocity({0, 0});
  // In a single step the new velocity of 98.1 px/s applies to the whole 0.1 s, which gives 9.81
  // px, or g * dt², and not half of it.
  Physics2D::Step(0.1f);
  EXPECT_NEAR(platform->transform.localPosition.y - start.y, Physics2D::gravity().y * 0.01f, 0.01);
}

TEST_F(PhysicsTest, BoxSettlesOnASlopeTurnedLikeIt) {
  GameObject* box = nullptr;
  Load("slope", [&](Scene& s) {
    GameObject* slope = s.CreateObject("slope");
    slope->transform.localPosition = {400, 400};
    slope->transform.localRotation = 15;  // clockwise on screen: the right end is lower
    slope->AddComponent<BoxCollider2D>(Vec2{600, 20});
    box = MakeBox(s, "box", {400, 300});
    // A box holds on a 15 degree slope only if the friction is above tan 15°, about 0.27.
    box->GetComponent<BoxCollider2D>()->friction = 1.0f;
  });
  Engine::RunFor(3.0);
  // A square rests on any of its sides: a quarter turn more or less is the same fit.
  EXPECT_NEAR(std::remainder(box->transform.localRotation - 15, 90.0f), 0, 1.0);
  // Resting on the slope's top face: 10 + 20 px from the slope's centre line, along its normal.
  float r = 15 * 3.14159265f / 180;
  Vec2 d = box->transform.localPosition - Vec2{400, 400};
  // This projects the offset onto the slope's normal, which points down the screen, so -30 means
  // above the slope. Sliding along the slope does not change the value, so the box may settle
  // anywhere on it.
  EXPECT_NEAR(-d.x * std::sin(r) + d.y * std::cos(r), -30, kRestSlack);
}

TEST_F(PhysicsTest, ChildBodyWritesBackInItsParentsFrame) {
  GameObject *box = nullptr, *parent = nullptr;
  Load("child", [&](Scene& s) {
    parent = s.CreateObject("holder");
    parent->transform.localPosition = {100, 50};
    parent->transform.localRotation = 90;  // the parent's x axis points down the screen
    MakeFloor(s, 490);
    box = MakeBox(s, "box", {0, 0});
    box->SetParent(parent);
    // Set after the parenting, so the numbers count in the parent's frame. Turned by 90 degrees,
    // local x runs down and local y runs left: (100 + 300, 50 + 50).
    box->transform.localPosition = {50, -300};  // world (400, 100)
  });
  EXPECT_NEAR(box->WorldPosition().x, 400, 1e-3);
  Engine::RunFor(3.0);
  EXPECT_NEAR(box->WorldPosition().x, 400, 0.5);
  EXPECT_NEAR(box->WorldPosition().y, 470, kRestSlack);
  EXPECT_NEAR(Physics2D::WorldRotation(*box), 90, 0.5);  // a square rests on any side
  // World y 470 less the parent's 50 is local x 420. A world position written straight into the
  // transform would leave 400 here.
  EXPECT_NEAR(box->transform.localPosition.x, 420, kRestSlack);
}

}  // namespace
}  // namespace physics_test
