// What the ranking server accepts as values, in one place. Each rule returns an empty text when
// the value is accepted, else why not (one Portuguese line, the body of the 400 answer).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morvane_server {

// Most records a list answers.
inline constexpr int kLongestList = 50;
// Highest score a period accepts.
inline constexpr std::int64_t kHighestScore = 1'000'000'000;
// The one stake of the jackpot room.
inline constexpr std::int64_t kRoomStake = 1000;
// Largest photo the kit may save, in base64url characters.
inline constexpr std::size_t kLargestPhoto = 16 * 1024;

// A player's identifier (the device identifier): 1 to 64 letters, digits, "-" or "_".
std::string CheckPlayerId(std::string_view id, std::string_view key);
// A room identifier: 1 to 32 letters or digits.
std::string CheckRoomId(std::string_view id);
// A player's name: 1 to 64 characters of UTF-8 without control characters.
std::string CheckPlayerName(std::string_view name, std::string_view key);
// A base64url photo: at most kLargestPhoto characters of the base64url alphabet, a length whose
// remainder by 4 is not 1.
std::string CheckPhoto(std::string_view photo);
// A whole number from low to high into `out`; else the reason naming the key.
std::string ParseBounded(std::string_view text, std::string_view key, std::int64_t low, std::int64_t high,
                         std::int64_t& out);
// The identifiers of a blank-separated list (the kit's "socids"); empty entries are skipped.
std::vector<std::string> SplitBlanks(std::string_view text);

}  // namespace morvane_server
