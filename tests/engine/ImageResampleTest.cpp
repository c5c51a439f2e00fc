// Pictures downloaded as bytes (ranking photos) decode, and scale to their shown size bilinearly:
// gradients between neighbours, averages when shrinking, and no dark fringe from transparent pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/ImageFile.h"
#include "platform/ImageResample.h"
#include "support/LogCapture.h"

namespace {

using engine::Image;

// Does not compare the data with the size, which lets a test build a picture with too few bytes.
Image Picture(int width, int height, std::vector<uint8_t> rgba) { return Image{width, height, std::move(rgba)}; }

// Takes every fourth byte from the given offset, one value per pixel in row order: 0 is red, 1
// green, 2 blue and 3 alpha.
std::vector<uint8_t> Channel(const Image& image, int channel) {
  std::vector<uint8_t> out;
  for (size_t i = channel; i < image.rgba.size(); i += 4) out.push_back(image.rgba[i]);
  return out;
}

TEST(ImageResample, WideningMixesNeighboursByDistanceAndClampsAtTheEdges) {
  const Image blackWhite = Picture(2, 1, {0, 0, 0, 255, 255, 255, 255, 255});
  const Image out = engine::ResampleBilinear(blackWhite, 4, 1);
  ASSERT_EQ(out.width, 4);
  ASSERT_EQ(out.height, 1);
  // Pixel centres are matched: output x lies at (x + 0.5) * 2 / 4 - 0.5, so at -0.25, 0.25, 0.75
  // and 1.25. The outer two clamp to the edge pixels; the inner two give 0.25 * 255 = 63.75,
  // rounded to 64, and 191.25, rounded to 191.
  EXPECT_EQ(Channel(out, 0), (std::vector<uint8_t>{0, 64, 191, 255}));
  EXPECT_EQ(Channel(out, 3), (std::vector<uint8_t>{255, 255, 255, 255}));
}

TEST(ImageResample, ShrinkingByTwoAveragesEachBlock) {
  // Columns 0 and 1 of each row: 0 and 100; columns 2 and 3: 200 and 40.
  std::vector<uint8_t> rgba;
  for (int y = 0; y < 2; ++y)
    for (uint8_t v : {0, 100, 200, 40}) rgba.insert(rgba.end(), {v, v, v, 255});
  const Image out = engine::ResampleBilinear(Picture(4, 2, rgba), 2, 1);
  // (0 + 100) / 2 = 50 and (200 + 40) / 2 = 120. Both rows are equal, so halving the height
  // changes nothing.
  EXPECT_EQ(Channel(out, 1), (std::vector<uint8_t>{50, 120}));
}

TEST(ImageResample, TransparentPixelsDoNotDarkenTheirNeighbours) {
  const Image redAndClear = Picture(2, 1, {255, 0, 0, 255, 0, 0, 0, 0});
  const Image out = engine::ResampleBilinear(redAndClear, 4, 1);
  // Colour is weighted by alpha. The second pixel is a quarter of the way to the clear one: alpha
  // falls to 191, but red stays 255, where a plain mix would give 191. With alpha 0 no colour is
  // left to recover, so the last pixel is 0.
  EXPECT_EQ(Channel(out, 0), (std::vector<uint8_t>{255, 255, 255, 0})) << "the colour stays red";
  EXPECT_EQ(Channel(out, 3), (std::vector<uint8_t>{255, 191, 64, 0}));
}

TEST(ImageResample, SameSizeKeepsEveryPixel) {
  const Image source = Picture(2, 2, {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255});
  EXPECT_EQ(engine::ResampleBilinear(source, 2, 2).rgba, source.rgba);
}

TEST(ImageResample, EmptyOrMismatchedInputGivesAnEmptyPicture) {
  const Image one = Picture(1, 1, {9, 9, 9, 255});
  EXPECT_TRUE(engine::ResampleBilinear(Image{}, 8, 8).rgba.empty());
  EXPECT_TRUE(engine::ResampleBilinear(one, 0, 8).rgba.empty());
  // A 2 by 2 picture needs 16 bytes and gets 3, so it must be refused before any pixel is read.
  EXPECT_TRUE(engine::ResampleBilinear(Picture(2, 2, {1, 2, 3}), 4, 4).rgba.empty()) << "short pixel data";
  // A single pixel is valid input: its missing neighbours clamp to itself.
  EXPECT_EQ(engine::ResampleBilinear(one, 128, 128).rgba.size(), 128u * 128u * 4u);
}

TEST(ImageDecode, DownloadedBytesDecodeLikeTheFileAndGarbageIsRefused) {
  const std::filesystem::path png = std::filesystem::path(MORVANE_SOURCE_DIR) / "docs/screenshots/game.png";
  std::ifstream in(png, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  // Guards against a missing screenshot, which would read as no bytes and make the comparison
  // below meaningless.
  ASSERT_FALSE(bytes.empty());
  const auto fromBytes = engine::DecodeImage(bytes);
  const auto fromFile = engine::ReadImageFile(png.string());
  ASSERT_TRUE(fromBytes && fromFile);
  EXPECT_EQ(fromBytes->width, fromFile->width);
  EXPECT_EQ(fromBytes->rgba, fromFile->rgba);

  // Starts capturing only after the valid picture was decoded, so the message found below comes
  // from the refused input.
  testing_support::LogCapture logs;
  EXPECT_FALSE(engine::DecodeImage({1, 2, 3, 4, 5}));
  EXPECT_FALSE(engine::DecodeImage({}));
  EXPECT_TRUE(logs.Contains("could not be decoded"));
}

}  // namespace
