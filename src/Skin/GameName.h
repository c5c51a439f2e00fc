// The themes the game knows, in catalogue order. The round controller keeps the current theme's
// name as text and tints some of its texts by it; the skin manager always selects Morvane.
#pragma once
#include <optional>
#include <string_view>

namespace Skin {

// Theme identifiers; the numeric values are part of the catalogue and never change.
enum class GameName {
  Veltrisa = 0,
  Corvallo = 1,
  Plimo = 2,
  Brastune = 3,
  Quindar = 4,
  Morvane = 5,
  Sulvika = 6,
  Dravento = 7,
  Tessaloo = 8,
  Ombrisk = 9,
};

// Number of themes in the enumeration.
inline constexpr int kGameNameCount = 10;

// Text of a theme: its name ("Morvane"); "" for a value outside the enumeration.
std::string_view ToString(GameName name);

// The theme whose text is exactly `text` (case-sensitive), or nullopt.
std::optional<GameName> ParseGameName(std::string_view text);

}  // namespace Skin
