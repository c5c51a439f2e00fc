// The game recall: one record per round in the record table "game_history" of the store's file,
// appended in the frame the bet is taken (with the whole outcome: the 15 symbols, the line wins,
// the bonus triggers and the jackpot flags) and rewritten as the round goes on, until the frame
// that books its prize. The newest 100 rounds are kept. The recall screen reads Newest; a run
// that starts again reads InProgress to find a round whose bet was taken and prize not booked.
// The table is not a preference key: deleting the preferences leaves it whole.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace store {

// How far a round got.
enum class RoundStage {
  BetTaken = 0,   // the bet is taken and the outcome fixed; nothing evaluated yet
  Evaluated = 1,  // the line prize is in the pending prize; bonus games or the double-up may follow
  Booked = 2,     // the prize is in the credit (or the round won nothing): the round is over
};

// One line win of a round.
struct LineWin {
  int line = 0;    // line index 0 … 24
  int symbol = 0;  // winning symbol index
  int level = 0;   // award level of the win
};

// One bonus game played in a round.
struct BonusPlay {
  std::string game;             // "morango", "caldeirao", "abobora", "roleta" or "dados"
  std::int64_t prizeBefore = 0; // the pending prize when it opened (credits)
  std::int64_t prizeAfter = 0;  // the pending prize when it closed (credits)
  std::vector<int> picks;       // the player's picks in order (indices of what was picked)
  bool open = false;            // opened and not closed yet (a run cut short in it may resume it)
  std::vector<int> state;       // what the game has decided (the strawberry board); empty: nothing yet
  std::int64_t won = 0;         // credits the game has won so far
  std::int64_t paid = 0;        // credits of them already counted into the pending prize
};

// One pick of the double-up.
struct DoubleUpStep {
  std::int64_t risked = 0;  // the pending prize the pick risked (credits)
  std::int64_t result = 0;  // the pending prize after it (twice the risk, or 0: lost)
  int pick = 0;             // the strawberry picked (0 … 3)
};

// One round as recorded.
struct GameRound {
  std::int64_t id = 0;           // the record's id (1 for the first round recorded, then one more)
  std::string time;              // "dd/MM/yyyy - HH:mm:ss" when the bet was taken (local time)
  RoundStage stage = RoundStage::BetTaken;
  int betPerLine = 0;            // bet per line (credits)
  int lines = 0;                 // lines played
  std::array<int, 15> symbols{}; // symbol index per cell, reel by reel (reel 0 top, middle, bottom, …)
  std::vector<LineWin> lineWins; // in presentation order
  std::int64_t linePrize = 0;    // credits won on lines
  std::array<int, 4> triggers{}; // bonus triggers: strawberry, cauldron, roulette, dice
  std::array<bool, 3> jackpots{};  // jackpot flags: five pumpkins, four pumpkins, five devils
  // The round's pool step, each part recorded in the frame it is applied, so that a round cut
  // short before it gets it once after a restart and one cut short after it never twice:
  bool jackpotsApplied = false;      // the pools its flags name are awarded (kept when they could not be)
  bool contributionApplied = false;  // a round that won less than its bet has fed a pool (or none was due)
  std::int64_t jackpotPrize = 0; // credits of the pools awarded by the round
  std::vector<BonusPlay> bonusGames;
  std::vector<DoubleUpStep> doubleUps;
  std::int64_t prize = 0;        // credits the round put into the credit
  std::int64_t creditBefore = 0; // credit before the bet
  std::int64_t creditAfter = 0;  // credit when the prize was booked (credit after the bet until then)

  // Bet of the round: bet per line × lines.
  std::int64_t TotalBet() const { return static_cast<std::int64_t>(betPerLine) * lines; }
};

class GameHistory {
 public:
  // Name of the record table.
  static constexpr const char* kTable = "game_history";
  // Rounds kept.
  static constexpr int kKept = 100;

  // Makes (or finds) the table in the open store; false (logged) when it cannot.
  static bool Open();
  // Appends a round and trims the table to the newest kKept rounds; sets round.id to the new
  // record's id and an empty round.time to now. False (logged, nothing kept) when the table cannot
  // be opened.
  static bool Begin(GameRound& round);
  // Rewrites the record round.id with the round's values; false (logged) when there is none.
  static bool Update(const GameRound& round);
  // The newest count rounds, newest first.
  static std::vector<GameRound> Newest(int count);
  // The newest round when its prize is not booked yet.
  static std::optional<GameRound> InProgress();
  // Bonus kind (0 strawberry, 1 cauldron and its pumpkin round, 2 roulette, 3 dice) of a bonus
  // game's name; -1 for a name that is none.
  static int BonusKind(const std::string& game);
  // The bonus games an evaluated round still owes, per kind (its trigger value, 0: none): those
  // won and not closed (every kind records its state, so one left open resumes). Nullopt when it
  // owes none.
  static std::optional<std::array<int, 4>> BonusesToResume(const GameRound& round);
  // True when an evaluated round still owes its pool step (the award of its jackpot flags or its
  // contribution): it stays in progress for the game scene to apply what is missing.
  static bool PoolsOwed(const GameRound& round);
};

}  // namespace store
