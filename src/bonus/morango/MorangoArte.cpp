// Pictures, clips and animator states of the strawberry pick.
#include "bonus/morango/MorangoArte.h"

#include "bonus/common/ArteBonus.h"
#include "bonus/morango/ScriptMorango.h"
#include "platform/Animator.h"

namespace MorangoArte {

// Turns the pictures of the theme sheet into the clips and the state machine of one strawberry.
// Both picture helpers fix the sheet and the 128 by 128 placeholder size; MontaMorango puts their
// frames into states named by ScriptMorango's constants, and that controller later drives them
// through the integer parameter.
engine::SpritePtr Quadro(std::string_view nome) {
  return ArteBonus::Quadro(kFolha, nome, {kLargura, kAltura});
}

std::vector<engine::SpritePtr> Quadros(std::string_view prefixo, int n) {
  return ArteBonus::Quadros(kFolha, prefixo, 0, n, {kLargura, kAltura});
}

void MontaMorango(engine::Animator& a) {
  a.AddState({ScriptMorango::kEstadoFechado, Quadros(kParado, kQuadrosParado), kRitmoParado, true});
  a.AddState({ScriptMorango::kEstadoPremio, Quadros(kPremio, kQuadrosRevela), kRitmoRevela, false});
  a.AddState({ScriptMorango::kEstadoAberto, Quadros(kAberto, kQuadrosAberto), kRitmoAberto, true});
  a.AddState({ScriptMorango::kEstadoVazio, Quadros(kVazio, kQuadrosRevela), kRitmoRevela, false});
  using Mode = engine::AnimatorCondition::Mode;
  const char* p = ScriptMorango::kParametro;
  a.AddTransition({ScriptMorango::kEstadoFechado, ScriptMorango::kEstadoPremio, {{p, Mode::Equals, 1}}});
  a.AddTransition({ScriptMorango::kEstadoFechado, ScriptMorango::kEstadoVazio, {{p, Mode::Equals, 2}}});
  // This edge has no condition, so its exit time alone takes the prize reveal on to the shimmer.
  // The empty reveal has no edge out and stays on its last frame.
  engine::AnimatorTransition brilho{ScriptMorango::kEstadoPremio, ScriptMorango::kEstadoAberto, {}};
  brilho.hasExitTime = true;
  brilho.exitTime = kSaidaRevela;
  a.AddTransition(brilho);
}

engine::AudioClipPtr Som(std::string_view receita) { return ArteBonus::Som(receita); }

}  // namespace MorangoArte
