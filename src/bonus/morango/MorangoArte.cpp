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
  for (int i = 1; i <= n; ++i) out.push_back(Quadro(std::string(prefixo) + std::to_string(i)));
  return out;
}

void MontaMorango(engine::Animator& a) {
  std::vector<engine::SpritePtr> premio = Quadros(kAbre, kQuadrosAbre);
  std::vector<engine::SpritePtr> vazio = premio;
  premio.push_back(Quadro(kPremio));
  vazio.push_back(Quadro(kVazio));
  a.AddState({ScriptMorango::kEstadoFechado, Quadros(kParado, kQuadrosParado), kRitmoParado, true});
  a.AddState({ScriptMorango::kEstadoPremio, premio, kRitmoRevela, false});
  a.AddState({ScriptMorango::kEstadoVazio, vazio, kRitmoRevela, false});
  using Mode = engine::AnimatorCondition::Mode;
  a.AddTransition({"", ScriptMorango::kEstadoPremio, {{ScriptMorango::kParametro, Mode::Equals, 1}}});
  a.AddTransition({"", ScriptMorango::kEstadoVazio, {{ScriptMorango::kParametro, Mode::Equals, 2}}});
}

void MontaSeletor(engine::Animator& a) {
  a.AddState({"brilho", Quadros(kSeletor, kQuadrosSeletor), kRitmoSeletor, true});
}

engine::AudioClipPtr Som(std::string_view receita) {
  if (auto clip = engine::Resources::FindClip(receita)) return clip;
  return engine::Resources::CreateClip(std::string(receita), engine::synth::SynthRecipe(receita),
                                       engine::synth::kSampleRate);
}

}  // namespace MorangoArte
