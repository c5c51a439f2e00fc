// Checks of a recorded bonus game of any kind (see BonusRecovery.h).
#include "bonus/common/BonusRecovery.h"

#include "bonus/caldeirao/CaldeiraoRecovery.h"
#include "bonus/common/MultiplicadorRecovery.h"
#include "bonus/dados/DadosSorteio.h"
#include "bonus/dados/ScriptDados.h"
#include "bonus/morango/MorangoRecovery.h"
#include "bonus/roleta/RoletaSorteio.h"

namespace {

// The dice: their draw, and at most one die picked.
bool ValidaDados(const bonus::BonusHost::BonusState& s) {
  // The shared check does not look at picks, so their number is limited here first; the next line
  // can then read picks[0] as the only pick.
  if (!MultiplicadorRecovery::Valida(s, DadosSorteio::kFaces - 1) || s.picks.size() > 1) return false;
  // No pick passes too: the draw may be recorded while no die has been chosen yet.
  return s.picks.empty() || (s.picks[0] >= 0 && s.picks[0] < ScriptDados::kDados);
}

}  // namespace

bool BonusRecovery::Valida(int kind, const bonus::BonusHost::BonusState& s) {
  switch (kind) {
    case bonus::BonusHost::kMorango: return MorangoRecovery::Valida(s);
    case bonus::BonusHost::kCaldeirao: return CaldeiraoRecovery::Valida(s);
    case bonus::BonusHost::kRoleta: return MultiplicadorRecovery::Valida(s, RoletaSorteio::kMaiorMultiplicador - 1);
    case bonus::BonusHost::kDados: return ValidaDados(s);
    // A kind outside the four is refused, so its record is not resumed.
    default: return false;
  }
}

bool BonusRecovery::NadaDecidido(const bonus::BonusHost::BonusState& s) {
  // won and paid are tested beside the two lists, so a record with empty lists but a credited
  // amount still counts as decided.
  return s.state.empty() && s.picks.empty() && s.won == 0 && s.paid == 0;
}
