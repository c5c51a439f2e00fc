// The ranking server's answers.
#include "server/ranking/RankingService.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <map>
#include <tuple>
#include <utility>

#include "server/ranking/RankingInput.h"

namespace morvane_server {
namespace {

constexpr const char* kOk = "OK";
// Length of the top list in Overview; the HTTP lists take theirs from the request or from
// kLongestList.
constexpr int kTopOfConsole = 10;

Reply Text(std::string body) { return Reply{200, std::move(body)}; }

// [from, to) of the period ends a ranking list sums.
std::pair<Seconds, Seconds> RangeOf(RankingRange range, Seconds now) {
  // Day, week and month follow the calendar in UTC around now, and a period counts by the end of
  // its count-down. The general range leaves the switch and gets the widest bounds.
  switch (range) {
    case RankingRange::kDay: return {DayStart(now), DayStart(now) + 86400};
    case RankingRange::kWeek: return {WeekStart(now), WeekStart(now) + 7 * 86400};
    case RankingRange::kMonth: return {MonthStart(now), NextMonthStart(now)};
    case RankingRange::kGeneral: break;
  }
  return {std::numeric_limits<Seconds>::min(), std::numeric_limits<Seconds>::max()};
}

// Nick and avatar of each enrolled device among the ids.
std::map<std::string, std::pair<std::string, std::string>> Enrolments(OperatorStore& operators,
                                                                      const std::vector<std::string>& ids) {
  // One session looks up all the ids. Ids without an enrolment are simply absent from the result,
  // which callers use to tell devices from other players.
  return operators.With([&](StoreSession& s) {
    std::map<std::string, std::pair<std::string, std::string>> found;
    for (const auto& id : ids)
      if (const auto device = s.FindDevice(id)) found[id] = {device->nick, std::to_string(device->avatar)};
    return found;
  });
}

// The players with the nick and avatar of their enrolment.
std::vector<RankedPlayer> WithEnrolments(OperatorStore& operators, std::vector<RankedPlayer> players) {
  // The ids are collected first so that the operator store is entered once for the whole list.
  // Players that are no device keep the nick and avatar they came with.
  std::vector<std::string> ids;
  for (const auto& p : players) ids.push_back(p.socId);
  const auto enrolled = Enrolments(operators, ids);
  for (auto& p : players)
    if (const auto it = enrolled.find(p.socId); it != enrolled.end()) std::tie(p.nick, p.avatar) = it->second;
  return players;
}

}  // namespace

// Used when a request is well formed but comes after the count-down has ended.
Reply Conflict(std::string why) { return Reply{409, std::move(why)}; }

RankingService::RankingService(RankingStore& ranking, OperatorStore& operators, RankingSchedule schedule,
                               Clock clock, LogSink log, UniformPicker pick)
    : ranking_(ranking),
      operators_(operators),
      schedule_(schedule),
      clock_(std::move(clock)),
      log_(std::move(log)),
      pick_(pick ? std::move(pick) : SodiumPicker()) {}

// The way into the ranking store for every answer that needs it. Due periods are settled before
// the work runs, in the same transaction, so the work sees no ended period still waiting for its
// draw, and both use the same now. There is no timer in this class: settlement happens when the
// next request arrives.
template <class Work>
auto RankingService::Run(Work&& work) {
  // Declared outside the transaction so that the draws can be logged after it, which keeps the log
  // sink's time out of the store's lock and logs nothing if With throws.
  std::vector<Settlement> made;
  auto result = ranking_.With([&](RankingSession& s) {
    // The time is read once the transaction holds the store: read before, a stake or score could
    // wait behind the request that settles its period and then land in a pool already drawn.
    const Seconds now = clock_();
    made = SettleDue(s, now);
    return work(s, now);
  });
  for (const auto& settlement : made) log_(DrawLogLine(settlement));
  return result;
}

// Several periods can be due at once when no request came for a while; each is drawn from its own
// pool and gets its own record. Storing the record inside the caller's transaction is what keeps a
// later request from drawing the same period again.
std::vector<Settlement> RankingService::SettleDue(RankingSession& s, Seconds now) {
  std::vector<Settlement> made;
  for (const Seconds end : s.UnsettledEnds(now)) {
    Settlement settlement;
    settlement.periodEnd = end;
    settlement.settledAt = now;
    settlement.players = s.PlayerCount(end);
    // Works on the pool as stored; stakes for this period are refused from its end on, so it can
    // no longer grow.
    DrawPool(settlement, s.Pool(end), pick_);
    // With nine players or fewer the podium stays empty.
    if (settlement.players >= 10) settlement.podium = s.PeriodTop(end, 3);
    s.InsertSettlement(settlement);
    made.push_back(std::move(settlement));
  }
  return made;
}

// Turns players into the JSON list that all ranking actions share. Scores are written as strings.
// It is called with the result of a finished Run, so the operator store is not entered while the
// ranking transaction is open.
Reply RankingService::Records(const std::vector<RankedPlayer>& players) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& p : WithEnrolments(operators_, players))
    list.push_back({{"socID", p.socId},
                    {"playerName", p.firstName},
                    {"score", std::to_string(p.score)},
                    {"avatar", p.avatar},
                    {"nick", p.nick},
                    {"thumbPath", p.photo.empty() ? "AQ" : p.photo}});
  // Text that is not valid UTF-8 gets replacement characters; with the default handler dump would
  // throw and the whole list would be lost to one bad name.
  return Text(list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

Reply RankingService::Ranking(RankingRange range) {
  const auto players = Run([&](RankingSession& s, Seconds now) {
    const auto [from, to] = RangeOf(range, now);
    return s.RangeTop(from, to, kLongestList);
  });
  return Records(players);
}

// Answers a flat list of avatar and nick pairs joined by "[]", in the order of the ids. The two
// stores are asked one after the other, not nested.
Reply RankingService::LiveNicks(const std::array<std::string, 5>& ids) {
  std::vector<std::string> listed;
  for (const auto& id : ids) {
    // An unused slot is skipped, so it takes no place in the answer.
    if (id.empty()) continue;
    if (auto why = CheckPlayerId(id, "user"); !why.empty()) return BadRequest(why);
    listed.push_back(id);
  }
  const auto enrolled = Enrolments(operators_, listed);
  const auto known = Run([&](RankingSession& s, Seconds) {
    std::vector<bool> flags;
    for (const auto& id : listed) flags.push_back(s.KnowsPlayer(id));
    return flags;
  });
  std::vector<std::string> parts;
  for (std::size_t i = 0; i < listed.size(); ++i) {
    const auto it = enrolled.find(listed[i]);
    if (it != enrolled.end()) {
      parts.push_back(it->second.second);
      parts.push_back(it->second.first);
    } else if (known[i]) {  // a player that is no enrolled device keeps its place with empty parts
      // A device with avatar 3 and nick Ana followed by such a player gives "3[]Ana[][]". An id
      // unknown to both stores adds nothing.
      parts.insert(parts.end(), {"", ""});
    }
  }
  std::string body;
  for (std::size_t i = 0; i < parts.size(); ++i) body += (i ? "[]" : "") + parts[i];
  return Text(body);
}

Reply RankingService::PlayerCount() {
  // At(now) still names the ended period during the waiting phase, so its count stays readable
  // until the next count-down starts. The other answers about the current period behave the same
  // way.
  return Text(std::to_string(
      Run([&](RankingSession& s, Seconds now) { return s.PlayerCount(schedule_.At(now).end); })));
}

// Shared by InsertScore and SaveProfile, which check the texts first. A null lastName means the
// request carried no profile, so the stored photo data is left alone.
Reply RankingService::RaiseScore(const std::string& socId, const std::string& name, std::int64_t score,
                                 const std::string* lastName, const std::optional<std::string>& photo) {
  return Run([&](RankingSession& s, Seconds now) {
    const RankingPeriod period = schedule_.At(now);
    // Tested inside the transaction with the same now that settled the due periods, so a score
    // cannot enter a period after its settlement. Nothing is saved when it is refused, not even
    // the name.
    if (period.Waiting(now)) return Conflict("o torneio do período " + DateTimeText(period.end) + " já terminou");
    s.SavePlayer(socId, name, now);
    if (lastName) s.SavePhoto(socId, *lastName, photo);
    s.RaiseScore(period.end, socId, score, now);
    return Text(kOk);
  });
}

// All values are checked before the store is entered, so a bad request changes nothing and causes
// no settlement.
Reply RankingService::InsertScore(const std::string& socId, const std::string& name, const std::string& score) {
  std::int64_t value = 0;
  if (auto why = CheckPlayerId(socId, "socID"); !why.empty()) return BadRequest(why);
  if (auto why = CheckPlayerName(name, "name"); !why.empty()) return BadRequest(why);
  if (auto why = ParseBounded(score, "score", 0, kHighestScore, value); !why.empty()) return BadRequest(why);
  return RaiseScore(socId, name, value, nullptr, std::nullopt);
}

Reply RankingService::TopList(const std::string& pcount) {
  std::int64_t count = 0;
  if (auto why = ParseBounded(pcount, "pcount", 1, kLongestList, count); !why.empty()) return BadRequest(why);
  // count was bounded to 1 to kLongestList above, so the narrowing to int loses nothing.
  return Records(Run([&](RankingSession& s, Seconds now) {
    return s.PeriodTop(schedule_.At(now).end, static_cast<int>(count));
  }));
}

Reply RankingService::Profiles(const std::string& socIds) {
  const auto ids = SplitBlanks(socIds);
  // The number is limited before the ids are checked one by one.
  if (ids.size() > static_cast<std::size_t>(kLongestList)) return BadRequest("socids com mais de 50 identificadores");
  for (const auto& id : ids)
    if (auto why = CheckPlayerId(id, "socids"); !why.empty()) return BadRequest(why);
  return Records(Run([&](RankingSession& s, Seconds now) { return s.PeriodScores(schedule_.At(now).end, ids); }));
}

Reply RankingService::SaveProfile(const std::string& socId, const std::string& firstName,
                                  const std::string& lastName, const std::string& score,
                                  const std::optional<std::string>& photo) {
  std::int64_t value = 0;
  if (auto why = CheckPlayerId(socId, "socid"); !why.empty()) return BadRequest(why);
  if (auto why = CheckPlayerName(firstName, "firstname"); !why.empty()) return BadRequest(why);
  // A last name is optional, so an empty one skips the name check instead of failing it.
  if (!lastName.empty())
    if (auto why = CheckPlayerName(lastName, "lastname"); !why.empty()) return BadRequest(why);
  if (auto why = ParseBounded(score, "score", 0, kHighestScore, value); !why.empty()) return BadRequest(why);
  if (photo)
    if (auto why = CheckPhoto(*photo); !why.empty()) return BadRequest(why);
  return RaiseScore(socId, firstName, value, &lastName, photo);
}

Reply RankingService::EventEnd() {
  // Goes through Run although it reads no records, so a device that just asks for the time can
  // also bring about a due settlement.
  return Text(DateTimeText(Run([&](RankingSession&, Seconds now) { return schedule_.At(now).end; })));
}

// Reads the clock without entering the store: it does not wait for other requests and settles
// nothing.
Reply RankingService::Now() { return Text(DateTimeText(clock_())); }

Reply RankingService::PlayerFlag(const std::string& roomId, const std::string& flag) {
  if (auto why = CheckRoomId(roomId); !why.empty()) return BadRequest(why);
  if (flag != "0" && flag != "2" && flag != "3") return BadRequest("flag deve ser 0, 2 ou 3");
  return Run([&](RankingSession& s, Seconds now) {
    // The flag is one of three single digits here, so subtracting '0' gives its number. Unlike
    // stakes and scores, flags are accepted in the waiting phase as well.
    s.SetFlag(roomId, flag[0] - '0', schedule_.At(now).end, now);
    return Text(kOk);
  });
}

Reply RankingService::SingleScore(const std::string& roomId) {
  if (auto why = CheckRoomId(roomId); !why.empty()) return BadRequest(why);
  return Text(std::to_string(
      Run([&](RankingSession& s, Seconds now) { return s.StakeOf(schedule_.At(now).end, roomId); })));
}

Reply RankingService::AllIds() {
  // The list includes rooms that entered with 0, not just those with a stake.
  const auto pool = Run([&](RankingSession& s, Seconds now) { return s.Pool(schedule_.At(now).end); });
  std::string body;
  for (const auto& entry : pool) body += (body.empty() ? "" : "\n") + entry.roomId;
  return Text(body);
}

Reply RankingService::AllScores() {
  return Text(std::to_string(
      Run([&](RankingSession& s, Seconds now) { return s.PoolTotal(schedule_.At(now).end); })));
}

Reply RankingService::Stake(const std::string& roomId, const std::string& score, bool allowZero) {
  if (auto why = CheckRoomId(roomId); !why.empty()) return BadRequest(why);
  // The score is compared as text, so "0" is an entry but "00" is refused, and "01000" is no
  // stake. Each request adds one fixed stake; a higher total takes several requests.
  const bool enter = allowZero && score == "0";
  if (!enter && score != std::to_string(kRoomStake))
    return BadRequest(allowZero ? "score deve ser 1000 (uma aposta) ou 0 (entrada)" : "score deve ser 1000");
  return Run([&](RankingSession& s, Seconds now) {
    const RankingPeriod period = schedule_.At(now);
    // Closing at the end of the count-down is what fixes the pool before SettleDue draws from it.
    if (period.Waiting(now)) return Conflict("apostas fechadas: o período " + DateTimeText(period.end) + " terminou");
    s.AddStake(period.end, roomId, enter ? 0 : kRoomStake, now);
    return Text(kOk);
  });
}

Reply RankingService::Winner() {
  return Text(Run([&](RankingSession& s, Seconds now) {
    // During a count-down this is the previous period's draw, and in the waiting phase that of the
    // period just ended, which Run has settled by now if it was due. No settlement and a pool
    // without stakes both answer an empty text.
    const auto settlement = s.FindSettlement(schedule_.LastEnd(now));
    return settlement ? settlement->winner : std::string();
  }));
}

// All figures are read in one transaction, so the pool, its total and the stake log describe the
// same moment and can be compared with each other. Names and avatars are added after it.
RankingOverview RankingService::Overview(int drawLimit) {
  RankingOverview overview = Run([&](RankingSession& s, Seconds now) {
    RankingOverview o;
    o.now = now;
    o.period = schedule_.At(now);
    o.waiting = o.period.Waiting(now);
    o.players = s.PlayerCount(o.period.end);
    o.top = s.PeriodTop(o.period.end, kTopOfConsole);
    o.pool = s.Pool(o.period.end);
    o.poolTotal = s.PoolTotal(o.period.end);
    o.stakeLogTotal = s.StakeLogTotal(o.period.end);
    o.draws = s.Settlements(drawLimit);
    return o;
  });
  overview.top = WithEnrolments(operators_, std::move(overview.top));
  return overview;
}

}  // namespace morvane_server
