// The scene "Menu", the free-play main menu: the player's avatar, nick, level, ranking place and
// credit; JOGAR (or the pumpkin, or Return) starts the game, ANÚNCIO shows a rewarded advert, the six packs open
// the store dialog, OUTROS JOGOS opens the maker's page, RESTAURAR restores purchases, SAIR quits.
// The daily grant runs when the menu opens. The adverts component "Admob" is made with the first
// menu and kept for the run. The game's MENU button, Esc and the idle return lead here.
#include "free_play/NonCanvasButton.h"
#include "free_play/credits/CreditPacks.h"
#include "free_play/credits/DailyCredits.h"
#include "free_play/menu/AppFields.h"
#include "free_play/menu/Menu.h"
#include "free_play/menu/adMob.h"
#include "operator_link/enrolment/MachineSide.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/Config.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextElement.h"
#include "scenes/MenuPrompts.h"
#include "scenes/StartUpScenes.h"
#include "scenes/StartUpScreenParts.h"

namespace scenes {

namespace {

using namespace startup;

// Sizes of the menu's own art (tools/art/freeplay_art.py).
constexpr engine::Vec2 kPlay{240, 70};
constexpr engine::Vec2 kPack{116, 64};

// Return or Enter starts the game, as JOGAR does (keyboard cabinets, desktops).
class MenuKeys : public engine::Component {
 public:
  Menu* menu = nullptr;
  void Update() override {
    if (menu && (engine::Input::GetKeyDown(engine::Key::Return) || engine::Input::GetKeyDown(engine::Key::KeypadEnter)))
      menu->initGame();
  }
};

// The adverts component, made once and kept for the run.
void EnsureAdmob() {
  if (engine::GameObject::FindIncludingInactive("Admob")) return;
  engine::GameObject* o = engine::GameObject::Create("Admob");
  engine::GameObject::DontDestroyOnLoad(o);
  o->AddComponent<adMob>()->unitId = engine::Config::Get().advertUnitId;
}

// A caption and the value text under it.
engine::Text* Value(engine::Scene& scene, const char* caption, const char* name, engine::Vec2 pos, float size) {
  Words(scene, nullptr, std::string(name) + "Rotulo", pos, caption, 15, kGrey, 220, kOnScreen);
  return Words(scene, nullptr, name, {pos.x, pos.y + size * 0.9f + 8}, "", size, kGold, 220, kOnScreen);
}

// A pop-up over the menu: good news on a panel, errors on the notice picture, and its text.
engine::GameObject* Popup(engine::Scene& scene, const char* name, const std::string& text, bool error,
                          engine::Text** words = nullptr) {
  engine::GameObject* pop = Overlay(scene, name, {400, 300});
  if (error) Picture(scene, pop, std::string(name) + "Fundo", {0, 0}, "Login/aviso", kOnPanel, kNotice);
  else Picture(scene, pop, std::string(name) + "Fundo", {0, 0}, "Login/painel", kOnPanel, {kPanel.x, kNotice.y});
  engine::Text* t = Words(scene, pop, std::string(name) + "Texto", {0, 0}, text, 30, kGold, error ? 560 : 440, kOnPanel);
  if (words) *words = t;
  return pop;
}

void BuildPlayer(engine::Scene& scene, Menu* menu) {
  menu->imageAvatar = Picture(scene, nullptr, "imageAvatar", {150, 185}, "Avatar/avatar0", kOnScreen, kAvatar);
  menu->textNick = Words(scene, nullptr, "textNick", {150, 268}, "", 24, kWhite, 260, kOnScreen);
  menu->nivel = Value(scene, "NÍVEL", "nivel", {150, 300}, 24);
  menu->Class = Value(scene, "RANKING GERAL", "Class", {150, 360}, 24);
  menu->Class->text = "-";
  menu->coinMenu = Value(scene, "CRÉDITO", "coinMenu", {650, 160}, 34);
  auto* fields = ScreenObject(scene, nullptr, "AppFields", {400, 300})->AddComponent<AppFields>();
  fields->identifier = Words(scene, nullptr, "textId", {110, 30}, "", 12, kGrey, 180, kOnScreen);
  fields->version = Words(scene, nullptr, "textBuild", {690, 30}, "", 12, kGrey, 180, kOnScreen);
}

void BuildButtons(engine::Scene& scene, Menu* menu) {
  PictureButton(scene, nullptr, "Jogar", {400, 230}, "Menu/jogar", kPlay, kOnScreen, [menu] { menu->initGame(); });
  PictureButton(scene, nullptr, "buttonRecompensado", {650, 265}, "Menu/anuncio", kButton, kOnScreen,
                [menu] { menu->buttonRecompensado(); });
  PictureButton(scene, nullptr, "buttonGames", {650, 330}, "Menu/outros_jogos", kButton, kOnScreen,
                [menu] { menu->buttonGames(); });
  PictureButton(scene, nullptr, "RestorePurchases", {100, 560}, "Menu/restaurar", kSmallButton, kOnScreen,
                [menu] { menu->RestorePurchases(); });
  PictureButton(scene, nullptr, "buttonClose", {700, 560}, "Menu/sair", kSmallButton, kOnScreen,
                [menu] { menu->buttonClose(); });
  // The pumpkin starts the game too (a scene object outside the buttons).
  engine::GameObject* pumpkin = Picture(scene, nullptr, "Abobora", {400, 345}, "Menu/abobora", kOnScreen, {130, 130})->gameObject();
  pumpkin->AddComponent<engine::BoxCollider2D>(engine::Vec2{120, 120});
  pumpkin->AddComponent<NonCanvasButton>()->OnClicked.AddListener([menu] { menu->initGame(); });
}

void BuildPacks(engine::Scene& scene, Menu* menu) {
  Words(scene, nullptr, "PacotesRotulo", {400, 425}, "PACOTES DE CRÉDITOS", 16, kGrey, 400, kOnScreen);
  static constexpr const char* kPictures[] = {"Menu/pacote20", "Menu/pacote50", "Menu/pacote100",
                                              "Menu/pacote200", "Menu/pacote500", "Menu/pacote1000"};
  engine::Text** prices[] = {nullptr, nullptr, &menu->priceA, &menu->priceB, &menu->priceC, &menu->priceD};
  for (int i = 0; i < 6; ++i) {
    const CreditPack& pack = CreditPacks()[i];
    const float x = 90 + 124.0f * i;
    const std::string id = pack.id;
    PictureButton(scene, nullptr, pack.button, {x, 470}, kPictures[i], kPack, kOnScreen,
                  [menu, id] { menu->BuyProductID(id); });
    if (prices[i]) *prices[i] = Words(scene, nullptr, std::string("preco") + pack.button, {x, 515}, "", 15, kWhite, 116, kOnScreen);
  }
}

void BuildPopups(engine::Scene& scene, Menu* menu, DailyCredits* daily) {
  menu->PopGet = Popup(scene, "PopGet", "+" + std::to_string(adMob::kRewardCredits) + " CRÉDITOS!", false);
  menu->PopError = Popup(scene, "PopError", "Nenhum anúncio disponível agora.", true);
  menu->PopCompra = Popup(scene, "PopCompra", "", false, &menu->PopCompraText);
  menu->PopCompraErro = Popup(scene, "PopCompraErro", "A compra não foi concluída.", true);
  engine::GameObject* popDiario =
      Popup(scene, "PopDiario", "+" + std::to_string(daily->dailyCredits) + " CRÉDITOS DO DIA!", false);
  engine::GameObject* loading = Overlay(scene, "GobjLoading", {400, 300});
  Words(scene, loading, "CarregandoTexto", {0, 0}, "CARREGANDO...", 34, kGold, 500, kOnPanel);
  menu->GobjLoading = loading;
  daily->onDailyCreditsAvailable.AddListener([menu, popDiario] { menu->ShowPopup(popDiario); });
}

void BuildMenu(engine::Scene& scene) {
  EnsureAdmob();
  ScreenBackground(scene, "Login/fundo", 0, 0);
  engine::GameObject* holder = ScreenObject(scene, nullptr, "Script", {400, 300});
  auto* menu = holder->AddComponent<Menu>();
  menu->gameScene = operator_link::GameScene();
  menu->gamesUrl = engine::Config::Value("freePlay.gamesUrl", "");
  holder->AddComponent<MenuKeys>()->menu = menu;
  auto* daily = holder->AddComponent<DailyCredits>();
  daily->dailyCredits = engine::Config::Value<int>("freePlay.dailyCredits", 500);
  daily->requestOnStart = true;
  engine::GameObject* audio = ScreenObject(scene, nullptr, "audio", {400, 300});
  audio->AddComponent<engine::AudioSource>();
  menu->audio = audio;
  BuildPlayer(scene, menu);
  BuildButtons(scene, menu);
  BuildPacks(scene, menu);
  BuildPopups(scene, menu, daily);
  AddMenuPrompts(scene);  // the reward calendar, the rating prompt and the cross-promotion banner
}

}  // namespace

// Registers the builder of the scene "Menu".
void RegisterMenuScene() { engine::SceneManager::Register(kSceneMenu, BuildMenu); }

}  // namespace scenes
