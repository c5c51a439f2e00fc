// The round controller's part of the game recall: it keeps the record of the current round and
// writes it to the store (store/GameHistory.h) at each step, in the frame the step happens: the
// bet with the whole outcome, the line prize put in the pending prize, the pools awarded and the
// contribution made, each bonus game and double-up visit with the pending prize before and after,
// and the booking of the prize into the credit, after which the meters' self-audit runs.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "store/GameHistory.h"

class RoundRecorder {
 public:
  // A round's bet is taken: its record, filled with the outcome and the credits, is appended. A
  // round still open (not booked) is booked first as it stands.
  void Begin(store::GameRound round);
  // The line prize is in the pending prize.
  void Evaluated(std::int64_t linePrize);
  // A pool awarded this many credits into the pending prize.
  void JackpotAwarded(std::int64_t credits);
  // The pool step's parts are applied: the award of the jackpot flags, the contribution.
  void JackpotsApplied();
  void ContributionApplied();
  // A bonus game (its scene name) opened over this pending prize, or closed leaving this one.
  void BonusOpened(const std::string& game, std::int64_t premio);
  void BonusClosed(std::int64_t premio);
  // The bonus game in front has decided this state (the strawberry board), won this many credits
  // so far and counted this many of them into the pending prize.
  void BonusProgress(const std::vector<int>& state, std::int64_t won, std::int64_t paid);
  // A round found in progress at start goes on with this record (nothing is appended).
  void Resume(const store::GameRound& round);
  // A pick on the screen in front (index of what was picked) with the pending prize at that
  // moment: a bonus game's pick, or a double-up step risking that prize.
  void Pick(int index, std::int64_t premio);
  // The double-up opened over this pending prize, or closed leaving this one.
  void DoubleUpOpened(std::int64_t premio);
  void DoubleUpClosed(std::int64_t premio);
  // A collection moved this many credits into the credit; whole: nothing of the prize waits.
  void Collected(std::int64_t credits, std::int64_t creditAfter, bool whole);
  // The round is over with nothing more to collect (it won nothing, or the double-up lost it).
  void Book(std::int64_t creditAfter);
  // A round is recorded and its prize not yet booked.
  bool open() const { return open_; }
  // The record of the current (or last) round.
  const store::GameRound& round() const { return round_; }

 private:
  void Write();

  store::GameRound round_;
  bool open_ = false;
  bool bonusOpen_ = false;
  bool doubleUpOpen_ = false;
  bool stepOpen_ = false;  // the newest double-up step waits for its result
};
