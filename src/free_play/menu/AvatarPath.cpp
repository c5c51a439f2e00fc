// The avatar picture's path (see AvatarPath.h).
#include "free_play/menu/AvatarPath.h"

#include <charconv>

std::string AvatarPathOf(const std::string& avatar) {
  int number = -1;
  const auto [end, error] = std::from_chars(avatar.data(), avatar.data() + avatar.size(), number);
  // The number must use up the whole text: "", "7a" and "27" give "", while "07" passes and gives
  // "Avatar/avatar7".
  if (error != std::errc() || end != avatar.data() + avatar.size() || number < 0 || number >= kAvatarCount) return "";
  return "Avatar/avatar" + std::to_string(number);
}
