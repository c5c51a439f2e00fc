// The controller's records for the operator: a row of the money history for every credit
// movement, and the game recall's record of each round (RoundRecorder). Each is written in the
// frame of the change it records, so the store's frame commit keeps both or neither.
#include "game/MainScript.h"
#include "store/MoneyHistory.h"

void MainScript::RecordMoney(store::MoneyKind kind, long long amount, const std::string& code) {
  store::MoneyHistory::Append(kind, amount, static_cast<std::int64_t>(credito), code);
}

void MainScript::RecordBet(int bet) {
  store::GameRound round;
  round.betPerLine = apBet;
  round.lines = lineBet;
  for (int r = 0; r < kReels; ++r)
    for (int k = 0; k < kRows; ++k) round.symbols[static_cast<std::size_t>(r * kRows + k)] = slotTileValues[r][k];
  for (const Outcome::Win& w : outcome.premios) round.lineWins.push_back({w.linha, w.valor, w.caseId});
  round.linePrize = outcome.nBonus;
  round.triggers = outcome.bonus;
  round.jackpots = {outcome.saiuac1, outcome.saiuac2, outcome.saiuac3};
  round.creditAfter = static_cast<std::int64_t>(credito);
  round.creditBefore = round.creditAfter + bet;
  recorder.Begin(std::move(round));
}

void MainScript::BookRoundIfSettled() {
  if (recorder.open() && premio == 0 && !jogando && !BonusDue() && !DoubleUpOpen())
    recorder.Book(static_cast<std::int64_t>(credito));
}

void MainScript::BonusPick(int index) { recorder.Pick(index, premio); }

void MainScript::BonusProgress(const BonusState& progress) {
  recorder.BonusProgress(progress.state, progress.won, progress.paid);
}

std::optional<bonus::BonusHost::BonusState> MainScript::TakeResumedBonus(int kind) {
  if (kind != resumedKind) return std::nullopt;
  resumedKind = -1;
  return std::move(resumedBonus);
}

void MainScript::PagaServidor() {
  payoutByServer_ = true;
  Paga();
  payoutByServer_ = false;
}
