// Pictures and sounds of the cauldron game. The cauldrons' clips show pictures of the theme sheets
// "Game/cal" (the pots) and "Game/anb" (the pumpkins) by name, and the number displays show the
// result pictures "Game/50" … "Game/1000" and "Game/bonus" (the pumpkin), so the screen's skin
// changer can re-skin them by name late in the frame. A picture a sheet lacks gives a placeholder
// of the same name, so the screen works before the art exists.
#pragma once
#include <string_view>
#include <vector>

#include "platform/Resources.h"

namespace engine {
class Animator;
}

namespace CaldeiraoArte {

// Resource paths of the background, the two sheets and the pumpkin's result picture.
inline constexpr const char* kFundo = "Game/telab2";
inline constexpr const char* kFolhaPote = "Game/cal";
inline constexpr const char* kFolhaAbobora = "Game/anb";
inline constexpr const char* kResultadoAbobora = "Game/bonus";
// Frames of the clips, prefix + 0 … prefix + n − 1, each followed for the openings by the opened
// picture: pot bubbling, pot opening, pumpkin flickering, pumpkin opening.
inline constexpr const char* kPote = "mv_cal_idle_";
inline constexpr const char* kPoteAbre = "mv_cal_abre_";
inline constexpr const char* kPoteAberto = "mv_cal_aberto";
inline constexpr const char* kAbobora = "mv_anb_idle_";
inline constexpr const char* kAboboraAbre = "mv_anb_abre_";
inline constexpr const char* kAboboraAberta = "mv_anb_aberto";
inline constexpr int kQuadrosParado = 4;
inline constexpr int kQuadrosAbre = 8;
// Frame rates (frames per second at speed 1) of the idle clips, of the idle event's rattle (the
// idle frames, fast, twice) and of the openings.
inline constexpr float kRitmoParado = 6;
inline constexpr float kRitmoBolha = 16;
inline constexpr float kRitmoAbre = 12;
// Trigger of the idle event's bubbling over.
inline constexpr const char* kGatilhoBolha = "bolha";
// The multipliers a display can show (the pumpkin is 255).
inline constexpr int kValores[] = {50, 75, 100, 150, 200, 250, 500, 1000, 255};

// The frames prefix + 0 … prefix + n − 1 of a sheet (placeholders where it has none).
std::vector<engine::SpritePtr> Quadros(const char* folha, std::string_view prefixo, int n);
// The sheet's picture of this name (a placeholder where it has none).
engine::SpritePtr Quadro(const char* folha, std::string_view nome);
// A cauldron's states: pot (bubbling, rattling on the trigger "bolha"), pot opening ("state" 1),
// pumpkin idle (2) and pumpkin opening (3); the openings hold their last (opened) frame.
void MontaCaldeira(engine::Animator& animator);
// A number display's states: nothing until "state" names a value, then that value's picture.
void MontaNumero(engine::Animator& animator);
// The result picture of a value ("Game/" + value; "Game/bonus" for 255).
engine::SpritePtr Resultado(int valor);
// A clip of one of the synthesizer's recipes ("cauldron", "coin_tick", ...).
engine::AudioClipPtr Som(std::string_view receita);

}  // namespace CaldeiraoArte
