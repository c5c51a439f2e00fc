// Shared scene state: values the game scene and the additive bonus and operator scenes share while
// the app runs (never persisted): the screen in front, the scene ids, the values handed to a bonus
// scene and the paths of the money-in and money-out history files.
#pragma once
#include <string>

class Variaveis {
 public:
  // Which screen is in front: one of the scene ids below (default 0, the game).
  inline static int curScene = 0;

  // Scene ids.
  static constexpr int menuScene = -1;
  static constexpr int mainScene = 0;
  static constexpr int caldeiraoScene = 1;
  static constexpr int morangoScene = 2;
  static constexpr int dadoScene = 3;
  static constexpr int roletaScene = 4;
  static constexpr int tabelaScene = 5;
  static constexpr int leituraScene = 6;
  static constexpr int entradaScene = 7;
  static constexpr int paramScene = 8;
  static constexpr int saidaScene = 9;
  static constexpr int dobraScene = 10;

  // Credit handed to a bonus scene when it opens (credits).
  inline static int credito = 0;
  // Cauldron inputs: bonus count (times bet for the pumpkin variant), pending prize, credit.
  inline static int caldBonus = 0;
  inline static int caldPremio = 0;
  inline static int caldCredito = 0;
  // Cauldron variant flags: the pumpkin variant; the "other" variant.
  inline static bool isAbobora = false;
  inline static bool isOutros = false;

  // Full paths of the money-in and money-out history files.
  inline static std::string path;
  inline static std::string path2;

  // Sets path and path2 to the folder followed by "/entrada.xml" and "/saidas.xml"; an empty
  // folder means the app's persistent data folder.
  static void SetHistoryPaths(const std::string& folder = "");
  // Puts every field back to its start value (a new run, or a test).
  static void Reset();
};
