// Sound clips of the dice and roulette screens, synthesized once per run and kept by name in the
// resource store: the engine's ready-made recipes, the rattle of a tumbling die and the ratchet
// tick of the turning wheel.
#pragma once
#include <string_view>

#include "platform/Resources.h"

namespace sons_bonus {

// One of the synthesizer's ready-made sounds ("coin_tick", "reel_stop", "bonus", ...).
engine::AudioClipPtr Receita(std::string_view name);
// The rattle of a die tumbling through the air (about 1.2 s of irregular wooden clicks).
engine::AudioClipPtr Chocalho();
// One short ratchet tick of the wheel passing into the next sector.
engine::AudioClipPtr Catraca();

}  // namespace sons_bonus
