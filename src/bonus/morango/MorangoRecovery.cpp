// Checks of a recorded strawberry pick before it resumes.
#include "bonus/morango/MorangoRecovery.h"

#include <array>

namespace {

// Decides whether a recorded pick can be resumed and reads it back. Valida has to pass before the
// other two are used: Tabuleiro copies only the entries that fit, and Terminou takes the last pick
// as an index without a bounds check of its own.
bool Vazio(int premio) { return premio > MorangoSorteio::kUltimoPremio; }

}  // namespace

bool MorangoRecovery::Valida(const bonus::BonusHost::BonusState& s) {
  // The size test comes first because the picks below index into state.
  if (s.state.size() != MorangoSorteio::kMorangos || s.paid < 0 || s.paid > s.won) return false;
  for (int premio : s.state)
    if (premio < 0 || premio > MorangoSorteio::kVazioLimite) return false;
  std::array<bool, MorangoSorteio::kMorangos> visto{};
  for (std::size_t i = 0; i < s.picks.size(); ++i) {
    const int n = s.picks[i];
    // The range test must precede the look into visto, which also refuses a strawberry picked
    // twice.
    if (n < 0 || n >= MorangoSorteio::kMorangos || visto[static_cast<std::size_t>(n)]) return false;
    visto[static_cast<std::size_t>(n)] = true;
    // Nothing is picked after the empty strawberry that ends the game.
    if (Vazio(s.state[static_cast<std::size_t>(n)]) && i + 1 < s.picks.size()) return false;
  }
  return true;
}

MorangoSorteio::Tabuleiro MorangoRecovery::Tabuleiro(const bonus::BonusHost::BonusState& s) {
  MorangoSorteio::Tabuleiro t{};
  for (std::size_t i = 0; i < t.size() && i < s.state.size(); ++i) t[i] = s.state[i];
  return t;
}

bool MorangoRecovery::Terminou(const bonus::BonusHost::BonusState& s) {
  return !s.picks.empty() && Vazio(s.state[static_cast<std::size_t>(s.picks.back())]);
}
