// The round of the game scene: spin request, outcome generation, the stepwise and the quick stop of
// the reels, the evaluation and presentation of wins, the bonus check, maximum bet, autoplay and the
// way back to the menu.
#include <algorithm>
#include <string>

#include "game/MainScript.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "store/Database.h"
#include "store/StoreKeys.h"
#include "store/Variaveis.h"

using engine::Routine;
using engine::WaitForSeconds;

namespace {

// Waits of the round, in seconds.
constexpr double kStopDelay = 0.3;
constexpr double kFirstReelStep = 0.07;
constexpr double kReelStepGrowth = 0.05;
constexpr double kQuickStopEvaluation = 0.5;
constexpr double kWinPresentation = 0.1;
constexpr double kBeforeBonus = 2.0;
constexpr double kBonusCheckDelay = 0.5;
constexpr double kMaximoDelay = 0.25;
constexpr double kAutoplayPeriod = 1.5;
constexpr double kAutoplayRoundWait = 2.5;
constexpr double kMenuDelay = 1.0;

// Bet per line at most, and the line count of the maximum bet.
constexpr int kMaxBet = 40;

}  // namespace

// ---- Spin request --------------------------------------------------------------------------------

void MainScript::Joga() {
  lastActivity = 0;
  cliques = 0;
  if (sPgt) {
    Paga();
    return;
  }
  if (pgAgendado) {
    StartRoutine(paga(), "paga");
    return;
  }
  if (!jogando) {
    // bonusShow covers a bonus screen still opening (the cauldron waits a second before it loads).
    if (!Rodando() && !TemBonus && !bonusShow) StartRound();
    return;
  }
  if (Rodando() && podeFrear) {
    skip = true;
    StartRoutine(ParaRolosSeco(), "ParaRolosSeco");
  }
}

void MainScript::StartRound() {
  if (BetRefusedAboveMaximum()) return;  // a pay-out first (see MainScriptMoney.cpp)
  const int bet = TotalBet();
  if (credito < bet) {
    jogaAuto = false;
    onNotEnoughtCredits.Invoke();
    return;
  }
  onPlay.Invoke();
  pago = 0;
  podeFrear = false;
  credito -= bet;
  jogando = true;
  // Only an accepted spin opens a round for evaluation: a press during the round (a quick stop, or
  // one while the wins are presented) must not let a stop routine that is still waiting evaluate
  // the same round a second time.
  newRound = true;
  ++rodada;
  // Stop routines of the previous round that outlived it (quick stop) must not touch this round.
  StopRoutine("PrepareStop");
  StopRoutine("ParaRolosSeco");
  RemoveAnimSlot();
  LimpaLinhas();
  AnimaRolos();
  StoreCredito();
  dbase->SetLeitura(kMeterAposta, bet);
  dbase->IncreaseApostado(bet);
  RecordBet(bet);
  for (int id = 1; id <= 4; ++id)
    dbase->SetAcumefect(id, dbase->GetAcumefect(id) + dbase->acupor / 100.0 * bet);
  skip = false;
  StartRoutine(PrepareStop(), "PrepareStop");
}

void MainScript::AnimaRolos() {
  onStartRolls.Invoke();
  canDouble = false;
  Gera();
  reels.StartRolls();
}

// ---- Reel stops ------------------------------------------------------------------------------------

Routine MainScript::PrepareStop() {
  const long long round = rodada;
  co_await WaitForSeconds{kStopDelay};
  if (skip) co_return;
  double step = kFirstReelStep;
  for (int r = 0; r < kReels; ++r) {
    co_await WaitForSeconds{step};
    reels.StopReel(r);
    step += kReelStepGrowth;
  }
  pago = 0;
  if (round == rodada) StartRoutine(Verifica(), "Verifica");
  onStopRolls.Invoke();
}

Routine MainScript::ParaRolosSeco() {
  const long long round = rodada;
  reels.StopAll();
  pago = 0;
  onStopRolls.Invoke();
  co_await WaitForSeconds{kQuickStopEvaluation};
  if (round == rodada) StartRoutine(Verifica(), "Verifica");
}

// ---- Evaluation ------------------------------------------------------------------------------------

Routine MainScript::Verifica() {
  if (!newRound || Rodando()) co_return;
  newRound = false;
  ++avaliacoes;
  ResetPremio();
  bonusToCall = {0, 0, 0, 0};
  paylines::FillPlna(plna, slotTileValues, lineBet, slotLinhas);
  IncreasePremio(outcome.nBonus);
  recorder.Evaluated(outcome.nBonus);
  bonusToCall = outcome.bonus;
  const std::vector<Outcome::Win> wins = outcome.premios;
  const bool bonusDue = std::any_of(bonusToCall.begin(), bonusToCall.end(), [](int n) { return n > 0; });
  if (!wins.empty() || bonusDue) LogPoolStepWait();
  for (const auto& win : wins) {
    HighLightSlot(win.linha, win.valor);
    ShowLine(win.linha);
    RaiseAward(win.caseId);
    co_await WaitForSeconds{kWinPresentation};
  }
  for (const auto& win : wins) ShowAnimSlotWin(win.linha, win.valor);
  if (!wins.empty()) onPrizeShown.Invoke();
  if (bonusDue) {
    onAward1.Invoke();
    co_await WaitForSeconds{kBeforeBonus};
    StartRoutine(CheckBonus(), "CheckBonus");
  }
  PagaAcumulado();
  recorder.JackpotsApplied();
  if (premio > 0) pgAgendado = true;
  PosVerifica();
}

void MainScript::LogPoolStepWait() {
  // The pool step follows the presentation: a cut before it is finished by the round recovery.
  const std::string rodada = "Rodada " + std::to_string(recorder.round().id) + " avaliada: ";
  if (outcome.saiuac1 || outcome.saiuac2 || outcome.saiuac3)
    engine::Debug::Log(rodada + "acumulado pago apos a apresentacao");
  else if (premio < TotalBet())
    engine::Debug::Log(rodada + "contribuicao aos acumulados apos a apresentacao");
}

void MainScript::RaiseAward(int level) {
  switch (level) {
    case 0: onAward0.Invoke(); break;
    case 1: onAward1.Invoke(); break;
    case 2: onAward2.Invoke(); break;
    case 3: onAward3.Invoke(); break;
    case 4: onAward4.Invoke(); break;
    default: break;  // bonus-only records raise no award event
  }
}

void MainScript::PosVerifica() {
  ContribuiAcumulado(premio);
  jogando = false;
  BookRoundIfSettled();  // a round that won nothing ends here
}

// ---- Bonus check -----------------------------------------------------------------------------------

Routine MainScript::CheckBonus() {
  if (std::all_of(bonusToCall.begin(), bonusToCall.end(), [](int n) { return n <= 0; })) {
    TemBonus = false;
    co_return;
  }
  jogaAuto = false;
  TemBonus = true;
  LogBonusDue();
  co_await WaitForSeconds{kBonusCheckDelay};
  if (!bonusShow) CallBonus();
}

void MainScript::CallBonus() {
  if (DoubleUpOpen()) return;  // stays due; the double-up's exit runs the bonus check again
  bonusShow = true;
  canDouble = false;  // no double-up over a bonus game; the exit of the round's last one offers it
  bool opened = false;
  if (bonusToCall[0] > 0) {
    ShowMorango();
    opened = true;
  } else if (bonusToCall[1] > 0) {
    StartRoutine(ShowCaldeirao(), "ShowCaldeirao");
    opened = true;
  } else if (bonusToCall[2] > 0) {
    ShowRoleta();
    opened = true;
  } else if (bonusToCall[3] > 0) {
    ShowDados();
    opened = true;
  }
  if (opened && bonusShow) {
    if (mainCanvas) mainCanvas->SetActive(false);
    if (rankCanvas) rankCanvas->SetActive(false);
  }
  if (!opened) bonusShow = false;
}

// ---- Maximum bet, lines, autoplay, menu -------------------------------------------------------------

void MainScript::SetLines(int l) {
  if (jogaAuto) return;
  if (canDouble) {
    DobrarNew();
    return;
  }
  LimpaLinhas();
  lineBet = l;
  if (l == 1 || l == 5 || l == 9 || l == 15 || l == 25)
    for (int i = 0; i < l; ++i) linhas[i] = true;
  showCut();
}

Routine MainScript::Maximo() {
  cliques = 0;
  lastActivity = 0;
  if (jogaAuto || !InGameScreen() || canDouble || jogando) co_return;
  apBet = kMaxBet;
  SetLines(kLines);
  co_await WaitForSeconds{kMaximoDelay};
  Joga();
}

Routine MainScript::Joga_Auto() {
  cliques = 0;
  if (!InGameScreen()) co_return;
  lastActivity = 0;
  if (canDouble) co_return;
  jogaAuto = !jogaAuto;
  if (jogando) co_await WaitForSeconds{kAutoplayRoundWait};
  StartRoutine(autoStart(), "autoStart");
}

Routine MainScript::autoStart() {
  for (;;) {
    if (!jogando) {
      if (!jogaAuto) co_return;
      Joga();
    } else if (!jogaAuto) {
      co_return;
    }
    co_await WaitForSeconds{kAutoplayPeriod};
  }
}

Routine MainScript::Menu() {
  // Leaving ends the scene's routines: a round in play (its spin, evaluation, pool step, bonus
  // games or double-up) would lose what it still owes, and the collection below would book it
  // before its end. It finishes first (MENU stops autoplay, so the next press leaves); a round
  // started on the way out keeps the game here.
  jogaAuto = false;
  const auto roundInPlay = [this] { return jogando || BonusDue() || DoubleUpOpen(); };
  if (roundInPlay()) co_return;
  StartRoutine(paga(), "paga");
  co_await WaitForSeconds{kMenuDelay};
  if (roundInPlay()) co_return;
  if (!engine::SceneManager::IsRegistered(kSceneMenu)) {
    // Without a menu the game scene stays: leaving it would leave nothing on the screen.
    engine::Debug::LogError(std::string("Scene '") + kSceneMenu + "' is not available; staying in the game");
    co_return;
  }
  if (engine::Scene* active = engine::SceneManager::GetActiveScene())
    engine::SceneManager::UnloadScene(active->name());
  engine::SceneManager::LoadScene(kSceneMenu);
}
