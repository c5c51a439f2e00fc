// The list of the theme's resource paths.
#include "Skin/Catalogue.h"

namespace Skin {

namespace paths {

// Builds the theme's list of resources once and hands out the same list afterwards. Catalogue
// calls AddGameScreen and then AddBonusScreens, which append entries made by SpriteEntry and
// SheetEntry, so the order of the calls is the order of the list. Numbered or grouped pictures
// come from LineCut, CauldronResults and TablePages.
std::string LineCut(int n) { return "Game/lin" + std::to_string(n) + "c"; }

const std::vector<std::string>& CauldronResults() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<std::string> kResults = {
      "Game/50", "Game/75", "Game/100", "Game/150", "Game/200",
      "Game/250", "Game/500", "Game/1000", "Game/bonus",
  };
  return kResults;
}

const std::vector<std::string>& TablePages() {
  static const std::vector<std::string> kPages = {"Game/tabela1", "Game/tabela2", "Game/tabela3x"};
  return kPages;
}

}  // namespace paths

namespace {

// The entry keeps screen and property as views, so callers must pass text that outlives the
// catalogue, as the literals here do; only the path is copied.
CatalogueEntry SpriteEntry(std::string_view screen, std::string_view property, std::string_view path) {
  return {screen, property, std::string(path), ResourceKind::Sprite, 0};
}

CatalogueEntry SheetEntry(std::string_view screen, std::string_view property, std::string_view path,
                          int minimum) {
  // The minimum is what a check of the art can hold the sheet to: a sheet with fewer sub-sprites
  // lacks pictures the screen needs.
  return {screen, property, std::string(path), ResourceKind::Sheet, minimum};
}

void AddGameScreen(std::vector<CatalogueEntry>& out) {
  constexpr std::string_view s = "GameScreen";
  out.push_back(SpriteEntry(s, "Background", paths::kGameBackground));
  out.push_back(SpriteEntry(s, "Auto", paths::kAuto));
  out.push_back(SpriteEntry(s, "TableButton", paths::kTableButton));
  out.push_back(SpriteEntry(s, "LineButton", paths::kLineButton));
  out.push_back(SpriteEntry(s, "BetButton", paths::kBetButton));
  out.push_back(SpriteEntry(s, "MaxBetButton", paths::kMaxBetButton));
  out.push_back(SpriteEntry(s, "PlayAutoButton", paths::kPlayAutoButton));
  out.push_back(SpriteEntry(s, "PlayButton", paths::kPlayButton));
  // Gives 25 entries under the one property "LineCuts", from "Game/lin1c" to "Game/lin25c", so a
  // property name may occur more than once.
  for (int n = 1; n <= paths::kLineCuts; ++n) out.push_back(SpriteEntry(s, "LineCuts", paths::LineCut(n)));
  // 10 symbols of 5 sprites each make a minimum of 50; the blur sheet needs just one.
  out.push_back(SheetEntry(s, "SlotsSprites", paths::kSlotsSheet, paths::kSymbols * paths::kSpritesPerSymbol));
  out.push_back(SheetEntry(s, "BlurSprites", paths::kBlurSheet, 1));
}

void AddBonusScreens(std::vector<CatalogueEntry>& out) {
  out.push_back(SpriteEntry("DobraScreen", "Background", paths::kDobraBackground));
  out.push_back(SpriteEntry("DobraScreen", "BackButton", paths::kBackButton));
  // The marker is reached by its index, 25, so the sheet must hold at least 26 sprites.
  out.push_back(SheetEntry("DobraScreen", "Spritesheet", paths::kStrawberrySheet, paths::kDoubledMarker + 1));
  out.push_back(SpriteEntry("MorangoScreen", "Background", paths::kMorangoBackground));
  // The same sheet as for the double-up, listed again with its own minimum; a path is therefore no
  // unique key in this list.
  out.push_back(SheetEntry("MorangoScreen", "Spritesheet", paths::kStrawberrySheet, 1));
  out.push_back(SpriteEntry("DadosScreen", "Background", paths::kDadosBackground));
  out.push_back(SheetEntry("DadosScreen", "Spritesheet", paths::kDiceSheet, 1));
  out.push_back(SpriteEntry("RoletaScreen", "Background", paths::kRoletaBackground));
  out.push_back(SpriteEntry("RoletaScreen", "Roleta", paths::kWheel));
  out.push_back(SpriteEntry("RoletaScreen", "Stop", paths::kStopButton));
  out.push_back(SpriteEntry("CaldeiraoScreen", "Background", paths::kCaldeiraoBackground));
  out.push_back(SheetEntry("CaldeiraoScreen", "CaldeiraoSpritesheet", paths::kCauldronSheet, 1));
  out.push_back(SheetEntry("CaldeiraoScreen", "AboboraSpritesheet", paths::kPumpkinSheet, 1));
  for (const std::string& p : paths::CauldronResults()) out.push_back(SpriteEntry("CaldeiraoScreen", "Results", p));
  for (const std::string& p : paths::TablePages()) out.push_back(SpriteEntry("TabelaScreen", "Tabelas", p));
}

}  // namespace

const std::vector<CatalogueEntry>& Catalogue() {
  // The lambda runs on the first call only, and initialising a local static is thread-safe in C++,
  // so callers share one finished list.
  static const std::vector<CatalogueEntry> kCatalogue = [] {
    std::vector<CatalogueEntry> out;
    AddGameScreen(out);
    AddBonusScreens(out);
    return out;
  }();
  return kCatalogue;
}

}  // namespace Skin
