// Pictures and sounds shared by the screens loaded over the game (double-up, strawberry pick,
// cauldron, dice, roulette): a picture of a theme sheet by name, with a placeholder of the same
// name where the sheet lacks it (so a screen works before its art exists and the skin changers can
// still re-skin it by name), numbered frames of a clip, and the synthesizer's recipe clips, made
// once per run and kept in the resource store under the recipe's name.
#pragma once
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/Resources.h"

namespace ArteBonus {

// The picture of this name in the sheet folha, or a missing placeholder so named, of the given
// natural size (pixels).
engine::SpritePtr Quadro(const char* folha, std::string_view nome, engine::Vec2 tamanho);
// The frames prefixo + primeiro … prefixo + (primeiro + n − 1) of the sheet folha.
std::vector<engine::SpritePtr> Quadros(const char* folha, std::string_view prefixo, int primeiro, int n,
                                       engine::Vec2 tamanho);
// A missing placeholder picture of the sheet folha, so named, of the given natural size.
engine::SpritePtr Placeholder(const char* folha, std::string_view nome, engine::Vec2 tamanho);
// The clip of one of the bonus screens' sounds ("double_win", "coin_tick", "cauldron", ...), from
// the sound bank (BancoDeSons), which synthesizes them once per run off the frame loop.
engine::AudioClipPtr Som(std::string_view receita);

}  // namespace ArteBonus
