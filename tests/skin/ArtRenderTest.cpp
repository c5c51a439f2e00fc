// The art as the game's image decoder draws it: every picture under assets/Game decodes at its
// declared size with visible pixels, screen backgrounds cover the whole picture, and no sheet
// entry draws outside its own rectangle (which would bleed into its neighbours when scaled).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ImageFile.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace {

namespace fs = std::filesystem;

// The root comes from a macro the build supplies, so the art folder is located from the source
// tree and not from wherever the test is started.
const fs::path kArt = fs::path(MORVANE_SOURCE_DIR) / "assets" / "Game";

// Matches on the tail of the file name and does not enter subfolders. A name must be longer than
// the suffix, so a file called just ".svg" is left out. With ".sheet.json" (11 characters),
// "a.sheet.json" has 12, and the comparison starts at position 1.
std::vector<fs::path> Files(const std::string& suffix) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(kArt)) {
    const std::string name = e.path().filename().string();
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.push_back(e.path());
  }
  // Directory iteration has no specified order. Sorting makes the tests visit files, and report
  // failures, in the same order on every machine.
  std::sort(out.begin(), out.end());
  return out;
}

// A file that cannot be opened gives an empty string and no error, so callers notice it through
// the checks on what they read.
std::string Read(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// The width and height attributes of the file's root element.
bool DeclaredSize(const std::string& svg, int& w, int& h) {
  // Gives -1 when the attribute is absent. The first match in the text wins, so the root element's
  // attribute has to come before other uses of the same text. For "width" the number starts 7
  // characters after the match, and atoi stops at the first non-digit, so "800px" reads as 800.
  const auto at = [&](const std::string& key) {
    const size_t p = svg.find(key + "=\"");
    return p == std::string::npos ? -1 : std::atoi(svg.c_str() + p + key.size() + 2);
  };
  w = at("width");
  h = at("height");
  return w > 0 && h > 0;
}

// Percentage of pixels with alpha above zero, so half-transparent pixels count too. Alpha is every
// fourth byte, starting at 3. The division rounds down: with one clear pixel in 800 x 600 it gives
// 100 * 479999 / 480000 = 99, so 100 means no pixel is fully clear. The image must have at least
// one pixel.
int OpaqueShare(const engine::Image& img) {
  size_t n = 0;
  for (size_t i = 3; i < img.rgba.size(); i += 4) n += img.rgba[i] > 0;
  return static_cast<int>(100 * n / (img.rgba.size() / 4));
}

TEST(ArtRenderTest, EveryPictureDecodesAtItsDeclaredSizeWithVisiblePixels) {
  engine::Debug::SetEcho(false);
  const auto files = Files(".svg");
  // Without this lower limit, an empty or misplaced folder would let the loop below pass without
  // testing a picture.
  ASSERT_GT(files.size(), 60u);
  for (const fs::path& f : files) {
    SCOPED_TRACE(f.filename().string());
    const std::string text = Read(f);
    EXPECT_EQ(text.find("<text"), std::string::npos) << "text elements are not drawn; use path letters";
    EXPECT_EQ(text.find("<use"), std::string::npos) << "<use> is not drawn";
    EXPECT_EQ(text.find("filter"), std::string::npos) << "filters are not drawn";
    int w = 0, h = 0;
    ASSERT_TRUE(DeclaredSize(text, w, h));
    auto img = engine::ReadImageFile(f.string());
    ASSERT_TRUE(img.has_value());
    EXPECT_EQ(img->width, w);
    EXPECT_EQ(img->height, h);
    EXPECT_GT(OpaqueShare(*img), 2) << "the picture is (almost) empty";
  }
  engine::Debug::SetEcho(true);
}

TEST(ArtRenderTest, ScreenBackgroundsCoverTheWholePicture) {
  for (const char* name : {"telabot", "telad", "telab", "telab2", "telab3", "tela25b2", "tabela1", "tabela2", "tabela3x"}) {
    SCOPED_TRACE(name);
    auto img = engine::ReadImageFile((kArt / (std::string(name) + ".svg")).string());
    ASSERT_TRUE(img.has_value());
    ASSERT_EQ(img->width, 800);
    ASSERT_EQ(img->height, 600);
    // This share only proves that alpha is above zero everywhere; the two opposite corners are
    // then required to be fully opaque.
    EXPECT_EQ(OpaqueShare(*img), 100);
    EXPECT_EQ(img->Pixel(0, 0).a, 1.0f);
    EXPECT_EQ(img->Pixel(799, 599).a, 1.0f);
  }
}

TEST(ArtRenderTest, SheetEntriesStayInsideTheirRectangles) {
  const auto sheets = Files(".sheet.json");
  ASSERT_GE(sheets.size(), 6u);
  for (const fs::path& f : sheets) {
    SCOPED_TRACE(f.filename().string());
    auto doc = engine::ParseJson(Read(f));
    ASSERT_TRUE(doc && doc->is_object());
    auto img = engine::ReadImageFile((kArt / engine::JsonString(*doc, "image")).string());
    ASSERT_TRUE(img.has_value());
    // One flag per pixel in row order, at index y * width + x. Overlapping entries simply set the
    // same flag twice.
    std::vector<bool> inside(static_cast<size_t>(img->width) * img->height, false);
    // The entry whose rectangle is nearest to a point (the one that spilled there).
    auto nearest = [&doc](int px, int py) {
      std::string best;
      int bestDistance = 1 << 30;
      for (const auto& e : (*doc)["sprites"]) {
        const int x = e["x"], y = e["y"], w = e["w"], h = e["h"];
        // Each distance is zero inside the entry's span. An entry with x = 10 and w = 5 covers 10
        // to 14, so px = 16 gives dx = max(-6, 0, 2) = 2. The sum of both is compared strictly, so
        // on a tie the earlier entry is named.
        const int dx = std::max({x - px, 0, px - (x + w - 1)}), dy = std::max({y - py, 0, py - (y + h - 1)});
        if (dx + dy < bestDistance) bestDistance = dx + dy, best = e["name"].get<std::string>();
      }
      return best;
    };
    for (const auto& e : (*doc)["sprites"]) {
      const int x = e["x"], y = e["y"], w = e["w"], h = e["h"];
      // Checked before the marking loop, because a rectangle past the right or bottom edge would
      // write to wrong flags or beyond the vector.
      ASSERT_LE(x + w, img->width);
      ASSERT_LE(y + h, img->height);
      for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) inside[static_cast<size_t>(yy) * img->width + xx] = true;
    }
    int stray = 0;
    std::string where;
    // The order of the conditions matters: stray goes up only for a pixel outside the entries with
    // alpha above 0.05. Every such pixel is counted, but only the first four are described, which
    // keeps the message short and limits the calls to nearest.
    for (int y = 0; y < img->height; ++y)
      for (int x = 0; x < img->width; ++x)
        if (!inside[static_cast<size_t>(y) * img->width + x] && img->Pixel(x, y).a > 0.05f && ++stray <= 4)
          where += " (" + std::to_string(x) + ", " + std::to_string(y) + " near " + nearest(x, y) + ")";
    EXPECT_EQ(stray, 0) << "pixels drawn in the gutters between entries, e.g." << where;
  }
}

}  // namespace
