// The social kit of this system: the anonymous player and the web leaderboard client.
#include "platform/Social.h"

#include <array>

#include "platform/Config.h"
#include "platform/Http.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace engine {

namespace {

// A character's position is its six-bit value, so the order must agree with SextetOf.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// The level values every read names, as the kit sends them.
constexpr char kLevels[] = "&levela=l1&levelb=l1&levelc=l1";

std::optional<SocialProfile>& Anonymous() {
  static std::optional<SocialProfile> profile;
  return profile;
}

// Accepts both the URL-safe and the standard characters for 62 and 63, while the encoder writes
// only the URL-safe pair. Anything else gives -1, including '=', which the decoder strips from the
// end beforehand.
int SextetOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '-' || c == '+') return 62;
  if (c == '_' || c == '/') return 63;
  return -1;
}

// A profile's score: a JSON integer or a whole decimal text.
std::optional<int> ScoreOf(const Json& record) {
  // A missing score counts as 0, whereas one that is present but unreadable gives nullopt and
  // makes ProfileOf reject the record.
  const Json* score = JsonMember(record, "score", true);
  if (score == nullptr) return 0;
  // The lowest int serves as the mark for an unreadable score. It is written as a subtraction
  // because 2147483648 doesn't fit an int literal.
  constexpr int kBad = -2147483647 - 1;
  const int value = JsonInt(record, "score", kBad, true);
  if (value == kBad) return std::nullopt;
  return value;
}

// Needs a non-null `error`, which it writes only when it rejects the record.
std::optional<SocialProfile> ProfileOf(const Json& record, std::string* error) {
  if (!record.is_object() || JsonMember(record, "socID", true) == nullptr ||
      !JsonMember(record, "socID", true)->is_string()) {
    *error = "a profile without a text socID";
    return std::nullopt;
  }
  SocialProfile p;
  p.id = JsonString(record, "socID", "", true);
  p.firstName = JsonString(record, "playerName", "", true);
  const std::optional<int> score = ScoreOf(record);
  if (!score) {
    *error = "the score of " + p.id + " is not a whole number";
    return std::nullopt;
  }
  p.totalScore = *score;
  // A picture that can't be decoded leaves the photo empty and doesn't reject the profile.
  if (auto photo = DecodeBase64Url(JsonString(record, "thumbPath", "", true))) p.photo = std::move(*photo);
  return p;
}

}  // namespace

std::string EncodeBase64Url(const std::vector<std::uint8_t>& bytes) {
  std::string out;
  std::size_t i = 0;
  // Three bytes become four characters: 4D 61 6E gives "TWFu". Comparing i + 2 with the size,
  // rather than i with the size minus 2, avoids unsigned wrap-around on short input.
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned v = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
    for (int s = 18; s >= 0; s -= 6) out += kAlphabet[(v >> s) & 63];
  }
  const std::size_t left = bytes.size() - i;
  // The rest is written without padding, its missing low bits as zeros: 4D alone gives "TQ", and
  // 4D 61 gives "TWE".
  if (left == 1) {
    const unsigned v = bytes[i] << 16;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
  } else if (left == 2) {
    const unsigned v = bytes[i] << 16 | bytes[i + 1] << 8;
    for (int s = 18; s >= 6; s -= 6) out += kAlphabet[(v >> s) & 63];
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> DecodeBase64Url(std::string_view text, std::string* error) {
  std::string t(text);
  while (!t.empty() && t.back() == '=') t.pop_back();
  // One character left over carries only six bits, too few for a byte, so no valid text has this
  // length.
  if (t.size() % 4 == 1) {
    if (error) *error = "Illegal base64url string!";
    return std::nullopt;
  }
  std::vector<std::uint8_t> out;
  unsigned buffer = 0;
  int bits = 0;
  for (char c : t) {
    const int v = SextetOf(c);
    if (v < 0) {
      if (error) *error = "a character outside base64url";
      return std::nullopt;
    }
    // Bits collect at the low end and a byte leaves once eight are there. For "TQ", 19 and 16 make
    // 1232 with 12 bits; shifting right by 4 gives 77, which is 4D. The four bits left at the end
    // are dropped.
    buffer = (buffer << 6) | static_cast<unsigned>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xFF));
    }
  }
  return out;
}

// ---- Profiles ----------------------------------------------------------------------------------------

const SocialProfile& Social::AnonymousPlayer() {
  std::optional<SocialProfile>& p = Anonymous();
  // Built on the first call and then reused, so a device id stored later shows up only after
  // ForgetProfiles. That call also ends the life of the object behind the returned reference.
  // Without a stored id the first name is just "ID".
  if (!p) {
    const std::string device = PlayerPrefs::GetString("dispositivo", "");
    std::string firstName = "ID";
    firstName += device;
    p = SocialProfile{device, firstName, "anonimo", 0, {}, {1}};
  }
  return *p;
}

void Social::ForgetProfiles() { Anonymous().reset(); }

std::optional<std::vector<SocialProfile>> Social::ReadProfiles(std::string_view text, std::string* error) {
  std::string why;
  // The size is checked before parsing, so an oversized reply costs no parse; exactly 262144 bytes
  // still pass.
  if (text.size() > 256 * 1024) {
    if (error) *error = "a reply of " + std::to_string(text.size()) + " bytes";
    return std::nullopt;
  }
  const std::optional<Json> doc = ParseJson(text, &why);
  if (!doc || !doc->is_array()) {
    if (error) *error = doc ? "not a list of profiles" : "not JSON: " + why;
    return std::nullopt;
  }
  std::vector<SocialProfile> out;
  // One bad record fails the whole list, so callers never get a partial one. An empty array is a
  // valid, empty result.
  for (const Json& record : *doc) {
    std::optional<SocialProfile> p = ProfileOf(record, &why);
    if (!p) {
      if (error) *error = why;
      return std::nullopt;
    }
    out.push_back(std::move(*p));
  }
  return out;
}

// ---- Replies -----------------------------------------------------------------------------------------

LeaderboardReply::LeaderboardReply(std::shared_ptr<HttpRequest> request) : request_(std::move(request)) {}

bool LeaderboardReply::isDone() const { return request_->isDone(); }

// Parses on first use after the request has finished, and only once, since `read_` is set before
// either outcome. The accessors call it first, so no separate step is needed; until the request is
// done they show no error and no profiles.
void LeaderboardReply::Read() const {
  if (read_ || !request_->isDone()) return;
  read_ = true;
  if (request_->isError()) {
    error_ = request_->error();
    return;
  }
  std::optional<std::vector<SocialProfile>> read = Social::ReadProfiles(request_->text(), &error_);
  // On failure ReadProfiles has already put the reason in `error_`, and this adds where it came
  // from. On success `error_` stays empty, which is what isError relies on.
  if (read) profiles_ = std::move(*read);
  else error_ = "leaderboard reply: " + error_;
}

bool LeaderboardReply::isError() const {
  Read();
  return read_ && !error_.empty();
}

std::string LeaderboardReply::error() const {
  Read();
  return error_;
}

const std::vector<SocialProfile>& LeaderboardReply::profiles() const {
  Read();
  return profiles_;
}

// ---- Leaderboard -------------------------------------------------------------------------------------

Leaderboard::Leaderboard(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {}

// The address is taken from the configuration once, at construction.
Leaderboard::Leaderboard() : Leaderboard(Config::Get().rankingServerUrl) {}

std::string Leaderboard::TopListUrl(int count) const {
  // The base address is joined as it stands, so it must already end with its slash.
  return baseUrl_ + "index.php?action=dbtoxml&pcount=" + std::to_string(count) + kLevels;
}

std::string Leaderboard::ScoresOfUrl(const std::string& id) const {
  // The space after the id is part of the value and is escaped together with it.
  return baseUrl_ + "index.php?action=getsocs&socids=" + EscapeQueryValue(id + " ") + "&pcount=1" + kLevels;
}

std::shared_ptr<LeaderboardReply> Leaderboard::TopList(int count) const {
  return std::make_shared<LeaderboardReply>(HttpRequest::Get(TopListUrl(count)));
}

std::shared_ptr<LeaderboardReply> Leaderboard::ScoresOf(const std::string& id) const {
  return std::make_shared<LeaderboardReply>(HttpRequest::Get(ScoresOfUrl(id)));
}

void Leaderboard::SavePlayer(const SocialProfile& player, const std::vector<int>& scores, int score) const {
  std::string joined;
  // The scores 3 and 10 become "3,10"; an empty list sends an empty field.
  for (int s : scores) joined += (joined.empty() ? "" : ",") + std::to_string(s);
  // The request object isn't kept, so the caller gets no word on whether the save succeeded.
  HttpRequest::PostForm(SaveUrl(), {{"firstname", player.firstName},
                                    {"lastname", player.lastName},
                                    {"socid", player.id},
                                    {"scores", joined},
                                    {"score", std::to_string(score)},
                                    {"file", EncodeBase64Url(player.photo)}});
}

}  // namespace engine
