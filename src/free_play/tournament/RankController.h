// The live tournament panel of the free-play game scene (its object carries the tag "RankControl",
// by which the bonus games' score hooks find it and send "UpdatePlayerScore"). While the event
// timer counts down, every win adds points to the player's score, which goes to the leaderboard
// and to the ranking server; the panel shows the five best with avatars and nicks ("g_rankgame"),
// the player's place and score and whether ten players took part ("playerCount"). When the
// count-down ends, a player in places 1 to 3 of a tournament of at least ten players is offered the
// place's prize once; it is credited once per period (ClaimLedger). The pop-ups stop the game's
// buttons and autoplay ("ToggleDrawLine" false, "DesativaAuto") and give them back when closed.
#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "free_play/tournament/RankingActions.h"
#include "free_play/tournament/TimerSubscription.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Routine.h"
#include "platform/Social.h"

namespace engine {
class Button;
class SpriteRenderer;
class Text;
}  // namespace engine

class RankController : public engine::Component {
 public:
  // The tag of the panel's object.
  static constexpr const char* kTag = "RankControl";
  // Players needed for the prizes.
  static constexpr int kMinPlayers = 10;
  // Seconds between refreshes, between visibility checks, before a nick request is sent again
  // and between count requests while fewer than ten players take part.
  static constexpr double kRefreshSeconds = 0.1, kVisibilitySeconds = 2, kNickRetrySeconds = 6,
                          kCountRetrySeconds = 5;

  // One row of the top five.
  struct Row {
    engine::SpriteRenderer* photo = nullptr;
    engine::Text* name = nullptr;
    engine::Text* score = nullptr;
  };

  // ---- State ----------------------------------------------------------------------------------

  std::vector<engine::SocialProfile> rank;       // last top list, best first
  int currentScore = 0;                          // the player's tournament score
  std::string position = "10+";                  // "1" to "10", or "10+"
  std::array<std::string, 5> playerAvatar{}, playerNick{};
  std::string saveNickAndAvatar, returnNickAndAvatar;
  int premio1 = 5000, premio2 = 3000, premio3 = 1000;  // place prizes (credits; scene settings)
  bool isRunning = false, sorted = false, hasPlayers = false, locktrue = true;
  int savedPos = -1;
  std::string savedPeriod;  // the period whose prize the pop-up offers (its end, as the ledger keys it)
  std::string firstName, lastName;
  std::vector<std::uint8_t> playerPhoto;

  // ---- Elements (set by the scene; each may be null) ------------------------------------------

  std::array<Row, 5> rows{};
  engine::Text* playerRank = nullptr;    // the player's place
  engine::Text* playerName = nullptr;    // the player's nick
  engine::Text* playerScore = nullptr;   // the player's score
  engine::SpriteRenderer* playerAvatarImage = nullptr;
  std::array<engine::Text*, 3> prizeTexts{};
  engine::GameObject* timerElement = nullptr;    // shown in the count-down
  engine::GameObject* waitingElement = nullptr;  // shown in the waiting phase
  engine::GameObject* noPlayers = nullptr;       // shown while fewer than ten players
  engine::GameObject* winPopup = nullptr;        // the place-prize pop-up
  engine::Text* popupPlace = nullptr;
  engine::Text* popupPrize = nullptr;
  engine::Button* popupButton = nullptr;
  engine::Text* prizeText = nullptr;             // the game's prize text (GetPremioNormal)
  engine::GameObject* mainScript = nullptr;      // the round controller's object ("Main Camera")

  // The ranking server's actions and the kit's leaderboard (default: rankingServerUrl).
  tournament::RankingActions actions;
  engine::Leaderboard leaderboard;

  // ---- Operations -----------------------------------------------------------------------------

  // Adds tournament points while the count-down runs.
  void UpdatePlayerScore(int addedScore);
  // Adds the points of a shown line win: the prize text × 0.01, truncated.
  void GetPremioNormal();
  // Pays the offered prize once and closes the pop-up.
  void ReceiveAward();
  // The award at the end of the count-down.
  void Award();
  // The count-down began.
  void OnCountDown();
  // One refresh of the panel from rank.
  void RefreshPanel();
  // Empties the five rows.
  void BlankRows();

  // ---- Engine callbacks -----------------------------------------------------------------------

  // Registers the message "UpdatePlayerScore".
  void Awake() override;
  // The start of the panel (see the .cpp).
  void Start() override;
  // Takes an arrived top list.
  void Update() override;
  // Regaining focus blanks the rows.
  void OnApplicationFocus(bool focused) override;
  // Frees the photo textures.
  void OnDestroy() override;

  // ---- Routines -------------------------------------------------------------------------------

  engine::Routine ResumeScore();
  engine::Routine RefreshLoop();
  engine::Routine VisibilityLoop();
  engine::Routine PlayerCount();
  engine::Routine NickRequest(std::array<std::string, 5> ids);

 private:
  tournament::TimerSubscription subscription_;
  std::shared_ptr<engine::LeaderboardReply> pendingTop_;
  std::map<std::string, engine::SpritePtr> photos_;  // sprites made from photo bytes, by identifier
  std::vector<engine::TextureId> textures_;

  void Tell(const char* message, bool value);
  // Follows the timer's phases, and joins the one it is in.
  void SubscribeTimer();
  void FillRows();
  engine::SpritePtr PhotoOf(const engine::SocialProfile& entry);
  void SetActive(engine::GameObject* o, bool on);
};
