// Points of the bonus games to the live tournament panel.
#include "bonus/common/PontosTorneio.h"

#include <cctype>
#include <charconv>
#include <string_view>

#include "platform/Object.h"
#include "platform/TextElement.h"

namespace bonus {

bool EnviaPontos(int pontos) {
  engine::GameObject* painel = engine::GameObject::FindWithTag(kTagRankControl);
  // A panel that is found but for which SendMessage returns 0 also gives false.
  return painel != nullptr && painel->SendMessage("UpdatePlayerScore", pontos) > 0;
}

std::optional<int> TextoInteiro(const engine::Text* texto) {
  if (texto == nullptr) return std::nullopt;
  // A view into the element's own string: trimming moves its ends and leaves the shown text
  // unchanged.
  std::string_view t = texto->text;
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
  int valor = 0;
  const auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), valor);
  // The number must use up the whole trimmed text: "12x" and "+5" are refused, "-3" is accepted,
  // and a value too large for int fails through erro.
  if (t.empty() || erro != std::errc() || fim != t.data() + t.size()) return std::nullopt;
  return valor;
}

}  // namespace bonus
