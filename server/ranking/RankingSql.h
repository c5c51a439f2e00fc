// Every SQL statement of the ranking server's tables, in one place.
#pragma once

namespace morvane_server::ranking_sql {

// Holds the SQL text that the store's session prepares and binds. The rows written during play all
// carry period_end, the end time of their period, so one period's scores, stakes and flags are
// found by that value alone. Scores, pool stakes and flags are upserts that keep one row per
// player or room, while stake log, settlement and podium rows are plain inserts. Results are read
// by column position, so a changed SELECT list needs the matching reader changed too. IF NOT
// EXISTS leaves a table already in the file as it is, so an edited column here does not reach
// existing files.
inline constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS ranking_players (
  soc_id TEXT PRIMARY KEY, first_name TEXT NOT NULL, last_name TEXT NOT NULL DEFAULT '',
  photo TEXT NOT NULL DEFAULT '', created_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS ranking_scores (
  period_end INTEGER NOT NULL, soc_id TEXT NOT NULL REFERENCES ranking_players(soc_id),
  score INTEGER NOT NULL, reached_at INTEGER NOT NULL, PRIMARY KEY (period_end, soc_id));
CREATE INDEX IF NOT EXISTS ranking_scores_by_player ON ranking_scores(soc_id);
CREATE TABLE IF NOT EXISTS room_pool (
  period_end INTEGER NOT NULL, room_id TEXT NOT NULL, stake INTEGER NOT NULL,
  entered_at INTEGER NOT NULL, PRIMARY KEY (period_end, room_id));
CREATE TABLE IF NOT EXISTS room_stakes (
  id INTEGER PRIMARY KEY, period_end INTEGER NOT NULL, room_id TEXT NOT NULL,
  amount INTEGER NOT NULL, at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS room_flags (
  period_end INTEGER NOT NULL, room_id TEXT NOT NULL, flag INTEGER NOT NULL, at INTEGER NOT NULL,
  PRIMARY KEY (period_end, room_id));
CREATE TABLE IF NOT EXISTS ranking_settlements (
  period_end INTEGER PRIMARY KEY, settled_at INTEGER NOT NULL, players INTEGER NOT NULL,
  pool INTEGER NOT NULL, candidates TEXT NOT NULL, drawn_index INTEGER NOT NULL, winner TEXT NOT NULL,
  winner_stake INTEGER NOT NULL, reward INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS ranking_podium (
  period_end INTEGER NOT NULL, place INTEGER NOT NULL, soc_id TEXT NOT NULL, score INTEGER NOT NULL,
  PRIMARY KEY (period_end, place));
)sql";

// A repeated save changes only first_name; created_at, last_name and photo keep what the row
// already has.
inline constexpr const char* kSavePlayer =
    "INSERT INTO ranking_players(soc_id, first_name, created_at) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(soc_id) DO UPDATE SET first_name = excluded.first_name";
// A photo of NULL keeps the one saved before.
inline constexpr const char* kSavePhoto =
    "UPDATE ranking_players SET last_name = ?2, photo = COALESCE(?3, photo) WHERE soc_id = ?1";
inline constexpr const char* kKnowsPlayer = "SELECT 1 FROM ranking_players WHERE soc_id = ?1";
// The WHERE on the update makes a lower or equal score a no-op. With 500 reached at time 10, a
// second 500 at time 20 leaves reached_at at 10, so the player keeps the place in a tie that
// kPeriodTop gives to the earlier time.
inline constexpr const char* kRaiseScore =
    "INSERT INTO ranking_scores(period_end, soc_id, score, reached_at) VALUES(?1, ?2, ?3, ?4) "
    "ON CONFLICT(period_end, soc_id) DO UPDATE SET score = excluded.score, reached_at = excluded.reached_at "
    "WHERE excluded.score > ranking_scores.score";
// Columns of a ranked player: soc_id, first_name, photo, score, reached_at.
#define MORVANE_SELECT_PERIOD_SCORES \
  "SELECT s.soc_id, p.first_name, p.photo, s.score, s.reached_at FROM ranking_scores s " \
  "JOIN ranking_players p USING (soc_id) WHERE s.period_end = ?1 "
// Equal scores go to whoever reached them first, then to the smaller soc_id, so the order is the
// same on every call. The inner join drops a score whose player has no row in ranking_players, so
// the player must be saved as well.
inline constexpr const char* kPeriodTop =
    MORVANE_SELECT_PERIOD_SCORES "ORDER BY s.score DESC, s.reached_at, s.soc_id LIMIT ?2";
inline constexpr const char* kPeriodScore = MORVANE_SELECT_PERIOD_SCORES "AND s.soc_id = ?2";
#undef MORVANE_SELECT_PERIOD_SCORES
inline constexpr const char* kPlayerCount = "SELECT COUNT(*) FROM ranking_scores WHERE period_end = ?1";
// The range is half-open: a period ending exactly at ?2 belongs to the next range, so adjoining
// ranges never count a period twice. Ties on the total go to the player whose latest counted score
// is the earliest.
inline constexpr const char* kRangeTop =
    "SELECT s.soc_id, p.first_name, p.photo, SUM(s.score) AS total, MAX(s.reached_at) AS reached "
    "FROM ranking_scores s JOIN ranking_players p USING (soc_id) "
    "WHERE s.period_end >= ?1 AND s.period_end < ?2 GROUP BY s.soc_id "
    "ORDER BY total DESC, reached, s.soc_id LIMIT ?3";

// Entering with 0 and then staking 1000 twice gives one row with stake 2000. entered_at is not
// updated, so later stakes do not move the room in the order kPool returns.
inline constexpr const char* kAddStake =
    "INSERT INTO room_pool(period_end, room_id, stake, entered_at) VALUES(?1, ?2, ?3, ?4) "
    "ON CONFLICT(period_end, room_id) DO UPDATE SET stake = stake + excluded.stake";
inline constexpr const char* kLogStake =
    "INSERT INTO room_stakes(period_end, room_id, amount, at) VALUES(?1, ?2, ?3, ?4)";
inline constexpr const char* kStakeOf = "SELECT stake FROM room_pool WHERE period_end = ?1 AND room_id = ?2";
// The left join keeps rooms that never sent a flag, with NULL in both flag columns. rowid
// separates rooms that entered at the same time, which keeps the pool order stable.
inline constexpr const char* kPool =
    "SELECT r.room_id, r.stake, f.flag, f.at FROM room_pool r LEFT JOIN room_flags f "
    "ON f.period_end = r.period_end AND f.room_id = r.room_id WHERE r.period_end = ?1 "
    "ORDER BY r.entered_at, r.rowid";
inline constexpr const char* kPoolTotal = "SELECT COALESCE(SUM(stake), 0) FROM room_pool WHERE period_end = ?1";
inline constexpr const char* kStakeLogTotal =
    "SELECT COALESCE(SUM(amount), 0) FROM room_stakes WHERE period_end = ?1";
inline constexpr const char* kSetFlag =
    "INSERT INTO room_flags(period_end, room_id, flag, at) VALUES(?1, ?2, ?3, ?4) "
    "ON CONFLICT(period_end, room_id) DO UPDATE SET flag = excluded.flag, at = excluded.at";

// Periods end in order and every request settles all that ended, so the unsettled ones come after
// the newest settlement: the search starts there, not over every score ever sent (every request
// runs it).
inline constexpr const char* kUnsettledEnds =
    "WITH settled(last) AS (SELECT COALESCE(MAX(period_end), -9223372036854775808) FROM ranking_settlements) "
    "SELECT period_end FROM ranking_scores, settled WHERE period_end > last AND period_end <= ?1 "
    "UNION SELECT period_end FROM room_pool, settled WHERE period_end > last AND period_end <= ?1 "
    "ORDER BY period_end";
// A plain INSERT on purpose: period_end is the primary key, so a second settlement of a period
// fails instead of replacing the first draw.
inline constexpr const char* kInsertSettlement =
    "INSERT INTO ranking_settlements(period_end, settled_at, players, pool, candidates, drawn_index, winner, "
    "winner_stake, reward) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)";
inline constexpr const char* kInsertPodium =
    "INSERT INTO ranking_podium(period_end, place, soc_id, score) VALUES(?1, ?2, ?3, ?4)";
// Columns of a settlement, in the order of kInsertSettlement.
#define MORVANE_SELECT_SETTLEMENTS \
  "SELECT period_end, settled_at, players, pool, candidates, drawn_index, winner, winner_stake, reward " \
  "FROM ranking_settlements "
inline constexpr const char* kFindSettlement = MORVANE_SELECT_SETTLEMENTS "WHERE period_end = ?1";
inline constexpr const char* kSettlements = MORVANE_SELECT_SETTLEMENTS "ORDER BY period_end DESC LIMIT ?1";
#undef MORVANE_SELECT_SETTLEMENTS
// The constant 0 fills the reached_at column, which the podium does not store, so the row has the
// same five columns as the other ranked lists. The left join keeps a place even when its player
// row is absent.
inline constexpr const char* kPodium =
    "SELECT d.soc_id, COALESCE(p.first_name, ''), COALESCE(p.photo, ''), d.score, 0 FROM ranking_podium d "
    "LEFT JOIN ranking_players p USING (soc_id) WHERE d.period_end = ?1 ORDER BY d.place";

}  // namespace morvane_server::ranking_sql
