// Pictures, clips and animator states of the cauldron game.
#include "bonus/caldeirao/CaldeiraoArte.h"

#include <memory>
#include <string>

#include "bonus/caldeirao/caldCtrl.h"
#include "bonus/caldeirao/numCtrl.h"
#include "platform/Animator.h"
#include "platform/Synth.h"

namespace CaldeiraoArte {

namespace {

using Mode = engine::AnimatorCondition::Mode;

engine::SpritePtr Placeholder(const char* folha, const std::string& nome) {
  auto s = std::make_shared<engine::Sprite>();
  s->name = nome;
  s->path = folha;
  s->width = 130;
  s->height = 150;
  s->missing = true;
  return s;
}

std::string Estado(int valor) { return std::string(1, 'v').append(std::to_string(valor)); }

}  // namespace

std::vector<engine::SpritePtr> Quadros(const char* folha, std::string_view prefixo, int n) {
  const std::vector<engine::SpritePtr> sheet = engine::Resources::LoadSheet(folha);
  std::vector<engine::SpritePtr> out;
  for (int i = 1; i <= n; ++i) {
    const std::string nome = std::string(prefixo) + std::to_string(i);
    engine::SpritePtr achado;
    for (const engine::SpritePtr& s : sheet)
      if (s && s->name == nome) {
        achado = s;
        break;
      }
    out.push_back(achado ? achado : Placeholder(folha, nome));
  }
  return out;
}

void MontaCaldeira(engine::Animator& a) {
  a.AddState({caldCtrl::kEstadoPote, Quadros(kFolhaPote, kPote, kQuadrosParado), kRitmoParado, true});
  a.AddState({"pote_bolha", Quadros(kFolhaPote, kBolha, kQuadrosBolha), kRitmoParado, false});
  a.AddState({caldCtrl::kEstadoPoteAbrindo, Quadros(kFolhaPote, kPoteAbre, kQuadrosAbre), kRitmoAbre, false});
  a.AddState({caldCtrl::kEstadoAbobora, Quadros(kFolhaAbobora, kAbobora, kQuadrosParado), kRitmoParado, true});
  a.AddState({caldCtrl::kEstadoAboboraAbrindo, Quadros(kFolhaAbobora, kAboboraAbre, kQuadrosAbre),
              kRitmoAbre, false});
  const char* p = caldCtrl::kParametro;
  a.AddTransition({"", caldCtrl::kEstadoPoteAbrindo, {{p, Mode::Equals, caldCtrl::kPoteAbrindo}}});
  a.AddTransition({"", caldCtrl::kEstadoAbobora, {{p, Mode::Equals, caldCtrl::kAboboraParada}}});
  a.AddTransition({"", caldCtrl::kEstadoAboboraAbrindo, {{p, Mode::Equals, caldCtrl::kAboboraAbrindo}}});
  a.AddTransition({caldCtrl::kEstadoPote, "pote_bolha", {{kGatilhoBolha, Mode::If, 0}}});
  engine::AnimatorTransition volta{"pote_bolha", caldCtrl::kEstadoPote, {}};
  volta.hasExitTime = true;
  a.AddTransition(volta);
}

void MontaNumero(engine::Animator& a) {
  a.AddState({"vazio", {}});
  for (int v : kValores) {
    a.AddState({Estado(v), {Resultado(v)}, 1, false});
    a.AddTransition({"", Estado(v), {{numCtrl::kParametro, Mode::Equals, v}}});
  }
}

engine::SpritePtr Resultado(int valor) {
  if (valor == numCtrl::kAbobora) return engine::Resources::LoadSprite(kResultadoAbobora);
  return engine::Resources::LoadSprite("Game/" + std::to_string(valor));
}

engine::AudioClipPtr Som(std::string_view receita) {
  if (auto clip = engine::Resources::FindClip(receita)) return clip;
  return engine::Resources::CreateClip(std::string(receita), engine::synth::SynthRecipe(receita),
                                       engine::synth::kSampleRate);
}

}  // namespace CaldeiraoArte
