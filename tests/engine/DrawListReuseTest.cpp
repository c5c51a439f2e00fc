// The frame's draw list keeps its commands' storage from frame to frame, and objects keep the
// local matrix of their transform until it changes: a reused command must read exactly like a
// fresh one, and a world matrix must follow every change of a transform, its own or a parent's.
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/Draw.h"
#include "platform/Object.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Comparing bytes is stricter than comparing floats: 0.0f and -0.0f are equal as numbers but
// differ here, which the minus zero case below depends on.
bool SameBits(const Mat2D& x, const Mat2D& y) { return std::memcmp(&x, &y, sizeof(Mat2D)) == 0; }

// Every field of two commands, the floats bit for bit.
void ExpectSameCommand(const DrawCommand& x, const DrawCommand& y, const std::string& what) {
  EXPECT_EQ(x.kind, y.kind) << what;
  EXPECT_EQ(x.sceneRank, y.sceneRank) << what;
  EXPECT_EQ(x.layer, y.layer) << what;
  EXPECT_TRUE(SameBits(x.transform, y.transform)) << what;
  EXPECT_EQ(x.rect, y.rect) << what;
  EXPECT_EQ(x.source, y.source) << what;
  EXPECT_EQ(x.texture, y.texture) << what;
  EXPECT_EQ(x.color, y.color) << what;
  EXPECT_EQ(x.text, y.text) << what;
  EXPECT_EQ(x.fontSize, y.fontSize) << what;
  EXPECT_EQ(x.align, y.align) << what;
  EXPECT_EQ(x.wrap, y.wrap) << what;
  EXPECT_EQ(x.points, y.points) << what;
  EXPECT_EQ(x.width, y.width) << what;
}

// One way of adding a command, with every field it sets away from its default.
struct Adder {
  std::string name;
  std::function<void(DrawList&)> add;
};

// The list is built once and returned by reference, so both loops of the test can walk it at the
// same time.
const std::vector<Adder>& Adders() {
  static const std::vector<Adder> adders = {
      {"texture", [](DrawList& l) { l.Texture(3, 7, {1, 2, 3, 4}, {5, 6, 7, 8}, {0.5f, 0.25f, 1, 1}, {2, 0, 0, 2, 9, 9}); }},
      {"rectangle", [](DrawList& l) { l.FillRect(4, {10, 20, 30, 40}, {1, 0, 0, 0.5f}, {1, 0, 0, 1, -3, 4}); }},
      {"text", [](DrawList& l) {
         l.Text(5, {0, 0, 300, 40}, "a text long enough to live outside the string", 31, {0, 1, 0, 1},
                TextAlign::LowerRight, true, {1, 1, 0, 1, 0, 0});
       }},
      {"line", [](DrawList& l) { l.Line(6, {{0, 0}, {5, 5}, {9, 1}}, 4, {0, 0, 1, 1}, {3, 0, 0, 3, 1, 1}); }},
  };
  return adders;
}

// All 16 ordered pairs are tried, a kind after itself included. Each kind sets only some fields,
// so whatever the earlier command left in the others would show against the fresh one.
TEST(DrawListReuse, EveryKindOfCommandInASlotUsedByAnyOtherKindReadsLikeAFreshOne) {
  for (const Adder& before : Adders())
    for (const Adder& after : Adders()) {
      DrawList reused;
      reused.SetSceneRank(2);
      before.add(reused);
      // Two commands go in before the clear and one after it, so a second slot with old contents
      // remains and must not be counted.
      before.add(reused);
      reused.Clear();
      // The rank differs from the 2 used before the clear, so a rank left over in the slot would
      // be noticed.
      reused.SetSceneRank(1);
      after.add(reused);
      DrawList fresh;
      fresh.SetSceneRank(1);
      after.add(fresh);
      const std::string what = after.name + " in the slot of a " + before.name;
      ASSERT_EQ(reused.commands().size(), 1u) << what << ": only this frame's commands";
      ExpectSameCommand(reused.commands()[0], fresh.commands()[0], what);
      ASSERT_EQ(reused.Sorted().size(), 1u) << what;
      // Sorted() holds pointers into the list's own commands, so the address is compared, not just
      // the contents.
      EXPECT_EQ(reused.Sorted()[0], &reused.commands()[0]) << what;
    }
}

TEST(DrawListReuse, AClearedListIsEmptyAndGrowsAgainInOrder) {
  DrawList list;
  for (int i = 0; i < 5; ++i) list.FillRect(i, {}, {});
  list.Clear();
  EXPECT_TRUE(list.commands().empty());
  EXPECT_TRUE(list.Sorted().empty());
  // The layers go in from 7 down to 0, so the order of adding and the sorted order are opposites:
  // commands() must keep the first and Sorted() give the second.
  for (int i = 0; i < 8; ++i) list.FillRect(7 - i, {}, {});  // more than before: new slots too
  ASSERT_EQ(list.commands().size(), 8u);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(list.commands()[i].layer, 7 - i);
  EXPECT_EQ(list.Sorted().front()->layer, 0);
  EXPECT_EQ(list.Sorted().back()->layer, 7);
}

// A change made to the objects after their world matrices were asked for once.
struct TransformCase {
  std::string name;
  std::function<void(GameObject& parent, GameObject& child)> change;
};

class WorldMatrices : public testing_support::EngineTest, public ::testing::WithParamInterface<TransformCase> {};

// The world matrix made from scratch, as the transforms say.
Mat2D Expected(const GameObject& o) {
  const Transform& t = o.transform;
  const Mat2D local = Mat2D::TRS(t.localPosition, t.localScale, t.localRotation);
  // The parent's matrix stands on the left, and the chain is multiplied from the root down. The
  // order matters twice: for the result, and for the rounding, since the comparison is by bits.
  return o.parent() ? Expected(*o.parent()) * local : local;
}

TEST_P(WorldMatrices, FollowEveryChangeOfATransform) {
  GameObject *parent = nullptr, *child = nullptr;
  Load("s", [&](Scene& s) {
    parent = s.CreateObject("parent");
    parent->transform = {{100, 50}, {2, 2}, 30};
    child = s.CreateObject("child", parent);
    child->transform = {{10, -5}, {1, 0.5f}, -45};
  });
  // This first request also makes the objects keep their matrices. Without it the change below
  // would come before anything was stored, and an outdated matrix could not show.
  ASSERT_TRUE(SameBits(child->WorldMatrix(), Expected(*child))) << "before";
  GetParam().change(*parent, *child);
  // The child is asked before its parent, so it has to notice a change of the parent's transform
  // by itself, not through an earlier request to the parent.
  EXPECT_TRUE(SameBits(child->WorldMatrix(), Expected(*child))) << "after";
  EXPECT_TRUE(SameBits(parent->WorldMatrix(), Expected(*parent))) << "the parent after";
  // A repeated request with no change in between must give the same bits as the first.
  EXPECT_TRUE(SameBits(child->WorldMatrix(), Expected(*child))) << "asked again";
  const Mat2D m = child->WorldMatrix();
  EXPECT_EQ(child->WorldPosition(), (Vec2{m.tx, m.ty}));
}

// The cases cover the child's own fields, the parent's fields with the child untouched, a change
// of parent, and a position set in world terms. Expected() reads the transforms after the change,
// so no case needs numbers of its own.
INSTANTIATE_TEST_SUITE_P(
    Changes, WorldMatrices,
    ::testing::Values(
        TransformCase{"NothingChanges", [](GameObject&, GameObject&) {}},
        TransformCase{"ChildMoved", [](GameObject&, GameObject& c) { c.transform.localPosition.x += 1; }},
        TransformCase{"ChildScaled", [](GameObject&, GameObject& c) { c.transform.localScale = {3, 3}; }},
        TransformCase{"ChildTurned", [](GameObject&, GameObject& c) { c.transform.localRotation = 90; }},
        TransformCase{"ChildTurnedToMinusZero", [](GameObject&, GameObject& c) {
                        // The zero rotation has to be stored first, which the request on the next
                        // line does; only then is the step to minus zero a change.
                        c.transform.localRotation = 0;
                        (void)c.WorldMatrix();
                        // -0.0f == 0.0f is true, so a plain comparison of the fields would see no
                        // change, yet the sine of minus zero is minus zero and can alter the bits
                        // of the matrix.
                        c.transform.localRotation = -0.0f;
                      }},
        TransformCase{"ChildScaledToNothing", [](GameObject&, GameObject& c) {
                        // A scale of zero flattens the child to a point, and with position {0, 0}
                        // that point is the parent's origin, (100, 50).
                        c.transform = {{0, 0}, {0, 0}, 0};
                      }},
        TransformCase{"ParentMoved", [](GameObject& p, GameObject&) { p.transform.localPosition = {0, 0}; }},
        TransformCase{"ParentTurned", [](GameObject& p, GameObject&) { p.transform.localRotation = 180; }},
        TransformCase{"ChildMovedToTheRoot", [](GameObject&, GameObject& c) { c.SetParent(nullptr); }},
        TransformCase{"ChildWorldPositionSet", [](GameObject&, GameObject& c) { c.SetWorldPosition({400, 300}); }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
