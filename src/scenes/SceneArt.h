// Every picture and sheet the scenes show: the theme's catalogue (Skin/Catalogue.h) and the
// pictures the scene builders load themselves. The program loads them all before the first scene
// (LoadSceneArt), so that missing or broken art stops it with the file's name instead of leaving a
// black screen or blank reels on a machine that takes bets.
#pragma once
#include <string>
#include <vector>

namespace scenes {

// One picture or sheet the scenes use.
struct ArtPiece {
  std::string path;        // resource path, e.g. "Game/telabot"
  bool sheet = false;      // a sheet "<path>.sheet.json" rather than a picture
  int minimumSprites = 0;  // sheets: the fewest entries the screens rely on (0: at least one)
};

// A piece that did not load.
struct ArtFault {
  std::string path;     // resource path of the piece
  std::string file;     // the file at fault
  std::string message;  // what is wrong, naming the file
};

// Every piece, the catalogue's first, each path once.
const std::vector<ArtPiece>& SceneArt();

// Loads every piece through the resource store (textures stay cached for the scenes); returns the
// pieces that did not load, in list order (empty: all the art is there). Each fault is logged.
std::vector<ArtFault> LoadSceneArt();

}  // namespace scenes
