// The build's art bake: every SVG of a folder baked by the window's own rasterizer, fresh bakes
// left alone, an edited SVG baked again, a cut-short one refused; and the bakes the build made of
// the game's art hold exactly the pixels its SVG files rasterize to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/BakedArt.h"
#include "platform/ImageFile.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "tools/art-bake/ArtBaker.h"

namespace art_bake {
namespace {

namespace fs = std::filesystem;

// Bakes SVG files with BakeArt and compares its report, its output files and their pixels with
// what ReadImageFile makes of the same SVGs. The fixture's tests write SVGs under a temporary
// assets folder, bake them into a sibling folder, then change one side and bake again to see what
// is redone. A bake is looked up through FileFor and can be read only together with the source
// bytes it was made from, so each check passes the SVG text along. The last test skips the fixture
// and holds the build's real output against the real asset folder.
std::string ReadAll(const fs::path& file) {
  std::ifstream f(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// A small picture with hard edges, half-transparent paint and a gradient.
const std::string kPicture =
    "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='16'>"
    "<defs><linearGradient id='g'><stop offset='0' stop-color='#102030'/>"
    "<stop offset='1' stop-color='#f0c060'/></linearGradient></defs>"
    "<rect x='0' y='0' width='12' height='16' fill='url(#g)'/>"
    "<circle cx='16' cy='8' r='6' fill='#33cc66' fill-opacity='0.5'/></svg>";

class ArtBakerTest : public ::testing::Test {
 protected:
  // An ofstream creates no folders, so the subfolder must exist before Write is called. The baked
  // folder is left for BakeArt to make.
  void SetUp() override { fs::create_directories(Assets() / "Game"); }
  fs::path Assets() const { return folder_.path() / "assets"; }
  std::string Baked() const { return (folder_.path() / "baked").string(); }
  std::string BakeOf(const std::string& relative) const { return engine::BakedArt::FileFor(Baked(), relative); }
  // Binary mode keeps the bytes on disk equal to the string, which later serves as the source a
  // bake must match. The stream is a temporary, so the file is flushed and closed before BakeArt
  // can look at it.
  void Write(const std::string& relative, const std::string& text) {
    std::ofstream(Assets() / relative, std::ios::binary | std::ios::trunc) << text;
  }
  testing_support::TempFolder folder_{"morvane-art-baker"};
  testing_support::LogCapture log_;
};

TEST_F(ArtBakerTest, BakesEachSvgOnceWithThePixelsOfTheSvg) {
  Write("Game/pic.svg", kPicture);
  // An SVG directly in the root, with nothing drawn in it, so the walk has to cover the top folder
  // as well as its subfolders.
  Write("top.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='2' height='2'/>");
  Write("Game/notes.txt", "not a picture");
  BakeReport first = BakeArt(Assets().string(), Baked());
  // Two of the three files count: notes.txt is neither baked, fresh nor failed.
  EXPECT_EQ(first.baked, 2);
  EXPECT_EQ(first.fresh, 0);
  // The message after << is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(first.failed.empty()) << first.failed.front();

  std::optional<engine::Image> svg = engine::ReadImageFile((Assets() / "Game/pic.svg").string());
  std::optional<engine::Image> baked = engine::BakedArt::Read(BakeOf("Game/pic.svg"), kPicture);
  ASSERT_TRUE(svg && baked);
  EXPECT_EQ(baked->width, 24);
  EXPECT_EQ(baked->height, 16);
  // Width and height alone would not show a wrong colour or alpha; this compares all 24 x 16 x 4 =
  // 1536 bytes.
  EXPECT_EQ(baked->rgba, svg->rgba);
  EXPECT_FALSE(fs::exists(BakeOf("Game/notes.txt")));

  // Nothing changed between the two runs, so both bakes must be recognised as fresh and none
  // written.
  BakeReport second = BakeArt(Assets().string(), Baked());
  EXPECT_EQ(second.baked, 0);
  EXPECT_EQ(second.fresh, 2);
}

TEST_F(ArtBakerTest, AnEditedSvgIsBakedAgain) {
  Write("Game/pic.svg", kPicture);
  BakeArt(Assets().string(), Baked());
  std::string edited = kPicture;
  // Seven characters replace seven, so the SVG keeps its length and only a check of its content
  // can notice the edit.
  edited.replace(edited.find("#33cc66"), 7, "#cc3366");
  Write("Game/pic.svg", edited);
  // Checked before the second run: the old bake is still there and undamaged, but belongs to other
  // source bytes.
  EXPECT_FALSE(engine::BakedArt::IsFresh(BakeOf("Game/pic.svg"), edited));
  BakeReport again = BakeArt(Assets().string(), Baked());
  EXPECT_EQ(again.baked, 1);
  std::optional<engine::Image> svg = engine::ReadImageFile((Assets() / "Game/pic.svg").string());
  std::optional<engine::Image> baked = engine::BakedArt::Read(BakeOf("Game/pic.svg"), edited);
  ASSERT_TRUE(svg && baked);
  EXPECT_EQ(baked->rgba, svg->rgba);
}

TEST_F(ArtBakerTest, ABakeCutShortIsBakedAgain) {
  Write("Game/pic.svg", kPicture);
  BakeArt(Assets().string(), Baked());
  const uintmax_t whole = fs::file_size(BakeOf("Game/pic.svg"));
  fs::resize_file(BakeOf("Game/pic.svg"), whole - 4);  // its header is whole, its pixels are not
  EXPECT_FALSE(engine::BakedArt::IsFresh(BakeOf("Game/pic.svg"), kPicture));
  BakeReport again = BakeArt(Assets().string(), Baked());
  EXPECT_EQ(again.baked, 1);
  // Equal size shows the file was written anew in full, not left at four bytes less.
  EXPECT_EQ(fs::file_size(BakeOf("Game/pic.svg")), whole);
  EXPECT_TRUE(engine::BakedArt::Read(BakeOf("Game/pic.svg"), kPicture).has_value());
}

TEST_F(ArtBakerTest, ACutShortSvgIsRefusedAndLosesItsOldBake) {
  Write("Game/pic.svg", kPicture);
  // The same picture under a second name is the control: one refused SVG must neither stop the run
  // nor disturb its neighbour.
  Write("Game/ok.svg", kPicture);
  BakeArt(Assets().string(), Baked());
  Write("Game/pic.svg", kPicture.substr(0, kPicture.size() / 2));
  BakeReport report = BakeArt(Assets().string(), Baked());
  // ASSERT rather than EXPECT, because the next line indexes failed[0].
  ASSERT_EQ(report.failed.size(), 1u);
  EXPECT_NE(report.failed[0].find("Game/pic.svg is cut short"), std::string::npos) << report.failed[0];
  // The earlier bake was whole, yet it has to go: it shows a picture the present SVG no longer
  // describes.
  EXPECT_FALSE(fs::exists(BakeOf("Game/pic.svg")));
  EXPECT_EQ(report.fresh, 1);  // the other picture keeps its bake
}

TEST_F(ArtBakerTest, AMissingAssetFolderIsAFailure) {
  // SetUp makes only the assets folder, so "none" does not exist. The failure is returned in the
  // report, not thrown.
  BakeReport report = BakeArt((folder_.path() / "none").string(), Baked());
  ASSERT_EQ(report.failed.size(), 1u);
  EXPECT_NE(report.failed[0].find("no such folder"), std::string::npos);
}

// The build bakes the game's own art (cmake/BakeArt.cmake); each bake must be fresh and hold the
// very pixels the window would rasterize from the SVG.
TEST(GameArtBake, EveryPictureOfTheGameIsBakedWithItsOwnPixels) {
  const fs::path assets = MORVANE_SOURCE_DIR "/assets";
  int pictures = 0;
  for (const auto& entry : fs::recursive_directory_iterator(assets)) {
    if (entry.path().extension() != ".svg") continue;
    // The path is taken relative to the asset root with forward slashes, the form FileFor expects
    // in the other tests.
    const std::string relative = fs::relative(entry.path(), assets).generic_string();
    SCOPED_TRACE(relative);
    ++pictures;
    const std::string bytes = ReadAll(entry.path());
    const std::string bake = engine::BakedArt::FileFor(MORVANE_BAKED_ART, relative);
    std::optional<engine::Image> baked = engine::BakedArt::Read(bake, bytes);
    // The ASSERT ends the whole walk at the first picture without a fresh bake, while a pixel
    // difference below is noted and the walk goes on.
    ASSERT_TRUE(baked.has_value()) << "no fresh bake in " << MORVANE_BAKED_ART;
    std::optional<engine::Image> svg = engine::ReadImageFile(entry.path().string());
    ASSERT_TRUE(svg.has_value());
    EXPECT_EQ(baked->width, svg->width);
    EXPECT_EQ(baked->height, svg->height);
    EXPECT_TRUE(baked->rgba == svg->rgba) << "the baked pixels differ from the SVG's";
  }
  // Without this a wrong or empty asset folder would pass, since the loop body would never run.
  EXPECT_GT(pictures, 100);
}

}  // namespace
}  // namespace art_bake
