// Sound clips of the dice and roulette screens, from the bonus screens' sound bank.
#include "bonus/dados/SonsBonus.h"

#include "bonus/common/BancoDeSons.h"

namespace sons_bonus {

engine::AudioClipPtr Receita(std::string_view name) { return BancoDeSons::Clip(name); }

engine::AudioClipPtr Chocalho() { return BancoDeSons::Clip(BancoDeSons::kChocalho); }

engine::AudioClipPtr Catraca() { return BancoDeSons::Clip(BancoDeSons::kCatraca); }

}  // namespace sons_bonus
