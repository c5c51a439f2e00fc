// The cross-promotion banner over the menu against the stand-in server as the maker's site: the
// good record and picture, and records and pictures that are missing, malformed, of the wrong
// kind or huge (each refused with a logged error while the menu goes on).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "free_play/promotion/CrossP.h"
#include "free_play/promotion/CrossPromotion.h"
#include "free_play/promotion/CrossScript.h"
#include "freeplayprompts/PromptsFixture.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "server/freeplay/FreePlayRoutes.h"

namespace prompts_test {
namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

// 52,428,800 bytes, well above the 16,777,216 at which an answer is cut off.
constexpr std::size_t kFiftyMegabytes = 50u * 1024 * 1024;

// Searches the scene on each call; the tests wait until the banner is shown before they use the
// result.
CrossPromotion* Banner() { return engine::GameObject::FindObjectOfType<CrossPromotion>(); }

// Binary mode keeps the line-end bytes of the PNG signature as they are. The stream is a
// temporary, so the file is complete and closed when the statement ends, before a server reads it.
void Write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// A record naming a picture and a page of the site.
std::string Record(const std::string& picture, const std::string& page = "{site}play/cross/index.html") {
  // The values go in without escaping, so they must hold no quotes or backslashes. "{site}" is
  // left as it stands for the server to replace with its own address.
  return "{\"Versao\": 7, \"urlPath\": \"" + picture + "\", \"sponorURl\": \"" + page + "\", \"ativo\": true}";
}

TEST_F(PromptsTest, TheMakersRecordShowsTheBannerThatOpensThePromotedApp) {
  LoadMenu();
  ASSERT_TRUE(Until([] { return Shown("CrossPromotion"); })) << logs.Dump();
  CrossPromotion* cross = Banner();
  // The version comes from the record in the default site folder, and the same number must end up
  // in the preferences below.
  EXPECT_EQ(cross->cross.Versao, 3);
  // The record's "{site}" has become the server's base address, which already ends in a slash.
  EXPECT_EQ(cross->url, ServerBase() + "play/cross/index.html");
  ASSERT_TRUE(cross->display && cross->display->sprite);
  EXPECT_NE(cross->display->sprite->texture, 0u);
  EXPECT_EQ(PlayerPrefs::GetInt(CrossPromotion::kVersionKey, 0), 3);
  EXPECT_EQ(PlayerPrefs::GetInt(CrossPromotion::kShownKey, 0), 1);
  EXPECT_TRUE(logs.Contains(ServerBase() + "play/cross/banner.png")) << "the picture's address is logged";
  ASSERT_TRUE(Tap("CrossPromotion"));
  EXPECT_TRUE(logs.Contains("OpenURL: " + ServerBase() + "play/cross/index.html")) << logs.Dump();
}

// A maker's site of the test's own: the record (absent when null) and the files beside it.
struct SiteCase {
  // Becomes the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  // A plain pointer: the text behind it must outlive the test run, which is why the built records
  // below are constants of the file and not temporaries.
  const char* record;    // play/cross/cross.txt; nullptr: no record
  std::size_t hugeFile;  // > 0: play/cross/huge.bin of this many bytes (PNG signature first)
  // Stays false in the cases listed below; it is compared after the expected log line has
  // appeared.
  bool bannerShown;
  // A part of the expected error line. The test also waits for it, so it must be text that this
  // refusal writes.
  const char* logged;
};

class CrossPromotionSiteTest : public PromptsTest, public ::testing::WithParamInterface<SiteCase> {};

TEST_P(CrossPromotionSiteTest, RefusesWhatIsNotAGoodPromotion) {
  const SiteCase& c = GetParam();
  const fs::path site = folder.path() / "site";
  const fs::path cross = site / "play" / "cross";
  fs::create_directories(cross);
  // The good picture lies in each site, so a case about the record fails because of the record and
  // not because its picture is missing.
  fs::copy_file(fs::path(morvane_server::DefaultSiteFolder()) / "play/cross/banner.png", cross / "banner.png");
  if (c.record) Write(cross / "cross.txt", c.record);
  // A real PNG signature in front means that the size, not the first bytes, gets the file refused.
  // The length 8 is given explicitly to take exactly the signature.
  if (c.hugeFile > 0) Write(cross / "huge.bin", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(c.hugeFile, 'x'));
  // Started only after the folder is filled, so the menu's first request already finds the case's
  // files.
  StartServer(site.string());
  LoadMenu();
  ASSERT_TRUE(Until([&] { return logs.Contains(c.logged); })) << c.name << "\n" << logs.Dump();
  // The refusal is logged by now; the extra half second would reveal a banner that still appeared
  // after it.
  Seconds(0.5);
  EXPECT_EQ(Shown("CrossPromotion"), c.bannerShown) << c.name;
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Menu") << c.name << ": the menu goes on";
  EXPECT_TRUE(Shown("Jogar")) << c.name;
}

// The picture address leads back to the record itself: a file that is there and is served, but
// holds text.
const std::string kNotAnImage = Record("{site}play/cross/cross.txt");
const std::string kMissingPicture = Record("{site}play/cross/nada.png");
const std::string kNoPicture = Record("");
const std::string kHugePicture = Record("{site}play/cross/huge.bin");
// Leading spaces are valid JSON, so apart from its size the record is good and only the size can
// refuse it.
const std::string kHugeRecord = std::string(kFiftyMegabytes, ' ') + Record("{site}play/cross/banner.png");
// Just over 100,000 bytes: above the record's limit of 65,536 but far below the 16,777,216 allowed
// for an answer, so it arrives whole and the record's own check refuses it.
const std::string kLargeRecord = std::string(100'000, ' ') + Record("{site}play/cross/banner.png");
// Lies between the picture's limit of 4,194,304 bytes and the answer's limit of 16,777,216, so the
// picture's own check is the one reached.
constexpr std::size_t kFiveMegabytes = 5'000'000;

// Record and picture each have a "large" case for their own limit and a "huge" case for the limit
// on any answer. A failed record is logged with "ERROR:" and a failed picture with "ERR:", and
// neither text contains the other, so each case is tied to its own step.
INSTANTIATE_TEST_SUITE_P(
    Sites, CrossPromotionSiteTest,
    ::testing::Values(
        SiteCase{"missing_record", nullptr, 0, false, "ERROR: HTTP/1.1 404"},
        SiteCase{"record_not_json", "isto não é um registro", 0, false, "the promotion record is not JSON"},
        SiteCase{"record_not_an_object", "[1, 2, 3]", 0, false, "the promotion record is not a JSON object"},
        SiteCase{"member_of_the_wrong_type", "{\"Versao\": \"sete\"}", 0, false, "has the wrong type"},
        SiteCase{"large_record", kLargeRecord.c_str(), 0, false, "more than 65536 bytes"},
        SiteCase{"huge_record", kHugeRecord.c_str(), 0, false, "answer longer than 16777216 bytes"},
        SiteCase{"picture_not_an_image", kNotAnImage.c_str(), 0, false, "is not a PNG or JPEG picture"},
        SiteCase{"missing_picture", kMissingPicture.c_str(), 0, false, "ERR:HTTP/1.1 404"},
        SiteCase{"no_picture_address", kNoPicture.c_str(), 0, false, "ERR:"},
        SiteCase{"large_picture", kHugePicture.c_str(), kFiveMegabytes, false, "more than 4194304 bytes"},
        SiteCase{"huge_picture", kHugePicture.c_str(), kFiftyMegabytes, false, "answer longer than 16777216 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PromptsTest, ABannerWithoutPageOpensAnEmptyAddress) {
  const fs::path cross = folder.path() / "site" / "play" / "cross";
  fs::create_directories(cross);
  fs::copy_file(fs::path(morvane_server::DefaultSiteFolder()) / "play/cross/banner.png", cross / "banner.png");
  Write(cross / "cross.txt", Record("{site}play/cross/banner.png", ""));
  StartServer((folder.path() / "site").string());
  LoadMenu();
  ASSERT_TRUE(Until([] { return Shown("CrossPromotion"); })) << logs.Dump();
  // The log check below matches the prefix alone, so the empty address itself is checked here.
  EXPECT_EQ(Banner()->url, "");
  ASSERT_TRUE(Tap("CrossPromotion"));
  EXPECT_TRUE(logs.Contains("OpenURL: ")) << logs.Dump();
}

TEST_F(PromptsTest, ALinkButtonOpensItsAddress) {
  LoadMenu();
  // The component is made by hand and its click method called directly, because the link needs no
  // record from the site.
  auto* link = engine::GameObject::Create("OutroJogo")->AddComponent<CrossScript>();
  link->url = "https://jogos.example/abobora-bingo";
  link->ClickToOpen();
  EXPECT_TRUE(logs.Contains("OpenURL: https://jogos.example/abobora-bingo")) << logs.Dump();
}

TEST(CrossRecord, ReadsItsMembersByTheirExactNames) {
  std::string error;
  // The unknown member "extra" is passed over without an error, unlike a known member of the wrong
  // type, which the site cases show being refused.
  const auto record =
      CrossP::Read(R"({"Versao": 4, "urlPath": "u", "sponorURl": "s", "ativo": true, "extra": 1})", error);
  ASSERT_TRUE(record) << error;
  EXPECT_EQ(record->Versao, 4);
  EXPECT_EQ(record->urlPath, "u");
  EXPECT_EQ(record->sponorURl, "s");
  EXPECT_TRUE(record->ativo);
  // Names are matched by exact case, so these three count as unknown and the record keeps its
  // defaults, 0 and empty strings.
  const auto otherCase = CrossP::Read(R"({"versao": 4, "urlpath": "u", "sponorUrl": "s"})", error);
  ASSERT_TRUE(otherCase) << "members of another letter case are left out, not an error";
  EXPECT_EQ(otherCase->Versao, 0);
  EXPECT_EQ(otherCase->urlPath, "");
  EXPECT_EQ(otherCase->sponorURl, "");
}

}  // namespace
}  // namespace prompts_test
