// Text forms of the theme identifiers.
#include "Skin/GameName.h"

#include <array>

namespace Skin {

namespace {

// Converts between theme identifiers and text through one table. The enum value is the index, so
// entries must follow GameName's order: Morvane is 5 and stands sixth.
constexpr std::array<std::string_view, kGameNameCount> kNames = {
    "Veltrisa", "Corvallo", "Plimo",  "Brastune", "Quindar",
    "Morvane",  "Sulvika",  "Dravento", "Tessaloo", "Ombrisk",
};

}  // namespace

std::string_view ToString(GameName name) {
  const int i = static_cast<int>(name);
  // A value cast from 10 gives an empty view instead of reading past the table.
  return i >= 0 && i < kGameNameCount ? kNames[i] : std::string_view{};
}

std::optional<GameName> ParseGameName(std::string_view text) {
  for (int i = 0; i < kGameNameCount; ++i)
    if (kNames[i] == text) return static_cast<GameName>(i);
  return std::nullopt;
}

}  // namespace Skin
