// The round controller's part of the game recall (see RoundRecorder.h).
#include "game/RoundRecorder.h"

#include "store/MoneyAudit.h"

// A round still open is booked with the new round's creditBefore, and this must happen before the
// move replaces round_. If the store refuses the new record, open_ stays false and the later steps
// of this round return at their first check.
void RoundRecorder::Begin(store::GameRound round) {
  if (open_) Book(round.creditBefore);
  round_ = std::move(round);
  round_.stage = store::RoundStage::BetTaken;
  open_ = store::GameHistory::Begin(round_);
  bonusOpen_ = doubleUpOpen_ = false;
}

void RoundRecorder::Evaluated(std::int64_t linePrize) {
  if (!open_) return;
  round_.linePrize = linePrize;
  round_.stage = store::RoundStage::Evaluated;
  Write();
}

void RoundRecorder::JackpotAwarded(std::int64_t credits) {
  if (!open_) return;
  // Added up, since several pools can pay in one round: awards of 500 and 200 leave 700.
  round_.jackpotPrize += credits;
  Write();
}

void RoundRecorder::JackpotsApplied() {
  if (!open_) return;
  round_.jackpotsApplied = true;
  Write();
}

void RoundRecorder::ContributionApplied() {
  if (!open_) return;
  round_.contributionApplied = true;
  Write();
}

void RoundRecorder::BonusOpened(const std::string& game, std::int64_t premio) {
  if (!open_) return;
  // A resumed round opens its open bonus game again, and the cauldron its pumpkin round: the same
  // record goes on.
  const int kind = store::GameHistory::BonusKind(game);
  // bonusOpen_ is only true while bonusGames has an entry, so back() is valid here; a negative
  // kind never counts as a match.
  if (bonusOpen_ && kind >= 0 && store::GameHistory::BonusKind(round_.bonusGames.back().game) == kind) return;
  store::BonusPlay play;
  play.game = game;
  play.prizeBefore = play.prizeAfter = premio;
  play.open = true;
  round_.bonusGames.push_back(std::move(play));
  bonusOpen_ = true;
  Write();
}

void RoundRecorder::BonusClosed(std::int64_t premio) {
  if (!open_ || !bonusOpen_) return;
  round_.bonusGames.back().prizeAfter = premio;
  round_.bonusGames.back().open = false;
  bonusOpen_ = false;
  Write();
}

void RoundRecorder::BonusProgress(const std::vector<int>& state, std::int64_t won, std::int64_t paid) {
  if (!open_ || !bonusOpen_) return;
  store::BonusPlay& play = round_.bonusGames.back();
  play.state = state;
  play.won = won;
  play.paid = paid;
  Write();
}

// An open bonus game is picked up from the last entry, but a double-up starts closed, so
// DoubleUpOpened must run again before Pick records steps.
void RoundRecorder::Resume(const store::GameRound& round) {
  round_ = round;
  open_ = round.id > 0 && round.stage != store::RoundStage::Booked;
  bonusOpen_ = open_ && !round_.bonusGames.empty() && round_.bonusGames.back().open;
  doubleUpOpen_ = stepOpen_ = false;
}

void RoundRecorder::Pick(int index, std::int64_t premio) {
  if (!open_) return;
  if (doubleUpOpen_) {
    // The step before ended with the prize this one risks.
    if (!round_.doubleUps.empty() && stepOpen_) round_.doubleUps.back().result = premio;
    // The result starts equal to the stake until the next pick or the close sets it. Picks at 100
    // and 200, then a close at 0, give 100 to 200 and 200 to 0.
    round_.doubleUps.push_back({premio, premio, index});
    stepOpen_ = true;
  } else if (bonusOpen_) {
    round_.bonusGames.back().picks.push_back(index);
  } else {
    return;
  }
  Write();
}

void RoundRecorder::DoubleUpOpened(std::int64_t) {
  if (!open_) return;
  doubleUpOpen_ = true;
  stepOpen_ = false;
}

void RoundRecorder::DoubleUpClosed(std::int64_t premio) {
  if (!open_ || !doubleUpOpen_) return;
  if (stepOpen_) round_.doubleUps.back().result = premio;
  doubleUpOpen_ = stepOpen_ = false;
  Write();
}

void RoundRecorder::Collected(std::int64_t credits, std::int64_t creditAfter, bool whole) {
  if (!open_) return;
  // Partial collections add up: 30, then 20 with whole set, books a prize of 50.
  round_.prize += credits;
  round_.creditAfter = creditAfter;
  if (whole) {
    Book(creditAfter);
  } else {
    Write();
  }
}

// The stage is written while the round is still open; clearing open_ afterwards makes a second
// booking do nothing.
void RoundRecorder::Book(std::int64_t creditAfter) {
  if (!open_) return;
  round_.creditAfter = creditAfter;
  round_.stage = store::RoundStage::Booked;
  Write();
  open_ = false;
  store::MoneyAudit::CheckAndLog("apos a rodada");
}

void RoundRecorder::Write() {
  if (!store::GameHistory::Update(round_)) open_ = false;  // logged; the round goes on unrecorded
}
