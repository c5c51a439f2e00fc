// The ranking server's actions as the device sends them, and the readers of their replies. Every
// action is a GET of the base address (the setting rankingServerUrl) followed by "index.php?action="
// or "index.php/?action=" (each action keeps its own form) and its query; every value is
// percent-encoded, so a nick or identifier with a space, "&" or "#" stays one value. A reply that is
// not what its reader expects gives nullopt; callers keep their last state and log it.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tournament {

// One record of the list actions ("g_rank", "d_rank", "w_rank", "m_rank", "f_rank").
struct PlayerRawData {
  std::string socID, thumbPath, playerName, score, avatar, nick;
};

// Longest reply a reader accepts (bytes); a longer one is refused unread.
inline constexpr std::size_t kMaxReplyBytes = 256 * 1024;

class RankingActions {
 public:
  // Actions under this base address (ends with "/").
  explicit RankingActions(std::string baseUrl);
  // Actions under the setting rankingServerUrl.
  RankingActions();

  // ---- Rankings and the live tournament -------------------------------------------------------

  // "index.php?action=" + d_rank / w_rank / m_rank / g_rank / f_rank for tab 0 to 4.
  std::string RankList(int tab) const;
  // "index.php/?action=g_rankgame&user1=..&user5=.." (an empty id as an empty value).
  std::string RankGame(const std::array<std::string, 5>& ids) const;
  // "index.php/?action=playerCount".
  std::string PlayerCount() const;
  // "index.php/?action=rankInsert&socID=..&name=..&score=..".
  std::string RankInsert(const std::string& id, const std::string& name, int score) const;

  // ---- Event timer ----------------------------------------------------------------------------

  // "index.php?action=gettime": the end of the current count-down.
  std::string GetTime() const;
  // "index.php?action=gettime&id=2": the server's now.
  std::string GetNow() const;

  // ---- Jackpot room ---------------------------------------------------------------------------

  std::string PlayerFlag(const std::string& id, const std::string& flag) const;
  std::string SingleScore(const std::string& id) const;
  std::string AllIds() const;
  std::string AllScores() const;
  std::string InsertPlayer(const std::string& id) const;
  std::string UpdateScore(const std::string& id, int score) const;
  std::string Winner() const;

  // ---- Replies --------------------------------------------------------------------------------

  // A whole decimal number (blanks around it ignored); nullopt otherwise.
  static std::optional<long long> WholeNumber(std::string_view reply);
  // The "[]"-joined avatar and nick pairs of "g_rankgame".
  static std::vector<std::string> NickAvatarParts(std::string_view reply);
  // The records of a list reply (keys matched without regard to case; every member a JSON string,
  // a number accepted for "score"); nullopt, with the reason, when it is not such an array, a
  // score is not a whole number or the reply is longer than kMaxReplyBytes.
  static std::optional<std::vector<PlayerRawData>> RankRecords(std::string_view reply, std::string* error);
  // The identifiers of "allIds", one a line (blank lines dropped).
  static std::vector<std::string> IdList(std::string_view reply);
  // The drawn winner of "winner" with every space removed.
  static std::string WinnerId(std::string_view reply);

  const std::string& baseUrl() const { return baseUrl_; }

 private:
  std::string Slash(std::string_view action) const;
  std::string baseUrl_;
};

}  // namespace tournament
