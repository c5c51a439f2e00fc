// The free-play main menu (see Menu.h).
#include "free_play/menu/Menu.h"

#include <array>
#include <memory>

#include "free_play/menu/adMob.h"
#include "platform/AppInfo.h"
#include "platform/Config.h"
#include "platform/Engine.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Social.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextElement.h"
#include "store/MoneyAudit.h"
#include "store/MoneyHistory.h"
#include "store/StoreKeys.h"

using engine::Debug;
using engine::PlayerPrefs;

namespace {

// Preference key that marks the start grant as done: 0 or missing before it, 1 after.
constexpr const char* kInitCredito = "initcredito";

void Show(engine::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

void Menu::Start() {
  store::MoneyHistory::Open();  // the history's first row comes before any credit the menu gives
  // Must run before store_.Start: the grant sets the balance instead of adding to it, so a pack
  // credited earlier would be overwritten.
  GrantStartCredits();
  store::MoneyAudit::CheckAndLog("no inicio do menu");
  if (coinMenu) coinMenu->text = std::to_string(PlayerPrefs::GetInt(kCredito, 0));
  // The callbacks are in place before Start hands the listener to the service, so that no ready
  // signal or delivered purchase goes by without its prices or pop-up.
  store_.onReady = [this] { WritePrices(); };
  store_.onPackCredited = [this](const CreditPack& pack) { ShowPurchase(pack); };
  store_.onPurchaseError = [this] { ShowPopup(PopCompraErro); };
  store_.Start();
  engine::GameObject* admob = engine::GameObject::Find("Admob");
  // Without an adverts component the buttons have their own way out: the rewarded button shows the
  // error pop-up and the close button quits directly.
  ads_ = admob ? admob->GetComponent<adMob>() : nullptr;
  // The ranking place is filled in later, when the reply has arrived; the rest of Start does not
  // wait for it.
  StartRoutine(FetchData(), "FetchData");
  if (nivel) nivel->text = LevelText(PlayerPrefs::GetInt("nivel", 0));
  Show(PopGet, false);
  Show(PopError, false);
  if (imageAvatar) {  // a picture that is not there shows nothing
    const std::string path = AvatarPath(PlayerPrefs::GetString("avatar", ""));
    engine::SpritePtr sprite = engine::Resources::LoadSprite(path);
    // The load's own result is not enough to go by: a path with a reported problem clears the
    // picture whatever LoadSprite returned.
    imageAvatar->sprite = engine::Resources::ProblemOf(path) ? nullptr : sprite;
  }
  if (textNick) textNick->text = PlayerPrefs::GetString("nick", "");
}

void Menu::GrantStartCredits() {
  if (PlayerPrefs::GetInt(kInitCredito, 0) != 0) return;
  PlayerPrefs::SetInt(kInitCredito, 1);
  // The default equals the grant, so a missing balance reads as 2000 and needs no new audit start.
  // A stored 500 becomes 2000, not 2500; that jump is no movement in the history, hence the mark
  // below.
  const int before = PlayerPrefs::GetInt(kCredito, kStartGrant);
  PlayerPrefs::SetInt(kCredito, kStartGrant);
  // A store that held another credit before its first menu: the grant sets the credit, so the
  // audit starts again from it.
  if (before != kStartGrant) store::MoneyHistory::MarkAuditStart();
  // Saved once both keys are set, so the flag and the credit it stands for are written together.
  PlayerPrefs::Save();
  Debug::Log("Menu: crédito inicial de " + std::to_string(kStartGrant));
}

void Menu::LateUpdate() {
  // Reading the preference every frame shows a credited pack or reward without any notice from the
  // code that booked it.
  if (coinMenu) coinMenu->text = std::to_string(PlayerPrefs::GetInt(kCredito, 0));
}

// The store's callbacks capture this menu and use its screen elements, so deliveries have to end
// with it.
void Menu::OnDestroy() { store_.Stop(); }

void Menu::WritePrices() {
  // Four of the six packs have a price text; the 20000 and 50000 packs have none. A product the
  // service does not know gets "", which clears its text.
  const std::array<std::pair<engine::Text*, const char*>, 4> prices = {
      {{priceA, "100000_credits"}, {priceB, "200000_credits"}, {priceC, "500000_credits"}, {priceD, "1000000_credits"}}};
  for (const auto& [text, id] : prices)
    if (text) text->text = store_.PriceOf(id);
}

void Menu::ShowPurchase(const CreditPack& pack) {
  if (PopCompraText) PopCompraText->text = pack.popup;
  ShowPopup(PopCompra);
}

// ---- Buttons -------------------------------------------------------------------------------------

void Menu::initGame() {
  Show(GobjLoading, true);
  engine::SceneManager::LoadScene(gameScene);
}

void Menu::buttonRecompensado() {
  if (ads_) ads_->startRecompensado();
  else returnRecompensadoTrue(false);
}

void Menu::buttonClose() {
  if (ads_) ads_->startInterstitialQuit();
  else returnAppQuit();
}

void Menu::buttonGames() {
  if (gamesUrl.empty()) {
    Debug::LogWarning("Menu: sem endereço da página dos outros jogos");
    return;
  }
  engine::AppInfo::OpenURL(gamesUrl);
}

void Menu::Buy20() { BuyProductID("20000_credits"); }
void Menu::Buy50() { BuyProductID("50000_credits"); }
void Menu::Buy100() { BuyProductID("100000_credits"); }
void Menu::Buy200() { BuyProductID("200000_credits"); }
void Menu::Buy500() { BuyProductID("500000_credits"); }
void Menu::Buy1000() { BuyProductID("1000000_credits"); }
void Menu::RestorePurchases() { store_.RestorePurchases(); }
void Menu::BuyProductID(const std::string& productId) { store_.BuyProductID(productId); }

// ---- The adverts component's calls ----------------------------------------------------------------

void Menu::returnRecompensadoTrue(bool value) {
  // The sound may have been switched off by returnAudioDesab for the advert, so both outcomes
  // switch it back on.
  Show(audio, true);
  ShowPopup(value ? PopGet : PopError);
}

void Menu::returnAudioDesab() { Show(audio, false); }

void Menu::returnAudioHab() { Show(audio, true); }

void Menu::returnAppQuit() { engine::Application::Quit(); }

void Menu::ShowPopup(engine::GameObject* popup) {
  if (!popup) return;
  popup->SetActive(true);
  // The pop-up is passed as a parameter, not captured: a coroutine copies its parameters into its
  // own frame, whereas captures would live in the temporary lambda, which is gone before the wait
  // ends.
  StartRoutine([](engine::GameObject* p) -> engine::Routine {
    co_await engine::WaitForSeconds{kPopSeconds};
    p->SetActive(false);
  }(popup));
}

// ---- Level and identity ---------------------------------------------------------------------------

std::string Menu::LevelText(int points) {
  static constexpr std::array<int, 9> kFloors = {100, 500, 2000, 5000, 20000, 50000, 300000, 500000, 1000000};
  if (points < 0) return "10";
  int level = 1;
  // The level is 1 plus the number of floors reached, and a floor itself counts as reached: 99
  // points give 1, 2000 points pass 100, 500 and 2000 and give 4, and 1000000 gives 10.
  for (int floor : kFloors) level += points >= floor;
  return std::to_string(level);
}

std::string Menu::PlayerFirstName() { return engine::Social::ActivePlayer().firstName; }

// The text is appended unchecked, so an empty avatar gives "Avatar/avatar"; Start relies on
// ProblemOf to leave the picture blank for a path that does not load.
std::string Menu::AvatarPath(const std::string& avatar) { return "Avatar/avatar" + avatar; }

// ---- Ranking place --------------------------------------------------------------------------------

engine::Routine Menu::FetchData() {
  auto request = engine::HttpRequest::Get(engine::Config::Get().rankingServerUrl + "index.php?action=g_rank");
  // The wait condition holds only this plain pointer; request itself stays in the routine's frame
  // and keeps the object alive until the reply has been read.
  const engine::HttpRequest* pending = request.get();
  co_await engine::WaitUntil{[pending] { return pending->isDone(); }};
  if (request->isError()) {
    Debug::Log("ERROR:" + request->error());
    co_return;
  }
  std::string why;
  auto ranking = ReadRankingReply(request->text(), &why);
  if (!ranking) {
    Debug::LogError("Menu: ranking geral ilegível: " + why);
    co_return;
  }
  // Replaced only after a reply was read in full; a failed request or an unreadable reply leaves
  // the earlier list and the text on screen as they were.
  general = std::move(*ranking);
  Display();
}

void Menu::Display() {
  if (Class) Class->text = RankingPlace(general, PlayerFirstName());
}
