// Checks of a recorded cauldron before it resumes.
#include "bonus/caldeirao/CaldeiraoRecovery.h"

#include <cstdint>

#include "bonus/caldeirao/CaldeiraSorteio.h"

int CaldeiraoRecovery::Ganho(bool abobora, int bonus, int indice) {
  const int valor = CaldeiraSorteio::Valores(abobora)[static_cast<std::size_t>(indice)];
  return valor == CaldeiraSorteio::kAbobora ? 0 : valor * bonus;
}

bool CaldeiraoRecovery::Valida(const bonus::BonusHost::BonusState& s) {
  if (s.state.size() != 3) return false;
  const int rodada = s.state[0], bonus = s.state[1], indice = s.state[2];
  if (rodada < 0 || rodada > 1 || bonus < 0 || indice < 0 || indice >= CaldeiraSorteio::kCaldeiras) return false;
  // The largest multiplier (1000) times a bonus value must stay an int.
  if (static_cast<std::int64_t>(bonus) * 1000 > INT32_MAX) return false;
  if (s.won != Ganho(rodada == 1, bonus, indice) || s.paid < 0 || s.paid > s.won) return false;
  // The pumpkin round follows a pot round whose choice found the pumpkin.
  if (s.picks.size() > static_cast<std::size_t>(rodada) + 1) return false;
  if (rodada == 1 && s.picks.empty()) return false;
  for (int n : s.picks)
    if (n < 0 || n >= CaldeiraSorteio::kCaldeiras) return false;
  // Nothing is counted before the choice.
  return Escolha(s) >= 0 || s.paid == 0;
}

int CaldeiraoRecovery::Escolha(const bonus::BonusHost::BonusState& s) {
  const std::size_t rodada = static_cast<std::size_t>(s.state[0]);
  return s.picks.size() > rodada ? s.picks[rodada] : -1;
}
