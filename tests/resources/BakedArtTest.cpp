// The baked picture file: pictures of every kind come back pixel for pixel, a bake made from other
// source bytes is stale, and a damaged file is refused with a logged error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/BakedArt.h"
#include "platform/Log.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A picture of w x h whose pixel i is colour(i) (an RGBA word, red in the low byte).
Image Picture(int w, int h, const std::function<uint32_t(int)>& colour) {
  Image image;
  image.width = w;
  image.height = h;
  // Pixels go row by row, so i is y * w + x, and each is stored low byte first: 0x80402010 becomes
  // 10 20 40 80. The colour function is called four times per pixel and so must give the same
  // answer each time.
  for (int i = 0; i < w * h; ++i)
    for (int byte = 0; byte < 4; ++byte) image.rgba.push_back(static_cast<uint8_t>(colour(i) >> (8 * byte)));
  return image;
}

std::string ReadAll(const std::string& file) {
  std::ifstream f(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Truncates first, so a shorter spoiled version leaves no tail of the former file behind.
void WriteAll(const std::string& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

const std::string kSource = "<svg width='3' height='2'></svg>";

struct PictureCase {
  const char* name;
  Image image;
};

class BakedArtTest : public ::testing::Test {
 protected:
  // The Game folder in this path is not made by the fixture; the first Write has to create it.
  std::string File() const { return BakedArt::FileFor(folder_.path().string(), "Game/pic.svg"); }
  testing_support::TempFolder folder_{"morvane-baked-art"};
  testing_support::LogCapture log_;
};

TEST_F(BakedArtTest, EveryKindOfPictureComesBackPixelForPixel) {
  // The pictures sit at the edges of run coding: groups of two and of exactly three equal pixels,
  // rows of odd width so that groups cross row ends, and a final repeat. In the 7 x 3 case pixels
  // 0 to 4 differ and the other 16 are equal up to the very last one.
  const PictureCase cases[] = {
      {"one pixel", Picture(1, 1, [](int) { return 0x80402010u; })},
      {"one flat colour", Picture(64, 48, [](int) { return 0xff00ff00u; })},
      {"transparent margins round a gradient", Picture(40, 30, [](int i) {
         // Columns 0 to 7 and 32 to 39 are clear. Between them x * 7 runs from 56 to 217, so it
         // stays within the red byte.
         const int x = i % 40;
         return x < 8 || x >= 32 ? 0u : 0xff000000u | static_cast<uint32_t>(x * 7);
       })},
      {"no two neighbours alike", Picture(17, 13, [](int i) { return static_cast<uint32_t>(i * 2654435761u); })},
      {"pairs that are too short to repeat", Picture(9, 5, [](int i) { return (i / 2) % 2 ? 0xffu : 0xff00u; })},
      {"repeats of exactly three", Picture(9, 4, [](int i) { return (i / 3) % 2 ? 0x11223344u : 0x55667788u; })},
      {"a repeat ending the picture", Picture(7, 3, [](int i) { return i < 5 ? static_cast<uint32_t>(i) : 9u; })},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one file, so each Write after the first must also replace an existing bake.
    ASSERT_TRUE(BakedArt::Write(File(), c.image, kSource));
    std::optional<Image> back = BakedArt::Read(File(), kSource);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, c.image.width);
    EXPECT_EQ(back->height, c.image.height);
    EXPECT_EQ(back->rgba, c.image.rgba);
    EXPECT_TRUE(BakedArt::IsFresh(File(), kSource));
  }
  EXPECT_FALSE(fs::exists(File() + ".part"));  // written beside, then renamed into place
  EXPECT_TRUE(log_.Of(LogType::Error).empty());
}

TEST_F(BakedArtTest, FlatArtShrinksToAFractionOfItsPixels) {
  // The first 240000 pixels are the upper 300 rows, clear; the rest is one opaque colour. Raw, the
  // picture would take 1,920,000 bytes.
  Image flat = Picture(800, 600, [](int i) { return i < 240000 ? 0u : 0xff3366ccu; });
  ASSERT_TRUE(BakedArt::Write(File(), flat, kSource));
  EXPECT_LT(fs::file_size(File()), 1000u) << "800 x 600 pixels of two colours";
}

TEST_F(BakedArtTest, ABakeOfOtherSourceBytesIsStaleWithoutAWord) {
  ASSERT_TRUE(BakedArt::Write(File(), Picture(3, 2, [](int) { return 1u; }), kSource));
  // The first edit adds one space at the end; the second changes one digit and keeps the length.
  // Neither may pass for the original.
  const std::string edited[] = {"<svg width='3' height='2'></svg> ", "<svg width='3' height='3'></svg>", ""};
  for (const std::string& source : edited) {
    SCOPED_TRACE(source);
    EXPECT_FALSE(BakedArt::IsFresh(File(), source));
    EXPECT_FALSE(BakedArt::Read(File(), source).has_value());
  }
  EXPECT_FALSE(BakedArt::Read(File() + ".none", kSource).has_value());  // no bake at all
  // Stale and absent bakes are ordinary situations, so they give no picture and no error. Only
  // damage is logged, as the next test checks.
  EXPECT_TRUE(log_.Of(LogType::Error).empty());
}

TEST_F(BakedArtTest, ADamagedBakeIsRefusedAndLogged) {
  // Twenty pixels with twenty different values, so the good file holds no repeats.
  ASSERT_TRUE(BakedArt::Write(File(), Picture(5, 4, [](int i) { return static_cast<uint32_t>(i); }), kSource));
  const std::string good = ReadAll(File());
  struct Damage {
    const char* name;
    // Takes the bytes by value, so each spoiler works on its own copy and the good file stays
    // intact for the next.
    std::function<std::string(std::string)> spoil;
  };
  // The spoilers rely on the file's layout: eight bytes of magic at 0, the two sides at 8 and 12
  // as four bytes each, low byte first, the length of the runs in eight bytes at 32, and the runs
  // from 40. A change of format must move these offsets too. Strings with zero bytes are given an
  // explicit length, because a plain literal would end at the first zero.
  const Damage damages[] = {
      {"cut inside the header", [](std::string s) { return s.substr(0, 20); }},
      {"cut inside the pixels", [](std::string s) { return s.substr(0, s.size() - 3); }},
      {"bytes after the pixels", [](std::string s) { return s + "x"; }},
      {"another file's magic", [](std::string s) { return s.replace(0, 8, "\x89PNG\r\n\x1a\n"); }},
      {"a run longer than the picture", [](std::string s) { return s.replace(40, 4, std::string("\x7f\0\0\0", 4)); }},
      {"a side of zero", [](std::string s) { return s.replace(8, 4, std::string(4, '\0')); }},
      {"sides too large for its runs", [](std::string s) { return s.replace(8, 8, std::string("\0\x20\0\0\0\x20\0\0", 8)); }},
      {"a length of runs no picture has", [](std::string s) { return s.replace(32, 8, std::string(8, '\x7f')); }},
      {"sides beyond the largest picture", [](std::string s) { return s.replace(8, 8, std::string("\0\x40\0\0\0\x40\0\0", 8)); }},
      {"large sides whose runs the file does not hold",  // 8192 x 8192, 512 MiB of runs in a few bytes
       [](std::string s) {
         return s.replace(8, 8, std::string("\0\x20\0\0\0\x20\0\0", 8)).replace(32, 8, std::string("\0\0\0\x20\0\0\0\0", 8));
       }},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.name);
    WriteAll(File(), d.spoil(good));
    // Emptied each round, so the single error expected below can come only from this read.
    log_.clear();
    // The source bytes still match, so the refusal comes from the damage and not from staleness.
    EXPECT_FALSE(BakedArt::Read(File(), kSource).has_value());
    ASSERT_EQ(log_.Of(LogType::Error).size(), 1u);
    EXPECT_NE(log_.Of(LogType::Error)[0].find(File()), std::string::npos);
  }
}

TEST_F(BakedArtTest, TheBakeSitsAtTheSourcePathUnderItsRoot) {
  // The suffix is added after .svg instead of replacing it, so the source name can be read off the
  // bake's.
  EXPECT_EQ(BakedArt::FileFor("/b", "Game/telab.svg"), "/b/Game/telab.svg.baked");
  ASSERT_TRUE(BakedArt::Write(File(), Picture(1, 1, [](int) { return 0u; }), kSource));
  EXPECT_TRUE(fs::is_regular_file(folder_.path() / "Game" / "pic.svg.baked"));  // folders made
}

}  // namespace
}  // namespace engine
