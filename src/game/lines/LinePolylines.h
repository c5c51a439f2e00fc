// The drawings of the 25 paylines over the reels, one set per game scene. Each line is a polyline
// of segments; a segment is drawn as `strokes` parallel strokes of `width` px.
//
// Standard set ("Morvane"): bands of one-pixel strokes one pixel apart (5 to 7 per segment; the
// band goes down for flat segments, right for steep ones), the two outer strokes in the line's
// edge colour; line 20 is one stroke of width 5 per segment. Lines 1 to 3 run across the reel area
// (x 196 to 755) on their row's band; lines 12 and 20 end in a short tail from their marker right
// of the reels. The other lines run over the cell centres of their rows (ReelLayout kMorvane),
// from the reel area's left edge to its right edge; lines whose marker is right of the reels end
// in a tail from the marker.
// Classic set ("GameClassico"): one or two strokes of width 3, 5 or 6 in one colour, from x 42 to
// 746 over the cell centres of ReelLayout kClassico; columns from y 485 up to y 90.
#pragma once
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace paylines {

// Which drawing a scene uses.
enum class LineSet { Standard, Classic };
// The classic set for the scene "GameClassico", the standard set for any other.
LineSet LineSetOf(std::string_view sceneName);

// One segment of a polyline: from a to b, drawn as `strokes` strokes of `width` px.
struct Segment {
  engine::Vec2 a, b;
  int strokes = 1;
  float width = 1;
};

// Pixels between two strokes of a classic double segment (centre to centre).
inline constexpr float kClassicDoubleGap = 3.0f;

// The segments of line index linha (0 ... 24) in a set, in drawing order (empty for a bad index).
const std::vector<Segment>& Segments(LineSet set, int linha);

}  // namespace paylines
