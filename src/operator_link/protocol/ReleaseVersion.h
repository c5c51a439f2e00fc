// The release version answer: up to three whole numbers separated by "." ("1.2.10", "2.0", "3").
#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace operator_protocol {

// A version as three parts; a missing part is 0. Compares part by part from the first.
using VersionParts = std::array<int, 3>;

// The first three parts of the text split at "."; missing parts are 0 and parts after the third
// are ignored. nullopt when one of the first three is not a whole number of at least 0 (so "",
// "1..2", "1.x", "-1" cannot be read).
std::optional<VersionParts> ReadReleaseVersion(std::string_view text);

// True when the text is one to three whole numbers of at least 0 separated by ".", nothing else:
// the form the stand-in server accepts for a release it announces.
bool IsReleaseVersionText(std::string_view text);

}  // namespace operator_protocol
