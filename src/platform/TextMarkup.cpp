// Colour markup parsing and the word-wrapping layout of coloured runs (see TextMarkup.h).
#include "platform/TextMarkup.h"

#include <cctype>
#include <optional>

namespace engine {

namespace {

// Only the text side is lowered, so prefix must be given in lower case. The subtraction is
// unsigned, so at must not exceed text.size(); the parser passes the position of a '<' it has
// found.
bool StartsWithNoCase(std::string_view text, size_t at, std::string_view prefix) {
  if (text.size() - at < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[at + i])) != prefix[i]) return false;
  return true;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes above 127 become where char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Value 0..15 of a hex digit in either case, or -1 for any other character, which HexColor turns
// into a rejected colour.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" as components 0..255.
std::optional<Color> HexColor(std::string_view v) {
  if (v.empty() || v[0] != '#') return std::nullopt;
  v.remove_prefix(1);
  if (v.size() != 3 && v.size() != 4 && v.size() != 6 && v.size() != 8) return std::nullopt;
  bool shortForm = v.size() <= 4;
  int count = shortForm ? static_cast<int>(v.size()) : static_cast<int>(v.size()) / 2;
  // Alpha starts at 1, so the forms without an alpha digit come out opaque.
  float c[4] = {1, 1, 1, 1};
  for (int i = 0; i < count; ++i) {
    // In the short forms hi and lo read the same digit, which doubles it: "#F80" gives 15 * 16 +
    // 15 = 255, then 136, then 0, the same as "#FF8800".
    int hi = HexDigit(v[shortForm ? i : 2 * i]);
    int lo = HexDigit(v[shortForm ? i : 2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    c[i] = (hi * 16 + lo) / 255.0f;
  }
  return Color{c[0], c[1], c[2], c[3]};
}

// The comparison is exact against lower-case names, so the caller lowers the value first.
std::optional<Color> NamedColor(const std::string& name) {
  struct Named { const char* name; uint32_t rgb; };
  static const Named kNames[] = {
      {"white", 0xFFFFFF}, {"black", 0x000000}, {"red", 0xFF0000},  {"green", 0x008000},
      {"lime", 0x00FF00},  {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"orange", 0xFFA500},
      {"grey", 0x808080},  {"gray", 0x808080},  {"cyan", 0x00FFFF}, {"magenta", 0xFF00FF}};
  for (const Named& n : kNames)
    if (name == n.name) return Color::Hex(n.rgb);
  return std::nullopt;
}

// An opening tag at text[at] ("<color=...>"): its colour (alpha times base alpha) and length.
std::optional<Color> OpenTag(std::string_view text, size_t at, Color base, size_t& length) {
  constexpr std::string_view kOpen = "<color=";
  if (!StartsWithNoCase(text, at, kOpen)) return std::nullopt;
  // The first '>' ends the tag, even inside quotes. Without one the text is no tag and its '<' is
  // shown as written.
  size_t close = text.find('>', at + kOpen.size());
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view value = text.substr(at + kOpen.size(), close - at - kOpen.size());
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  std::optional<Color> c = value.starts_with('#') ? HexColor(value) : NamedColor(Lower(value));
  if (!c) return std::nullopt;
  // The base is the one given to the parser, not the enclosing tag's colour, so nested tags do not
  // fade each other. With a base alpha of 0.5, "#FF000080" ends at about 0.25.
  c->a *= base.a;
  // Counts from '<' through '>': 11 for "<color=red>". It is set only on success, so the caller
  // may use it only when a colour is returned.
  length = close + 1 - at;
  return c;
}

bool CloseTag(std::string_view text, size_t at) { return StartsWithNoCase(text, at, "</color>"); }

// Appends text in colour to runs, merging with the last run of the same colour.
void Append(std::vector<TextRun>& runs, std::string_view text, Color color) {
  if (text.empty()) return;
  if (!runs.empty() && runs.back().color == color)
    runs.back().text += text;
  else
    runs.push_back({std::string(text), color});
}

// A piece of the text for the layout: a word part, a run of spaces or a line break.
struct Piece {
  enum Kind { Word, Space, Break } kind;
  std::string text;
  Color color;
};

Piece::Kind KindOf(char c) {
  if (c == '\n') return Piece::Break;
  return (c == ' ' || c == '\t') ? Piece::Space : Piece::Word;
}

// Cuts runs into pieces of one kind and one colour. A word that changes colour midway becomes
// several neighbouring Word pieces, which LayoutRuns gathers again so that it is not wrapped at
// the colour change.
std::vector<Piece> Split(const std::vector<TextRun>& runs) {
  std::vector<Piece> out;
  for (const TextRun& run : runs) {
    for (char c : run.text) {
      // Dropping '\r' makes "\r\n" count as a single break.
      if (c == '\r') continue;
      Piece::Kind k = KindOf(c);
      // Breaks are never merged, so each "\n" of a blank stretch ends a line of its own.
      if (k != Piece::Break && !out.empty() && out.back().kind == k && out.back().color == run.color)
        out.back().text += c;
      else
        out.push_back({k, std::string(1, c), run.color});
    }
  }
  return out;
}

float Width(const std::vector<TextRun>& runs, const MeasureText& measure) {
  float w = 0;
  for (const TextRun& r : runs) w += measure(r.text);
  return w;
}

// Builds lines from pieces: one word (its consecutive word parts) at a time.
class LineBuilder {
 public:
  // The measure is kept by reference and must outlive the builder.
  LineBuilder(float maxWidth, const MeasureText& measure) : maxWidth_(maxWidth), measure_(measure) {}

  // Spaces are held back until the next piece shows whether they stay inside the line or vanish at
  // a wrap.
  void Space(const Piece& p) { spaces_.push_back(p); }
  // Unlike a wrap, an explicit break keeps the spaces before it, and they count in the line's
  // width.
  void Break() {
    FlushSpaces();
    Finish();
  }
  // Tries the word on a copy of the line, together with the pending spaces, and wraps first if
  // that is too wide. At 10 units a character and a maxWidth of 50, "abc def" would measure 70, so
  // it becomes two lines of 30.
  void Word(const std::vector<const Piece*>& parts) {
    // A line without a word yet takes the word whatever its width; otherwise an overlong word
    // would leave an empty line before it.
    if (maxWidth_ > 0 && hasWord_) {
      std::vector<TextRun> candidate = line_;
      for (const Piece& s : spaces_) Append(candidate, s.text, s.color);
      for (const Piece* p : parts) Append(candidate, p->text, p->color);
      if (Width(candidate, measure_) > maxWidth_) {
        // Must happen before the flush below, or the dropped spaces would indent the new line.
        spaces_.clear();
        Finish();
      }
    }
    FlushSpaces();
    for (const Piece* p : parts) Append(line_, p->text, p->color);
    hasWord_ = true;
  }
  // The last line is added even when empty, so text ending in "\n" gets a final line of width 0.
  // The lines are moved out, so call this once, at the end.
  std::vector<TextLine> Done() {
    FlushSpaces();
    Finish();
    return std::move(lines_);
  }

 private:
  void FlushSpaces() {
    for (const Piece& s : spaces_) Append(line_, s.text, s.color);
    spaces_.clear();
  }
  void Finish() {
    // Measured before line_ is moved away on the next line.
    float width = Width(line_, measure_);
    lines_.push_back({std::move(line_), width});
    // A moved-from vector has no guaranteed content, so it is cleared before reuse.
    line_.clear();
    hasWord_ = false;
  }

  float maxWidth_;
  const MeasureText& measure_;
  std::vector<TextLine> lines_;
  std::vector<TextRun> line_;
  std::vector<Piece> spaces_;
  bool hasWord_ = false;
};

}  // namespace

// Keeps a stack of open colours whose top colours the text being read; a closing tag returns to
// the colour beneath, or to base. Tags left open at the end simply colour the rest.
std::vector<TextRun> ParseColorMarkup(std::string_view text, Color base) {
  std::vector<TextRun> runs;
  std::vector<Color> open;
  auto current = [&] { return open.empty() ? base : open.back(); };
  size_t i = 0;
  while (i < text.size()) {
    size_t lt = text.find('<', i);
    if (lt == std::string_view::npos) lt = text.size();
    Append(runs, text.substr(i, lt - i), current());
    if (lt == text.size()) break;
    size_t length = 0;
    if (auto c = OpenTag(text, lt, base, length)) {
      open.push_back(*c);
      i = lt + length;
    } else if (!open.empty() && CloseTag(text, lt)) {
      open.pop_back();
      // 8 is the length of "</color>".
      i = lt + 8;
    } else {
      // Only the '<' is emitted and the scan resumes right after it, so a real tag later in the
      // same stretch is still found, as in "a<b<color=red>c".
      Append(runs, "<", current());
      i = lt + 1;
    }
  }
  return runs;
}

// Runs the same parser as drawing does, so rejected tags remain here too; the colour passed in has
// no effect on the text.
std::string StripMarkup(std::string_view text) {
  std::string out;
  for (const TextRun& r : ParseColorMarkup(text, Color{})) out += r.text;
  return out;
}

std::vector<TextLine> LayoutRuns(const std::vector<TextRun>& runs, float maxWidth,
                                 const MeasureText& measure) {
  // No runs means no lines at all, whereas a lone "\n" gives two empty ones.
  if (runs.empty()) return {};
  std::vector<Piece> pieces = Split(runs);
  LineBuilder lines(maxWidth, measure);
  for (size_t i = 0; i < pieces.size();) {
    if (pieces[i].kind == Piece::Break) {
      lines.Break();
      ++i;
    } else if (pieces[i].kind == Piece::Space) {
      lines.Space(pieces[i++]);
    } else {
      // These pointers stay valid because pieces is not changed during the loop.
      std::vector<const Piece*> word;
      while (i < pieces.size() && pieces[i].kind == Piece::Word) word.push_back(&pieces[i++]);
      lines.Word(word);
    }
  }
  return lines.Done();
}

}  // namespace engine
