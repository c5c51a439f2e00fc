// The resource store with baked art: a window gets a fresh bake's pixels (the same as its SVG's)
// instead of the SVG; a missing, stale or damaged bake falls back to the SVG; a broken SVG stays a
// logged placeholder whatever was baked of it; the headless backend never reads bakes; unloading
// frees a baked texture like any other.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/BakedArt.h"
#include "platform/Engine.h"
#include "platform/ImageFile.h"
#include "platform/Resources.h"
#include "support/ForwardingBackend.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "tools/art-bake/ArtBaker.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// What a backend was asked to load and free.
struct Loads {
  std::vector<std::string> files;  // LoadTexture
  std::vector<Image> images;       // LoadTextureFromImage
  std::vector<TextureId> freed;
};

// A backend that keeps pixels, as a window does, and records its loads.
class PixelBackend : public ForwardingBackend {
 public:
  // The pointer is borrowed. The fixture owns the records and shuts the engine down in TearDown,
  // before they are destroyed.
  explicit PixelBackend(Loads* loads) : loads_(loads) {}
  bool IsHeadless() const override { return false; }
  // Notes the path, then lets the base class supply the size and the texture id, so the store
  // carries on as with any backend.
  TextureId LoadTexture(const std::string& p, int& w, int& h) override {
    loads_->files.push_back(p);
    return ForwardingBackend::LoadTexture(p, w, h);
  }
  // Keeps a copy of the whole image, so a test can compare its pixels long after the load.
  TextureId LoadTextureFromImage(const Image& i) override {
    loads_->images.push_back(i);
    return ForwardingBackend::LoadTextureFromImage(i);
  }
  // Only recorded, not passed on to the base class.
  void UnloadTexture(TextureId t) override { loads_->freed.push_back(t); }

 private:
  Loads* loads_;
};

const std::string kPicture =
    "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='16'>"
    "<rect x='2' y='2' width='10' height='12' fill='#ff8000'/>"
    "<circle cx='17' cy='8' r='5' fill='#2060ff' fill-opacity='0.6'/></svg>";

class BakedSpriteTest : public ::testing::Test {
 public:  // the cases below spoil the art through the fixture
  // The order matters: the files are written, then baked, and only then does the engine start, so
  // each test begins with a fresh bake of both pictures.
  void SetUp() override {
    fs::create_directories(Assets() / "Game");
    Write("Game/pic.svg", kPicture);
    Write("Game/chips.svg", kPicture);
    // The sheet names its image relative to its own folder. Its one sprite is the left half of the
    // 24 x 16 picture.
    Write("Game/chips.sheet.json",
          R"({"image": "chips.svg", "sprites": [{"name": "a", "x": 0, "y": 0, "w": 12, "h": 16}]})");
    ASSERT_TRUE(art_bake::BakeArt(Assets().string(), Baked()).failed.empty());
    Start(std::make_unique<PixelBackend>(&loads_));
  }
  // The asset root is static and would outlive the fixture, leaving later tests with a path into a
  // deleted folder.
  void TearDown() override {
    Engine::Shutdown();
    Resources::SetAssetRoot("");
  }
  // Can be called again within a test to change the backend, which is why a running engine is shut
  // down first. The baked root must be set after the asset root, because SetAssetRoot clears it.
  void Start(std::unique_ptr<Backend> backend) {
    if (Engine::IsRunning()) Engine::Shutdown();
    Engine::Init(std::move(backend));
    Resources::SetAssetRoot(Assets().string());
    Resources::SetBakedRoot(Baked());
  }
  fs::path Assets() const { return folder_.path() / "assets"; }
  std::string Baked() const { return (folder_.path() / "baked").string(); }
  std::string SvgFile() const { return (Assets() / "Game/pic.svg").string(); }
  std::string BakeFile() const { return BakedArt::FileFor(Baked(), "Game/pic.svg"); }
  void Write(const std::string& relative, const std::string& text) {
    std::ofstream(Assets() / relative, std::ios::binary | std::ios::trunc) << text;
  }
  std::vector<std::string> Errors() const { return log_.Of(LogType::Error); }

  testing_support::TempFolder folder_{"morvane-baked-sprite"};
  testing_support::LogCapture log_;
  Loads loads_;
};

TEST_F(BakedSpriteTest, AWindowGetsTheBakedPixelsWhichAreTheSvgsOwn) {
  SpritePtr s = Resources::LoadSprite("Game/pic");
  ASSERT_FALSE(s->missing);
  EXPECT_NE(s->texture, 0);
  EXPECT_EQ(s->width, 24);
  EXPECT_EQ(s->height, 16);
  // An SVG drawn by the window would pass through LoadTexture, so an empty list shows the pixels
  // came from elsewhere.
  EXPECT_TRUE(loads_.files.empty()) << "the SVG was rasterized: " << loads_.files.front();
  ASSERT_EQ(loads_.images.size(), 1u);
  // Rasterized here straight from the file, past the store and the backend, as an independent
  // reference.
  std::optional<Image> svg = ReadImageFile(SvgFile());
  ASSERT_TRUE(svg.has_value());
  EXPECT_EQ(loads_.images[0].width, svg->width);
  EXPECT_EQ(loads_.images[0].height, svg->height);
  EXPECT_TRUE(loads_.images[0].rgba == svg->rgba) << "the baked pixels differ from the SVG's";
  EXPECT_TRUE(Errors().empty());
}

TEST_F(BakedSpriteTest, ASheetImageIsBakedToo) {
  std::vector<SpritePtr> sheet = Resources::LoadSheet("Game/chips");
  ASSERT_EQ(sheet.size(), 1u);
  EXPECT_FALSE(sheet[0]->missing);
  EXPECT_TRUE(loads_.files.empty());
  // One upload for the sheet's image, and none from the SVG.
  EXPECT_EQ(loads_.images.size(), 1u);
}

TEST_F(BakedSpriteTest, WithoutAFreshBakeTheSvgItselfIsLoaded) {
  struct Case {
    const char* name;
    // Receives the fixture as an argument, since these lambdas capture nothing.
    std::function<void(BakedSpriteTest&)> spoil;
    size_t errors;  // logged
  };
  // Only the damaged bake is worth an error; an absent or outdated one is passed over silently.
  // All four must end with the SVG loaded.
  const Case cases[] = {
      {"no bake", [](BakedSpriteTest& t) { fs::remove(t.BakeFile()); }, 0},
      {"a bake of the SVG before its last edit",
       [](BakedSpriteTest& t) {
         std::string edited = kPicture;
         t.Write("Game/pic.svg", edited.replace(edited.find("#ff8000"), 7, "#00ff80"));
       },
       0},
      {"a damaged bake", [](BakedSpriteTest& t) { fs::resize_file(t.BakeFile(), 50); }, 1},
      {"no folder of bakes", [](BakedSpriteTest&) { Resources::SetBakedRoot(""); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes the previous case: the SVG gets its old text, BakeArt replaces a removed or damaged
    // bake, and the root is set again. Spoiling comes after that, and the records are emptied
    // last, so that they cover just the load below.
    Write("Game/pic.svg", kPicture);
    ASSERT_TRUE(art_bake::BakeArt(Assets().string(), Baked()).failed.empty());
    Resources::SetBakedRoot(Baked());
    c.spoil(*this);
    loads_ = {};
    log_.clear();
    SpritePtr s = Resources::LoadSprite("Game/pic");
    EXPECT_FALSE(s->missing);
    // Exactly one load, of the SVG itself; the bake must not have been uploaded as well.
    EXPECT_EQ(loads_.files, std::vector<std::string>{SvgFile()});
    EXPECT_TRUE(loads_.images.empty());
    EXPECT_EQ(Errors().size(), c.errors);
    // Lets go of the sprite, so the next case has to load it anew instead of getting this one
    // back.
    Resources::UnloadSprite("Game/pic");
  }
}

TEST_F(BakedSpriteTest, ABrokenSvgIsALoggedPlaceholderWhateverWasBakedOfIt) {
  // Sixty characters end inside the opening tag, at height='1, so not even the size is complete.
  Write("Game/pic.svg", kPicture.substr(0, 60));  // cut short after the fresh bake of the whole file
  SpritePtr s = Resources::LoadSprite("Game/pic");
  EXPECT_TRUE(s->missing);
  EXPECT_EQ(s->texture, 0);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("Broken sprite \"Game/pic\""), std::string::npos) << Errors()[0];
  EXPECT_NE(Errors()[0].find("cut short"), std::string::npos) << Errors()[0];
  ASSERT_TRUE(Resources::ProblemOf("Game/pic").has_value());
  EXPECT_EQ(Resources::ProblemOf("Game/pic")->file, SvgFile());
  // The broken picture reaches the backend by neither route, although a whole bake of its former
  // text still lies on disk.
  EXPECT_TRUE(loads_.files.empty() && loads_.images.empty());
}

TEST_F(BakedSpriteTest, UnloadingFreesTheBakedTextureAndALoadReadsTheBakeAgain) {
  SpritePtr s = Resources::LoadSprite("Game/pic");
  ASSERT_TRUE(Resources::UnloadSprite("Game/pic"));
  // The held pointer keeps the sprite readable after the unload, so its texture id can be compared
  // with the one freed, once.
  EXPECT_EQ(loads_.freed, std::vector<TextureId>{s->texture});
  Resources::LoadSprite("Game/pic");
  // Two uploads in all: the second load went back to the bake.
  EXPECT_EQ(loads_.images.size(), 2u);
}

TEST_F(BakedSpriteTest, TheHeadlessBackendNeverReadsABake) {
  fs::resize_file(BakeFile(), 50);  // a read would log it as damaged
  // Replaces the window-like backend that SetUp started; Start sets the same baked root again, so
  // the bake is on offer and merely not used.
  Start(MakeHeadlessBackend());
  SpritePtr s = Resources::LoadSprite("Game/pic");
  EXPECT_FALSE(s->missing);
  EXPECT_EQ(s->width, 24);  // from the SVG's own size, as ever
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(BakedSpriteTest, OnlyTheDefaultArtHasTheProgramsBakes) {
  // Setting an asset root, even the current one, drops the baked root, so bakes of one art folder
  // are never applied to another.
  Resources::SetAssetRoot(Assets().string());
  EXPECT_EQ(Resources::BakedRoot(), "");
  // An empty asset root brings back the default art and with it the default folder of bakes.
  Resources::SetAssetRoot("");
  EXPECT_TRUE(Resources::BakedRoot().ends_with("/baked-art")) << Resources::BakedRoot();
  // A trailing slash is removed from the root.
  Resources::SetBakedRoot(Baked() + "/");
  EXPECT_EQ(Resources::BakedRoot(), Baked());
}

}  // namespace
}  // namespace engine
