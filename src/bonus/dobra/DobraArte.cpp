// Pictures of the double-up screen from the theme sheet, with named placeholders.
#include "bonus/dobra/DobraArte.h"

#include "bonus/common/ArteBonus.h"

namespace DobraArte {

namespace {
// Natural size of the placeholders (pixels).
constexpr engine::Vec2 kTamanho{120, 140};
}  // namespace

engine::SpritePtr Quadro(std::string_view nome) { return ArteBonus::Quadro(kFolha, nome, kTamanho); }

std::vector<engine::SpritePtr> Quadros(std::string_view prefixo, int n) {
  return ArteBonus::Quadros(kFolha, prefixo, 1, n, kTamanho);
}

engine::SpritePtr Dobrou() {
  const auto folha = engine::Resources::LoadSheet(kFolha);
  if (static_cast<int>(folha.size()) > kIndiceDobrou && folha[kIndiceDobrou])
    return folha[kIndiceDobrou];
  return ArteBonus::Placeholder(kFolha, kDobrouNome, kTamanho);
}

}  // namespace DobraArte
