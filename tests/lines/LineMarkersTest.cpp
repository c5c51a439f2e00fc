// The line markers of a real scene: hidden at start, lit by the line selection for each line
// count, by one presented line and by the attract mode's single line; unlit all at once.
#include <gtest/gtest.h>

#include "lines/LinesFixtures.h"
#include "support/EngineFixture.h"

using namespace engine;
using lines_test::FirstN;
using lines_test::ShownMarkers;

namespace {

// Checks two views of the same state after calls on a LineMarkers object: the flags in linhas,
// which LitCount counts, and the scene objects, which ShownMarkers lists by name. SetUp has to
// load the marker objects before InitMarkers, because that call looks them up.
class Markers : public testing_support::EngineTest {
 protected:
  LineMarkers markers;
  void SetUp() override {
    EngineTest::SetUp();
    Load("markers", lines_test::BuildMarkers);
    ASSERT_TRUE(markers.InitMarkers());
  }
};

TEST_F(Markers, AreAllHiddenOnceFound) {
  EXPECT_TRUE(ShownMarkers().empty());
  EXPECT_EQ(markers.LitCount(), 0);
}

struct CountCase {
  int count;
  int lit;
};

TEST_F(Markers, TheLineSelectionLightsTheFirstLinesOfEachOfferedCount) {
  // The order matters: 25 is followed by 9 and then 1, so a smaller count has to put out lines
  // left by a larger one. Counts 3, 20 and 0 light nothing, and since 3 comes right after 1, the
  // line lit before it must go out as well.
  for (CountCase c : {CountCase{1, 1}, CountCase{5, 5}, CountCase{9, 9}, CountCase{15, 15}, CountCase{25, 25},
                      CountCase{9, 9}, CountCase{1, 1}, CountCase{3, 0}, CountCase{20, 0}, CountCase{0, 0}}) {
    markers.LightFirst(c.count);
    EXPECT_EQ(ShownMarkers(), FirstN(c.lit)) << "count " << c.count;
    EXPECT_EQ(markers.LitCount(), c.lit) << "count " << c.count;
  }
}

TEST_F(Markers, PresentedLinesAddUpAndAreClearedTogether) {
  markers.ShowLine(3);
  markers.ShowLine(22);
  markers.ShowLine(25);  // no such line: ignored
  EXPECT_EQ(ShownMarkers(), (std::vector<int>{3, 22}));
  EXPECT_TRUE(markers.IsLit(22));
  markers.LimpaLinhas();
  EXPECT_TRUE(ShownMarkers().empty());
  EXPECT_EQ(markers.LitCount(), 0);
}

TEST_F(Markers, TestingALineLeavesOnlyThatLine) {
  markers.LightFirst(25);
  markers.TestaLinha(17);
  EXPECT_EQ(ShownMarkers(), (std::vector<int>{17}));
  EXPECT_EQ(markers.LitCount(), 1);
}

TEST_F(Markers, ShowCutFollowsTheFlags) {
  // Writing the flags directly leaves the objects hidden until showCut carries the flags over to
  // them.
  markers.linhas[0] = markers.linhas[24] = true;
  EXPECT_TRUE(ShownMarkers().empty());
  markers.showCut();
  EXPECT_EQ(ShownMarkers(), (std::vector<int>{0, 24}));
}

class MarkersMissing : public testing_support::EngineTest {};

TEST_F(MarkersMissing, ClearingBeforeSetUpDoesNothingAndAMissingMarkerIsLogged) {
  LineMarkers markers;
  markers.linhas[4] = true;
  markers.LimpaLinhas();
  EXPECT_EQ(markers.LitCount(), 1);
  Load("few", [](Scene& s) { s.CreateObject("lcut_0"); });
  EXPECT_FALSE(markers.InitMarkers());
  EXPECT_TRUE(Logged("'lcut_1' not found"));
  markers.LightFirst(5);  // the missing markers are skipped
  // LitCount goes by the flags, so it gives 5 although lcut_0 is the one object there to be shown.
  EXPECT_EQ(markers.LitCount(), 5);
  EXPECT_EQ(ShownMarkers(), (std::vector<int>{0}));
}

}  // namespace
