// Where the reels sit on the 800 x 600 picture of each game scene: the fifteen cell rectangles,
// the five reel covers, the 25 line markers and the row heights that the payline drawings follow.
// The scene builders place "slot_0" ... "slot_14", the covers and "lcut_0" ... "lcut_24" from these
// constants; the symbol art is drawn for these cell sizes; the payline polylines are built over
// the same cells. This is the one place to change them.
//
// Touch scene "Morvane": the reel area spans x 196 to 755 (five reels of 111.8 px) and y 108 to
// 414 (three rows of 102 px; row centres 159, 261 and 363, under the straight line bands at
// y 157-162, 257-262 and 360-365).
//
// Keyboard scene "GameClassico": reels of 140 px centred at x 120, 260, 400, 540 and 680 (area
// x 50 to 750), rows of 114 px from y 116 (centres 173, 287, 401); the line drawing reaches from
// x 42 to 746 and the columns from y 485 up to 90.
#pragma once
#include <array>

#include "platform/Math.h"

namespace reel_layout {

// Number of reels, rows and cells.
inline constexpr int kReels = 5;
inline constexpr int kRows = 3;
inline constexpr int kCells = kReels * kRows;
// Number of paylines (lines 1 to 20 and the columns 21 to 25).
inline constexpr int kLines = 25;

// The cell grid of one scene: the reel area and its even split into reels and rows.
struct Grid {
  float left, top;        // top-left corner of the reel area (px)
  float reelWidth;        // width of one reel (px)
  float rowHeight;        // height of one row (px)

  // Rectangle of the cell of reel r (0 ... 4) and row k (0 top ... 2 bottom).
  constexpr engine::Rect Cell(int r, int k) const {
    return {left + reelWidth * r, top + rowHeight * k, reelWidth, rowHeight};
  }
  // Centre of that cell.
  constexpr engine::Vec2 Center(int r, int k) const {
    return {left + reelWidth * (r + 0.5f), top + rowHeight * (k + 0.5f)};
  }
  // Rectangle of the whole reel r (where its cover lies).
  constexpr engine::Rect Reel(int r) const {
    return {left + reelWidth * r, top, reelWidth, rowHeight * kRows};
  }
  // Right and bottom edges of the reel area.
  constexpr float Right() const { return left + reelWidth * kReels; }
  constexpr float Bottom() const { return top + rowHeight * kRows; }
};

// The touch scene "Morvane": x 196 ... 755, y 108 ... 414.
inline constexpr Grid kMorvane{196.0f, 108.0f, 559.0f / 5.0f, 102.0f};
// The keyboard scene "GameClassico": x 50 ... 750, y 116 ... 458.
inline constexpr Grid kClassico{50.0f, 116.0f, 140.0f, 114.0f};

// Size of a line marker picture ("Game/lin<n>c") in both scenes (px).
inline constexpr engine::Vec2 kMarkerSize{34.0f, 22.0f};

// Centre of the marker of each line (index = line - 1) in the scene "Morvane": lines 1 to 11
// left of the reels, 12 to 20 right of them, the columns under their reel.
inline constexpr std::array<engine::Vec2, kLines> kMorvaneMarkers = {{
    {176, 259},  // line 1
    {176, 155},  // line 2
    {176, 363},  // line 3
    {176, 85},  // line 4
    {176, 433},  // line 5
    {176, 120},  // line 6
    {176, 398},  // line 7
    {176, 329},  // line 8
    {176, 189},  // line 9
    {176, 224},  // line 10
    {176, 294},  // line 11
    {776, 100},  // line 12
    {776, 358},  // line 13
    {776, 400},  // line 14
    {776, 190},  // line 15
    {776, 274},  // line 16
    {776, 316},  // line 17
    {776, 232},  // line 18
    {776, 442},  // line 19
    {776, 148},  // line 20
    {251.9f, 444},  // line 21
    {363.7f, 444},  // line 22
    {475.5f, 444},  // line 23
    {587.3f, 444},  // line 24
    {699.1f, 444},  // line 25
}};

// Centre of the marker of each line in the scene "GameClassico" (left x 22, right x 772, the
// columns under their reel).
inline constexpr std::array<engine::Vec2, kLines> kClassicoMarkers = {{
    {22, 285},  // line 1
    {22, 192},  // line 2
    {22, 378},  // line 3
    {22, 130},  // line 4
    {22, 440},  // line 5
    {22, 161},  // line 6
    {22, 409},  // line 7
    {22, 347},  // line 8
    {22, 223},  // line 9
    {22, 254},  // line 10
    {22, 316},  // line 11
    {772, 130},  // line 12
    {772, 363},  // line 13
    {772, 401},  // line 14
    {772, 208},  // line 15
    {772, 285},  // line 16
    {772, 324},  // line 17
    {772, 246},  // line 18
    {772, 440},  // line 19
    {772, 169},  // line 20
    {120, 500},  // line 21
    {260, 500},  // line 22
    {400, 500},  // line 23
    {540, 500},  // line 24
    {680, 500},  // line 25
}};

// True when the marker of line index i (0 ... 24) stands right of the reels.
constexpr bool MarkerOnRight(int i) { return i >= 11 && i < 20; }

}  // namespace reel_layout
