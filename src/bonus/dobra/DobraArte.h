// Names of the double-up screen's objects and pictures. The strawberries' reveal clips show
// pictures of the theme sheet "Game/mii" by name, so the screen's skin changer can re-skin them
// by name; the doubling marker is sprite 25 of that sheet. Missing pictures give placeholders of
// the same name, so the screen works before the art exists.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Resources.h"

namespace DobraArte {

// Object names: "morango_" + i (strawberry with its animator) and "dobrou_" + i (marker).
inline constexpr const char* kMorango = "morango_";
inline constexpr const char* kDobrou = "dobrou_";
// Resource paths of the background, the back button, the keyboard help panel and the sheet of
// the pieces.
inline constexpr const char* kFundo = "Game/telad";
inline constexpr const char* kVoltar = "Game/voltar";
inline constexpr const char* kInfo = "Game/dobra_info";
inline constexpr const char* kFolha = "Game/mii";
// Picture of a closed strawberry.
inline constexpr const char* kFechado = "mii_dobra_fechado";
// Prefixes of the reveal frames: prefix + 1 … prefix + kQuadros.
inline constexpr const char* kGanha = "mii_dobra_ganha_";
inline constexpr const char* kPerde = "mii_dobra_perde_";
inline constexpr int kQuadros = 4;
// Frame rate of the reveal clips (frames per second).
inline constexpr float kQuadrosPorSegundo = 8;
// Index in the sheet of the doubling marker, and the name of its placeholder.
inline constexpr int kIndiceDobrou = 25;
inline constexpr const char* kDobrouNome = "mii_dobrou";

// The sheet's picture of this name, or a placeholder named so.
engine::SpritePtr Quadro(std::string_view nome);
// The frames prefix + 1 … prefix + n.
std::vector<engine::SpritePtr> Quadros(std::string_view prefixo, int n = kQuadros);
// The doubling marker: sprite 25 of the sheet, or a placeholder.
engine::SpritePtr Dobrou();

}  // namespace DobraArte
