// The ranking server's replies as the tournament, the rankings and the jackpot room read them: the
// whole numbers (player count, scores, times), the "[]"-joined nick and avatar parts, the JSON
// records of the list actions, the identifier list and the drawn winner. Whatever the bytes, a
// number is read only when the reply is exactly one, the parts lose nothing, a record list is
// either whole (every score a whole number) or refused with its reason, and no identifier holds a
// line break or the winner a blank.
#include <cctype>
#include <string>

#include "FuzzTarget.h"
#include "free_play/tournament/RankingActions.h"

namespace {

using tournament::RankingActions;

// True when the text, blanks around it aside, is an optional sign and decimal digits only.
bool IsWholeText(std::string_view t) {
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) t.remove_prefix(1);
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

void CheckParts(const std::string& reply) {
  const auto parts = RankingActions::NickAvatarParts(reply);
  if (reply.size() > tournament::kMaxReplyBytes) return;
  std::string joined;
  for (std::size_t i = 0; i < parts.size(); ++i) joined += (i ? "[]" : "") + parts[i];
  FUZZ_EXPECT(joined == reply, "the nick and avatar parts joined by \"[]\" are the reply");
}

void CheckRecords(const std::string& reply) {
  std::string why;
  const auto records = RankingActions::RankRecords(reply, &why);
  if (!records) {
    FUZZ_EXPECT(!why.empty(), "a refused record list says why");
    return;
  }
  for (const auto& r : *records)
    FUZZ_EXPECT(IsWholeText(r.score), "a record's score is a whole number: " + r.score);
}

}  // namespace

MORVANE_FUZZ_TARGET(ranking_replies) {
  const std::string reply = fuzz::Text(data, size);
  if (const auto n = RankingActions::WholeNumber(reply))
    FUZZ_EXPECT(IsWholeText(reply), "a whole number is read only from a whole number's text: " + reply.substr(0, 40));
  CheckParts(reply);
  CheckRecords(reply);
  for (const std::string& id : RankingActions::IdList(reply)) {
    FUZZ_EXPECT(!id.empty() && id.find('\n') == std::string::npos, "an identifier is one line, not empty");
  }
  const std::string winner = RankingActions::WinnerId(reply);
  FUZZ_EXPECT(winner.find(' ') == std::string::npos, "the winner's identifier holds no blank");
  return 0;
}
