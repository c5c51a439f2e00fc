// The ranking server over HTTP.
#include "server/ranking/RankingRoutes.h"

#include <httplib.h>

#include <functional>
#include <map>
#include <optional>

#include "operator_link/protocol/PercentEncoding.h"
#include "server/HttpReply.h"
#include "server/ranking/RankingService.h"

namespace morvane_server {
namespace {

// A key the action needs is not in the request.
struct MissingKey {
  // Thrown by Params::Need and caught in AnswerGet, which names the key in its reply; handlers can
  // therefore ask for keys without testing each one.
  std::string key;
};

// The decoded keys and values of one request.
class Params {
 public:
  // Takes over the map, so the references Need returns stay valid as long as this object, which
  // AnswerGet keeps until the handler has returned.
  explicit Params(std::map<std::string, std::string> values) : values_(std::move(values)) {}
  const std::string& Need(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) throw MissingKey{key};
    return it->second;
  }
  // For keys whose absence has a meaning of its own, as in GetTime.
  std::optional<std::string> Find(const std::string& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? std::nullopt : std::optional<std::string>(it->second);
  }

 private:
  std::map<std::string, std::string> values_;
};

// The query of the target, decoded; the reason in `why` when a pair does not decode or repeats.
std::optional<std::map<std::string, std::string>> DecodeQuery(const std::string& target, std::string& why) {
  std::map<std::string, std::string> values;
  const auto question = target.find('?');
  // A target without a query is not an error here; the empty map makes the missing "action" the
  // reason given later.
  if (question == std::string::npos) return values;
  const std::string query = target.substr(question + 1);
  std::size_t start = 0;
  while (start < query.size()) {
    // At the last pair find returns npos, which min turns into the end of the query; start then
    // moves past it and the loop ends.
    const auto end = std::min(query.find('&', start), query.size());
    const std::string pair = query.substr(start, end - start);
    start = end + 1;
    // Tolerates doubled or trailing separators: "a=1&&b=2&" still gives two pairs.
    if (pair.empty()) continue;
    const auto equals = pair.find('=');
    const auto key = operator_protocol::PercentDecode(pair.substr(0, equals));
    // The pair is split before decoding, so an encoded "&" or "=" stays part of its value. Only
    // the first "=" separates: "a=b=c" gives key "a" and value "b=c", and a pair without "=" gives
    // an empty value.
    const auto value = operator_protocol::PercentDecode(equals == std::string::npos ? "" : pair.substr(equals + 1));
    if (!key || !value) {
      why = "valor mal codificado: " + pair;
      return std::nullopt;
    }
    // Keys are compared after decoding, so two different spellings of one key count as a repeat.
    // Refusing it avoids having to choose between two values.
    if (!values.emplace(*key, *value).second) {
      why = "chave repetida: " + *key;
      return std::nullopt;
    }
  }
  return values;
}

using Handler = std::function<Reply(RankingService&, const Params&)>;

// json tells SendAnswer which content type a successful answer gets; the handler turns the decoded
// keys into a call of the service.
struct Action {
  bool json;
  Handler handler;
};

// Builds a handler with its range captured by value, so one function serves all the ranking
// actions.
Handler Range(RankingRange range) {
  return [range](RankingService& s, const Params&) { return s.Ranking(range); };
}

Reply GetTime(RankingService& s, const Params& p) {
  // An absent "id" asks for the end of the count-down and "2" for the present time. Any other
  // value is refused, so a caller cannot mistake one time for the other.
  const auto id = p.Find("id");
  if (!id) return s.EventEnd();
  if (*id == "2") return s.Now();
  return BadRequest("id de gettime deve ser 2 (a hora do servidor) ou ausente (o fim da contagem)");
}

Reply LiveNicks(RankingService& s, const Params& p) {
  std::array<std::string, 5> ids;
  // All five keys must be present, "user1" to "user5", but their values may be empty; the service
  // skips the empty ones.
  for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = p.Need("user" + std::to_string(i + 1));
  return s.LiveNicks(ids);
}

const std::map<std::string, Action>& Actions() {
  using S = RankingService;
  using P = const Params&;
  // Built once on the first call, which the language makes safe between threads, and only read
  // afterwards. insertPlayer and updateScore share Stake and differ in its last argument: only
  // updateScore accepts the 0 that enters a room without a stake.
  static const std::map<std::string, Action> actions{
      {"g_rank", {true, Range(RankingRange::kGeneral)}},
      {"d_rank", {true, Range(RankingRange::kDay)}},
      {"w_rank", {true, Range(RankingRange::kWeek)}},
      {"m_rank", {true, Range(RankingRange::kMonth)}},
      {"f_rank", {true, Range(RankingRange::kGeneral)}},
      {"g_rankgame", {false, LiveNicks}},
      {"playerCount", {false, [](S& s, P) { return s.PlayerCount(); }}},
      {"rankInsert", {false, [](S& s, P p) { return s.InsertScore(p.Need("socID"), p.Need("name"), p.Need("score")); }}},
      {"dbtoxml", {true, [](S& s, P p) { return s.TopList(p.Need("pcount")); }}},
      {"getsocs", {true, [](S& s, P p) { return s.Profiles(p.Need("socids")); }}},
      {"gettime", {false, GetTime}},
      {"playerFlag", {false, [](S& s, P p) { return s.PlayerFlag(p.Need("id"), p.Need("flag")); }}},
      {"singleScore", {false, [](S& s, P p) { return s.SingleScore(p.Need("id")); }}},
      {"allIds", {false, [](S& s, P) { return s.AllIds(); }}},
      {"allScores", {false, [](S& s, P) { return s.AllScores(); }}},
      {"insertPlayer", {false, [](S& s, P p) { return s.Stake(p.Need("id"), p.Need("score"), false); }}},
      {"updateScore", {false, [](S& s, P p) { return s.Stake(p.Need("id"), p.Need("score"), true); }}},
      {"winner", {false, [](S& s, P) { return s.Winner(); }}},
  };
  return actions;
}

void SendAnswer(httplib::Response& res, const Reply& reply, bool json) {
  Send(res, reply);
  // Limited to status 200 because the reasons given with other statuses are plain text, not JSON.
  if (json && reply.status == 200) res.set_content(reply.body, "application/json; charset=utf-8");
}

// Every outcome, including a bad query, an unknown action or a missing key, ends in exactly one
// reply. The query is decoded from the raw target so that DecodeQuery's rules on encoding and
// repeats apply.
void AnswerGet(RankingService& service, const httplib::Request& req, httplib::Response& res) {
  std::string why;
  const auto values = DecodeQuery(req.target, why);
  if (!values) return Send(res, BadRequest(why));
  const Params params(*values);
  try {
    const std::string& name = params.Need("action");
    // Tested before the table so that the reply names the right method instead of calling the
    // action unknown.
    if (name == "saveplf") return Send(res, BadRequest("saveplf é um POST multipart"));
    const auto it = Actions().find(name);
    if (it == Actions().end()) return Send(res, Reply{404, "ação desconhecida: " + name});
    SendAnswer(res, it->second.handler(service, params), it->second.json);
  } catch (const MissingKey& missing) {
    Send(res, BadRequest("falta a chave \"" + missing.key + "\""));
  }
}

// The kit's "saveplf": a multipart form with the player's fields and the photo as file "file".
void AnswerPost(RankingService& service, const httplib::Request& req, httplib::Response& res) {
  std::string why;
  const auto values = DecodeQuery(req.target, why);
  if (!values) return Send(res, BadRequest(why));
  if (!req.is_multipart_form_data()) return Send(res, BadRequest("esperado um formulário multipart"));
  const auto field = [&](const char* name) -> std::optional<std::string> {
    if (!req.has_file(name)) return std::nullopt;
    return req.get_file_value(name).content;
  };
  // The action may stand in the query or in the form; the query wins when both have it, even if
  // its value is empty.
  const auto action = values->count("action") ? values->at("action") : field("action").value_or("");
  if (action != "saveplf") return Send(res, Reply{404, "ação desconhecida por POST: " + action});
  // Tests presence only. An empty field passes on to the service, which checks the contents.
  for (const char* name : {"socid", "firstname", "score"})
    if (!field(name)) return Send(res, BadRequest(std::string("falta o campo \"") + name + "\""));
  // A missing last name becomes an empty text, while a missing photo stays nullopt, so the service
  // can tell no file from an empty file.
  Send(res, service.SaveProfile(*field("socid"), *field("firstname"), field("lastname").value_or(""),
                                *field("score"), field("file")));
}

}  // namespace

void MountRankingRoutes(httplib::Server& http, RankingService& service, const std::string& base) {
  const std::string paths[] = {base + "index.php", base + "index.php/"};
  for (const auto& path : paths) {
    // The handlers keep a reference to the service, which must outlive the HTTP server, and the
    // server may run them on several threads at once.
    http.Get(RoutePattern(path), [&service](const httplib::Request& req, httplib::Response& res) {
      AnswerGet(service, req, res);
    });
    http.Post(RoutePattern(path), [&service](const httplib::Request& req, httplib::Response& res) {
      AnswerPost(service, req, res);
    });
  }
}

}  // namespace morvane_server
