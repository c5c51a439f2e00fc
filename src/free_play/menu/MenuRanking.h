// The menu's place in the general ranking: the "g_rank" reply of the ranking server read as its
// list of records (best first), and the player's place among the first ten.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One entry of a ranking list as the menu keeps it.
struct MenuRankEntry {
  std::string plName;  // the player's first name ("ID" + device identifier)
  int score = 0;
  std::string avatar;
  std::string nick;
};

// Largest reply read (bytes); a larger one is refused.
inline constexpr std::size_t kMaxRankingReply = 4 * 1024 * 1024;

// The records of a "g_rank" reply in the server's order, or nullopt with the reason in *why: not a
// JSON array of objects, a member that is not text (a number is taken for "score"), a score that
// is not a whole number, a photo that is not base64url text, or a reply above kMaxRankingReply.
std::optional<std::vector<MenuRankEntry>> ReadRankingReply(std::string_view body, std::string* why);

// "1" to "10": the 1-based place of the first of the first ten entries named firstName; "10+"
// when none of them is.
std::string RankingPlace(const std::vector<MenuRankEntry>& ranking, std::string_view firstName);
