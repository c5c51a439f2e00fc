// Pictures, clips and animator states of the cauldron game.
#include "bonus/caldeirao/CaldeiraoArte.h"

#include <string>

#include "bonus/caldeirao/caldCtrl.h"
#include "bonus/caldeirao/numCtrl.h"
#include "bonus/common/ArteBonus.h"
#include "platform/Animator.h"

namespace CaldeiraoArte {

namespace {

using Mode = engine::AnimatorCondition::Mode;

// Natural size of the placeholders (pixels).
constexpr engine::Vec2 kTamanho{130, 150};

constexpr const char* kEstadoBolha = "pote_bolha";

// Builds the name that a value's state and its transition must share: 150 gives "v150" in both.
std::string Estado(int valor) { return std::string(1, 'v').append(std::to_string(valor)); }

}  // namespace

engine::SpritePtr Quadro(const char* folha, std::string_view nome) {
  return ArteBonus::Quadro(folha, nome, kTamanho);
}

std::vector<engine::SpritePtr> Quadros(const char* folha, std::string_view prefixo, int n) {
  return ArteBonus::Quadros(folha, prefixo, 0, n, kTamanho);
}

void MontaCaldeira(engine::Animator& a) {
  std::vector<engine::SpritePtr> pote = Quadros(kFolhaPote, kPote, kQuadrosParado);
  std::vector<engine::SpritePtr> poteAbre = Quadros(kFolhaPote, kPoteAbre, kQuadrosAbre);
  // The opened picture ends the clip and stays on show because the state does not loop: 8 frames
  // plus this one last 0.75 s at 12 frames per second.
  poteAbre.push_back(Quadro(kFolhaPote, kPoteAberto));
  std::vector<engine::SpritePtr> aboboraAbre = Quadros(kFolhaAbobora, kAboboraAbre, kQuadrosAbre);
  aboboraAbre.push_back(Quadro(kFolhaAbobora, kAboboraAberta));
  // The four idle frames played twice make 8, half a second at 16 frames per second.
  std::vector<engine::SpritePtr> bolha = pote;
  bolha.insert(bolha.end(), pote.begin(), pote.end());

  a.AddState({caldCtrl::kEstadoPote, pote, kRitmoParado, true});
  a.AddState({kEstadoBolha, bolha, kRitmoBolha, false});
  a.AddState({caldCtrl::kEstadoPoteAbrindo, poteAbre, kRitmoAbre, false});
  a.AddState({caldCtrl::kEstadoAbobora, Quadros(kFolhaAbobora, kAbobora, kQuadrosParado), kRitmoParado, true});
  a.AddState({caldCtrl::kEstadoAboboraAbrindo, aboboraAbre, kRitmoAbre, false});
  const char* p = caldCtrl::kParametro;
  a.AddTransition({"", caldCtrl::kEstadoPoteAbrindo, {{p, Mode::Equals, caldCtrl::kPoteAbrindo}}});
  a.AddTransition({"", caldCtrl::kEstadoAbobora, {{p, Mode::Equals, caldCtrl::kAboboraParada}}});
  a.AddTransition({"", caldCtrl::kEstadoAboboraAbrindo, {{p, Mode::Equals, caldCtrl::kAboboraAbrindo}}});
  // The rattle starts from the idle pot alone, so the trigger does not interrupt an opening or a
  // pumpkin; the other changes follow the value of the "state" parameter.
  a.AddTransition({caldCtrl::kEstadoPote, kEstadoBolha, {{kGatilhoBolha, Mode::If, 0}}});
  // No condition is set, so the end of the clip is what brings the pot back to idle; the rattle
  // does not loop and would otherwise stay on its last frame.
  engine::AnimatorTransition volta{kEstadoBolha, caldCtrl::kEstadoPote, {}};
  volta.hasExitTime = true;
  a.AddTransition(volta);
}

void MontaNumero(engine::Animator& a) {
  a.AddState({"vazio", {}});
  // The parameter carries the multiplier itself, not its index, so a multiplier added to the
  // draw's tables needs an entry in kValores too, or the display has no state for it.
  for (int v : kValores) {
    a.AddState({Estado(v), {Resultado(v)}, 1, false});
    a.AddTransition({"", Estado(v), {{numCtrl::kParametro, Mode::Equals, v}}});
  }
}

// Loads straight from the resources, without the placeholder size used for the sheets: 500 gives
// "Game/500".
engine::SpritePtr Resultado(int valor) {
  if (valor == numCtrl::kAbobora) return engine::Resources::LoadSprite(kResultadoAbobora);
  return engine::Resources::LoadSprite("Game/" + std::to_string(valor));
}

engine::AudioClipPtr Som(std::string_view receita) { return ArteBonus::Som(receita); }

}  // namespace CaldeiraoArte
