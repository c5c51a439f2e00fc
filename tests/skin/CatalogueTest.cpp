// The theme catalogue against the art on disk: every path it lists exists and loads, the screens
// load exactly the catalogue's paths, and the symbol sheet splits into the ten symbols.
#include <filesystem>
#include <set>
#include <string>

#include "Skin/Catalogue.h"
#include "Skin/GameConfig.h"
#include "SkinFixture.h"

namespace {

namespace fs = std::filesystem;
using Skin::CatalogueEntry;
using Skin::ResourceKind;

class CatalogueTest : public skin_test::SkinTest {};

// Catalogue paths carry no extension, so either format satisfies the check. "Game/auto" is looked
// for as assets/Game/auto.svg and then as assets/Game/auto.png.
bool ImageFileExists(const std::string& path) {
  const std::string base = std::string(MORVANE_SOURCE_DIR) + "/assets/" + path;
  return fs::is_regular_file(base + ".svg") || fs::is_regular_file(base + ".png");
}

TEST_F(CatalogueTest, EveryListedResourceExistsAndLoadsWithoutPlaceholders) {
  for (const CatalogueEntry& e : Skin::Catalogue()) {
    SCOPED_TRACE(e.path);
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(e.path.rfind("Game/", 0), 0u) << "every theme path lies under Game/";
    if (e.kind == ResourceKind::Sprite) {
      EXPECT_TRUE(ImageFileExists(e.path));
      engine::SpritePtr s = engine::Resources::LoadSprite(e.path);
      ASSERT_TRUE(s);
      // A non-null sprite is not enough proof of loading, since a placeholder is also a sprite;
      // the missing flag tells them apart.
      EXPECT_FALSE(s->missing);
      EXPECT_GT(s->width, 0);
      EXPECT_GT(s->height, 0);
      continue;
    }
    const auto sheet = engine::Resources::LoadSheet(e.path);
    // A sheet must hold at least one sprite even where its entry asks for a minimum of zero.
    EXPECT_GE(static_cast<int>(sheet.size()), std::max(1, e.minimumSprites));
    for (const engine::SpritePtr& s : sheet) {
      ASSERT_TRUE(s);
      EXPECT_FALSE(s->missing) << s->name;
    }
  }
  // The log is checked once after all loads, so a problem reported without a flag on a returned
  // sprite still fails the test.
  EXPECT_FALSE(Logged("Missing")) << "a catalogue resource was reported missing";
  EXPECT_FALSE(Logged("Broken")) << "a catalogue resource was reported broken";
}

TEST_F(CatalogueTest, ListsTheSevenScreensInConfigurationOrder) {
  // Only changes of screen are recorded, so a run of entries for one screen gives one name. If a
  // screen's entries were split by another screen's, its name would appear twice and the
  // comparison would fail; each screen's entries must therefore stay together.
  std::vector<std::string> screens;
  for (const CatalogueEntry& e : Skin::Catalogue())
    if (screens.empty() || screens.back() != e.screen) screens.emplace_back(e.screen);
  const std::vector<std::string> expected = {"GameScreen",   "DobraScreen",     "MorangoScreen", "DadosScreen",
                                             "RoletaScreen", "CaldeiraoScreen", "TabelaScreen"};
  EXPECT_EQ(screens, expected);

  std::vector<std::string> cuts, results;
  for (const CatalogueEntry& e : Skin::Catalogue()) {
    if (e.property == "LineCuts") cuts.push_back(e.path);
    if (e.property == "Results") results.push_back(e.path);
  }
  ASSERT_EQ(cuts.size(), 25u);
  EXPECT_EQ(cuts.front(), "Game/lin1c");
  EXPECT_EQ(cuts[9], "Game/lin10c");
  EXPECT_EQ(cuts.back(), "Game/lin25c");
  EXPECT_EQ(results, (std::vector<std::string>{"Game/50", "Game/75", "Game/100", "Game/150", "Game/200",
                                               "Game/250", "Game/500", "Game/1000", "Game/bonus"}));
}

// Every resource path a loaded configuration holds.
std::set<std::string> LoadedPaths(const Skin::GameConfig& c) {
  // Being a set, it holds a path once however many fields share it. Sprites cut from a sheet carry
  // the path of the sheet, so a whole sheet adds a single entry.
  std::set<std::string> out;
  // Empty fields are skipped here; a picture that was not loaded then shows up as a path absent
  // from the result.
  auto add = [&out](const engine::SpritePtr& s) {
    if (s) out.insert(s->path);
  };
  auto addAll = [&add](const std::vector<engine::SpritePtr>& v) {
    for (const auto& s : v) add(s);
  };
  // The screen sections are optionals read without a check, so the configuration must be loaded
  // before this function is called.
  const auto& g = *c.Game;
  for (const auto& s : {g.Background, g.Auto, g.TableButton, g.LineButton, g.BetButton, g.MaxBetButton,
                        g.PlayAutoButton, g.PlayButton})
    add(s);
  addAll(g.LineCuts);
  addAll(g.BlurSprites);
  // A symbol contributes all five of its sprites: three row versions and two animation pictures.
  for (const Skin::SlotSprites& s : g.SlotsSprites)
    for (const auto& p : {s.Top, s.Middle, s.Bottom, s.AnimationA, s.AnimationB}) add(p);
  add(c.Dobra->Background);
  add(c.Dobra->BackButton);
  addAll(c.Dobra->Spritesheet);
  add(c.Morango->Background);
  addAll(c.Morango->Spritesheet);
  add(c.Dados->Background);
  addAll(c.Dados->Spritesheet);
  add(c.Roleta->Background);
  add(c.Roleta->Roleta);
  add(c.Roleta->Stop);
  add(c.Caldeirao->Background);
  addAll(c.Caldeirao->CaldeiraoSpritesheet);
  addAll(c.Caldeirao->AboboraSpritesheet);
  addAll(c.Caldeirao->Results);
  addAll(c.Tabela->Tabelas);
  return out;
}

TEST_F(CatalogueTest, ScreensLoadExactlyTheCataloguePaths) {
  Skin::GameConfig config = Skin::DefaultGameConfigs().front();
  config.Load();
  ASSERT_TRUE(config.IsLoaded());
  EXPECT_EQ(config.prefix, config.rootFolder);
  std::set<std::string> listed;
  for (const CatalogueEntry& e : Skin::Catalogue()) listed.insert(e.path);
  // Equality works in both directions: a listed path that no screen loads fails, and so does a
  // loaded path that the catalogue lacks. A new picture field needs a catalogue entry and a line
  // in LoadedPaths.
  EXPECT_EQ(LoadedPaths(config), listed);

  // Unloading must empty the optional sections too, not just change the loaded state, so that no
  // sprite stays held through them.
  config.Unload();
  EXPECT_FALSE(config.IsLoaded());
  EXPECT_FALSE(config.Game.has_value());
  EXPECT_FALSE(config.Tabela.has_value());
}

TEST_F(CatalogueTest, SymbolKTakesSpritesFiveKToFiveKPlusFour) {
  Skin::GameConfig config = Skin::DefaultGameConfigs().front();
  config.Load();
  const auto sheet = engine::Resources::LoadSheet(Skin::paths::kSlotsSheet);
  const auto& symbols = config.Game->SlotsSprites;
  ASSERT_EQ(symbols.size(), 10u);
  // Ten symbols of five sprites use indexes 0 to 49, so the loop needs at least 50 entries to stay
  // in range.
  ASSERT_GE(sheet.size(), 50u);
  // Symbol 7, for example, takes 35, 36 and 37 for top, middle and bottom, then 38 and 39 for its
  // animation. Reordering the sheet would silently give symbols each other's pictures, which this
  // comparison catches.
  for (std::size_t k = 0; k < symbols.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(symbols[k].Top, sheet[5 * k]);
    EXPECT_EQ(symbols[k].Middle, sheet[5 * k + 1]);
    EXPECT_EQ(symbols[k].Bottom, sheet[5 * k + 2]);
    EXPECT_EQ(symbols[k].AnimationA, sheet[5 * k + 3]);
    EXPECT_EQ(symbols[k].AnimationB, sheet[5 * k + 4]);
  }
}

TEST_F(CatalogueTest, PicturesHaveTheSizesTheScreensAreDrawnFor) {
  struct Case {
    std::string path;
    float width, height;
  };
  const Case cases[] = {
      {"Game/telabot", 800, 600}, {"Game/telad", 800, 600},   {"Game/telab", 800, 600},
      {"Game/telab2", 800, 600},  {"Game/telab3", 800, 600},  {"Game/tela25b2", 800, 600},
      {"Game/tabela1", 800, 600}, {"Game/tabela3x", 800, 600}, {"Game/lin7c", 34, 22},
      {"Game/roleta", 460, 460},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    engine::SpritePtr s = engine::Resources::LoadSprite(c.path);
    EXPECT_EQ(s->width, c.width);
    EXPECT_EQ(s->height, c.height);
  }
  // The one size applies to every sprite of the sheet, row versions and animation pictures alike.
  for (const auto& s : engine::Resources::LoadSheet(Skin::paths::kSlotsSheet)) {
    EXPECT_EQ(s->width, 112) << s->name;
    EXPECT_EQ(s->height, 102) << s->name;
  }
}

}  // namespace
