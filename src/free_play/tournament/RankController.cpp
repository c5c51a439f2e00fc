// The live tournament panel: start, refresh, nicks, player count, points and the place prize.
#include "free_play/tournament/RankController.h"

#include <cmath>
#include <optional>

#include "free_play/menu/AvatarPath.h"
#include "free_play/tournament/ClaimLedger.h"
#include "free_play/tournament/MorvaneTimer.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Http.h"
#include "platform/ImageFile.h"
#include "platform/ImageResample.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextElement.h"

using engine::Debug;
using engine::HttpRequest;
using engine::WaitForSeconds;
using engine::WaitUntil;
using tournament::RankingActions;

namespace {

// The scene may leave a text element unset, so a null target is skipped here and callers pass
// their pointers unchecked.
void SetText(engine::Text* t, const std::string& s) {
  if (t) t->text = s;
}

// The avatar sprite of an avatar number text, or null when it is none.
engine::SpritePtr AvatarSprite(const std::string& avatar) {
  const std::string path = AvatarPathOf(avatar);
  // An empty path means the text names no avatar. Null is returned then, without asking the
  // resources for a nameless sprite.
  return path.empty() ? nullptr : engine::Resources::LoadSprite(path);
}

}  // namespace

void RankController::SetActive(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

void RankController::Tell(const char* message, bool value) {
  if (mainScript) mainScript->SendMessage(message, value);
}

// ---- Start ------------------------------------------------------------------------------------------

void RankController::Awake() {
  OnMessage("UpdatePlayerScore", [this](const std::any& a) {
    // The pointer form of any_cast gives null for a payload of another type, so a message that
    // carries anything but an int is dropped instead of throwing.
    if (const int* points = std::any_cast<int>(&a)) UpdatePlayerScore(*points);
  });
}

// Gives the panel its opening state, then starts its loops. The timer is subscribed near the end,
// because joining a running count-down calls OnCountDown at once and must not have its flags reset
// afterwards.
void RankController::Start() {
  playerAvatar.fill("");
  playerNick.fill("");
  rank.clear();
  const engine::SocialProfile& me = engine::Social::ActivePlayer();
  firstName = me.firstName;
  lastName = me.lastName;
  playerPhoto = me.photo;
  StartRoutine(ResumeScore(), "ResumeScore");
  SetText(playerName, engine::PlayerPrefs::GetString("nick", ""));
  if (playerAvatarImage) playerAvatarImage->sprite = AvatarSprite(engine::PlayerPrefs::GetString("avatar", ""));
  StartRoutine(RefreshLoop(), "RefreshLoop");
  StartRoutine(VisibilityLoop(), "VisibilityLoop");
  // Index 0 to 2 stands for place 1 to 3. Award and ReceiveAward build the same array, so the
  // order must stay equal in all three or the shown and the credited prize would differ.
  const int prizes[] = {premio1, premio2, premio3};
  for (int i = 0; i < 3; ++i) SetText(prizeTexts[i], std::to_string(prizes[i]));
  sorted = false;
  SetActive(winPopup, false);
  if (popupButton) popupButton->onClick.AddListener([this] { ReceiveAward(); });
  SubscribeTimer();
  // When SubscribeTimer has joined a count-down, OnCountDown has already set isRunning and started
  // this routine; the test avoids starting it a second time.
  if (!isRunning) StartRoutine(PlayerCount(), "PlayerCount");
}

void RankController::SubscribeTimer() {
  MorvaneTimer* timer = MorvaneTimer::Instance();
  if (!timer) return;
  // Award works from the rank and position of the last refresh, so the prize is decided on the
  // list held at this moment, without a new read.
  subscription_.Add(timer, timer->WaiterChange, [this] {
    Award();
    SetActive(timerElement, false);
    SetActive(waitingElement, true);
  });
  subscription_.Add(timer, timer->TimerChange, [this] { OnCountDown(); });
  // A visit that begins inside a count-down joins it (the timer outlives the scene).
  if (timer->hasFetched && timer->phase() == MorvaneTimer::Phase::CountDown) {
    OnCountDown();
  } else if (timer->hasFetched) {
    SetActive(timerElement, false);
    SetActive(waitingElement, true);
  }
}

// Opens a tournament period: clearing sorted lets Award make an offer again, and isRunning lets
// points count and rows fill. The score is not reset here, since Award zeroed it at the end of the
// last period and a visit that joins midway needs the value ResumeScore brings back.
void RankController::OnCountDown() {
  isRunning = true;
  SetActive(timerElement, true);
  SetActive(waitingElement, false);
  if (playerScore) SetActive(playerScore->gameObject(), true);
  sorted = false;
  // A count from before may still be waiting for its next try; stopping it first keeps a single
  // PlayerCount routine at work.
  StopRoutine("PlayerCount");
  StartRoutine(PlayerCount(), "PlayerCount");
}

engine::Routine RankController::ResumeScore() {
  const std::string id = engine::Social::ActivePlayer().id;
  std::shared_ptr<engine::LeaderboardReply> reply = leaderboard.ScoresOf(id);
  // The wait condition holds a bare pointer; the shared pointer in this routine's frame keeps the
  // reply alive until the wait is over.
  const engine::LeaderboardReply* pending = reply.get();
  co_await WaitUntil{[pending] { return pending->isDone(); }};
  if (reply->isError()) {
    Debug::LogError("RankController: pontos do jogador: " + reply->error());
    co_return;
  }
  // The reply is searched by identifier. If the player has no entry yet, currentScore keeps its
  // value.
  for (const engine::SocialProfile& p : reply->profiles())
    if (p.id == id) currentScore = p.totalScore;
}

// ---- Refresh ------------------------------------------------------------------------------------------

engine::Routine RankController::RefreshLoop() {
  for (;;) {
    co_await WaitForSeconds{kRefreshSeconds};
    // Blanking comes first and RefreshPanel refills in the same pass, with no wait between them.
    // Outside the count-down there is no refill, so the rows stay empty.
    BlankRows();
    if (isRunning) RefreshPanel();
  }
}

void RankController::BlankRows() {
  for (Row& r : rows) {
    if (r.photo) r.photo->sprite = nullptr;
    SetText(r.name, "");
    SetText(r.score, "");
  }
}

// Polls the top-list read that RefreshPanel began. A failed read keeps the former rank, so the
// panel goes on with the last good list; releasing pendingTop_ in both cases is what lets the next
// read start.
void RankController::Update() {
  if (!pendingTop_ || !pendingTop_->isDone()) return;
  if (pendingTop_->isError()) Debug::LogError("RankController: lista dos melhores: " + pendingTop_->error());
  else rank = pendingTop_->profiles();
  pendingTop_.reset();
}

// Works on the rank already held, while the read it starts is taken over later by Update. It runs
// from RefreshLoop and directly after points are added.
void RankController::RefreshPanel() {
  if (!pendingTop_) pendingTop_ = leaderboard.TopList(10);  // one read at a time
  std::string joined;
  std::array<std::string, 5> ids{};
  for (std::size_t i = 0; i < rank.size() && i < 5; ++i) {
    joined += rank[i].id;
    ids[i] = rank[i].id;
  }
  // The joined identifiers serve as a change key: "a1" and "b2" give "a1b2", and a swap of places
  // gives "b2a1", which asks for the nicks again. An empty rank equals the initially empty key, so
  // no request leaves before the first list arrives.
  if (joined != saveNickAndAvatar) {
    saveNickAndAvatar = joined;
    StopRoutine("NickRequest");
    StartRoutine(NickRequest(ids), "NickRequest");
    return;
  }
  if (!returnNickAndAvatar.empty()) {
    const std::vector<std::string> parts = RankingActions::NickAvatarParts(returnNickAndAvatar);
    // Parts alternate avatar, nick: "3[]Ana[]7[]Rui" gives two pairs for rows 0 and 1. The integer
    // division drops an unpaired last part, such as the empty one after a closing "[]".
    for (std::size_t k = 0; k < 5 && k < parts.size() / 2; ++k) {
      playerAvatar[k] = parts[2 * k];
      playerNick[k] = parts[2 * k + 1];
    }
  }
  FillRows();
}

// Walks the whole rank although five rows are shown, because the player's own place may be lower:
// a match at index 6 gives "7". With duplicate identifiers the first, better place counts.
void RankController::FillRows() {
  const std::string& me = engine::Social::ActivePlayer().id;
  bool found = false;
  for (std::size_t i = 0; i < rank.size(); ++i) {
    const engine::SocialProfile& entry = rank[i];
    if (i < 5) {
      Row& row = rows[i];
      // Avatar and nick from the ranking server win; where they are empty, the leaderboard's own
      // photo and first name stand in.
      if (row.photo) row.photo->sprite = playerAvatar[i].empty() ? PhotoOf(entry) : AvatarSprite(playerAvatar[i]);
      SetText(row.name, playerNick[i].empty() ? entry.firstName : playerNick[i]);
      SetText(row.score, std::to_string(entry.totalScore));
      // One filled row is enough to let VisibilityLoop show the player's texts; Award locks them
      // again.
      locktrue = false;
    }
    if (entry.id == me && !found) {
      position = std::to_string(i + 1);
      found = true;
    }
  }
  if (!found) position = "10+";
  SetText(playerRank, position);
  SetText(playerScore, std::to_string(currentScore));
}

engine::SpritePtr RankController::PhotoOf(const engine::SocialProfile& entry) {
  auto it = photos_.find(entry.id);
  // A stored null counts as a hit too, so a photo that could not be decoded is not tried again at
  // each refresh, ten times a second. In turn, a new photo under the same identifier is not
  // noticed while the cache lives.
  if (it != photos_.end()) return it->second;
  engine::SpritePtr sprite;
  // A photo of its own size becomes a 128 x 128 texture, scaled bilinearly; bytes that are no
  // picture (a blank one-byte photo, garbage) leave the row without one.
  const std::optional<engine::Image> photo =
      entry.photo.size() > 8 ? engine::DecodeImage(entry.photo) : std::nullopt;
  if (photo) {
    const engine::TextureId tex = engine::Engine::backend().LoadTextureFromImage(engine::ResampleBilinear(*photo, 128, 128));
    // Identifier 0 means no texture was made. Others are noted in textures_, from which OnDestroy
    // unloads them.
    if (tex != 0) {
      textures_.push_back(tex);
      auto s = std::make_shared<engine::Sprite>();
      s->name = "photo_" + entry.id;
      s->texture = tex;
      s->width = s->height = 128;
      sprite = s;
    }
  }
  photos_[entry.id] = sprite;
  return sprite;
}

void RankController::OnApplicationFocus(bool focused) {
  if (focused) BlankRows();
}

void RankController::OnDestroy() {
  // The timer outlives the scene and its callbacks hold this object, so they must be detached
  // before it goes.
  subscription_.Clear();
  photos_.clear();
  if (engine::Engine::IsRunning())
    for (engine::TextureId t : textures_) engine::Engine::backend().UnloadTexture(t);
  textures_.clear();
}

// Fetches the avatar and nick text that RefreshPanel later splits. Taking ids by value copies them
// into the routine's frame, where they outlast the caller's local array. A failed request is
// repeated with the same ids until it succeeds or RefreshPanel replaces the routine.
engine::Routine RankController::NickRequest(std::array<std::string, 5> ids) {
  for (;;) {
    std::shared_ptr<HttpRequest> req = HttpRequest::Get(actions.RankGame(ids));
    const HttpRequest* pending = req.get();
    co_await WaitUntil{[pending] { return pending->isDone(); }};
    if (!req->isError() && req->text().size() <= tournament::kMaxReplyBytes) {
      returnNickAndAvatar = req->text();
      co_return;
    }
    if (!req->isError()) {
      Debug::LogError("RankController: resposta de g_rankgame de " + std::to_string(req->text().size()) +
                      " bytes recusada");
      // An oversized reply is not asked for again: the change key is already stored, so the next
      // request comes when the top five changes.
      co_return;
    }
    co_await WaitForSeconds{kNickRetrySeconds};
    Debug::Log("OLA ERROR:" + req->error());
  }
}

engine::Routine RankController::VisibilityLoop() {
  for (;;) {
    // The flag is polled, so a change made by FillRows or Award may take up to two seconds to
    // show.
    for (engine::Text* t : {playerRank, playerName, playerScore})
      if (t) t->gameObject()->SetActive(!locktrue);
    co_await WaitForSeconds{kVisibilitySeconds};
  }
}

// ---- Player count -------------------------------------------------------------------------------------

engine::Routine RankController::PlayerCount() {
  for (;;) {
    std::shared_ptr<HttpRequest> req = HttpRequest::Get(actions.PlayerCount());
    const HttpRequest* pending = req.get();
    co_await WaitUntil{[pending] { return pending->isDone(); }};
    if (req->isError()) {
      Debug::Log("ERROR:" + req->error());
      co_return;
    }
    Debug::Log("----- Contagem de players: " + req->text().substr(0, 64));
    const std::optional<long long> count = RankingActions::WholeNumber(req->text());
    if (!count) {
      Debug::LogError("RankController: contagem de players ilegível; o painel fica como estava");
    } else if (*count >= kMinPlayers) {
      SetActive(noPlayers, false);
      hasPlayers = true;
      co_return;
    } else {
      SetActive(noPlayers, true);
    }
    co_await WaitForSeconds{kCountRetrySeconds};  // not a tight loop of requests
  }
}

// ---- Points and prizes --------------------------------------------------------------------------------

void RankController::UpdatePlayerScore(int addedScore) {
  if (!isRunning) return;
  // The new total is sent, not the increment: 120 points plus 30 sends 150 to both the leaderboard
  // and the ranking server.
  currentScore += addedScore;
  const engine::SocialProfile& me = engine::Social::ActivePlayer();
  leaderboard.SavePlayer(me, {currentScore}, currentScore);
  RefreshPanel();
  std::shared_ptr<HttpRequest> req = HttpRequest::Get(actions.RankInsert(me.id, firstName, currentScore));
  const HttpRequest* pending = req.get();
  // The request is passed as a parameter, not captured: parameters live in the routine's frame,
  // while the captures of this temporary lambda would be gone before the wait ends.
  StartRoutine([](std::shared_ptr<HttpRequest> r, const HttpRequest* p) -> engine::Routine {
    co_await WaitUntil{[p] { return p->isDone(); }};
    if (r->isError()) Debug::Log("ERROR:" + r->error());
  }(req, pending));
}

void RankController::GetPremioNormal() {
  if (!prizeText) return;
  const std::optional<long long> prize = RankingActions::WholeNumber(prizeText->text);
  if (!prize) return;
  // A prize of 250 gives 2 points and one of 99 gives 0. Text that is not a plain whole number,
  // such as "1.500", has already returned above without points.
  UpdatePlayerScore(static_cast<int>(std::trunc(static_cast<float>(*prize) * 0.01f)));
}

void RankController::Award() {
  currentScore = 0;
  // Must be cleared, or RefreshLoop would refill the rows that are blanked below.
  isRunning = false;
  const std::string& me = engine::Social::ActivePlayer().id;
  const int prizes[] = {premio1, premio2, premio3};
  const std::string period = MorvaneTimer::EndTimeText();
  for (int i = 0; i < 3 && i < static_cast<int>(rank.size()); ++i) {
    // Setting sorted on the first match also stops a second offer should the same identifier
    // appear twice in the top three.
    if (rank[i].id != me || sorted || !hasPlayers) continue;
    if (tournament::ClaimLedger::Claimed(tournament::ClaimLedger::kTorneio, period)) continue;
    SetActive(winPopup, true);
    SetText(popupPlace, position);
    SetText(popupPrize, std::to_string(prizes[i]));
    // Place and period are kept for ReceiveAward, which runs on the button click, possibly after
    // rank and the timer have moved on.
    savedPos = i;
    savedPeriod = period;
    sorted = true;
    Tell("ToggleDrawLine", false);
    if (mainScript) mainScript->SendMessage("DesativaAuto");
  }
  BlankRows();
  SetText(playerScore, "0");
  if (playerScore) SetActive(playerScore->gameObject(), false);
  locktrue = true;
}

void RankController::ReceiveAward() {
  const int prizes[] = {premio1, premio2, premio3};
  // With savedPos 1 the player gets premio2, by default 3000. The credit depends on Claim
  // accepting the period, and savedPos returns to -1 either way, so a further click merely closes
  // the pop-up.
  if (savedPos >= 0 && savedPos <= 2) {
    const int prize = prizes[savedPos];
    // The offered period, not the timer's current one: the pop-up may stay open into the next.
    if (tournament::ClaimLedger::Claim(tournament::ClaimLedger::kTorneio, savedPeriod, prize)) {
      Debug::Log("rewarded" + std::to_string(prize));
      if (mainScript) mainScript->SendMessage("DefinirCreditos", prize);
    }
    savedPos = -1;
  }
  SetActive(winPopup, false);
  Tell("ToggleDrawLine", true);
}
