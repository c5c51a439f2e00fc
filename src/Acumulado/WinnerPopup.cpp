// The winner pop-up of the jackpot room.
#include "Acumulado/WinnerPopup.h"

#include <memory>

#include "Acumulado/AcumuladoController.h"
#include "platform/Button.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/TextElement.h"

using engine::HttpRequest;

namespace {
// Shows the result of the draw and hands a win back to the room. Show clears the pop-up and starts
// Fill, which fetches the winner, compares it with the saved identifier and sets isWinner_ and the
// buttons. Claim relies on that flag and passes the displayed amount to the room's ClaimCredits.
void SetText(engine::Text* t, const std::string& s) {
  if (t) t->text = s;
}
void ShowButton(engine::Button* b, bool on) {
  if (b) b->gameObject()->SetActive(on);
}
}  // namespace

void WinnerPopup::Show() {
  gameObject()->SetActive(true);
  // Both buttons stay hidden until Fill has an answer, and isWinner_ is cleared so that an earlier
  // win can't be claimed again.
  ShowButton(winBut, false);
  ShowButton(closeButton, false);
  SetText(winningText, "");
  SetText(qttText, "");
  isWinner_ = false;
  // Ends a Fill left over from an earlier showing, which could otherwise write its answer over
  // this one.
  StopRoutine("Fill");
  StartRoutine(Fill(), "Fill");
}

engine::Routine WinnerPopup::Fill() {
  const tournament::RankingActions actions = acum ? acum->actions : tournament::RankingActions();
  std::shared_ptr<HttpRequest> req = HttpRequest::Get(actions.Winner());
  const HttpRequest* pending = req.get();
  co_await engine::WaitUntil{[pending] { return pending->isDone(); }};
  if (req->isError()) {
    engine::Debug::Log("ERROR:" + req->error());
    ShowButton(closeButton, true);  // no answer: the player can still close it
    co_return;
  }
  const std::string winner = tournament::RankingActions::WinnerId(req->text());
  SetText(sortedID, winner.empty() ? "NaN" : winner);
  const std::string mine = engine::PlayerPrefs::GetString(AcumuladoController::kSavedIdKey, "");
  SetText(playerID, mine);
  // Without the empty check, a missing winner would match a player who has no saved identifier.
  isWinner_ = !winner.empty() && winner == mine;
  if (isWinner_) {
    SetText(qttText, std::to_string(acum ? acum->reward : 0));
    SetText(winningText, kWinText);
    ShowButton(winBut, true);
    ShowButton(closeButton, false);
  } else {
    ShowButton(closeButton, true);
    ShowButton(winBut, false);
    SetText(winningText, kLoseText);
  }
}

void WinnerPopup::Claim() {
  // ClaimCredits hides the pop-up itself, so Close is needed only when there is nothing to claim.
  if (acum && isWinner_) acum->ClaimCredits(qttText ? qttText->text : "");
  else Close();
  isWinner_ = false;
}

void WinnerPopup::Close() {
  gameObject()->SetActive(false);
  if (mainScript) mainScript->SendMessage("ToggleDrawLine", true);
}
