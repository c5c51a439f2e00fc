// Loading and unloading of a theme's screens, and the app's theme list.
#include "Skin/GameConfig.h"

#include "Skin/Catalogue.h"

namespace Skin {

namespace {

// Builds and drops the pictures of a theme. Load constructs the seven screen records, whose
// constructors pull sprites and sheets from the catalogue's paths, and Unload destroys them again.
// The configuration's identity fields survive both, so a theme can be loaded again after
// unloading.
engine::SpritePtr Sprite(std::string_view path) { return engine::Resources::LoadSprite(path); }
std::vector<engine::SpritePtr> Sheet(std::string_view path) { return engine::Resources::LoadSheet(path); }

}  // namespace

GameConfig::GameScreen::GameScreen(const std::string& p)
    : prefix(p),
      Background(Sprite(paths::kGameBackground)),
      Auto(Sprite(paths::kAuto)),
      TableButton(Sprite(paths::kTableButton)),
      LineButton(Sprite(paths::kLineButton)),
      BetButton(Sprite(paths::kBetButton)),
      MaxBetButton(Sprite(paths::kMaxBetButton)),
      PlayAutoButton(Sprite(paths::kPlayAutoButton)),
      PlayButton(Sprite(paths::kPlayButton)),
      BlurSprites(Sheet(paths::kBlurSheet)) {
  for (int n = 1; n <= paths::kLineCuts; ++n) LineCuts.push_back(Sprite(paths::LineCut(n)));
  const std::vector<engine::SpritePtr> symbols = Sheet(paths::kSlotsSheet);
  // Declared outside the loop so that one index variable goes through all the symbols' Load calls,
  // in symbol order, without being reset between them.
  std::size_t index = 0;
  SlotsSprites.resize(paths::kSymbols);
  for (SlotSprites& s : SlotsSprites) s.Load(symbols, index);
}

GameConfig::DobraScreen::DobraScreen(const std::string& p)
    : prefix(p),
      Background(Sprite(paths::kDobraBackground)),
      BackButton(Sprite(paths::kBackButton)),
      Spritesheet(Sheet(paths::kStrawberrySheet)) {}

GameConfig::MorangoScreen::MorangoScreen(const std::string& p)
    : prefix(p), Background(Sprite(paths::kMorangoBackground)), Spritesheet(Sheet(paths::kStrawberrySheet)) {}

GameConfig::DadosScreen::DadosScreen(const std::string& p)
    : prefix(p), Background(Sprite(paths::kDadosBackground)), Spritesheet(Sheet(paths::kDiceSheet)) {}

GameConfig::RoletaScreen::RoletaScreen(const std::string& p)
    : prefix(p),
      Background(Sprite(paths::kRoletaBackground)),
      Roleta(Sprite(paths::kWheel)),
      Stop(Sprite(paths::kStopButton)) {}

GameConfig::CaldeiraoScreen::CaldeiraoScreen(const std::string& p)
    : prefix(p),
      Background(Sprite(paths::kCaldeiraoBackground)),
      CaldeiraoSpritesheet(Sheet(paths::kCauldronSheet)),
      AboboraSpritesheet(Sheet(paths::kPumpkinSheet)) {
  for (const std::string& r : paths::CauldronResults()) Results.push_back(Sprite(r));
}

GameConfig::TabelaScreen::TabelaScreen(const std::string& p) : prefix(p) {
  for (const std::string& t : paths::TablePages()) Tabelas.push_back(Sprite(t));
}

GameConfig::GameConfig(GameName n, bool square, std::string root, std::string files)
    : name(n), squareSlots(square), rootFolder(std::move(root)), filesPrefix(std::move(files)) {}

void GameConfig::Load() {
  // Must come first: each screen below copies prefix while it is being constructed.
  prefix = rootFolder;
  // On a configuration already loaded, emplace destroys the old record and builds a new one, so
  // calling Load twice reloads the pictures.
  Game.emplace(prefix);
  Dobra.emplace(prefix);
  Morango.emplace(prefix);
  Dados.emplace(prefix);
  Roleta.emplace(prefix);
  Caldeirao.emplace(prefix);
  Tabela.emplace(prefix);
}

void GameConfig::Unload() {
  // Resetting an empty optional does nothing, so unloading a configuration that was not loaded is
  // harmless.
  Game.reset();
  Dobra.reset();
  Morango.reset();
  Dados.reset();
  Roleta.reset();
  Caldeirao.reset();
  Tabela.reset();
}

bool GameConfig::IsLoaded() const {
  // One missing screen is enough for false, as when an exception stops Load halfway.
  return Game && Dobra && Morango && Dados && Roleta && Caldeirao && Tabela;
}

std::vector<GameConfig> DefaultGameConfigs() {
  return {GameConfig(GameName::Morvane, false, "Game/", "mv_")};
}

}  // namespace Skin
