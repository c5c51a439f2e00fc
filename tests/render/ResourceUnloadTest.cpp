// The other half of each resource load: unloading a sprite, sheet or clip frees its texture or
// sound in the backend (a texture only once nothing cached uses it), forgets its problem, and a
// new load reads the file again; Clear frees everything. The backend is the headless one, also
// keeping every texture and sound it is asked to free.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/Engine.h"
#include "platform/Resources.h"
#include "support/ForwardingBackend.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Records which texture and sound ids the resource store gives back, so the tests can compare them
// with the ids handed out at load. The fixture owns the record and passes its address to the
// backend, which Engine takes over. Each test loads through Resources, unloads or clears, then
// reads the record. The record is a fixture member, so it outlives the backend shut down in
// TearDown.
struct Freed {
  std::vector<TextureId> textures;
  std::vector<SoundId> sounds;
};

// Textures are only recorded, while sounds are also passed on, because the clip test needs the
// headless backend to refuse a freed sound.
class FreeingBackend : public ForwardingBackend {
 public:
  explicit FreeingBackend(Freed* freed) : freed_(freed) {}
  void UnloadTexture(TextureId t) override { freed_->textures.push_back(t); }
  void UnloadSound(SoundId s) override {
    freed_->sounds.push_back(s);
    ForwardingBackend::UnloadSound(s);
  }

 private:
  // Not owned: it points at the fixture's freed_.
  Freed* freed_;
};

class ResourceUnloadTest : public ::testing::Test {
 protected:
  // The folder is named after the test so that tests do not share files, and is emptied first in
  // case an earlier run left it behind.
  void SetUp() override {
    Engine::Init(std::make_unique<FreeingBackend>(&freed_));
    temp_ = fs::temp_directory_path() /
            ("morvane-unload-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(temp_);
    fs::create_directories(temp_ / "Game");
    Write("Game/halves.svg", "<svg width='40' height='20'></svg>");
    Write("Game/chips.svg", "<svg width='60' height='30'></svg>");
    Write("Game/chips.sheet.json",
          R"({"image": "chips.svg", "sprites": [{"name": "a", "x": 0, "y": 0, "w": 30, "h": 30}]})");
    Resources::SetAssetRoot(temp_.string());
  }
  void TearDown() override {
    Engine::Shutdown();
    // The root is static state that outlasts the test, so it must not keep pointing at the removed
    // folder.
    Resources::SetAssetRoot("");
    fs::remove_all(temp_);
  }
  void Write(const std::string& relative, const std::string& content) {
    std::ofstream(temp_ / relative, std::ios::binary) << content;
  }
  // Exactly once: a texture freed twice fails this as surely as one never freed.
  bool WasFreed(TextureId t) const {
    return std::count(freed_.textures.begin(), freed_.textures.end(), t) == 1;
  }

  Freed freed_;
  fs::path temp_;
};

// Holding the first sprite keeps its texture id readable after the unload and its address from
// being reused, so the pointer comparison is meaningful. The new file is 8 wide instead of 40,
// which tells a fresh read from a cached one.
TEST_F(ResourceUnloadTest, AnUnloadedSpriteFreesItsTextureAndLoadsAfreshNextTime) {
  SpritePtr first = Resources::LoadSprite("Game/halves");
  ASSERT_NE(first->texture, 0);
  EXPECT_TRUE(Resources::UnloadSprite("Game/halves"));
  EXPECT_TRUE(WasFreed(first->texture));
  EXPECT_FALSE(Resources::UnloadSprite("Game/halves")) << "nothing left to unload";
  EXPECT_FALSE(Resources::UnloadSprite("Game/never"));
  Write("Game/halves.svg", "<svg width='8' height='4'></svg>");
  SpritePtr again = Resources::LoadSprite("Game/halves");
  EXPECT_NE(again, first);
  EXPECT_NE(again->texture, first->texture);
  EXPECT_EQ(again->width, 8) << "the file is read again";
  // Still one: neither the two refused unloads nor the reload freed anything.
  EXPECT_EQ(freed_.textures.size(), 1u);
}

// The sheet goes first and leaves the texture alone; the sprite, as last user, frees it. The final
// unload finds no sheet and returns false.
TEST_F(ResourceUnloadTest, ATextureSharedByASpriteAndASheetIsFreedWithTheLastOfThem) {
  const TextureId shared = Resources::LoadSheet("Game/chips").at(0)->texture;
  ASSERT_EQ(Resources::LoadSprite("Game/chips")->texture, shared) << "the same file, one texture";
  EXPECT_TRUE(Resources::UnloadSheet("Game/chips"));
  EXPECT_TRUE(freed_.textures.empty()) << "the sprite still uses it";
  EXPECT_TRUE(Resources::UnloadSprite("Game/chips"));
  EXPECT_TRUE(WasFreed(shared));
  EXPECT_FALSE(Resources::UnloadSheet("Game/chips"));
}

// Failed loads are cached too: unloading a placeholder or an empty sheet returns true and drops
// its problem. The mended picture is loaded only after that unload.
TEST_F(ResourceUnloadTest, UnloadingForgetsTheProblemAndAMendedFileLoads) {
  testing_support::LogCapture log;
  EXPECT_TRUE(Resources::LoadSprite("Game/later")->missing);
  ASSERT_TRUE(Resources::ProblemOf("Game/later").has_value());
  EXPECT_TRUE(Resources::UnloadSprite("Game/later"));
  EXPECT_FALSE(Resources::ProblemOf("Game/later").has_value());
  Write("Game/later.svg", "<svg width='3' height='3'></svg>");
  EXPECT_FALSE(Resources::LoadSprite("Game/later")->missing);
  Write("Game/broken.sheet.json", "{not json");
  EXPECT_TRUE(Resources::LoadSheet("Game/broken").empty());
  ASSERT_TRUE(Resources::ProblemOf("Game/broken").has_value());
  EXPECT_TRUE(Resources::UnloadSheet("Game/broken"));
  EXPECT_FALSE(Resources::ProblemOf("Game/broken").has_value());
}

TEST_F(ResourceUnloadTest, AnUnloadedClipFreesItsSoundWhichPlaysNoMore) {
  AudioClipPtr clip = Resources::CreateClip("sndPremio", std::vector<int16_t>(4410, 7), 44100);
  ASSERT_NE(clip->sound, 0);
  // Playing works before the unload, so the 0 returned afterwards can only come from the freed
  // sound.
  ASSERT_NE(Engine::backend().PlaySound(clip->sound, 1), 0);
  EXPECT_TRUE(Resources::UnloadClip("sndPremio"));
  EXPECT_EQ(freed_.sounds, std::vector<SoundId>{clip->sound});
  EXPECT_EQ(Engine::backend().PlaySound(clip->sound, 1), 0) << "the clip still held plays nothing";
  EXPECT_EQ(Resources::FindClip("sndPremio"), nullptr);
  EXPECT_FALSE(Resources::UnloadClip("sndPremio"));
  // The old clip is still held, yet its name is free again and gives a new one.
  EXPECT_NE(Resources::CreateClip("sndPremio", std::vector<int16_t>(10, 7), 44100), clip);
}

TEST_F(ResourceUnloadTest, ClearAndANewAssetRootFreeEveryTextureAndSound) {
  const TextureId sprite = Resources::LoadSprite("Game/halves")->texture;
  const TextureId sheet = Resources::LoadSheet("Game/chips").at(0)->texture;
  const SoundId sound = Resources::CreateClip("a", std::vector<int16_t>(10, 1), 44100)->sound;
  Resources::Clear();
  EXPECT_TRUE(WasFreed(sprite));
  EXPECT_TRUE(WasFreed(sheet));
  EXPECT_EQ(freed_.sounds, std::vector<SoundId>{sound});
  const TextureId next = Resources::LoadSprite("Game/halves")->texture;
  // The same folder is set again, so the cache is dropped even when the root does not change.
  Resources::SetAssetRoot(temp_.string());
  EXPECT_TRUE(WasFreed(next)) << "a new root forgets the pictures of the old one";
}

}  // namespace
}  // namespace engine
