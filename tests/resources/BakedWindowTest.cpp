// The window draws a baked picture exactly as it draws the picture rasterized from its SVG: the
// game's own art, each piece shown both ways in a real SDL window and compared pixel for pixel.
// Needs a display (DISPLAY set, for example Xvfb); skipped without one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "platform/Backend.h"
#include "platform/BakedArt.h"
#include "support/WindowFixture.h"
#include "platform/ImageFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class BakedWindowTest : public testing_support::WindowTest {
 protected:
  BakedWindowTest() : WindowTest("morvane-baked-window-test") {}
  // The window's picture of one texture drawn at its natural size over a grey ground.
  Image Shown(TextureId texture, int w, int h) {
    DrawList list;
    list.FillRect(0, {0, 0, 800, 600}, Color::Hex(0x808080));
    list.Texture(1, texture, {0, 0, static_cast<float>(w), static_cast<float>(h)});
    backend_->Present(list);
    return Screenshot();
  }
};

TEST_F(BakedWindowTest, ABakedPictureLooksTheSameAsItsSvg) {
  // A full screen, the reel strip sheet, a button, a half-transparent panel.
  const char* pieces[] = {"Game/telab.svg", "Game/slots_sheet.svg", "Game/joga.svg", "Login/painel.svg"};
  for (const char* piece : pieces) {
    SCOPED_TRACE(piece);
    const std::string svg = std::string(MORVANE_SOURCE_DIR "/assets/") + piece;
    std::ifstream f(svg, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(f), {});
    std::optional<Image> baked = BakedArt::Read(BakedArt::FileFor(MORVANE_BAKED_ART, piece), bytes);
    ASSERT_TRUE(baked.has_value()) << "no fresh bake of " << piece;
    int w = 0, h = 0;
    TextureId fromSvg = backend_->LoadTexture(svg, w, h);
    TextureId fromBake = backend_->LoadTextureFromImage(*baked);
    ASSERT_NE(fromSvg, 0);
    ASSERT_NE(fromBake, 0);
    EXPECT_EQ(w, baked->width);
    EXPECT_EQ(h, baked->height);
    const Image a = Shown(fromSvg, w, h), b = Shown(fromBake, w, h);
    ASSERT_GT(a.width, 0);
    EXPECT_EQ(a.width, b.width);
    EXPECT_TRUE(a.rgba == b.rgba) << "the window shows the bake differently";
    backend_->UnloadTexture(fromSvg);
    backend_->UnloadTexture(fromBake);
  }
}

}  // namespace
}  // namespace engine
