// The program `morvane` in full screen on a desktop without a window manager (a kiosk cabinet),
// on virtual displays of two sizes: the picture fills the height at 4:3, letterboxed, and shows
// the whole game screen that an 800 x 600 window shows, from the title to JOGAR. Compared region
// by region with the window's screenshot (the reels, whose symbols are drawn at random, aside).
// Skipped when Xvfb is not installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "Skin/ScreenLayout.h"
#include "platform/ImageFile.h"
#include "platform/Log.h"
#include "support/ProgramRunner.h"
#include "support/VirtualDisplay.h"
#include "support/CaseName.h"

namespace {

using testing_support::PrintTo;

namespace fs = std::filesystem;

// In a sanitizer build, the display libraries (libdbus, the X11 client) keep allocations for the
// life of a window program, which the leak check reports when it ends; those reports are theirs.
constexpr const char* kNoLeakReport = "detect_leaks=0";
namespace L = Skin::layout;
using engine::Image;
using engine::Rect;

struct Desktop {
  const char* name;
  int width, height;              // the desktop
  int pictureWidth, pictureHeight;  // the picture on it
};


// Mean colour of a region of an 800 x 600 screen in a picture of any size (scaled to it).
engine::Color Mean(const Image& img, const Rect& r) {
  const float sx = img.width / 800.0f, sy = img.height / 600.0f;
  double sum[3] = {0, 0, 0};
  int n = 0;
  for (int y = int(r.y * sy); y < int((r.y + r.h) * sy); ++y)
    for (int x = int(r.x * sx); x < int((r.x + r.w) * sx); ++x, ++n) {
      const engine::Color c = img.Pixel(x, y);
      sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
    }
  n = std::max(n, 1);
  return {float(sum[0] / n), float(sum[1] / n), float(sum[2] / n), 1};
}

float Distance(engine::Color a, engine::Color b) {
  return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

bool Overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

constexpr float kTolerance = 0.06f;  // of a colour component's range, for the mean of a region

// The region differs between the two pictures beyond the tolerance: says where and by how much.
::testing::AssertionResult SameRegion(const Image& window, const Image& full, const char* what, const Rect& r) {
  const float d = Distance(Mean(window, r), Mean(full, r));
  if (d <= kTolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << what << " at (" << r.x << ", " << r.y << ", " << r.w << " x " << r.h
                                       << ") differs by " << d << " from the window's picture";
}

// The 50 x 50 cells of the screen outside the reels that differ between the two pictures, one a
// line ("" when none does).
std::string DifferingCells(const Image& window, const Image& full) {
  std::ostringstream out;
  for (float y = 0; y < 600; y += 50)
    for (float x = 0; x < 800; x += 50) {
      const Rect cell{x, y, 50, 50};
      if (Overlaps(cell, L::kReelArea)) continue;
      if (::testing::AssertionResult same = SameRegion(window, full, "cell", cell); !same) out << same.message() << "\n";
    }
  return out.str();
}

class FullScreenTest : public ::testing::TestWithParam<Desktop> {
 protected:
  void SetUp() override {
    if (!testing_support::VirtualDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
    engine::Debug::SetEcho(false);
    dir_ = fs::temp_directory_path() / ("morvane-fullscreen-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    engine::Debug::SetEcho(true);
  }
  // The game screen five seconds after start, as the program saved it on this display. (In a
  // window the engine clock runs from the opening of the window, so the wait also covers the
  // loading of the art before the first frame on a busy machine.)
  std::optional<Image> Screenshot(const std::string& display, bool fullscreen) {
    const std::string shot = (dir_ / (fullscreen ? "full.png" : "window.png")).string();
    const std::string script = (dir_ / "script.txt").string();
    std::ofstream(script, std::ios::trunc) << "at 5 screenshot " << shot << "\nat 5.2 quit\n";
    std::vector<std::string> args = {"--prefs", ":memory:", "--input-script", script, "--run-for", "10"};
    if (fullscreen) args.push_back("--fullscreen");
    const auto r = testing_support::RunProgram(
        MORVANE_PATH, args,
        {{"DISPLAY", display}, {"WAYLAND_DISPLAY", ""}, {"SDL_AUDIODRIVER", "dummy"}, {"ASAN_OPTIONS", kNoLeakReport}});
    EXPECT_EQ(r.code, 0) << r.err;
    return engine::ReadImageFile(shot);
  }
  fs::path dir_;
};

TEST_P(FullScreenTest, ThePictureIsLetterboxedAt4To3AndShowsTheWholeScreen) {
  const Desktop& d = GetParam();
  testing_support::VirtualDisplay display(d.width, d.height);
  ASSERT_TRUE(display.ready()) << "Xvfb did not start";
  const std::optional<Image> window = Screenshot(display.name(), false);
  const std::optional<Image> full = Screenshot(display.name(), true);
  ASSERT_TRUE(window && full);
  ASSERT_EQ(window->width, 800);
  ASSERT_EQ(window->height, 600);
  EXPECT_EQ(full->width, d.pictureWidth);
  EXPECT_EQ(full->height, d.pictureHeight);

  EXPECT_TRUE(SameRegion(*window, *full, "the title", {290, 8, 370, 70}));
  EXPECT_TRUE(SameRegion(*window, *full, "JOGAR", L::kPlayButton));
  EXPECT_TRUE(SameRegion(*window, *full, "MENU", L::kMenuButton));
  EXPECT_TRUE(SameRegion(*window, *full, "the credit", L::kCreditText));
  EXPECT_EQ(DifferingCells(*window, *full), "");
}

INSTANTIATE_TEST_SUITE_P(Desktops, FullScreenTest,
                         ::testing::Values(Desktop{"Desktop1024x768", 1024, 768, 1024, 768},
                                           Desktop{"Desktop1920x1080", 1920, 1080, 1440, 1080}),
                         testing_support::CaseName());

}  // namespace
