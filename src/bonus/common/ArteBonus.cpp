// Sheet pictures with named placeholders, and recipe clips, for the bonus screens.
#include "bonus/common/ArteBonus.h"

#include <memory>
#include <string>

#include "bonus/common/BancoDeSons.h"

namespace ArteBonus {

engine::SpritePtr Placeholder(const char* folha, std::string_view nome, engine::Vec2 tamanho) {
  auto s = std::make_shared<engine::Sprite>();
  s->name = std::string(nome);
  s->path = folha;
  s->width = tamanho.x;
  s->height = tamanho.y;
  // Marks the picture as having no art, while its name and sheet path stay filled in.
  s->missing = true;
  return s;
}

engine::SpritePtr Quadro(const char* folha, std::string_view nome, engine::Vec2 tamanho) {
  // The first match wins. A name not found gets a new placeholder on each call, so two calls need
  // not return the same pointer.
  for (const engine::SpritePtr& s : engine::Resources::LoadSheet(folha))
    if (s && s->name == nome) return s;
  return Placeholder(folha, nome, tamanho);
}

std::vector<engine::SpritePtr> Quadros(const char* folha, std::string_view prefixo, int primeiro, int n,
                                       engine::Vec2 tamanho) {
  std::vector<engine::SpritePtr> out;
  // A start of 3 and n of 2 ask for numbers 3 and 4. Gaps become placeholders, so positions stay
  // aligned; n of 0 gives an empty list.
  for (int i = primeiro; i < primeiro + n; ++i)
    out.push_back(Quadro(folha, std::string(prefixo) + std::to_string(i), tamanho));
  return out;
}

engine::AudioClipPtr Som(std::string_view receita) { return BancoDeSons::Clip(receita); }

}  // namespace ArteBonus
