// Colliders as tap targets: point tests on the shape as placed in the world, and taps through the
// frame loop that end in "OnMouseDown".
#include "physics/PhysicsFixture.h"
#include "platform/Input.h"

namespace physics_test {
namespace {

// The points inside and outside are in world coordinates, and the offset is in the object's own
// frame. The rotation is in degrees.
struct HitCase {
  const char* name;
  bool circle;
  Vec2 position;
  float rotation;
  Vec2 scale;
  Vec2 offset;
  Vec2 inside;
  Vec2 outside;
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class HitTestTable : public PhysicsTest, public ::testing::WithParamInterface<HitCase> {};

// A 100 x 50 box or a circle of radius 30.
TEST_P(HitTestTable, PointsInsideTheWorldShapeHitAndOthersDoNot) {
  const HitCase& c = GetParam();
  Collider2D* collider = nullptr;
  Load("hit", [&](Scene& s) {
    GameObject* o = s.CreateObject("target");
    // The transform takes position, scale, rotation, while HitCase lists the rotation before the
    // scale.
    o->transform = {c.position, c.scale, c.rotation};
    if (c.circle) collider = o->AddComponent<CircleCollider2D>(30.0f);
    else collider = o->AddComponent<BoxCollider2D>(Vec2{100, 50});
    collider->offset = c.offset;
  });
  // No frame has run yet, so the test has to work from the transform and the collider's fields
  // alone.
  EXPECT_TRUE(collider->HitTest(c.inside));
  EXPECT_FALSE(collider->HitTest(c.outside));
  Engine::RunFor(0.1);  // the body exists now; the answers stay the same
  EXPECT_TRUE(collider->HitTest(c.inside));
  EXPECT_FALSE(collider->HitTest(c.outside));
}

// Most outside points would hit if one part of the placement were ignored. BoxTurned45: (440, 280)
// lies within the unturned 100 x 50 box, but in the turned frame it is 42 px off the long axis,
// where the half height is 25. BoxOffsetTurned: the offset (50, 0) turns to (0, 50), so the centre
// is (400, 350). CircleEdge: 21² + 21² = 882 is under 30² = 900, and 22² + 22² = 968 is over it.
INSTANTIATE_TEST_SUITE_P(
    Shapes, HitTestTable,
    ::testing::Values(
        HitCase{"BoxCorner", false, {400, 300}, 0, {1, 1}, {}, {449, 324}, {451, 300}},
        HitCase{"BoxTurned", false, {400, 300}, 90, {1, 1}, {}, {424, 349}, {430, 300}},
        HitCase{"BoxTurned45", false, {400, 300}, 45, {1, 1}, {}, {420, 320}, {440, 280}},
        HitCase{"BoxScaled", false, {400, 300}, 0, {2, 2}, {}, {499, 349}, {501, 300}},
        HitCase{"BoxOffset", false, {400, 300}, 0, {1, 1}, {50, 0}, {499, 300}, {349, 300}},
        HitCase{"BoxOffsetTurned", false, {400, 300}, 90, {1, 1}, {50, 0}, {400, 349}, {449, 300}},
        HitCase{"CircleEdge", true, {400, 300}, 0, {1, 1}, {}, {421, 321}, {422, 322}},
        HitCase{"CircleScaled", true, {400, 300}, 0, {1, 2}, {}, {400, 359}, {400, 361}},
        HitCase{"CircleOffset", true, {400, 300}, 0, {1, 1}, {0, -40}, {400, 231}, {400, 300}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ChildColliderHitsWhereItsParentPutsIt) {
  Collider2D* collider = nullptr;
  Load("child", [&](Scene& s) {
    GameObject* parent = s.CreateObject("parent");
    // The scale and turn apply to the child's position as well as its shape: 50 px along x becomes
    // 100 px down, from y 300 to 400.
    parent->transform = {{400, 300}, {2, 2}, 90};
    GameObject* child = s.CreateObject("child", parent);
    child->transform.localPosition = {50, 0};  // world (400, 400)
    collider = child->AddComponent<BoxCollider2D>(Vec2{20, 10});
  });
  EXPECT_TRUE(collider->HitTest({400, 400}));
  EXPECT_TRUE(collider->HitTest({409, 419}));  // 20 x 40 on screen after the turn and scale
  // The turned box is 10 px wide to each side of x 400, so 411 just misses. Without the turn it
  // would reach 420.
  EXPECT_FALSE(collider->HitTest({411, 400}));
  EXPECT_FALSE(collider->HitTest({400, 300}));
}

class TapTest : public PhysicsTest {
 protected:
  // Presses the pointer at p in one frame and releases it in the next, as a backend does.
  static void Tap(Vec2 p) {
    int frame = 0;
    // The counter is 0 in the first frame alone, so the pointer is down there and up in the
    // second.
    int hook = Engine::AddFrameHook([&] { Input::InjectPointer(p, frame++ == 0); });
    Engine::Step();
    Engine::Step();
    // The hook refers to the local frame counter and point, so it must be gone before this
    // function returns.
    Engine::RemoveFrameHook(hook);
  }
};

TEST_F(TapTest, TapOnAColliderSendsOnMouseDownToItsObject) {
  GameObject* die = nullptr;
  Load("tap", [&](Scene& s) {
    die = MakeBox(s, "dado_3", {300, 200}, 0.0f);
    die->transform.localRotation = 45;
  });
  Engine::Step();
  Tap({300, 200 + 27});  // inside the turned square (half diagonal 28.3)
  EXPECT_EQ(LogOf(die).Count("OnMouseDown"), 1);
  // In the square's own frame this point is 29.7 px along one axis, past the half side of 20. The
  // count below stays at 1 because the tap adds nothing.
  Tap({300 + 21, 200 + 21});  // inside its bounding box, outside the turned square
  EXPECT_EQ(LogOf(die).Count("OnMouseDown"), 1);
}

TEST_F(TapTest, TapReachesTheTopmostColliderOnly) {
  GameObject *under = nullptr, *over = nullptr;
  Load("stack", [&](Scene& s) {
    under = s.CreateObject("under");
    under->transform.localPosition = {400, 300};
    under->AddComponent<CircleCollider2D>(40.0f);
    under->AddComponent<MessageLog>();
    over = s.CreateObject("over");
    over->transform.localPosition = {420, 300};
    // The box covers x 400 to 440 and the circle 360 to 440, so they overlap at 410, and the
    // higher order puts the box in front.
    over->AddComponent<BoxCollider2D>(Vec2{40, 40})->pointerOrder = 5;
    over->AddComponent<MessageLog>();
  });
  Tap({410, 300});  // both shapes
  EXPECT_EQ(LogOf(over).Count("OnMouseDown"), 1);
  EXPECT_EQ(LogOf(under).Count("OnMouseDown"), 0);
  // The counts run on from the first tap, so the box must still show 1 after this one.
  Tap({370, 300});  // the circle alone
  EXPECT_EQ(LogOf(under).Count("OnMouseDown"), 1);
  EXPECT_EQ(LogOf(over).Count("OnMouseDown"), 1);
}

TEST_F(TapTest, DisabledColliderOrInactiveObjectIsNoTarget) {
  GameObject* die = nullptr;
  Load("off", [&](Scene& s) { die = MakeBox(s, "dado_1", {200, 200}, 0.0f); });
  die->GetComponent<BoxCollider2D>()->SetEnabled(false);
  Tap({200, 200});
  EXPECT_EQ(LogOf(die).Count("OnMouseDown"), 0);

  // The collider is switched on again first, so that the inactive object is the sole reason for
  // the next miss.
  die->GetComponent<BoxCollider2D>()->SetEnabled(true);
  die->SetActive(false);
  Tap({200, 200});
  EXPECT_EQ(LogOf(die).Count("OnMouseDown"), 0);

  // A total of 1 shows that both switches can be undone and that the two missed taps were not kept
  // for later.
  die->SetActive(true);
  Tap({200, 200});
  EXPECT_EQ(LogOf(die).Count("OnMouseDown"), 1);
}

TEST_F(PhysicsTest, ColliderDescribesItsShape) {
  std::map<std::string, std::string> box, circle;
  Load("describe", [&](Scene& s) {
    GameObject* o = s.CreateObject("o");
    o->transform.localScale = {2, 1};
    // Both colliders write the key "collider", so each gets a map of its own. The box reports its
    // size in the world: 30 x 20 at scale (2, 1) is 60x20.
    o->AddComponent<BoxCollider2D>(Vec2{30, 20})->Describe(box);
    auto* c = o->AddComponent<CircleCollider2D>(12.5f);
    // Set before Describe is called, since the text carries the trigger mark.
    c->isTrigger = true;
    c->Describe(circle);
  });
  EXPECT_EQ(box["collider"], "box 60x20");
  EXPECT_EQ(circle["collider"], "circle 25 trigger");
}

}  // namespace
}  // namespace physics_test
