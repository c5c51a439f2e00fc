// The menu's ranking place (see MenuRanking.h).
#include "free_play/menu/MenuRanking.h"

#include <cctype>
#include <charconv>

#include "platform/Json.h"

namespace {

// Turns the ranking server's reply into entries and finds a player's place among them.
// ReadRankingReply checks the size, parses the JSON and hands each array element to ReadRecord,
// which reads the members through TextMember and tests the photo text with Base64Url. One bad
// record refuses the whole list, and its reason travels up through the shared why pointer.
// RankingPlace works on the finished list and relies on its order.
bool Base64Url(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && text[end - 1] == '=') --end;
  // At most two '=' may be cut off, and a single character left over after groups of four cannot
  // hold a byte: 5 characters fail, 6 or 7 pass. Empty text passes, so a record without a photo is
  // accepted.
  if (text.size() - end > 2 || end % 4 == 1) return false;
  for (size_t i = 0; i < end; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (!std::isalnum(c) && c != '-' && c != '_') return false;
  }
  return true;
}

// A member as text: a JSON string, "" when absent; a number only where allowed.
std::optional<std::string> TextMember(const engine::Json& record, std::string_view key, bool numberAllowed) {
  const engine::Json* v = engine::JsonMember(record, key, true);
  if (!v || v->is_null()) return std::string();
  if (v->is_string()) return v->get<std::string>();
  if (numberAllowed && v->is_number_integer()) return std::to_string(v->get<long long>());
  return std::nullopt;
}

std::optional<MenuRankEntry> ReadRecord(const engine::Json& record, std::string* why) {
  if (!record.is_object()) return *why = "a record is not an object", std::nullopt;
  const auto name = TextMember(record, "playerName", false), score = TextMember(record, "score", true),
             avatar = TextMember(record, "avatar", false), nick = TextMember(record, "nick", false),
             thumb = TextMember(record, "thumbPath", false);
  if (!name || !score || !avatar || !nick || !thumb) return *why = "a member is not text", std::nullopt;
  MenuRankEntry e{*name, 0, *avatar, *nick};
  // The end pointer must reach the end of the text, which refuses "12a"; a value too large for int
  // comes back as an error. An absent score arrives here as "" and refuses the record.
  const auto [end, error] = std::from_chars(score->data(), score->data() + score->size(), e.score);
  if (error != std::errc() || end != score->data() + score->size() || score->empty())
    return *why = "the score \"" + *score + "\" is not a whole number", std::nullopt;
  // The photo text is only checked; it is not kept in the entry.
  if (!Base64Url(*thumb)) return *why = "a photo is not base64url text", std::nullopt;
  return e;
}

}  // namespace

std::optional<std::vector<MenuRankEntry>> ReadRankingReply(std::string_view body, std::string* why) {
  std::string scratch;
  // With a null why the reasons go to scratch, so the code below can write through the pointer
  // without testing it.
  if (!why) why = &scratch;
  if (body.size() > kMaxRankingReply) return *why = "the reply is larger than " + std::to_string(kMaxRankingReply) + " bytes", std::nullopt;
  const auto json = engine::ParseJson(body, why);
  if (!json) return std::nullopt;
  if (!json->is_array()) return *why = "the reply is not a JSON array", std::nullopt;
  std::vector<MenuRankEntry> out;
  for (const engine::Json& record : *json) {
    auto e = ReadRecord(record, why);
    if (!e) return std::nullopt;
    out.push_back(std::move(*e));
  }
  return out;
}

std::string RankingPlace(const std::vector<MenuRankEntry>& ranking, std::string_view firstName) {
  // Index 0 gives "1" and index 9 gives "10". If a name occurs twice, the better place wins.
  for (size_t i = 0; i < ranking.size() && i < 10; ++i)
    if (ranking[i].plName == firstName) return std::to_string(i + 1);
  return "10+";
}
