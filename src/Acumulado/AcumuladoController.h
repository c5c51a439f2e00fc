// The jackpot room of the free-play game scene: during the event timer's count-down the player may
// stake 1000 credits into the pool shared by the period's players; when it ends, the ranking server
// draws one identifier and the drawn player may claim a reward that grows with the pool and with the
// player's share of it (WinnerPopup). The player's room identifier ("SavedID", 7 characters) belongs
// to one period ("SavedTIME", the timer's end text) and survives restarts within it. A stake is
// taken from the credit (as a bet) in the frame its request is sent and given back if the request
// fails; a player with less than 1000 credits cannot stake.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "free_play/tournament/RankingActions.h"
#include "free_play/tournament/TimerSubscription.h"
#include "infrastructure/base/RandomSource.h"
#include "platform/Object.h"
#include "platform/Routine.h"

class WinnerPopup;
namespace engine {
class HttpRequest;
class Text;
}  // namespace engine

class AcumuladoController : public engine::Component {
 public:
  // The stake (credits), the keys of the room's identity, the identifier's alphabet (only its
  // first 34 characters are drawn) and the presence flags.
  static constexpr int kStake = 1000;
  static constexpr const char* kSavedIdKey = "SavedID";
  static constexpr const char* kSavedTimeKey = "SavedTIME";
  static constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789";
  static constexpr const char* kFlagWithStake = "0";
  static constexpr const char* kFlagWithoutStake = "3";
  static constexpr const char* kFlagLeft = "2";

  // ---- State ----------------------------------------------------------------------------------

  bool hasAposta = false;   // the player has a stake in this period's pool
  bool isOnPause = false;   // staking closed (the draw is under way)
  bool hasOpened = false;   // the winner pop-up was opened in this period
  int reward = 0;           // the player's possible reward as last computed (credits)

  // ---- Elements (set by the scene; each may be null) ------------------------------------------

  engine::Text* minuteTxt = nullptr;
  engine::Text* secondsTxt = nullptr;
  engine::Text* maxAmmount = nullptr;      // the pool total ÷ 20
  engine::Text* currentAmmount = nullptr;  // the possible reward
  engine::Text* currentAposta = nullptr;   // the stake offered ("1000")
  engine::GameObject* noAposta = nullptr;
  engine::GameObject* withAposta = nullptr;
  engine::GameObject* nextTimer = nullptr;
  WinnerPopup* winPop = nullptr;
  engine::GameObject* mainScript = nullptr;  // the round controller's object

  tournament::RankingActions actions;
  // Draws room identifiers (tests seed it).
  RandomSource random;

  // ---- Operations -----------------------------------------------------------------------------

  engine::Routine EnterRoom();
  void ExitRoom();
  void DefineFlag();
  // The stake button.
  void MakeBet();
  void SetText();
  engine::Routine SetValues();
  void CheckWin();
  engine::Routine GetWinners();
  void ResetBehaviour();
  // Pays the reward shown by the pop-up once per period and closes it.
  void ClaimCredits(const std::string& credits);
  // An identifier of lenght − 1 characters.
  std::string RandomString(int lenght);
  // The reward of a pool total and own stake (both already ÷ 20).
  static int Reward(long long total, long long own);
  // The period the room is in (the timer's end text).
  static std::string Period();

  // ---- Engine callbacks -----------------------------------------------------------------------

  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  tournament::TimerSubscription subscription_;
  engine::RoutineHandle textUpdate_;
  std::shared_ptr<engine::HttpRequest> pendingStake_;
  bool left_ = false;

  void Show(engine::GameObject* o, bool on);
  void SendFlag(const std::string& flag);
  void FinishStake();
  bool TakeStake();
  void GiveCredits(int credits);
  void Tell(const char* message, bool value);
};
