// Pictures and sounds of the strawberry pick. The strawberries' clips show pictures of the theme
// sheet "Game/mii" by name (the screen's skin changer re-skins them by name late in the frame);
// a picture the sheet lacks gives a placeholder of the same name, so the screen works before the
// art exists. Sounds are the synthesizer's recipes, made once per run.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Resources.h"

namespace engine {
class Animator;
}

namespace MorangoArte {

// Resource paths of the background and of the sheet of the pieces.
inline constexpr const char* kFundo = "Game/telab";
inline constexpr const char* kFolha = "Game/mii";
// The closed strawberry's idle sway (prefix + 1 … kQuadrosParado).
inline constexpr const char* kParado = "mii_morango_parado_";
inline constexpr int kQuadrosParado = 2;
// Frames of the opening (prefix + 1 … kQuadrosAbre), then the prize or the empty picture.
inline constexpr const char* kAbre = "mii_morango_abre_";
inline constexpr int kQuadrosAbre = 4;
inline constexpr const char* kPremio = "mii_morango_premio";
inline constexpr const char* kVazio = "mii_morango_vazio";
// The selection marker (two frames of its glow).
inline constexpr const char* kSeletor = "mii_morango_seletor_";
inline constexpr int kQuadrosSeletor = 2;
// Frame rates (frames per second) of the idle sway, the reveal and the marker glow.
inline constexpr float kRitmoParado = 1.5f;
inline constexpr float kRitmoRevela = 8;
inline constexpr float kRitmoSeletor = 3;
// Natural size of the placeholders (pixels).
inline constexpr float kLargura = 120, kAltura = 120;

// The sheet's picture of this name, or a placeholder named so.
engine::SpritePtr Quadro(std::string_view nome);
// The frames prefix + 1 … prefix + n.
std::vector<engine::SpritePtr> Quadros(std::string_view prefixo, int n);
// The strawberry's states: closed (swaying), prize reveal ("state" 1), empty reveal ("state" 2);
// the reveals hold their last frame.
void MontaMorango(engine::Animator& animator);
// The marker's glow.
void MontaSeletor(engine::Animator& animator);
// A clip of one of the synthesizer's recipes ("double_win", "coin_tick", ...).
engine::AudioClipPtr Som(std::string_view receita);

}  // namespace MorangoArte
