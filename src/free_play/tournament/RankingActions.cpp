// The ranking server's request URLs and reply readers.
#include "free_play/tournament/RankingActions.h"

#include <cctype>
#include <charconv>

#include "platform/Config.h"
#include "platform/Http.h"
#include "platform/Json.h"

namespace tournament {

namespace {

std::string Enc(std::string_view value) { return engine::EscapeQueryValue(value); }

// The result is a view into the caller's buffer and must not outlive it. The casts matter because
// isspace is undefined for negative char values, which bytes above 127 can be.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// A member of a record as text: a JSON string as it is, a JSON integer as its digits (score only).
std::optional<std::string> TextMember(const engine::Json& record, std::string_view key, bool numberOk) {
  const engine::Json* m = engine::JsonMember(record, key, true);
  // A missing or null member is empty text, not an error; nullopt is kept for a member of the
  // wrong type. A score of 1200 becomes "1200", while 1.5 is refused.
  if (m == nullptr || m->is_null()) return std::string();
  if (m->is_string()) return m->get<std::string>();
  if (numberOk && m->is_number_integer()) return std::to_string(m->get<long long>());
  return std::nullopt;
}

// Stops at the first bad member and returns no partial record. The reason is written on failure
// alone, which RankRecords relies on, and error must not be null here.
std::optional<PlayerRawData> RecordOf(const engine::Json& j, std::string* error) {
  if (!j.is_object()) {
    *error = "a record that is not an object";
    return std::nullopt;
  }
  PlayerRawData r;
  // Pairs each key with the address of its field in r, so the loop fills the record in place. The
  // score is left out because it also accepts a number.
  const std::pair<const char*, std::string*> fields[] = {{"socID", &r.socID},         {"thumbPath", &r.thumbPath},
                                                         {"playerName", &r.playerName}, {"avatar", &r.avatar},
                                                         {"nick", &r.nick}};
  for (const auto& [key, out] : fields) {
    std::optional<std::string> v = TextMember(j, key, false);
    if (!v) {
      *error = std::string("the member ") + key + " is not text";
      return std::nullopt;
    }
    *out = std::move(*v);
  }
  std::optional<std::string> score = TextMember(j, "score", true);
  // A missing score arrives as empty text and fails here as well. Each record returned therefore
  // has a score that WholeNumber can read, and the ranking table uses it without a further test.
  if (!score || !RankingActions::WholeNumber(*score)) {
    *error = "a score that is not a whole number";
    return std::nullopt;
  }
  r.score = *score;
  return r;
}

}  // namespace

RankingActions::RankingActions(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {}

// The setting is read once, at construction; an object made earlier keeps its address.
RankingActions::RankingActions() : RankingActions(engine::Config::Get().rankingServerUrl) {}

// Builds the form with a slash before the question mark. Nothing is put between base and
// "index.php", hence the base must end with "/". Further parameters are appended with "&".
std::string RankingActions::Slash(std::string_view action) const {
  return baseUrl_ + "index.php/?action=" + std::string(action);
}

std::string RankingActions::RankList(int tab) const {
  static constexpr const char* kActions[] = {"d_rank", "w_rank", "m_rank", "g_rank", "f_rank"};
  // A tab outside 0 to 4 falls back to index 3, "g_rank", which also keeps the array access in
  // range.
  const int i = tab >= 0 && tab <= 4 ? tab : 3;
  return baseUrl_ + "index.php?action=" + kActions[i];
}

// All five parameters are sent, even for a short list: "a" and "b" give
// "&user1=a&user2=b&user3=&user4=&user5=". The order matters, since RankController assigns the
// reply's pairs to its rows by position.
std::string RankingActions::RankGame(const std::array<std::string, 5>& ids) const {
  std::string url = Slash("g_rankgame");
  for (int i = 0; i < 5; ++i) url += "&user" + std::to_string(i + 1) + "=" + Enc(ids[i]);
  return url;
}

std::string RankingActions::PlayerCount() const { return Slash("playerCount"); }

std::string RankingActions::RankInsert(const std::string& id, const std::string& name, int score) const {
  return Slash("rankInsert") + "&socID=" + Enc(id) + "&name=" + Enc(name) + "&score=" + std::to_string(score);
}

std::string RankingActions::GetTime() const { return baseUrl_ + "index.php?action=gettime"; }

// Can append with "&" because GetTime already carries the "?" and its first parameter.
std::string RankingActions::GetNow() const { return GetTime() + "&id=2"; }

std::string RankingActions::PlayerFlag(const std::string& id, const std::string& flag) const {
  return Slash("playerFlag") + "&id=" + Enc(id) + "&flag=" + Enc(flag);
}

std::string RankingActions::SingleScore(const std::string& id) const { return Slash("singleScore") + "&id=" + Enc(id); }

std::string RankingActions::AllIds() const { return Slash("allIds"); }

std::string RankingActions::AllScores() const { return Slash("allScores"); }

std::string RankingActions::InsertPlayer(const std::string& id) const {
  return Slash("insertPlayer") + "&id=" + Enc(id) + "&score=1000";
}

std::string RankingActions::UpdateScore(const std::string& id, int score) const {
  return Slash("updateScore") + "&id=" + Enc(id) + "&score=" + std::to_string(score);
}

std::string RankingActions::Winner() const { return Slash("winner"); }

// ---- Replies ---------------------------------------------------------------------------------------

std::optional<long long> RankingActions::WholeNumber(std::string_view reply) {
  if (reply.size() > 64) return std::nullopt;
  const std::string_view t = Trim(reply);
  if (t.empty() || t.starts_with("+-")) return std::nullopt;  // one sign at most
  long long v = 0;
  const char* end = t.data() + t.size();
  // from_chars reads a minus but no plus, so a leading plus is stepped over by hand. That is why
  // "+-" had to be refused above: "+-5" would otherwise read as -5.
  const auto [ptr, ec] = std::from_chars(t.data() + (t.front() == '+' ? 1 : 0), end, v);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return v;
}

// Empty parts are kept so that avatars and nicks stay in step: "3[][]7[]Rui" gives "3", "", "7",
// "Rui". An empty reply gives one empty part, an oversized one gives none.
std::vector<std::string> RankingActions::NickAvatarParts(std::string_view reply) {
  std::vector<std::string> parts;
  if (reply.size() > kMaxReplyBytes) return parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = reply.find("[]", from);
    parts.emplace_back(reply.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) break;
    from = at + 2;
  }
  return parts;
}

// All or nothing: one bad record discards those read before it. An empty JSON array is valid and
// gives an empty list, which callers can tell from nullopt.
std::optional<std::vector<PlayerRawData>> RankingActions::RankRecords(std::string_view reply, std::string* error) {
  std::string why;
  if (reply.size() > kMaxReplyBytes) why = "a reply of " + std::to_string(reply.size()) + " bytes";
  // From here on, a non-empty why is the mark of failure. A parse error has to leave its reason
  // there, or it would pass as an empty list.
  const std::optional<engine::Json> doc = why.empty() ? engine::ParseJson(reply, &why) : std::nullopt;
  if (doc && !doc->is_array()) why = "not a JSON array";
  std::vector<PlayerRawData> out;
  if (doc && doc->is_array()) {
    for (const engine::Json& j : *doc) {
      std::optional<PlayerRawData> r = RecordOf(j, &why);
      if (!r) break;
      out.push_back(std::move(*r));
    }
  }
  if (!why.empty()) {
    if (error) *error = why;
    return std::nullopt;
  }
  return out;
}

std::vector<std::string> RankingActions::IdList(std::string_view reply) {
  std::vector<std::string> ids;
  if (reply.size() > kMaxReplyBytes) return ids;
  std::size_t from = 0;
  // After a final newline, from equals the size; substr still allows that and yields an empty
  // line, which is dropped. Trimming also removes the "\r" of "a1\r\nb2", giving "a1" and "b2".
  while (from <= reply.size()) {
    const std::size_t at = reply.find('\n', from);
    const std::string_view line = Trim(reply.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (!line.empty()) ids.emplace_back(line);
    if (at == std::string_view::npos) break;
    from = at + 1;
  }
  return ids;
}

// Blanks inside the text go too: "12 34\r\n" becomes "1234". A reply over 256 bytes gives the same
// empty result as a blank one.
std::string RankingActions::WinnerId(std::string_view reply) {
  std::string id;
  if (reply.size() > 256) return id;
  for (char c : reply)
    if (c != ' ' && c != '\r' && c != '\n' && c != '\t') id += c;
  return id;
}

}  // namespace tournament
