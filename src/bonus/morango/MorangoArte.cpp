// Pictures, clips and animator states of the strawberry pick.
#include "bonus/morango/MorangoArte.h"

#include <memory>

#include "bonus/morango/ScriptMorango.h"
#include "platform/Animator.h"
#include "platform/Synth.h"

namespace MorangoArte {

namespace {

engine::SpritePtr Placeholder(std::string_view nome) {
  auto s = std::make_shared<engine::Sprite>();
  s->name = std::string(nome);
  s->path = kFolha;
  s->width = kLargura;
  s->height = kAltura;
  s->missing = true;
  return s;
}

}  // namespace

engine::SpritePtr Quadro(std::string_view nome) {
  for (const engine::SpritePtr& s : engine::Resources::LoadSheet(kFolha))
    if (s && s->name == nome) return s;
  return Placeholder(nome);
}

std::vector<engine::SpritePtr> Quadros(std::string_view prefixo, int n) {
  std::vector<engine::SpritePtr> out;
  for (int i = 0; i < n; ++i) out.push_back(Quadro(std::string(prefixo) + std::to_string(i)));
  return out;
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
  engine::AnimatorTransition brilho{ScriptMorango::kEstadoPremio, ScriptMorango::kEstadoAberto, {}};
  brilho.hasExitTime = true;
  brilho.exitTime = kSaidaRevela;
  a.AddTransition(brilho);
}

engine::AudioClipPtr Som(std::string_view receita) {
  if (auto clip = engine::Resources::FindClip(receita)) return clip;
  return engine::Resources::CreateClip(std::string(receita), engine::synth::SynthRecipe(receita),
                                       engine::synth::kSampleRate);
}

}  // namespace MorangoArte
