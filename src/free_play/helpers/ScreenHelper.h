// Screen helpers of the 4:3 picture. One 4:3 rule holds for the whole game: the engine draws the
// 800 x 600 picture letterboxed to 4:3 in any window or full screen, and reports that picture as
// the screen (Application::screenWidth/screenHeight). These operations keep their arithmetic on
// the reported screen, so inside the letterboxed view they change nothing (a 4:3 request at 800
// wide is 800 x 600; ScaleVector's factor is 1) and nothing is scaled a second time.
#pragma once
#include "platform/Math.h"

// A three-component vector of the screen helpers (x, y and a depth the 2D engine ignores).
struct ScreenVector {
  float x = 0, y = 0, z = 0;
  bool operator==(const ScreenVector&) const = default;
};

class ScreenHelper {
 public:
  // Asks for the screen width x (height x screen width / width), integer arithmetic, in the
  // full-screen mode of the settings: the aspect width : height at the screen's width.
  static void SetResolution(int width, int height);
  // The vector multiplied by screen width / 800.
  static ScreenVector ScaleVector(ScreenVector v);
};
