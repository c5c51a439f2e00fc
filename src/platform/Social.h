// The social kit: who the player is and the web leaderboard. This system performs no social-network
// login, so the kit always reports nobody logged in and the active player is the anonymous profile
// built once from the device identifier ("dispositivo" in the preference store). No identifier is a
// friend. The leaderboard client talks to the ranking server under the setting rankingServerUrl
// (docs/RANKING-SERVER.md):
//   top list        GET  index.php?action=dbtoxml&pcount=N&levela=l1&levelb=l1&levelc=l1
//   scores of one   GET  index.php?action=getsocs&socids=<id>%20&pcount=1&levela=l1&levelb=l1&levelc=l1
//   save a player   POST index.php?action=saveplf, multipart fields firstname, lastname, socid,
//                   scores (comma-joined), score and file (the photo in base64url text)
// Replies of the two reads: a JSON array of ranking records, best first, each an object with the
// text members "socID", "playerName" (the first name), "score" (a whole number; a JSON number is
// accepted too) and "thumbPath" (the photo in base64url). Every query value is percent-encoded.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class HttpRequest;

// One player as the kit knows it.
struct SocialProfile {
  std::string id;                  // the player's identifier (the device identifier)
  std::string firstName;           // "ID" followed by the device identifier
  std::string lastName;            // "anonimo" for the anonymous player
  int totalScore = 0;              // the player's total score
  std::vector<int> scores;         // level scores (empty for the anonymous player)
  std::vector<std::uint8_t> photo; // encoded picture bytes (a single byte 1: no photo)
};

// A leaderboard read on its way: the request and, once done, the profiles of its reply.
class LeaderboardReply {
 public:
  explicit LeaderboardReply(std::shared_ptr<HttpRequest> request);
  // True once the request is done (failed or answered).
  bool isDone() const;
  // True when done and the transport failed or the reply is not a list of profiles.
  bool isError() const;
  // Why it failed ("" otherwise).
  std::string error() const;
  // The profiles of the reply in the server's order, best first (empty until done or on error).
  const std::vector<SocialProfile>& profiles() const;

 private:
  void Read() const;
  std::shared_ptr<HttpRequest> request_;
  mutable bool read_ = false;
  mutable std::string error_;
  mutable std::vector<SocialProfile> profiles_;
};

class Social {
 public:
  // Nobody is ever logged in with this kit.
  static bool IsLoggedIn() { return false; }
  // The anonymous player, built at first use from "dispositivo" (identifier, "ID" + identifier,
  // "anonimo", no scores, the one-byte blank photo).
  static const SocialProfile& AnonymousPlayer();
  // The active player: the anonymous one, since nobody logs in.
  static const SocialProfile& ActivePlayer() { return AnonymousPlayer(); }
  // Whether an identifier is a friend of the player: never, without a login.
  static bool IsFriend(std::string_view) { return false; }
  // Forgets the built profile so the next use builds it again (a new store or device identifier).
  static void ForgetProfiles();

  // The profiles of a reply text of the leaderboard's reads; nullopt (reason in *error) when it is
  // not a JSON array of objects with a text "socID", a score is not a whole number or the text is
  // longer than 256 KiB.
  static std::optional<std::vector<SocialProfile>> ReadProfiles(std::string_view text, std::string* error);
};

// Photo texts: base64url (RFC 4648 section 5, "-" and "_" for "+" and "/", padding optional).
std::string EncodeBase64Url(const std::vector<std::uint8_t>& bytes);
// The bytes of a base64url text; nullopt with *error "Illegal base64url string!" when its length
// modulo 4 is 1, or a reason when it holds a character outside the alphabet.
std::optional<std::vector<std::uint8_t>> DecodeBase64Url(std::string_view text, std::string* error = nullptr);

// The kit's web leaderboard client.
class Leaderboard {
 public:
  // A client of the leaderboard under this base address (default: the setting rankingServerUrl).
  explicit Leaderboard(std::string baseUrl);
  Leaderboard();

  // Asks for the count best players.
  std::shared_ptr<LeaderboardReply> TopList(int count) const;
  // Asks for the profile of one identifier.
  std::shared_ptr<LeaderboardReply> ScoresOf(const std::string& id) const;
  // Saves a player's score list, score and photo; the answer is not read.
  void SavePlayer(const SocialProfile& player, const std::vector<int>& scores, int score) const;

  // The URLs of the two reads (for tests and logs).
  std::string TopListUrl(int count) const;
  std::string ScoresOfUrl(const std::string& id) const;
  // The address the player is saved to.
  std::string SaveUrl() const { return baseUrl_ + "index.php?action=saveplf"; }

 private:
  std::string baseUrl_;
};

}  // namespace engine
