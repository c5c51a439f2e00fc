// The SDL window backend drawn for real: a draw list with textures, rectangles, lines and text is
// presented, saved as a screenshot and checked pixel by pixel. Needs a display (DISPLAY set, for
// example Xvfb); skipped without one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "platform/Backend.h"
#include "platform/ImageFile.h"
#include "support/WindowFixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// MORVANE_SOURCE_DIR must expand to a string literal, because it is joined to the path by literal
// concatenation. The trailing slash lets a test append a bare file name.
const std::string kData = MORVANE_SOURCE_DIR "/tests/render/data/Game/";

// Each channel is compared on its own and alpha is ignored. The default tolerance is about 30 of
// 255 levels, so a wanted 0.5 accepts roughly 0.38 to 0.62, which leaves room for blending and
// rounding.
bool Near(Color c, float r, float g, float b, float tolerance = 0.12f) {
  return std::fabs(c.r - r) <= tolerance && std::fabs(c.g - g) <= tolerance &&
         std::fabs(c.b - b) <= tolerance;
}

::testing::AssertionResult PixelIs(const Image& img, int x, int y, float r, float g, float b) {
  Color c = img.Pixel(x, y);
  if (Near(c, r, g, b)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << c.r << " " << c.g
                                       << " " << c.b << ", wanted " << r << " " << g << " " << b;
}

// Pixels of a region that match a predicate: count, mean x and bounding box.
struct Found {
  int count = 0;
  double meanX = 0;
  // The bounds start inverted so that the first match replaces all four. With no match they stay
  // inverted, so check count before trusting the box.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

template <class Pred>
Found Scan(const Image& img, Rect r, Pred pred) {
  Found f;
  // The right and bottom edges are excluded: {100, 450, 300, 100} visits x 100 to 399 and y 450 to
  // 549. Nothing here clips the region, so it has to lie inside the image.
  for (int y = int(r.y); y < int(r.y + r.h); ++y)
    for (int x = int(r.x); x < int(r.x + r.w); ++x) {
      if (!pred(img.Pixel(x, y))) continue;
      ++f.count;
      f.meanX += x;
      f.left = std::min(f.left, x), f.right = std::max(f.right, x);
      f.top = std::min(f.top, y), f.bottom = std::max(f.bottom, y);
    }
  // Until this point meanX holds the sum of the x positions. The guard leaves it at 0 when nothing
  // matched instead of dividing by zero.
  if (f.count) f.meanX /= f.count;
  return f;
}

// Judging by the brightest channel lets red text count as well as white, while the dim antialiased
// edges of glyphs are left out.
bool Lit(Color c) { return std::max({c.r, c.g, c.b}) > 0.5f; }

class SdlBackendTest : public testing_support::WindowTest {
 protected:
  SdlBackendTest() : WindowTest("morvane-sdl-backend-test") {}
};

TEST_F(SdlBackendTest, DrawsTexturesRectsLinesAndTextInLayerOrder) {
  EXPECT_FALSE(backend_->SaveScreenshot(shot_.string()));  // nothing presented yet
  int w = 0, h = 0;
  TextureId halves = backend_->LoadTexture(kData + "halves.svg", w, h);
  ASSERT_NE(halves, 0);
  EXPECT_EQ(w, 40);
  EXPECT_EQ(h, 20);

  DrawList list;
  list.FillRect(9, {600, 450, 100, 100}, Color::Hex(0x0000FF));  // drawn last despite coming first
  list.FillRect(8, {600, 450, 100, 100}, Color::Hex(0xFF0000));
  list.FillRect(0, {100, 100, 200, 100}, Color::Hex(0x00FF00));
  list.FillRect(0, {400, 400, 100, 100}, Color::Hex(0xFFFFFF, 0.5f));
  list.Texture(1, halves, {400, 100, 80, 40});                        // scaled two times
  // The rectangle is centred on the origin, so the quarter turn keeps its centre and the
  // translation puts that at (600, 300). The 80 by 40 shape then covers x 580 to 620 and y 260 to
  // 340, which is why (630, 300) must be black.
  list.Texture(1, halves, {-40, -20, 80, 40}, {}, {}, Mat2D::TRS({600, 300}, {1, 1}, 90));
  list.Texture(1, halves, {100, 250, 40, 20}, {20, 0, 20, 20});       // the blue half only
  // A width of 10 centred on y = 350 covers 345 to 355, so the checks below find yellow at 346 and
  // black at 358.
  list.Line(2, {{100, 350}, {300, 350}}, 10, Color::Hex(0xFFFF00));
  list.Text(3, {100, 450, 300, 100}, "<color=#FF0000>RR</color>WW", 40, Color::Hex(0xFFFFFF),
            TextAlign::MiddleCenter);
  list.Text(3, {600, 20, 70, 300}, "wide wide wide", 20, Color::Hex(0xFFFFFF), TextAlign::UpperLeft,
            true);
  backend_->Present(list);
  Image img = Screenshot();
  // The checks below use draw list coordinates as pixel positions, which holds only if the
  // screenshot has the window's full 800 by 600.
  ASSERT_EQ(img.width, 800);
  ASSERT_EQ(img.height, 600);

  EXPECT_TRUE(PixelIs(img, 5, 5, 0, 0, 0));
  EXPECT_TRUE(PixelIs(img, 150, 150, 0, 1, 0));
  EXPECT_TRUE(PixelIs(img, 650, 500, 0, 0, 1));
  EXPECT_TRUE(PixelIs(img, 450, 450, 0.5f, 0.5f, 0.5f));   // half white over black
  EXPECT_TRUE(PixelIs(img, 410, 120, 1, 0, 0));            // left half of the scaled texture
  EXPECT_TRUE(PixelIs(img, 470, 120, 0, 0, 1));
  EXPECT_TRUE(PixelIs(img, 490, 120, 0, 0, 0));
  EXPECT_TRUE(PixelIs(img, 600, 280, 1, 0, 0));            // turned a quarter clockwise
  EXPECT_TRUE(PixelIs(img, 600, 320, 0, 0, 1));
  EXPECT_TRUE(PixelIs(img, 630, 300, 0, 0, 0));
  EXPECT_TRUE(PixelIs(img, 105, 255, 0, 0, 1));            // source region
  EXPECT_TRUE(PixelIs(img, 200, 350, 1, 1, 0));
  EXPECT_TRUE(PixelIs(img, 200, 346, 1, 1, 0));
  EXPECT_TRUE(PixelIs(img, 200, 358, 0, 0, 0));

  Rect box{100, 450, 300, 100};
  // The gap between 0.3 and 0.7 keeps blended edge pixels out of both the red and the white count.
  Found red = Scan(img, box, [](Color c) { return c.r > 0.7f && c.g < 0.3f && c.b < 0.3f; });
  Found white = Scan(img, box, [](Color c) { return c.r > 0.7f && c.g > 0.7f && c.b > 0.7f; });
  Found all = Scan(img, box, Lit);
  EXPECT_GT(red.count, 50);
  EXPECT_GT(white.count, 50);
  EXPECT_LT(red.meanX, white.meanX);                       // "RR" left of "WW"
  // The box centre is 100 + 300 / 2 = 250 across and 450 + 100 / 2 = 500 down. The slack of 8 is
  // there because the inked pixels of the glyphs need not fill their line box evenly.
  EXPECT_NEAR((all.left + all.right) / 2.0, 250, 8);        // centred in its box
  EXPECT_NEAR((all.top + all.bottom) / 2.0, 500, 8);

  // The scan is 200 wide although the text box is only 70, so a line that failed to wrap would be
  // caught beyond the limit of 672.
  Found wrapped = Scan(img, {600, 20, 200, 300}, Lit);
  EXPECT_LE(wrapped.right, 672);                           // no line wider than the box
  EXPECT_GT(wrapped.bottom - wrapped.top, 50);             // three lines of 20
  EXPECT_NEAR(wrapped.top, 24, 6);                         // at the top of its box
}

TEST_F(SdlBackendTest, LoadsImagesFromBytesAndRejectsBadOnes) {
  DrawList list;
  list.FillRect(0, {0, 0, 400, 600}, Color::Hex(0xFF8000));
  backend_->Present(list);
  // The test makes its own encoded image by saving the presented frame. Present has to come first,
  // since saving fails while nothing has been presented.
  ASSERT_TRUE(backend_->SaveScreenshot(shot_.string()));
  std::ifstream f(shot_, std::ios::binary);
  // The extra parentheses around the first argument keep this from being parsed as a function
  // declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  int w = 0, h = 0;
  EXPECT_NE(backend_->LoadTextureFromMemory(bytes, w, h), 0);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  EXPECT_EQ(backend_->LoadTextureFromMemory({1, 2, 3, 4}, w, h), 0);
  EXPECT_EQ(backend_->LoadTexture(kData + "absent.svg", w, h), 0);
  Image img = Screenshot();
  // The failed loads must not have disturbed the frame: 0x80 is 128 of 255 in green, and x = 500
  // lies beyond the 400 wide fill.
  EXPECT_TRUE(PixelIs(img, 100, 100, 1, 128 / 255.0f, 0));
  EXPECT_TRUE(PixelIs(img, 500, 100, 0, 0, 0));
}

TEST_F(SdlBackendTest, AnUnloadedTextureDrawsNothingAndTheOthersStay) {
  int w = 0, h = 0;
  TextureId gone = backend_->LoadTexture(kData + "halves.svg", w, h);
  // Loading the same file again must give a separate id, otherwise unloading one texture would
  // take the other with it.
  TextureId kept = backend_->LoadTexture(kData + "halves.svg", w, h);
  ASSERT_NE(gone, 0);
  ASSERT_NE(kept, gone);
  backend_->UnloadTexture(gone);
  backend_->UnloadTexture(gone);  // twice, or unknown: ignored
  backend_->UnloadTexture(0);
  DrawList list;
  list.Texture(1, gone, {100, 100, 80, 40});
  list.Texture(1, kept, {400, 100, 80, 40});
  backend_->Present(list);
  Image img = Screenshot();
  EXPECT_TRUE(PixelIs(img, 110, 120, 0, 0, 0)) << "the unloaded texture";
  EXPECT_TRUE(PixelIs(img, 410, 120, 1, 0, 0)) << "the other texture of the same file";
}

TEST_F(SdlBackendTest, PollsEventsAndCreatesSounds) {
  EXPECT_FALSE(backend_->IsHeadless());
  EXPECT_TRUE(backend_->PollEvents());
  SoundId s = backend_->CreateSound(std::vector<int16_t>(4410, 100), 44100);
  EXPECT_NE(s, 0);
  backend_->PlaySound(s, 0.2f);
  // A full second of sound, 44100 samples at 44100 Hz, so that it is still playing when the next
  // lines ask about it.
  SoundId second = backend_->CreateSound(std::vector<int16_t>(44100, 100), 44100);
  PlaybackId playing = backend_->PlaySound(second, 0.2f);
  ASSERT_NE(playing, 0);
  EXPECT_TRUE(backend_->IsSoundPlaying(playing));
  backend_->StopSound(playing);
  EXPECT_FALSE(backend_->IsSoundPlaying(playing));
  backend_->UnloadSound(second);
  EXPECT_EQ(backend_->PlaySound(second, 0.2f), 0);
}

}  // namespace
}  // namespace engine
