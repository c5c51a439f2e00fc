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

// Resource paths of the background, of the end banner and of the sheet of the pieces.
inline constexpr const char* kFundo = "Game/telab";
inline constexpr const char* kFim = "Game/morango_fim";
inline constexpr const char* kFolha = "Game/mii";
// Frames of the clips, prefix + 0 … prefix + n − 1: the closed strawberry's idle bob, the prize
// reveal, the empty reveal and the opened prize's shimmer; and the selection ring.
inline constexpr const char* kParado = "mv_mor_idle_";
inline constexpr int kQuadrosParado = 4;
inline constexpr const char* kPremio = "mv_mor_prem_";
inline constexpr const char* kVazio = "mv_mor_vazi_";
inline constexpr int kQuadrosRevela = 8;
inline constexpr const char* kAberto = "mv_mor_aber_";
inline constexpr int kQuadrosAberto = 4;
inline constexpr const char* kSeletor = "mv_mor_marca";
// Frame rates (frames per second) of the idle bob, the reveals and the shimmer.
inline constexpr float kRitmoParado = 4;
inline constexpr float kRitmoRevela = 10;
inline constexpr float kRitmoAberto = 6;
// The shimmer follows the prize reveal once it has run this share past its end.
inline constexpr float kSaidaRevela = 1.5f;
// Natural size of the placeholders (pixels).
inline constexpr float kLargura = 128, kAltura = 128;

// The sheet's picture of this name, or a placeholder named so.
engine::SpritePtr Quadro(std::string_view nome);
// The frames prefix + 0 … prefix + n − 1.
std::vector<engine::SpritePtr> Quadros(std::string_view prefixo, int n);
// The strawberry's states: closed (bobbing), prize reveal ("state" 1) followed by the opened
// shimmer, empty reveal ("state" 2, holding its last frame).
void MontaMorango(engine::Animator& animator);
// A clip of one of the synthesizer's recipes ("double_win", "coin_tick", ...).
engine::AudioClipPtr Som(std::string_view receita);

}  // namespace MorangoArte
