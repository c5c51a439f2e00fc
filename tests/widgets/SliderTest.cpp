// Sliders: clamping and whole numbers, the change event, and pointer drags along the track.
#include <vector>

#include "platform/Slider.h"
#include "widgets/WidgetFixture.h"

using namespace engine;

namespace {

class Sliders : public widget_test::WidgetTest {
 protected:
  Slider* slider = nullptr;
  std::vector<float> changes;

  // A 200 x 20 slider centred at (400, 300): its track runs from x 300 to x 500.
  void SetUp() override {
    WidgetTest::SetUp();
    slider = Build([](Scene& s) {
      GameObject* o = s.CreateObject("sldDif");
      o->transform.localPosition = {400, 300};
      o->AddComponent<Slider>()->size = {200, 20};
      return o;
    })->GetComponent<Slider>();
    slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    Engine::Step();
  }
};

TEST_F(Sliders, ValuesAreClampedToTheRangeAndRoundedForWholeNumbers) {
  struct Case {
    float min, max;
    bool whole;
    float set, expected;
  };
  const Case cases[] = {
      {0, 1, false, 0.25f, 0.25f},  {0, 1, false, -3, 0},      {0, 1, false, 7, 1},
      {10, 90, true, 40.4f, 40},    {10, 90, true, 40.5f, 41}, {10, 90, true, 95, 90},
      {10, 90, true, 2, 10},        {0, 5, false, 2.75f, 2.75f},
      {0.2f, 0.8f, true, 0.5f, 0.5f},  // no whole number in the range: left as it is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << (c.whole ? " whole " : " ") << c.set);
    slider->minValue = c.min;
    slider->maxValue = c.max;
    slider->wholeNumbers = c.whole;
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.expected);
  }
}

TEST_F(Sliders, ChangeEventCarriesTheNewValueOnlyWhenItChanges) {
  slider->maxValue = 100;
  slider->wholeNumbers = true;
  slider->SetValue(40);
  slider->SetValue(40.2f);  // rounds to the same value
  slider->SetValue(250);    // clamped to 100
  slider->SetValue(100);
  slider->SetValueWithoutNotify(7);
  EXPECT_EQ(changes, (std::vector<float>{40, 100}));
  EXPECT_FLOAT_EQ(slider->value(), 7);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.07f);
}

TEST_F(Sliders, ARangeChangedLaterClampsTheValueRead) {
  slider->maxValue = 100;
  slider->SetValue(80);
  slider->maxValue = 50;
  EXPECT_FLOAT_EQ(slider->value(), 50);
}

TEST_F(Sliders, DragAlongTheTrackSetsTheValueUnderThePointer) {
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  Press(Vec2{350, 300});  // a quarter: 2.5 rounds to 3
  EXPECT_FLOAT_EQ(slider->value(), 3);
  EXPECT_TRUE(slider->isDragging());
  DragTo({460, 290});     // 8, the height of the pointer does not matter while dragging
  DragTo({460, 500});     // still 8: far off the track, still dragging
  DragTo({640, 500});     // beyond the right end: the maximum
  Release({640, 500});
  EXPECT_FALSE(slider->isDragging());
  DragTo({300, 300});     // moving after the release changes nothing
  EXPECT_EQ(changes, (std::vector<float>{3, 8, 10}));
}

TEST_F(Sliders, APressThatDoesNotStartOnTheTrackDoesNotDrag) {
  slider->SetValueWithoutNotify(0.5f);
  Press(Vec2{400, 330});  // below the track
  DragTo({450, 300});
  Release({450, 300});
  slider->interactable = false;
  Press(Vec2{450, 300});
  DragTo({480, 300});
  Release({480, 300});
  EXPECT_TRUE(changes.empty());
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
}

TEST_F(Sliders, ATapOnTheTrackSetsTheValueInOneFrame) {
  Input::InjectPointer({475, 300}, true);
  Input::InjectPointer({475, 300}, false);
  Engine::Step();
  EXPECT_FLOAT_EQ(slider->value(), 0.875f);
  EXPECT_FALSE(slider->isDragging());
}

}  // namespace
