// The configuration of one theme: its identity and the pictures of its seven screens. Load builds
// the screens from the fixed resource paths of the catalogue (all under "Game/"); Unload drops
// them. The screen records are filled by their constructors, which take the theme's prefix (kept,
// but not used to build the paths).
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Skin/GameName.h"
#include "Skin/SlotSprites.h"
#include "platform/Resources.h"

namespace Skin {

class GameConfig {
 public:
  // Pictures of the game screen.
  struct GameScreen {
    explicit GameScreen(const std::string& prefix);
    std::string prefix;                     // the theme's prefix at load time
    engine::SpritePtr Background;           // "Game/telabot"
    engine::SpritePtr Auto;                 // "Game/auto" (autoplay indicator)
    engine::SpritePtr TableButton;          // "Game/tabela"
    engine::SpritePtr LineButton;           // "Game/linha"
    engine::SpritePtr BetButton;            // "Game/aposta"
    engine::SpritePtr MaxBetButton;         // "Game/max"
    engine::SpritePtr PlayAutoButton;       // "Game/btnauto"
    engine::SpritePtr PlayButton;           // "Game/joga"
    std::vector<engine::SpritePtr> LineCuts;      // "Game/lin1c" ... "Game/lin25c"
    std::vector<SlotSprites> SlotsSprites;        // ten symbols from the sheet "Game/slots"
    std::vector<engine::SpritePtr> BlurSprites;   // every sprite of the sheet "Game/ti"
  };
  // Double-up screen.
  struct DobraScreen {
    explicit DobraScreen(const std::string& prefix);
    std::string prefix;
    engine::SpritePtr Background;                 // "Game/telad"
    engine::SpritePtr BackButton;                 // "Game/voltar"
    std::vector<engine::SpritePtr> Spritesheet;   // the sheet "Game/mii"
  };
  // Strawberry pick screen.
  struct MorangoScreen {
    explicit MorangoScreen(const std::string& prefix);
    std::string prefix;
    engine::SpritePtr Background;                 // "Game/telab"
    std::vector<engine::SpritePtr> Spritesheet;   // the sheet "Game/mii"
  };
  // Dice screen.
  struct DadosScreen {
    explicit DadosScreen(const std::string& prefix);
    std::string prefix;
    engine::SpritePtr Background;                 // "Game/telab3"
    std::vector<engine::SpritePtr> Spritesheet;   // the sheet "Game/dado"
  };
  // Roulette screen.
  struct RoletaScreen {
    explicit RoletaScreen(const std::string& prefix);
    std::string prefix;
    engine::SpritePtr Background;  // "Game/tela25b2"
    engine::SpritePtr Roleta;      // "Game/roleta" (the wheel, 24 sectors)
    engine::SpritePtr Stop;        // "Game/parar"
  };
  // Cauldron screen (pot and pumpkin rounds).
  struct CaldeiraoScreen {
    explicit CaldeiraoScreen(const std::string& prefix);
    std::string prefix;
    engine::SpritePtr Background;                          // "Game/telab2"
    std::vector<engine::SpritePtr> CaldeiraoSpritesheet;   // the sheet "Game/cal"
    std::vector<engine::SpritePtr> AboboraSpritesheet;     // the sheet "Game/anb"
    std::vector<engine::SpritePtr> Results;                // "Game/50" ... "Game/1000", "Game/bonus"
  };
  // Pay table screen.
  struct TabelaScreen {
    explicit TabelaScreen(const std::string& prefix);
    std::string prefix;
    std::vector<engine::SpritePtr> Tabelas;  // "Game/tabela1", "Game/tabela2", "Game/tabela3x"
  };

  GameConfig() = default;
  // A configuration of the theme with its settings (screens not loaded).
  GameConfig(GameName name, bool squareSlots, std::string rootFolder, std::string filesPrefix);

  GameName name = GameName::Morvane;  // the theme
  bool squareSlots = false;           // draw the reel cells square
  std::string rootFolder;             // root resource folder of the theme
  std::string filesPrefix;            // file prefix of the theme (not read by Load)
  std::string prefix;                 // copy of rootFolder, made by Load

  std::optional<GameScreen> Game;
  std::optional<DobraScreen> Dobra;
  std::optional<MorangoScreen> Morango;
  std::optional<DadosScreen> Dados;
  std::optional<RoletaScreen> Roleta;
  std::optional<CaldeiraoScreen> Caldeirao;
  std::optional<TabelaScreen> Tabela;

  // The theme (property Name).
  GameName Name() const { return name; }
  // Square reel cells (property SquareSlots).
  bool SquareSlots() const { return squareSlots; }

  // prefix := rootFolder, then builds the seven screens (each loads its resources).
  void Load();
  // Drops the seven screens (their sprites are released when nothing else holds them).
  void Unload();
  // True while the seven screens are loaded.
  bool IsLoaded() const;
};

// The theme list of the app's skin manager: one configuration, for Morvane.
std::vector<GameConfig> DefaultGameConfigs();

}  // namespace Skin
