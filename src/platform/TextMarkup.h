// Rich-text colour markup of text elements and the layout of its coloured runs into lines.
// Markup: <color=#RRGGBB>..</color>, <color=#RRGGBBAA>..</color> or a colour name
// (<color=white>, red, green, blue, yellow, black, orange, grey/gray, cyan, magenta); tags nest,
// names are case-insensitive, quotes around the value are allowed. Anything else that looks like a
// tag (unknown names, bad colours, a </color> without an open tag) stays in the text as it is.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace engine {

// A piece of text drawn in one colour.
struct TextRun {
  std::string text;
  Color color;
  bool operator==(const TextRun&) const = default;
};

// One laid-out line: its runs left to right and its width in the measure's units.
struct TextLine {
  std::vector<TextRun> runs;
  float width = 0;
};

// Splits text into runs by its colour tags. Text outside tags takes base; a tag's colour takes
// the tag's alpha (AA, default opaque) times base's alpha. Empty runs are dropped and neighbours of
// the same colour merged; line breaks stay inside the runs.
std::vector<TextRun> ParseColorMarkup(std::string_view text, Color base);

// The text without its colour tags (what the reader sees).
std::string StripMarkup(std::string_view text);

// Width of a piece of text in some unit (pixels of a font, for example).
using MeasureText = std::function<float(std::string_view)>;

// Lays runs out into lines: breaks at every "\n" and, when maxWidth > 0, between words so that
// no line is wider than maxWidth (a single word wider than that gets a line of its own). Spaces at
// a wrapped line's end are dropped. Each line's width is the sum of its runs' measures.
std::vector<TextLine> LayoutRuns(const std::vector<TextRun>& runs, float maxWidth,
                                 const MeasureText& measure);

}  // namespace engine
