// The names in the theme's sheets follow the re-skinning rule: a picture re-skinned by its own
// name finds itself again (so the late-frame swap is stable), and the frames the bonus screens
// build their animations from are there.
#include <string>
#include <vector>

#include "Skin/Catalogue.h"
#include "Skin/SpriteLookup.h"
#include "SkinFixture.h"

namespace {

using engine::SpritePtr;

// Loads the theme's picture sheets through the real resource store and checks the names of their
// sprites against the lookups that skinning uses. The fixture sets the asset root before each
// test, so the sheets come from the source tree. The first two tests take a list of sprites,
// search it by each sprite's own name or key and expect that same sprite back. The last one counts
// the frames found under each animation key and checks one sprite by its index.
class SheetNamesTest : public skin_test::SkinTest {};

TEST_F(SheetNamesTest, EveryReskinnedPictureFindsItselfByItsKey) {
  for (std::string_view sheetPath : {Skin::paths::kStrawberrySheet, Skin::paths::kDiceSheet}) {
    const auto sheet = engine::Resources::LoadSheet(sheetPath);
    ASSERT_FALSE(sheet.empty()) << sheetPath;
    for (const SpritePtr& s : sheet) {
      // Stops the test at a name no longer than the prefix, before a key is taken from it.
      ASSERT_GT(s->name.size(), Skin::kNamePrefixLength) << s->name;
      // The comparison is between pointers, so another sprite whose name also contains the key
      // fails here.
      EXPECT_EQ(Skin::FindContaining(sheet, Skin::NameKey(s->name)), s) << sheetPath << ": " << s->name;
    }
  }
  // The cauldron looks in the pot sheet first, then in the pumpkin sheet.
  const auto pots = engine::Resources::LoadSheet(Skin::paths::kCauldronSheet);
  const auto pumpkins = engine::Resources::LoadSheet(Skin::paths::kPumpkinSheet);
  for (const SpritePtr& s : pots) EXPECT_EQ(Skin::FindContaining(pots, Skin::NameKey(s->name)), s) << s->name;
  for (const SpritePtr& s : pumpkins) {
    // Since the pots are searched first, a pumpkin key that also matched a pot would show the pot;
    // the pot sheet must give null for each pumpkin.
    EXPECT_EQ(Skin::FindContaining(pots, Skin::NameKey(s->name)), nullptr) << s->name << " is taken by a pot";
    EXPECT_EQ(Skin::FindContaining(pumpkins, Skin::NameKey(s->name)), s) << s->name;
  }
}

TEST_F(SheetNamesTest, ResultsAndPagesFindThemselvesByName) {
  std::vector<SpritePtr> results, pages;
  for (const std::string& p : Skin::paths::CauldronResults()) results.push_back(engine::Resources::LoadSprite(p));
  for (const std::string& p : Skin::paths::TablePages()) pages.push_back(engine::Resources::LoadSprite(p));
  // Results are searched by their whole name, pages by the key taken from it.
  for (const SpritePtr& r : results) EXPECT_EQ(Skin::FindContaining(results, r->name), r) << r->name;
  for (const SpritePtr& p : pages) EXPECT_EQ(Skin::FindContaining(pages, Skin::NameKey(p->name)), p) << p->name;
}

TEST_F(SheetNamesTest, TheAnimationFramesOfEachScreenAreThere) {
  struct Case {
    std::string_view sheet;
    std::string key;
    size_t frames;
  };
  const Case cases[] = {
      {Skin::paths::kStrawberrySheet, "mor_idle_", 4},      {Skin::paths::kStrawberrySheet, "mor_prem_", 8},
      {Skin::paths::kStrawberrySheet, "mor_vazi_", 8},      {Skin::paths::kStrawberrySheet, "mor_aber_", 4},
      {Skin::paths::kStrawberrySheet, "mor_marca", 1},      {Skin::paths::kStrawberrySheet, "dobra_ganha_", 4},
      {Skin::paths::kStrawberrySheet, "dobra_perde_", 4},   {Skin::paths::kStrawberrySheet, "dobra_fechado", 1},
      {Skin::paths::kCauldronSheet, "cal_idle_", 4},        {Skin::paths::kCauldronSheet, "cal_abre_", 8},
      {Skin::paths::kCauldronSheet, "cal_aberto", 1},       {Skin::paths::kPumpkinSheet, "anb_idle_", 4},
      {Skin::paths::kPumpkinSheet, "anb_abre_", 8},         {Skin::paths::kPumpkinSheet, "anb_aberto", 1},
      {Skin::paths::kDiceSheet, "dado_face", 6},            {Skin::paths::kDiceSheet, "dado_rola_", 8},
  };
  for (const Case& c : cases) {
    const auto frames = Skin::FramesContaining(engine::Resources::LoadSheet(c.sheet), c.key);
    // The count is exact: a surplus sprite matching the key fails just as a missing frame does.
    EXPECT_EQ(frames.size(), c.frames) << c.sheet << " " << c.key;
  }
  const auto mii = engine::Resources::LoadSheet(Skin::paths::kStrawberrySheet);
  // Guards the index below: reading index n needs at least n + 1 sprites.
  ASSERT_GT(mii.size(), static_cast<size_t>(Skin::paths::kDoubledMarker));
  EXPECT_EQ(mii[Skin::paths::kDoubledMarker]->name, "mv_dobrou");
}

}  // namespace
