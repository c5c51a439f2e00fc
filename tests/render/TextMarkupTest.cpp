// Colour markup parsing and the wrapping layout of coloured runs.
#include <gtest/gtest.h>

#include "platform/TextMarkup.h"
#include "support/CaseName.h"

namespace engine {
namespace {

using testing_support::PrintTo;

// The half alpha makes it visible whether a tag colour takes over the alpha of the base.
const Color kBase = Color::Hex(0x102030, 0.5f);
const Color kWhite = Color::Hex(0xFFFFFF, 0.5f);  // tag colours take the base's alpha
const Color kRed = Color::Hex(0xFF0000, 0.5f);

struct MarkupCase {
  const char* name;
  const char* text;
  std::vector<TextRun> runs;
};

class MarkupTable : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupTable, SplitsIntoColouredRuns) {
  const MarkupCase& c = GetParam();
  std::vector<TextRun> runs = ParseColorMarkup(c.text, kBase);
  // A different number of runs ends the test here, so the loop cannot index past the shorter list.
  ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].text, c.runs[i].text) << c.text << " run " << i;
    EXPECT_EQ(runs[i].color, c.runs[i].color) << c.text << " run " << i;
  }
}

// A closing tag returns to the colour before its opening tag, as in Nested. A tag's own alpha is
// multiplied by the base's: 0x80 gives 128 / 255 * 0.5, about 0.25. Tags that are not understood
// stay as text, and so does the closing tag after them. Neighbouring runs of equal colour are
// joined, so SameColourMerges yields one run.
INSTANTIATE_TEST_SUITE_P(
    Markup, MarkupTable,
    ::testing::Values(
        MarkupCase{"Plain", "Credito: 100", {{"Credito: 100", kBase}}},
        MarkupCase{"Empty", "", {}},
        MarkupCase{"Offline", "OFFLINE \n<color=#FFFFFF>Sem rede.\nSó ao abrir.</color>",
                   {{"OFFLINE \n", kBase}, {"Sem rede.\nSó ao abrir.", kWhite}}},
        MarkupCase{"Middle", "a<color=#ff0000>b</color>c", {{"a", kBase}, {"b", kRed}, {"c", kBase}}},
        MarkupCase{"Nested", "<color=#FF0000>r<color=#FFFFFF>w</color>r</color>",
                   {{"r", kRed}, {"w", kWhite}, {"r", kRed}}},
        MarkupCase{"UpperCaseTagAndQuotes", "<COLOR=\"#FF0000\">x</Color>", {{"x", kRed}}},
        MarkupCase{"Named", "<color=red>x</color>", {{"x", kRed}}},
        MarkupCase{"AlphaDigits", "<color=#FF000080>x</color>",
                   {{"x", Color{1, 0, 0, (128 / 255.0f) * 0.5f}}}},
        MarkupCase{"ShortHex", "<color=#f00>x</color>", {{"x", kRed}}},
        MarkupCase{"Unclosed", "<color=#FF0000>to the end", {{"to the end", kRed}}},
        MarkupCase{"SameColourMerges", "<color=#102030>a</color>b", {{"ab", kBase}}},
        MarkupCase{"EmptyTagDropped", "a<color=#FF0000></color>b", {{"ab", kBase}}},
        MarkupCase{"BadHexStaysText", "<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", kBase}}},
        MarkupCase{"UnknownNameStaysText", "<color=teal>x", {{"<color=teal>x", kBase}}},
        MarkupCase{"StrayCloseStaysText", "a</color>b", {{"a</color>b", kBase}}},
        MarkupCase{"OtherTagStaysText", "1 < 2 <b>x</b>", {{"1 < 2 <b>x</b>", kBase}}},
        MarkupCase{"OpenWithoutEnd", "<color=#FF0000", {{"<color=#FF0000", kBase}}}),
    testing_support::CaseName());

TEST(StripMarkup, KeepsOnlyWhatTheReaderSees) {
  EXPECT_EQ(StripMarkup("OFFLINE \n<color=#FFFFFF>Você.</color>"), "OFFLINE \nVocê.");
  // Stripping follows the same rule as parsing: a stray closing tag or a bad colour remains
  // visible text.
  EXPECT_EQ(StripMarkup("a</color><color=#zzz>b"), "a</color><color=#zzz>b");
  EXPECT_EQ(StripMarkup("<color=#00FF00><color=red>x</color></color>y"), "xy");
}

// Every byte is 10 units wide: widths are easy to check.
float Fixed(std::string_view s) { return 10.0f * static_cast<float>(s.size()); }

// Joins the runs of each line, so that tests can compare the line breaks without regard to colour.
std::vector<std::string> Texts(const std::vector<TextLine>& lines) {
  std::vector<std::string> out;
  for (const TextLine& l : lines) {
    std::string s;
    for (const TextRun& r : l.runs) s += r.text;
    out.push_back(s);
  }
  return out;
}

TEST(LayoutRuns, BreaksOnlyAtNewlinesWithoutWidth) {
  // A width of 0 turns wrapping off, so only the newline splits the text.
  auto lines = LayoutRuns(ParseColorMarkup("one two\nthree", kBase), 0, Fixed);
  EXPECT_EQ(Texts(lines), (std::vector<std::string>{"one two", "three"}));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_FLOAT_EQ(lines[0].width, 70);
  EXPECT_FLOAT_EQ(lines[1].width, 50);
}

TEST(LayoutRuns, WrapsBetweenWordsAndDropsTheSpaceAtTheBreak) {
  // 80 units fit "aaa bbb" (70) but not "aaa bbb cc" (100).
  auto lines = LayoutRuns(ParseColorMarkup("aaa bbb cc dddddddddd e", kBase), 80, Fixed);
  // "dddddddddd" measures 100 and exceeds the limit of 80, yet it is kept whole on a line of its
  // own rather than split.
  EXPECT_EQ(Texts(lines), (std::vector<std::string>{"aaa bbb", "cc", "dddddddddd", "e"}));
  // The width must match the remaining text, so the space dropped at a break is not counted: the
  // first line is 70, not 80.
  for (const TextLine& l : lines) EXPECT_FLOAT_EQ(l.width, Fixed(Texts({l})[0]));
}

TEST(LayoutRuns, KeepsColoursAcrossWrappedLinesAndWordsSpanningRuns) {
  auto runs = ParseColorMarkup("ab<color=#FF0000>cd ef</color>gh", kBase);
  // A change of colour is no place to break: "ef" and "gh" form one word across two runs and move
  // down together. The dropped space lies inside the red run, so that run is divided between the
  // two lines.
  auto lines = LayoutRuns(runs, 50, Fixed);  // "abcd" (40) then "efgh"
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[0].runs.size(), 2u);
  EXPECT_EQ(lines[0].runs[0], (TextRun{"ab", kBase}));
  EXPECT_EQ(lines[0].runs[1], (TextRun{"cd", kRed}));
  ASSERT_EQ(lines[1].runs.size(), 2u);
  EXPECT_EQ(lines[1].runs[0], (TextRun{"ef", kRed}));
  EXPECT_EQ(lines[1].runs[1], (TextRun{"gh", kBase}));
}

TEST(LayoutRuns, EmptyLinesSurviveAndNoRunsGiveNoLines) {
  // Two newlines in a row leave an empty line between them, and a newline at the end opens a last
  // empty line.
  EXPECT_EQ(Texts(LayoutRuns(ParseColorMarkup("a\n\nb\n", kBase), 0, Fixed)),
            (std::vector<std::string>{"a", "", "b", ""}));
  // Empty text parses to no runs, so it gives no lines at all rather than one empty line.
  EXPECT_TRUE(LayoutRuns({}, 100, Fixed).empty());
}

}  // namespace
}  // namespace engine
