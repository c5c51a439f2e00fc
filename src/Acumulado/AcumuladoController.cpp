// The jackpot room: entry, presence flags, stakes, pool refresh, the draw and the claim.
#include "Acumulado/AcumuladoController.h"

#include <algorithm>
#include <optional>

#include "Acumulado/WinnerPopup.h"
#include "free_play/tournament/ClaimLedger.h"
#include "free_play/tournament/MorvaneTimer.h"
#include "game/MainScript.h"
#include "platform/Engine.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/TextElement.h"

using engine::Debug;
using engine::HttpRequest;
using engine::PlayerPrefs;
using engine::WaitForNextFrame;
using engine::WaitForSeconds;
using engine::WaitUntil;
using tournament::RankingActions;

namespace {

// Runs the player's part in one jackpot period, driven by the three timer events hooked up in
// Start. EnterRoom settles the saved identifier and hasAposta; each tick refreshes the clock and,
// with a stake, the pool and reward. A waiter change starts GetWinners, which closes staking and
// opens the pop-up, whose claim comes back through ClaimCredits; a timer change enters the room
// anew. Stakes go through MakeBet and are settled from Update instead of a routine, because
// several of these events stop all routines.
const char* Bool(bool b) { return b ? "True" : "False"; }

// The wait of a room routine for its request (by plain pointer: the routine holds the request).
WaitUntil Done(const std::shared_ptr<HttpRequest>& request) {
  const HttpRequest* pending = request.get();
  return WaitUntil{[pending] { return pending->isDone(); }};
}

}  // namespace

void AcumuladoController::Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

void AcumuladoController::Tell(const char* message, bool value) {
  if (mainScript) mainScript->SendMessage(message, value);
}

std::string AcumuladoController::Period() { return MorvaneTimer::EndTimeText(); }

// ---- Start, flags, leaving --------------------------------------------------------------------------

void AcumuladoController::Start() {
  MorvaneTimer* timer = MorvaneTimer::Instance();
  if (timer) {
    // The callbacks capture this, so OnDestroy must clear the subscription before the object goes.
    // Without a timer nothing is hooked up, and EnterRoom keeps waiting until one exists and has
    // fetched.
    subscription_.Add(timer, timer->TimeTicked, [this] { SetText(); });
    subscription_.Add(timer, timer->WaiterChange, [this] { CheckWin(); });
    subscription_.Add(timer, timer->TimerChange, [this] { ResetBehaviour(); });
  }
  if (winPop) winPop->gameObject()->SetActive(false);
  StartRoutine(EnterRoom(), "EnterRoom");
}

void AcumuladoController::SendFlag(const std::string& flag) {
  HttpRequest::Get(actions.PlayerFlag(PlayerPrefs::GetString(kSavedIdKey, ""), flag));  // not read
}

void AcumuladoController::DefineFlag() { SendFlag(hasAposta ? kFlagWithStake : kFlagWithoutStake); }

void AcumuladoController::ExitRoom() { SendFlag(kFlagLeft); }

void AcumuladoController::OnApplicationFocus(bool focused) {
  if (focused) {
    DefineFlag();
    return;
  }
  if (minuteTxt) minuteTxt->text = "0";
  if (secondsTxt) secondsTxt->text = "0";
  // Stops a room entry, pool refresh or draw in progress; a pending stake is no routine, so Update
  // can still settle it. left_ stays false here, so a later quit or destroy sends the leaving flag
  // again.
  StopAllRoutines();
  ExitRoom();
}

void AcumuladoController::OnApplicationQuit() {
  // left_ is shared with OnDestroy, so a quit followed by destruction sends the leaving flag once.
  if (!left_) ExitRoom();
  left_ = true;
}

void AcumuladoController::OnDestroy() {
  subscription_.Clear();
  if (!left_ && engine::Engine::IsRunning()) ExitRoom();
  left_ = true;
}

// ---- Entry --------------------------------------------------------------------------------------------

engine::Routine AcumuladoController::EnterRoom() {
  // The period text comes from the timer, so the saved identifier can't be matched to a period
  // before the timer has fetched.
  co_await WaitUntil{[] {
    const MorvaneTimer* t = MorvaneTimer::Instance();
    return t && t->hasFetched;
  }};
  Debug::Log(std::string("Estado de pause: ") + Bool(isOnPause));
  isOnPause = false;
  hasOpened = false;
  Debug::Log(std::string("Estado de pause after: ") + Bool(isOnPause));
  const std::string period = Period();
  // An identifier saved under another period is dropped together with its period, which sends the
  // code below into the branch that draws a new one.
  if (period != PlayerPrefs::GetString(kSavedTimeKey, "")) {
    PlayerPrefs::SetString(kSavedIdKey, "");
    PlayerPrefs::SetString(kSavedTimeKey, "");
  }
  const std::string saved = PlayerPrefs::GetString(kSavedIdKey, "");
  if (!saved.empty()) {
    std::shared_ptr<HttpRequest> req = HttpRequest::Get(actions.SingleScore(saved));
    co_await Done(req);
    // Both a failed request and an unreadable answer give no value, and hasAposta then keeps its
    // state; a readable 0 means no stake and any other number means one.
    const std::optional<long long> stake = req->isError() ? std::nullopt : RankingActions::WholeNumber(req->text());
    if (stake) hasAposta = *stake != 0;
    else if (!req->isError()) Debug::LogError("Acumulado: aposta ilegível; o estado fica como estava");
  } else {
    std::shared_ptr<HttpRequest> req = HttpRequest::Get(actions.AllIds());
    co_await Done(req);
    hasAposta = false;
    // A failed listing counts as an empty list, so the first identifier drawn is then accepted.
    const std::vector<std::string> ids = req->isError() ? std::vector<std::string>{} : RankingActions::IdList(req->text());
    std::string id = RandomString(8);
    while (std::find(ids.begin(), ids.end(), id) != ids.end()) {
      // Gives up one frame between draws, so a run of taken identifiers doesn't hold up the game.
      co_await WaitForNextFrame{};
      id = RandomString(8);
    }
    // The reset names the new identifier, so the server knows it before its first stake.
    std::shared_ptr<HttpRequest> reset = HttpRequest::Get(actions.UpdateScore(id, 0));
    co_await Done(reset);
    // The identifier is saved only once the server has answered the reset without error; otherwise
    // both keys stay empty and the next entry draws again. The period stored is the one read at
    // entry, even if the timer has moved on during the waits.
    if (!reset->isError()) {
      PlayerPrefs::SetString(kSavedIdKey, id);
      PlayerPrefs::SetString(kSavedTimeKey, period);
    }
  }
  DefineFlag();
  Show(withAposta, hasAposta);
  Show(noAposta, !hasAposta);
  Debug::Log(std::string("Estado de aposta:") + Bool(hasAposta));
}

std::string AcumuladoController::RandomString(int lenght) {
  std::string id;
  // Counting starts at 1, so a length of 8 gives 7 characters.
  for (int i = 1; i < lenght; ++i) id += kAlphabet[random.Next(34)];
  return id;
}

// ---- Stake --------------------------------------------------------------------------------------------

void AcumuladoController::MakeBet() {
  const std::optional<long long> offered = RankingActions::WholeNumber(currentAposta ? currentAposta->text : "");
  // The offered text only has to reach kStake; the amount taken is kStake itself, so an offer of
  // 1500 still costs 1000. pendingStake_ allows one stake at a time, which a quick second press
  // would otherwise double.
  if (!offered || *offered < kStake || isOnPause || pendingStake_) return;
  // The credit is taken before the request is sent, so it can't be spent elsewhere while the
  // answer is pending; FinishStake gives it back on failure.
  if (!TakeStake()) {
    Debug::Log("Acumulado: credito insuficiente para a aposta de " + std::to_string(kStake));
    return;
  }
  const std::string saved = PlayerPrefs::GetString(kSavedIdKey, "");
  Debug::Log(std::string("RESULTADO - ") + Bool(hasAposta));
  Debug::Log("RESULTADO - " + saved);
  // A first stake inserts the player, and a further one in the same period updates the existing
  // score.
  pendingStake_ = HttpRequest::Get(hasAposta ? actions.UpdateScore(saved, kStake) : actions.InsertPlayer(saved));
}

bool AcumuladoController::TakeStake() {
  MainScript* main = mainScript ? mainScript->GetComponent<MainScript>() : nullptr;
  return main != nullptr && main->TakeStake(kStake);
}

void AcumuladoController::GiveCredits(int credits) {
  if (mainScript) mainScript->SendMessage("DefinirCreditos", credits);
}

void AcumuladoController::Update() {
  // A routine waiting for this answer could be stopped by CheckWin, ResetBehaviour or a loss of
  // focus, leaving the credit taken but neither confirmed nor returned.
  if (pendingStake_ && pendingStake_->isDone()) FinishStake();
}

// The stake's request is done: given back when it failed (whatever routines were stopped meanwhile).
void AcumuladoController::FinishStake() {
  const bool failed = pendingStake_->isError();
  // Copied before the reset below, which may destroy the request that holds the text.
  const std::string error = pendingStake_->error();
  pendingStake_.reset();
  if (failed) {
    Debug::LogError("Acumulado: aposta nao registrada (" + error + "); " + std::to_string(kStake) + " devolvidos");
    GiveCredits(kStake);
    return;
  }
  hasAposta = true;
  DefineFlag();
  Show(withAposta, true);
  Show(noAposta, false);
  SetText();
}

// ---- Pool ---------------------------------------------------------------------------------------------

void AcumuladoController::SetText() {
  if (minuteTxt) minuteTxt->text = MorvaneTimer::Minutes();
  if (secondsTxt) secondsTxt->text = MorvaneTimer::Seconds();
  // Without a stake only the clock is refreshed, and no pool requests are sent.
  if (!hasAposta) return;
  // Ends the refresh still running from an earlier tick, so that its late answers can't overwrite
  // newer ones.
  if (textUpdate_) engine::Routines::Stop(textUpdate_);
  textUpdate_ = StartRoutine(SetValues(), "SetValues");
}

int AcumuladoController::Reward(long long total, long long own) {
  // Small pools pay nothing, and the check also keeps a total of 0 out of the division below.
  if (total <= 10) return 0;
  // Own part plus a share of the others' part, in whole-number steps that drop remainders. With
  // total 250 and own 50: 200 / 100 = 2, 5000 / 250 = 20 percent, so 50 + 2 * 20 = 90. With total
  // 299 it is 50 + 2 * 16 = 82.
  return static_cast<int>(own + ((total - own) / 100) * ((own * 100) / total));
}

engine::Routine AcumuladoController::SetValues() {
  std::shared_ptr<HttpRequest> all = HttpRequest::Get(actions.AllScores());
  co_await Done(all);
  if (all->isError()) co_return;
  const std::optional<long long> poolAnswer = RankingActions::WholeNumber(all->text());
  if (!poolAnswer) {
    Debug::LogError("Acumulado: total do pote ilegível; o painel fica como estava");
    co_return;
  }
  // Pool and own stake must be scaled alike before Reward: a pool of 5000 becomes 250, and a stake
  // of 1000 becomes 50.
  const long long total = *poolAnswer / 20;
  std::shared_ptr<HttpRequest> mine = HttpRequest::Get(actions.SingleScore(PlayerPrefs::GetString(kSavedIdKey, "")));
  co_await Done(mine);
  if (!mine->isError()) {
    const std::optional<long long> ownAnswer = RankingActions::WholeNumber(mine->text());
    if (!ownAnswer) {
      Debug::LogError("Acumulado: aposta do jogador ilegível; o painel fica como estava");
      co_return;
    }
    const long long own = *ownAnswer / 20;
    if (maxAmmount) maxAmmount->text = std::to_string(total);
    // Kept in the field as well as in the text, because the winner pop-up reads its amount from
    // there.
    reward = Reward(total, own);
    if (currentAmmount) currentAmmount->text = std::to_string(reward);
  }
  Debug::Log("RESULTADO - " + all->text());
}

// ---- Draw and claim -----------------------------------------------------------------------------------

void AcumuladoController::CheckWin() {
  // Must come before the start of GetWinners, which it would otherwise stop too.
  StopAllRoutines();
  StartRoutine(GetWinners(), "GetWinners");
  Show(withAposta, false);
  Show(noAposta, false);
  Show(nextTimer, true);
}

engine::Routine AcumuladoController::GetWinners() {
  co_await WaitForSeconds{1};
  isOnPause = true;
  std::shared_ptr<HttpRequest> req = HttpRequest::Get(actions.Winner());
  co_await Done(req);
  // Tested after the wait, so a draw already shown isn't opened again; EnterRoom clears hasOpened
  // for the next round. The answer's text isn't used here, as the pop-up asks for the winner
  // itself.
  if (req->isError() || hasOpened) co_return;
  hasOpened = true;
  if (winPop) winPop->Show();
  Tell("ToggleDrawLine", false);
  if (mainScript) mainScript->SendMessage("DesativaAuto");
}

void AcumuladoController::ResetBehaviour() {
  StopAllRoutines();
  // EnterRoom reopens staking and corrects the panels set below once the player's stake is known.
  StartRoutine(EnterRoom(), "EnterRoom");
  Show(withAposta, false);
  Show(noAposta, true);
  Show(nextTimer, false);
}

void AcumuladoController::ClaimCredits(const std::string& credits) {
  const std::optional<long long> amount = RankingActions::WholeNumber(credits);
  // The pop-up is closed and the draw line switched back on before the amount is checked, so a
  // refused amount doesn't leave the player stuck.
  if (winPop) winPop->gameObject()->SetActive(false);
  Tell("ToggleDrawLine", true);
  // The upper bound keeps the casts to int below within range.
  if (!amount || *amount <= 0 || *amount > 2'000'000'000) {
    Debug::LogError("Acumulado: premio ilegível '" + credits + "'; nada creditado");
    return;
  }
  // The ledger decides by period whether this claim counts; credits are given only when it returns
  // true, so a repeated claim that it refuses pays nothing.
  if (tournament::ClaimLedger::Claim(tournament::ClaimLedger::kAcumulado, Period(), static_cast<int>(*amount)))
    GiveCredits(static_cast<int>(*amount));
}
