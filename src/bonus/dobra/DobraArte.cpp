// Pictures of the double-up screen from the theme sheet, with named placeholders.
#include "bonus/dobra/DobraArte.h"

#include <memory>

namespace DobraArte {

namespace {

engine::SpritePtr Placeholder(std::string_view nome) {
  auto s = std::make_shared<engine::Sprite>();
  s->name = std::string(nome);
  s->path = kFolha;
  s->width = 120;
  s->height = 140;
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

engine::SpritePtr Dobrou() {
  const auto folha = engine::Resources::LoadSheet(kFolha);
  if (static_cast<int>(folha.size()) > kIndiceDobrou && folha[kIndiceDobrou])
    return folha[kIndiceDobrou];
  return Placeholder(kDobrouNome);
}

}  // namespace DobraArte
