// The resource paths of a theme's pictures, screen by screen, as one list. The screen records of
// GameConfig load exactly these paths; tools and tests walk the list to check that the art exists.
// Every path lies under "Game/": a sprite "Game/x" is assets/Game/x.svg (or .png), a sheet
// "Game/x" is assets/Game/x.sheet.json with its image beside it.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Skin {

// What a catalogue path names.
enum class ResourceKind { Sprite, Sheet };

// One resource of the catalogue.
struct CatalogueEntry {
  std::string_view screen;    // screen record, e.g. "GameScreen"
  std::string_view property;  // property of that record, e.g. "Background" or "LineCuts"
  std::string path;           // resource path, e.g. "Game/telabot"
  ResourceKind kind = ResourceKind::Sprite;
  int minimumSprites = 0;     // sheets: the fewest sub-sprites the screen relies on (0: any)
};

// Fixed resource paths (all under "Game/").
namespace paths {
inline constexpr std::string_view kGameBackground = "Game/telabot";
inline constexpr std::string_view kAuto = "Game/auto";
inline constexpr std::string_view kTableButton = "Game/tabela";
inline constexpr std::string_view kLineButton = "Game/linha";
inline constexpr std::string_view kBetButton = "Game/aposta";
inline constexpr std::string_view kMaxBetButton = "Game/max";
inline constexpr std::string_view kPlayAutoButton = "Game/btnauto";
inline constexpr std::string_view kPlayButton = "Game/joga";
inline constexpr std::string_view kSlotsSheet = "Game/slots";
inline constexpr std::string_view kBlurSheet = "Game/ti";
inline constexpr std::string_view kDobraBackground = "Game/telad";
inline constexpr std::string_view kBackButton = "Game/voltar";
inline constexpr std::string_view kStrawberrySheet = "Game/mii";
inline constexpr std::string_view kMorangoBackground = "Game/telab";
inline constexpr std::string_view kDadosBackground = "Game/telab3";
inline constexpr std::string_view kDiceSheet = "Game/dado";
inline constexpr std::string_view kRoletaBackground = "Game/tela25b2";
inline constexpr std::string_view kWheel = "Game/roleta";
inline constexpr std::string_view kStopButton = "Game/parar";
inline constexpr std::string_view kCaldeiraoBackground = "Game/telab2";
inline constexpr std::string_view kCauldronSheet = "Game/cal";
inline constexpr std::string_view kPumpkinSheet = "Game/anb";

// Number of line markers, symbols and sprites per symbol.
inline constexpr int kLineCuts = 25;
inline constexpr int kSymbols = 10;
inline constexpr int kSpritesPerSymbol = 5;
// Index of the double-up's "doubled" marker in the strawberry sheet (the 26th sprite).
inline constexpr int kDoubledMarker = 25;

// "Game/lin" + n + "c" for the marker of line n (1 ... 25).
std::string LineCut(int n);
// The cauldron's result pictures, in order: "Game/50" ... "Game/1000", "Game/bonus".
const std::vector<std::string>& CauldronResults();
// The pay-table pages, in order: "Game/tabela1", "Game/tabela2", "Game/tabela3x".
const std::vector<std::string>& TablePages();
}  // namespace paths

// Every resource of the theme, screen by screen, in the order the screens load them.
const std::vector<CatalogueEntry>& Catalogue();

}  // namespace Skin
