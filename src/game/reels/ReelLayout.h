// Where the reels sit on the 800 x 600 picture of each game scene: the fifteen cell rectangles,
// the five reel covers, the 25 line markers and the row heights that the payline drawings follow.
// The scene builders place "slot_0" ... "slot_14", the covers and "lcut_0" ... "lcut_24" from these
// constants; the symbol art is drawn for these cell sizes; the payline polylines are built over
// the same cells. This is the one place to change them.
//
// Touch scene "Morvane": the reel area spans x 196 to 755 (five reels of 111.8 px) and y 108 to
// 414 (three rows of 102 px; row centres 159, 261 and 363, under the straight line bands at
// y 157-162, 257-262 and 360-365). Markers of lines 1 to 11 stand left of the reels (x 176),
// those of lines 12 to 20 right of them (x 776), those of the columns 21 to 25 under their reel.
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

// Centre of the marker of each line (index = line - 1) in the scene "Morvane".
inline constexpr std::array<engine::Vec2, kLines> kMorvaneMarkers = {{
    {176, 259}, {176, 159}, {176, 363}, {176, 85},  {176, 398},  // lines 1-5
    {176, 122}, {176, 330}, {176, 296}, {176, 222}, {176, 240},  // lines 6-10
    {176, 278},                                                  // line 11
    {776, 100}, {776, 398}, {776, 380}, {776, 195}, {776, 240},  // lines 12-16
    {776, 280}, {776, 159}, {776, 345}, {776, 148},              // lines 17-20
    {251.9f, 444}, {363.7f, 444}, {475.5f, 444}, {587.3f, 444}, {699.1f, 444},  // columns 21-25
}};

// Centre of the marker of each line in the scene "GameClassico" (left x 22, right x 772, columns
// under their reel).
inline constexpr std::array<engine::Vec2, kLines> kClassicoMarkers = {{
    {22, 287}, {22, 173}, {22, 401}, {22, 130}, {22, 440},
    {22, 150}, {22, 420}, {22, 330}, {22, 230}, {22, 250},
    {22, 310},
    {772, 130}, {772, 440}, {772, 420}, {772, 210}, {772, 250},
    {772, 320}, {772, 173}, {772, 380}, {772, 150},
    {120, 500}, {260, 500}, {400, 500}, {540, 500}, {680, 500},
}};

// True when the marker of line index i (0 ... 24) stands right of the reels.
constexpr bool MarkerOnRight(int i) { return i >= 11 && i < 20; }

}  // namespace reel_layout
