// Every sound the screens loaded over the game play (strawberry pick, cauldron, dice, roulette,
// double-up): the synthesizer's recipes they use, the rattle of a tumbling die and the ratchet tick
// of the wheel. The samples are synthesized once per run, on a worker thread the game scene starts
// while it builds, so no bonus screen's first frame waits for the synthesizer; each clip is made
// in the resource store, on the frame loop's thread, the first time a screen asks for it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Resources.h"

namespace BancoDeSons {

// The die's rattle (about 1.2 s of irregular wooden clicks) and the wheel's ratchet tick.
inline constexpr const char* kChocalho = "dados_chocalho";
inline constexpr const char* kCatraca = "roleta_catraca";

// The name of every sound of the bonus screens, in a fixed order.
const std::vector<std::string>& Nomes();
// Mono 16-bit samples at the synthesizer's rate, synthesized now; empty for a name not in Nomes.
std::vector<int16_t> Amostras(std::string_view nome);
// Starts synthesizing every sound of Nomes on a worker thread, once per run (later calls do
// nothing; where no thread can start, the sounds are synthesized when first asked for).
void Prepara();
// True once the worker has synthesized every sound (also true after Clip waited for it).
bool Pronto();
// The clip of a name: the one in the resource store, else made from the worker's samples (waiting
// for the worker if it is still at it), else synthesized now; null (with a logged error) for a
// name not in Nomes.
engine::AudioClipPtr Clip(std::string_view nome);
// How many times Clip had to synthesize on the frame loop's thread since the run began.
int SintesesNaHora();

}  // namespace BancoDeSons
