// The resource path of a player's avatar picture from the stored avatar text.
#pragma once
#include <string>

// Number of avatar pictures, "Avatar/avatar0" to "Avatar/avatar26".
inline constexpr int kAvatarCount = 27;

// "7" -> "Avatar/avatar7"; "" for a text that is not an avatar number (0 to 26).
std::string AvatarPathOf(const std::string& avatar);
