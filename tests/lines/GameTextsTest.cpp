// The game screen's texts on a real scene: found by name on the first frame (the autoplay
// indicator hidden at once), tinted by theme, and rewritten from the controller's values with the
// pool format "12,50"; elements a scene lacks are skipped.
#include <gtest/gtest.h>

#include "game/lines/GameTexts.h"
#include "game/lines/LineColors.h"
#include "lines/GuiCapture.h"
#include "platform/TextElement.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Creates Text elements under these names, links a GameTexts object to them and reads back what it
// wrote into them. The order is Build, InitRolos, DrawFrame: the elements must exist before
// InitRolos looks them up, and DrawFrame then writes the given Values into them. A scene built
// again needs InitRolos again. The parameterised suite also watches the textsMade counter, which
// shows whether a frame produced new strings or kept the old ones.
const char* const kNames[] = {"TextPago", "TextPremio", "TextCredito", "TextAposta", "TextAposta2",
                              "TextAcum_1", "TextAcum_2", "TextAcum_3", "TextLinha"};

class Texts : public testing_support::EngineTest {
 protected:
  GameTexts texts;
  // With false, TextPremio alone is left out.
  void Build(bool withAll = true) {
    Load("Morvane", [&](Scene& s) {
      for (const char* n : kNames)
        if (withAll || std::string(n) != "TextPremio") s.CreateObject(n)->AddComponent<Text>();
      s.CreateObject("auto")->AddComponent<Text>("AUTO");
    });
    // Set by hand, and only after the load, because the element does not exist earlier.
    texts.txtLinha = Get("TextLinha");
  }
  // Also finds inactive objects, and returns null when the object or its Text is absent.
  static Text* Get(const char* name) {
    GameObject* o = GameObject::FindIncludingInactive(name);
    return o ? o->GetComponent<Text>() : nullptr;
  }
  // Only for names present in the scene, since the result of Get is used unchecked.
  static std::string Of(const char* name) { return Get(name)->text; }
};

TEST_F(Texts, ShowTheControllersValues) {
  Build();
  texts.InitRolos("Morvane");
  GameTexts::Values v;
  v.credito = 1550;
  v.apBet = 4;
  v.lineBet = 15;
  v.premio = 120;
  v.pago = 80;
  v.acumMin = 12.5;
  v.acumMed = 1234.567;
  v.acumMax = 0;
  texts.DrawFrame(v);
  EXPECT_EQ(Of("TextCredito"), "1550");
  EXPECT_EQ(Of("TextAposta2"), "4");
  // The total bet is bet per line times lines: 4 * 15 = 60.
  EXPECT_EQ(Of("TextAposta"), "60");
  EXPECT_EQ(Of("TextPremio"), "120");
  EXPECT_EQ(Of("TextAcum_1"), "12,50");
  // Pools are rounded to two decimals, 1234.567 to 1234,57, with no thousands separator.
  EXPECT_EQ(Of("TextAcum_2"), "1234,57");
  EXPECT_EQ(Of("TextAcum_3"), "0,00");
  EXPECT_EQ(Of("TextLinha"), "15");
  EXPECT_EQ(Of("TextPago"), "PAGO: 80");
}

TEST_F(Texts, TheAutoplayIndicatorIsHiddenAtFirstAndShownExactlyWhileAutoplayIsOn) {
  Build();
  // Fetched while the indicator is still active; the pointer is then used after InitRolos has
  // hidden it.
  GameObject* indicator = GameObject::Find("auto");
  ASSERT_NE(indicator, nullptr);
  texts.InitRolos("Morvane");
  EXPECT_FALSE(indicator->activeSelf());
  GameTexts::Values v;
  v.jogaAuto = true;
  texts.DrawFrame(v);
  EXPECT_TRUE(indicator->activeSelf());
  v.jogaAuto = false;
  texts.DrawFrame(v);
  EXPECT_FALSE(indicator->activeSelf());
}

struct TintCase {
  const char* theme;
  // Unused places are null, since a shorter initialiser list zeroes the rest; the loop over tinted
  // tests for that before comparing.
  const char* tinted[6];
  Color color;
};

TEST_F(Texts, ThemesTintTheirTexts) {
  const TintCase cases[] = {
      {"Brastune",
       {"TextCredito", "TextPremio", "TextAposta", "TextAcum_1", "TextAcum_2", "TextAcum_3"},
       paylines::Rgb(3, 119, 142)},
      {"Veltrisa", {"TextAposta2"}, paylines::Rgb(0, 0, 0)},
      {"Corvallo", {"TextLinha"}, paylines::Rgb(245, 217, 0)},
      {"Morvane", {}, Color{}},
  };
  for (const TintCase& c : cases) {
    SCOPED_TRACE(c.theme);
    // A fresh scene per theme gives elements in their default colour, so a tint from the previous
    // theme cannot carry over.
    Build();
    texts.InitRolos(c.theme);
    for (const char* n : kNames) {
      bool tinted = false;
      for (const char* t : c.tinted) tinted = tinted || (t && std::string(t) == n);
      // Goes through all the names, so a tint on the wrong element fails too: for Veltrisa,
      // TextAposta2 is black and the other eight keep the default colour.
      EXPECT_TRUE(lines_test::SameColor(Get(n)->color, tinted ? c.color : Color{})) << n;
    }
  }
}

TEST_F(Texts, AMissingElementIsSkipped) {
  Build(false);
  // Brastune tints TextPremio, so the missing element is met while tinting as well as while
  // drawing.
  texts.InitRolos("Brastune");
  EXPECT_EQ(texts.textPremio, nullptr);
  GameTexts::Values v;
  v.credito = 7;
  texts.DrawFrame(v);
  EXPECT_EQ(Of("TextCredito"), "7");
}

// A value changed between two frames, and the text that must show it.
struct ChangeCase {
  const char* name;
  // A plain function pointer; the cases' lambdas capture nothing and so convert to it.
  void (*change)(GameTexts::Values&);
  const char* element;
  const char* shown;
};

class TextChanges : public Texts, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(TextChanges, ATextKeptThroughFramesOfTheSameValueShowsTheNewValue) {
  const ChangeCase& c = GetParam();
  Build();
  texts.InitRolos("Morvane");
  GameTexts::Values v;
  // Each case changes one of these values. The starting total bet is 2 * 9 = 18, so apBet 3 gives
  // 27 and lineBet 25 gives 50.
  v.credito = 100;
  v.apBet = 2;
  v.lineBet = 9;
  v.premio = 0;
  v.pago = 0;
  v.acumMin = 0;
  v.acumMed = 10.5;
  v.acumMax = 99.99;
  texts.DrawFrame(v);
  // Taken after the first frame, which has to make its texts; the next three frames must add
  // nothing.
  const long long made = texts.textsMade();
  for (int frame = 0; frame < 3; ++frame) texts.DrawFrame(v);
  EXPECT_EQ(texts.textsMade(), made) << "the same values make no text";
  c.change(v);
  texts.DrawFrame(v);
  EXPECT_EQ(Of(c.element), c.shown);
  // Not an exact count, because one value can feed two texts: apBet changes both TextAposta2 and
  // TextAposta.
  EXPECT_GT(texts.textsMade(), made);
  texts.DrawFrame(v);
  EXPECT_EQ(Of(c.element), c.shown) << "and the frame after";
}

// FirstPoolToMinusZero goes from 0 to -0.0, which compare equal with ==, yet the text must turn
// from "0,00" into "-0,00"; a plain == check for change would miss it.
INSTANTIATE_TEST_SUITE_P(
    Values, TextChanges,
    ::testing::Values(
        ChangeCase{"Credit", [](GameTexts::Values& v) { v.credito = 101; }, "TextCredito", "101"},
        ChangeCase{"CreditWithAFraction", [](GameTexts::Values& v) { v.credito = 100.5; }, "TextCredito", "100.5"},
        ChangeCase{"BetPerLine", [](GameTexts::Values& v) { v.apBet = 3; }, "TextAposta2", "3"},
        ChangeCase{"TotalBetByTheBet", [](GameTexts::Values& v) { v.apBet = 3; }, "TextAposta", "27"},
        ChangeCase{"TotalBetByTheLines", [](GameTexts::Values& v) { v.lineBet = 25; }, "TextAposta", "50"},
        ChangeCase{"LineCount", [](GameTexts::Values& v) { v.lineBet = 25; }, "TextLinha", "25"},
        ChangeCase{"Prize", [](GameTexts::Values& v) { v.premio = 40; }, "TextPremio", "40"},
        ChangeCase{"Paid", [](GameTexts::Values& v) { v.pago = 40; }, "TextPago", "PAGO: 40"},
        ChangeCase{"FirstPool", [](GameTexts::Values& v) { v.acumMin = 0.01; }, "TextAcum_1", "0,01"},
        ChangeCase{"FirstPoolToMinusZero", [](GameTexts::Values& v) { v.acumMin = -0.0; }, "TextAcum_1", "-0,00"},
        ChangeCase{"SecondPool", [](GameTexts::Values& v) { v.acumMed = 10.25; }, "TextAcum_2", "10,25"},
        ChangeCase{"ThirdPool", [](GameTexts::Values& v) { v.acumMax = 100; }, "TextAcum_3", "100,00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Texts, ATextWrittenOverByAnotherPartIsRewrittenEvenWhenItsValueStays) {
  Build();
  texts.InitRolos("Morvane");
  GameTexts::Values v;
  v.credito = 500;
  texts.DrawFrame(v);
  // The credit stays 500, so comparing values alone would leave this string standing; what the
  // element currently holds matters too.
  Get("TextCredito")->text = "something else";
  texts.DrawFrame(v);
  EXPECT_EQ(Of("TextCredito"), "500");
}

struct NumberCase {
  double value;
  const char* number;
  const char* pool;
};

TEST(TextFormats, NumbersAndPools) {
  // 0.1 and 8.49 have no exact binary form, so they would reveal stray digits in the plain number
  // or a cent lost in the pool form. The plain number keeps its dot, while the pool has a comma
  // and two decimals.
  for (NumberCase c : {NumberCase{0, "0", "0,00"}, NumberCase{1550, "1550", "1550,00"}, NumberCase{12.5, "12.5", "12,50"},
                       NumberCase{0.1, "0.1", "0,10"}, NumberCase{-3, "-3", "-3,00"}, NumberCase{8.49, "8.49", "8,49"}}) {
    EXPECT_EQ(GameTexts::NumberText(c.value), c.number);
    EXPECT_EQ(GameTexts::PoolText(c.value), c.pool);
  }
}

}  // namespace
