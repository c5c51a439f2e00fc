// The score hooks' way to the free-play tournament: the live panel (a layer above the bonus games)
// carries the tag "RankControl" and takes the named message "UpdatePlayerScore" with the points.
// Without such a panel (the operator side) the points go nowhere.
#pragma once
#include <optional>

namespace engine {
class Text;
}

namespace bonus {

// The tag of the live tournament panel.
inline constexpr const char* kTagRankControl = "RankControl";

// Sends the points to the live panel; false when there is none.
bool EnviaPontos(int pontos);
// The whole number a text shows (blanks around it ignored); nullopt for no text or another text.
std::optional<int> TextoInteiro(const engine::Text* texto);

}  // namespace bonus
