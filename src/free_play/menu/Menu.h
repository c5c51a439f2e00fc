// The free-play main menu's controller, on the object "Script" of the scene "Menu": the player's
// credit, level, nick, avatar and place in the general ranking; the buttons that start the game,
// show a rewarded advert, buy credit packs, open the maker's other games and quit; and the
// one-time start grant of 2000 credits ("initcredito").
#pragma once
#include <string>
#include <vector>

#include "free_play/credits/PackStore.h"
#include "free_play/menu/MenuRanking.h"
#include "platform/Object.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine
class adMob;

class Menu : public engine::Component {
 public:
  // Credits of the first-start grant.
  static constexpr int kStartGrant = 2000;
  // Seconds a pop-up stays.
  static constexpr double kPopSeconds = 3;

  // ---- Settings of the scene -------------------------------------------------------------------
  // The game scene the play button loads (single).
  std::string gameScene = "Morvane";
  // The store page of the maker's other games (buttonGames; "" only logs).
  std::string gamesUrl;

  // ---- Screen elements (set by the scene; each may be null) ------------------------------------
  engine::Text* coinMenu = nullptr;   // credit
  engine::Text* nivel = nullptr;      // level 1 to 10
  engine::Text* Class = nullptr;      // place in the general ranking
  engine::Text* textNick = nullptr;
  engine::SpriteRenderer* imageAvatar = nullptr;
  engine::GameObject* GobjLoading = nullptr;   // loading overlay
  engine::GameObject* PopGet = nullptr;        // reward granted
  engine::GameObject* PopError = nullptr;      // no advert
  engine::GameObject* PopCompra = nullptr;     // pack bought
  engine::Text* PopCompraText = nullptr;
  engine::GameObject* PopCompraErro = nullptr; // purchase failed
  engine::GameObject* audio = nullptr;         // the menu's sound object
  engine::Text* priceA = nullptr;  // "100000_credits"
  engine::Text* priceB = nullptr;  // "200000_credits"
  engine::Text* priceC = nullptr;  // "500000_credits"
  engine::Text* priceD = nullptr;  // "1000000_credits"

  // The general ranking of the last fetch, in the server's order.
  std::vector<MenuRankEntry> general;

  // The menu's start: grant, credit, purchases, adverts, ranking, level, pop-ups, nick and avatar.
  void Start() override;
  // The credit text again from "credito", after the frame's other updates.
  void LateUpdate() override;
  // Detaches from the purchase service.
  void OnDestroy() override;

  // ---- Buttons ---------------------------------------------------------------------------------
  void initGame();
  void buttonRecompensado();
  void buttonClose();
  void buttonGames();
  void Buy20();
  void Buy50();
  void Buy100();
  void Buy200();
  void Buy500();
  void Buy1000();
  void RestorePurchases();
  // Buys the product of this identifier (the Buy operations come here).
  void BuyProductID(const std::string& productId);

  // ---- Called by the adverts component ---------------------------------------------------------
  // Sound on, then the reward pop-up (true) or the error pop-up (false).
  void returnRecompensadoTrue(bool value);
  // Sound off (an advert is about to play).
  void returnAudioDesab();
  // Sound on without a pop-up (an advert was closed before its end).
  void returnAudioHab();
  // Quits the app.
  void returnAppQuit();

  // The level text "1" to "10" of these level points ("10" for negative points too).
  static std::string LevelText(int points);
  // The active player's first name (the social kit's anonymous player: "ID" + "dispositivo").
  static std::string PlayerFirstName();
  // The avatar sprite's resource path ("Avatar/avatar" + the stored avatar text).
  static std::string AvatarPath(const std::string& avatar);
  // The purchase flow (tests and the scene's price texts).
  PackStore& store() { return store_; }
  // Shows the pop-up for kPopSeconds, then hides it (null: nothing).
  void ShowPopup(engine::GameObject* popup);

 private:
  void GrantStartCredits();
  void WritePrices();
  void ShowPurchase(const CreditPack& pack);
  engine::Routine FetchData();
  void Display();

  PackStore store_;
  adMob* ads_ = nullptr;
};
