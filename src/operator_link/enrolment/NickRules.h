// What the nick panel accepts as a nick, the same as the operator server: 3 to 32 characters of
// valid UTF-8, no control characters, no "[]" (ranking replies join nicks with it) and no "#" (it
// would split the device status answer).
#pragma once
#include <string>
#include <string_view>

namespace operator_link {

// Fewest and most characters (code points) of a nick.
inline constexpr int kNickMinimum = 3;
inline constexpr int kNickMaximum = 32;

// The nick panel's notice for a nick it refuses, or "" when the nick is accepted.
std::string NickProblem(std::string_view nick);

}  // namespace operator_link
