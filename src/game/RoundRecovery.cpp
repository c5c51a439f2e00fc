// Finishing a round cut short (see RoundRecovery.h).
#include "game/RoundRecovery.h"

#include <string>

#include "bonus/common/BonusRecovery.h"
#include "game/MainScript.h"
#include "infrastructure/WatchDog.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextElement.h"

namespace {

engine::Routine HideNotice() {
  co_await engine::WaitForSeconds{RoundRecovery::kAvisoSeconds};
  if (engine::GameObject* o = engine::GameObject::FindIncludingInactive(RoundRecovery::kAvisoName))
    o->SetActive(false);
}

}  // namespace

bool RoundRecovery::Resume(MainScript& main) {
  if (!WatchDog::TakeRecoveryTurn()) return false;  // only the first game scene after a start
  const std::optional<store::GameRound> round = store::GameHistory::InProgress();
  if (!round) return false;
  if (round->stage == store::RoundStage::BetTaken) {
    ResumeSpin(main, *round);
  } else {
    const auto left = store::GameHistory::BonusesToResume(*round);
    // Evaluated and owing nothing: the restore of the pending prize settled it.
    if (!left && !store::GameHistory::PoolsOwed(*round)) return false;
    ShowStoredOutcome(main, *round);
    ApplyPoolStep(main, *round);
    ResumeBonus(main, *round, left.value_or(std::array<int, 4>{}));
  }
  engine::Debug::Log("JOGO RECUPERADO: rodada " + std::to_string(round->id) + " de " + round->time);
  ShowNotice(main);
  return true;
}

std::int64_t RoundRecovery::PrizeBeforeNextBonus(const store::GameRound& round) {
  std::int64_t prize = round.linePrize + round.jackpotPrize;
  for (const store::BonusPlay& play : round.bonusGames)
    if (!play.open) prize += play.paid;
  return prize;
}

void RoundRecovery::ShowStoredOutcome(MainScript& main, const store::GameRound& round) {
  main.apBet = round.betPerLine;
  main.SetLines(round.lines);
  main.LimpaLinhas();  // as at a spin request: the evaluation lights the winning lines
  for (int r = 0; r < MainScript::kReels; ++r) {
    const auto cell = [&](int k) { return round.symbols[static_cast<std::size_t>(r * MainScript::kRows + k)]; };
    for (int k = 0; k < MainScript::kRows; ++k) main.slotTileValues[r][k] = cell(k);
    main.SetSlot(r, cell(0), cell(1), cell(2));
  }
  main.outcome = {};
  for (const store::LineWin& w : round.lineWins) main.outcome.premios.push_back({w.line, w.symbol, w.level});
  main.outcome.nBonus = static_cast<int>(round.linePrize);
  main.outcome.bonus = round.triggers;
  main.outcome.saiuac1 = round.jackpots[0];
  main.outcome.saiuac2 = round.jackpots[1];
  main.outcome.saiuac3 = round.jackpots[2];
  main.recorder.Resume(round);
}

void RoundRecovery::ResumeSpin(MainScript& main, const store::GameRound& round) {
  // The bet is in the meters and out of the credit since the frame that fixed this outcome.
  ShowStoredOutcome(main, round);
  main.jogando = true;
  main.newRound = true;
  main.StartRoutine(main.Verifica(), "Verifica");
}

void RoundRecovery::ApplyPoolStep(MainScript& main, const store::GameRound& round) {
  // What the line wins left pending is in the credit since the restore; what the pools award now
  // is pending, and the contribution counts the round's prize as it stood at its pool step.
  if (!round.jackpotsApplied) {
    main.PagaAcumulado();
    main.recorder.JackpotsApplied();
  }
  if (!round.contributionApplied) main.ContribuiAcumulado(round.linePrize + main.recorder.round().jackpotPrize);
  if (main.premio > 0) main.pgAgendado = true;
}

void RoundRecovery::ResumeBonus(MainScript& main, const store::GameRound& round, const std::array<int, 4>& left) {
  main.bonusToCall = left;
  main.resumedRound = round.id;  // its prize so far is in the credit: the multipliers take it from the record
  const store::BonusPlay* open = nullptr;
  if (!round.bonusGames.empty() && round.bonusGames.back().open) open = &round.bonusGames.back();
  const int kind = open ? store::GameHistory::BonusKind(open->game) : -1;
  if (kind >= 0) {
    MainScript::BonusState s{open->state, open->picks, static_cast<int>(open->won), static_cast<int>(open->paid)};
    if (BonusRecovery::Valida(kind, s)) {
      main.resumedKind = kind;
      main.resumedBonus = std::move(s);
    } else if (!BonusRecovery::NadaDecidido(s)) {
      FinishWithWhatItPaid(main, round, *open, kind);
    }  // else nothing of it was decided: it opens afresh
  }
  main.StartRoutine(main.CheckBonus(), "CheckBonus");
  main.BookRoundIfSettled();  // nothing left to open or collect
}

void RoundRecovery::FinishWithWhatItPaid(MainScript& main, const store::GameRound& round,
                                         const store::BonusPlay& open, int kind) {
  // A record that fails its checks cannot be played on, and a fresh draw of a game that had
  // shown or paid a value could pay it again: the game ends with what it paid (in the credit
  // since the restore) and the round goes on without it.
  engine::Debug::LogError("Bonus '" + open.game + "' da rodada " + std::to_string(round.id) +
                          ": estado gravado invalido; termina com o que pagou (" + std::to_string(open.paid) +
                          " creditos), sem pagar mais");
  main.recorder.BonusClosed(main.premio);
  main.bonusToCall[static_cast<std::size_t>(kind)] = 0;
}

void RoundRecovery::ShowNotice(MainScript& main) {
  engine::GameObject* o = engine::GameObject::FindIncludingInactive(kAvisoName);
  engine::Scene* scene = main.gameObject()->scene();
  if (!o && scene) {
    // Over the reels where the no-credit sign stands, in the notice colour of the game screen
    // (hidden with the buttons while a bonus game is in front).
    o = scene->CreateObject(kAvisoName, main.mainCanvas);
    o->transform.localPosition = main.ic ? main.ic->transform.localPosition : engine::Vec2{400, 300};
    auto* text = o->AddComponent<engine::Text>();
    text->fontSize = 34;
    text->color = engine::Color::Hex(0xFFD24A);
    text->size = {640, 44};
    text->layer = 6 * engine::SpriteRenderer::kOrdersPerLayer + 500;
  }
  if (!o) return;
  if (auto* text = o->GetComponent<engine::Text>()) text->text = kAviso;
  o->SetActive(true);
  main.StopRoutine("HideRecuperado");
  main.StartRoutine(HideNotice(), "HideRecuperado");
}
