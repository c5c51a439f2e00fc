// The resource store on the headless backend: sprites with natural sizes read from the files,
// placeholders and logs for missing assets, sprite sheets and their errors, sound clips.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Checks what the resource store returns, caches and logs when it loads sprites, sheets and clips.
// Each test starts on the picture folder kept with the tests; those that need special or broken
// files switch to their own temporary root with UseTempRoot and fill it with Write. The log
// capture counts errors, which shows both that a fault is reported and that a cached result does
// not report it again. A failed load is cached as well, so a file must be written before its first
// load, or Clear called after writing it.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Init(MakeHeadlessBackend());
    Resources::SetAssetRoot(MORVANE_SOURCE_DIR "/tests/render/data");
    log_.clear();  // the test's log starts here
    // One folder per test, emptied first, so files left by an earlier run cannot satisfy a load
    // that should fail.
    temp_ = fs::temp_directory_path() /
            ("morvane-res-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(temp_);
    fs::create_directories(temp_ / "Game");
  }
  void TearDown() override {
    Engine::Shutdown();
    // The root is static and would otherwise still name the removed folder when the next test
    // starts.
    Resources::SetAssetRoot("");
    fs::remove_all(temp_);
  }
  // Writes a file under the temporary asset root.
  void Write(const std::string& relative, const std::string& content) {
    // Binary mode keeps the PNG bytes and line ends exact. The temporary stream closes at the end
    // of the statement, so the file is complete before a load. Only the Game folder exists; a path
    // in another folder would write nothing.
    std::ofstream(temp_ / relative, std::ios::binary) << content;
  }
  void UseTempRoot() { Resources::SetAssetRoot(temp_.string()); }

  // The errors logged so far.
  std::vector<std::string> Errors() const { return log_.Of(LogType::Error); }

  // Captures from the fixture's construction, hence before SetUp, which is why SetUp clears it.
  testing_support::LogCapture log_;
  fs::path temp_;
};

// The first 24 bytes of a PNG file: signature and the IHDR chunk with the picture size.
std::string PngHeader(uint32_t w, uint32_t h) {
  std::string s = "\x89PNG\r\n\x1a\n";
  // The length is given because the literal starts with zero bytes, which would end a plain C
  // string. The eight bytes are the chunk's length, 13, and its name.
  s += std::string("\0\0\0\x0dIHDR", 8);
  // Width then height, each as four bytes with the highest first: 7 becomes 0, 0, 0, 7.
  for (uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 255);
  // These five bytes after the two sizes complete the 13 data bytes announced above (4 + 4 + 5);
  // no checksum follows.
  s += std::string("\x08\x06\0\0\0", 5);
  return s;
}

TEST_F(ResourcesTest, SpriteHasItsNaturalSizeFromTheSvgEvenWithoutPixels) {
  SpritePtr s = Resources::LoadSprite("Game/halves");
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->missing);
  EXPECT_NE(s->texture, 0);
  EXPECT_EQ(s->name, "halves");
  EXPECT_EQ(s->path, "Game/halves");
  EXPECT_EQ(s->width, 40);
  EXPECT_EQ(s->height, 20);
  EXPECT_EQ(Resources::LoadSprite("Game/halves"), s);  // cached
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ResourcesTest, SizeComesFromTheViewBoxOrThePngHeader) {
  UseTempRoot();
  // Comma and spaces both separate the numbers, and the width 64.4 becomes the whole number 64.
  Write("Game/box.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0,0 64.4 32'></svg>");
  Write("Game/pic.png", PngHeader(7, 9));
  // The stroke-width of 3 stands before the real width, so a plain search for "width" would find
  // the wrong number. The width also carries a unit, and 12px must read as 12.
  Write("Game/both.svg", "<svg stroke-width=\"3\" width=\"12px\" height=\"6\"/>");
  // A size unlike the SVG's, so the result shows which file was used.
  Write("Game/both.png", PngHeader(100, 100));
  EXPECT_EQ(Resources::LoadSprite("Game/box")->width, 64);
  EXPECT_EQ(Resources::LoadSprite("Game/box")->height, 32);
  EXPECT_EQ(Resources::LoadSprite("Game/pic")->width, 7);
  EXPECT_EQ(Resources::LoadSprite("Game/pic")->height, 9);
  SpritePtr both = Resources::LoadSprite("Game/both");  // the SVG wins over the PNG
  EXPECT_EQ(both->width, 12);
  EXPECT_EQ(both->height, 6);
}

// The placeholder is cached like a real sprite: the second load returns the same object and logs
// nothing, while another missing path logs its own error.
TEST_F(ResourcesTest, MissingSpriteGivesAPlaceholderAndOneError) {
  SpritePtr s = Resources::LoadSprite("Avatar/avatar");
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->missing);
  EXPECT_EQ(s->texture, 0);
  EXPECT_EQ(s->name, "avatar");
  EXPECT_EQ(s->path, "Avatar/avatar");
  EXPECT_EQ(Resources::LoadSprite("Avatar/avatar"), s);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("Avatar/avatar"), std::string::npos);
  Resources::LoadSprite("Avatar/avatar7");
  EXPECT_EQ(Errors().size(), 2u);
}

// The new root has no such picture, so the load caches a placeholder. Clear must drop it before
// the file written since is seen. The sprite held from the old root stays unchanged throughout.
TEST_F(ResourcesTest, ChangingTheRootForgetsSpritesLoadedFromTheOldOne) {
  SpritePtr before = Resources::LoadSprite("Game/halves");
  UseTempRoot();
  EXPECT_TRUE(Resources::LoadSprite("Game/halves")->missing);
  Write("Game/halves.svg", "<svg width='5' height='5'/>");
  Resources::Clear();
  EXPECT_EQ(Resources::LoadSprite("Game/halves")->width, 5);
  EXPECT_EQ(Resources::AssetRoot(), temp_.string());
  EXPECT_FALSE(before->missing);
}

TEST_F(ResourcesTest, SheetListsItsSpritesInOrderOnOneTexture) {
  std::vector<SpritePtr> sheet = Resources::LoadSheet("Game/chips");
  ASSERT_EQ(sheet.size(), 2u);
  EXPECT_EQ(sheet[0]->name, "chip_green");
  EXPECT_EQ(sheet[1]->name, "chip_yellow");
  // The second sprite starts at x 30, directly right of the first, and its size is that of its
  // rectangle, not of the whole image.
  EXPECT_EQ(sheet[1]->source, (Rect{30, 0, 30, 30}));
  EXPECT_EQ(sheet[1]->width, 30);
  EXPECT_NE(sheet[0]->texture, 0);
  EXPECT_EQ(sheet[0]->texture, sheet[1]->texture);
  EXPECT_FALSE(sheet[0]->missing);
  EXPECT_EQ(Resources::LoadSheet("Game/chips")[0], sheet[0]);  // cached
  EXPECT_TRUE(Errors().empty());
}

// The sheet file itself is valid, so its list survives; only the picture is lost, and that is
// logged once for the image.
TEST_F(ResourcesTest, SheetWithoutItsImageKeepsTheNamesAsPlaceholders) {
  UseTempRoot();
  Write("Game/s.sheet.json", R"({"image": "gone.svg", "sprites": [{"name": "a", "x": 0, "y": 0, "w": 4, "h": 4}]})");
  std::vector<SpritePtr> sheet = Resources::LoadSheet("Game/s");
  ASSERT_EQ(sheet.size(), 1u);
  EXPECT_EQ(sheet[0]->name, "a");
  EXPECT_TRUE(sheet[0]->missing);
  EXPECT_EQ(sheet[0]->texture, 0);
  EXPECT_EQ(Errors().size(), 1u);
}

// Each case breaks one thing in the sheet file: its syntax, its outer type, a required field, a
// number given as text, or a zero width. Where an image is named it exists, so the single error
// must come from the sheet.
TEST_F(ResourcesTest, BrokenSheetsAreLoggedAndGiveNothing) {
  UseTempRoot();
  Write("Game/img.svg", "<svg width='10' height='10'/>");
  const std::pair<const char*, const char*> cases[] = {
      {"notjson", "{\"image\": "},
      {"array", "[1, 2]"},
      {"noimage", R"({"sprites": []})"},
      {"nolist", R"({"image": "img.svg", "sprites": 3})"},
      {"noname", R"({"image": "img.svg", "sprites": [{"x": 0, "y": 0, "w": 1, "h": 1}]})"},
      {"textnumber", R"({"image": "img.svg", "sprites": [{"name": "a", "x": "0", "y": 0, "w": 1, "h": 1}]})"},
      {"empty", R"({"image": "img.svg", "sprites": [{"name": "a", "x": 0, "y": 0, "w": 0, "h": 1}]})"},
  };
  for (const auto& [name, text] : cases) {
    Write(std::string("Game/") + name + ".sheet.json", text);
    // Cleared per case so that each must log exactly one error of its own.
    log_.clear();
    EXPECT_TRUE(Resources::LoadSheet(std::string("Game/") + name).empty()) << name;
    EXPECT_EQ(Errors().size(), 1u) << name;
  }
  log_.clear();
  EXPECT_TRUE(Resources::LoadSheet("Game/absent").empty());
  EXPECT_EQ(Errors().size(), 1u);
  EXPECT_TRUE(Resources::LoadSheet("Game/absent").empty());
  EXPECT_EQ(Errors().size(), 1u);  // once per path
}

TEST_F(ResourcesTest, AnSvgCutShortIsBrokenAndItsProblemNamesTheFile) {
  UseTempRoot();
  const std::string whole = "<svg width='4' height='4'><rect width='4' height='4'/></svg>\n";
  Write("Game/whole.svg", whole);
  Write("Game/closed.svg", "<svg width='4' height='4'/>\n");
  Write("Game/cut.svg", whole.substr(0, whole.find("</svg>")));
  // Thirty characters end inside the rect tag, just after the complete svg tag. The size can still
  // be read, yet the picture must count as broken.
  Write("Game/cutsheet.svg", whole.substr(0, 30));
  Write("Game/cutimage.sheet.json", R"({"image": "cutsheet.svg", "sprites": [{"name": "a", "x": 0, "y": 0, "w": 4, "h": 4}]})");
  EXPECT_FALSE(Resources::LoadSprite("Game/whole")->missing);
  EXPECT_FALSE(Resources::LoadSprite("Game/closed")->missing);
  EXPECT_FALSE(Resources::ProblemOf("Game/whole"));
  EXPECT_TRUE(Errors().empty());

  struct Case {
    const char* what;
    bool sheet;
    const char* path;
    // The file the error must name. For the sheet this is its image, not the sheet file, which is
    // intact.
    std::string file;
  };
  const Case cases[] = {
      {"a picture cut before </svg>", false, "Game/cut", (temp_ / "Game/cut.svg").string()},
      {"a sheet whose image is cut", true, "Game/cutimage", (temp_ / "Game/cutsheet.svg").string()},
      {"a picture that is not there", false, "Game/gone", (temp_ / "Game/gone.svg").string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log_.clear();
    // A sheet with a broken image still lists its sprites, so the first one exists and carries the
    // missing mark.
    bool missing = c.sheet ? Resources::LoadSheet(c.path).at(0)->missing : Resources::LoadSprite(c.path)->missing;
    EXPECT_TRUE(missing);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find(c.file), std::string::npos) << Errors()[0];
    std::optional<ResourceProblem> problem = Resources::ProblemOf(c.path);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->file, c.file);
    // The stored problem and the logged error are the same text.
    EXPECT_EQ(problem->message, Errors()[0]);
  }
}

TEST_F(ResourcesTest, ClipsAreCreatedOnceByName) {
  std::vector<int16_t> samples(22050, 1000);
  AudioClipPtr clip = Resources::CreateClip("coin_tick", samples, 44100);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name, "coin_tick");
  EXPECT_NE(clip->sound, 0);
  // 22050 samples at 44100 a second last 0.5 seconds.
  EXPECT_DOUBLE_EQ(clip->length, 0.5);
  // The name alone decides: other samples and another rate are ignored, and the first clip comes
  // back.
  EXPECT_EQ(Resources::CreateClip("coin_tick", std::vector<int16_t>(10), 8000), clip);
  EXPECT_EQ(Resources::FindClip("coin_tick"), clip);
  EXPECT_EQ(Resources::FindClip("jackpot"), nullptr);
  // A sample rate of 0 gives a clip object without a sound and one error, not a null pointer.
  AudioClipPtr bad = Resources::CreateClip("bad", samples, 0);
  EXPECT_EQ(bad->sound, 0);
  EXPECT_EQ(Errors().size(), 1u);
  Resources::Clear();
  EXPECT_EQ(Resources::FindClip("coin_tick"), nullptr);
}

}  // namespace
}  // namespace engine
