// The adverts component (see adMob.h).
#include "free_play/menu/adMob.h"

#include <sstream>

#include "free_play/credits/CreditsManager.h"
#include "free_play/menu/Menu.h"
#include "platform/Adverts.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "store/MoneyHistory.h"
#include "store/StoreKeys.h"

// Keeps one rewarded advert ready and turns its events into credits and menu calls.
// PrepareRewarded creates and loads an advert, startRecompensado shows it, and its events then
// reach HandleRewardedAdRewarded or HandleAdClosed. The flag rewarded_ links the two handlers, so
// that closing a paid advert does nothing more. Replaced adverts wait in retired_ until the next
// Update.
void adMob::Start() {
  engine::Adverts::Initialize();
  PrepareRewarded();
}

void adMob::Update() { retired_.clear(); }

void adMob::PrepareRewarded() {
  // The advert being replaced may be the one whose event is running: freed next frame.
  if (rewardedAd) retired_.push_back(rewardedAd);
  rewardedAd = std::make_shared<engine::RewardedAd>(unitId);
  rewardedAd->OnUserEarnedReward.AddListener(
      [this](double amount, std::string type) { HandleRewardedAdRewarded(amount, type); });
  // Both listeners are attached before LoadAd, so no event of this advert can come before them.
  rewardedAd->OnAdClosed.AddListener([this] { HandleAdClosed(); });
  rewardedAd->LoadAd();
}

void adMob::startRecompensado() {
  Menu* menu = FindMenu();
  if (!rewardedAd || !rewardedAd->IsLoaded()) {
    if (menu) menu->returnRecompensadoTrue(false);
    return;
  }
  // Cleared before each showing: a flag left set by an earlier paid advert would make
  // HandleAdClosed return at once, without a new advert or the menu's sound.
  rewarded_ = false;
  rewardedAd->Show();
  if (menu) menu->returnAudioDesab();
}

void adMob::startInterstitialQuit() {
  if (Menu* menu = FindMenu()) menu->returnAppQuit();
  else engine::Application::Quit();
}

void adMob::AddRewardCredits() {
  const int before = engine::PlayerPrefs::GetInt(kCredito, 2000);
  // Tested before the first write, so a refused reward leaves the balance, the "entrada" total and
  // the history all unchanged. With nothing stored yet, a paid reward makes the balance 2000 +
  // 2000 = 4000 and "entrada" 2000.
  if (CreditsManager::PassesMaximum(before, kRewardCredits)) return;
  const int after = before + kRewardCredits;
  engine::PlayerPrefs::SetInt(kCredito, after);
  engine::PlayerPrefs::SetInt(kEntrada, engine::PlayerPrefs::GetInt(kEntrada, 0) + kRewardCredits);
  store::MoneyHistory::Append(store::MoneyKind::Reward, kRewardCredits, after);
}

void adMob::HandleRewardedAdRewarded(double amount, const std::string& type) {
  std::ostringstream text;
  text << "HandleRewardedAdRewarded event received for " << amount << " " << type;
  engine::Debug::Log(text.str());
  rewarded_ = true;
  AddRewardCredits();
  PrepareRewarded();
  if (Menu* menu = FindMenu()) menu->returnRecompensadoTrue(true);
}

void adMob::HandleAdClosed() {
  // The reward handler has already prepared the next advert; preparing here as well would discard
  // it.
  if (rewarded_) return;  // the reward's pop-up said it all
  PrepareRewarded();
  if (Menu* menu = FindMenu()) menu->returnAudioHab();
}

Menu* adMob::FindMenu() {
  engine::GameObject* script = engine::GameObject::Find("Script");
  return script ? script->GetComponent<Menu>() : nullptr;
}
