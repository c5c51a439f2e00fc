// The prompts over the free-play menu (see MenuPrompts.h).
#include "scenes/MenuPrompts.h"

#include "free_play/calendar/RewardCalendar.h"
#include "free_play/calendar/RewardCalendarCredits.h"
#include "free_play/calendar/RewardCalendarWindow.h"
#include "free_play/calendar/RewardDayTile.h"
#include "free_play/promotion/CrossPromotion.h"
#include "free_play/promotion/RateWindowOpener.h"
#include "operator_link/enrolment/EnrolmentRequests.h"
#include "platform/Button.h"
#include "platform/Config.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "scenes/StartUpScreenParts.h"

namespace scenes {

namespace {

using namespace startup;

// The window's depth: over the menu, under the menu's short pop-ups (kOnPanel), which stay readable;
// the reward panel, the answer to a tap, goes over both.
constexpr Depth kWindow{2};
constexpr Depth kRewardPanel{4};
constexpr int kOrdersPerLayer = engine::SpriteRenderer::kOrdersPerLayer;

// A picture over the tile's own, under its texts.
engine::GameObject* TileMark(engine::Scene& scene, engine::GameObject* tile, const char* name, engine::Vec2 pos,
                             const char* path, engine::Vec2 size = {}) {
  engine::GameObject* o = ScreenObject(scene, tile, name, pos);
  ScreenImage(o, engine::Resources::LoadSprite(path), kWindow.sortingLayer, 5, size);
  return o;
}
// Seven tiles 86 apart put the outer centres of a full row at -258 and +258 from the window's
// middle.
constexpr int kTilesPerRow = 7;
constexpr float kTileStep = 86;

// The list is built on the first call and then shared by reference; CalendarRewards returns a
// copy, so callers can change theirs without touching this one.
const std::vector<Reward>& BuiltInRewards() {
  static const std::vector<Reward> rewards = {
      {"créditos", 250, "Calendar/moedas"}, {"créditos", 300, "Calendar/moedas"}, {"créditos", 400, "Calendar/moedas"},
      {"créditos", 500, "Calendar/moedas"}, {"créditos", 600, "Calendar/moedas"}, {"créditos", 800, "Calendar/moedas"},
      {"créditos", 1000, "Calendar/bau"}};
  return rewards;
}

// A non-empty setting replaces the whole address, path included. Otherwise path is appended to the
// server address with no separator added, so the slash between them has to come from the address.
std::string WithServer(const std::string& setting, const char* path) {
  const std::string address = engine::Config::Value(setting, "");
  return address.empty() ? operator_link::OperatorServerAddress() + path : address;
}

// Builds one day's tile as a child of the window and stores its parts in the RewardDayTile
// component. The index counts from zero while the object names start at "Dia1". Texts are left
// empty and the picture starts as the coins; the reward's own values are not filled in here.
RewardDayTile* Tile(engine::Scene& scene, engine::GameObject* window, int index, int count) {
  const int row = index / kTilesPerRow, column = index % kTilesPerRow;
  // A short last row is centred by its own length: with count 10, index 7 falls in row 1, which
  // holds 3 tiles, so columns 0 to 2 sit at -86, 0 and 86. Row 0 is at y -45 and row 1 at 77.
  const int inRow = std::min(kTilesPerRow, count - row * kTilesPerRow);
  const engine::Vec2 pos{(column - (inRow - 1) / 2.0f) * kTileStep, -45.0f + row * 122.0f};
  engine::GameObject* o =
      Picture(scene, window, "Dia" + std::to_string(index + 1), pos, "Calendar/dia", kWindow)->gameObject();
  auto* tile = o->AddComponent<RewardDayTile>();
  tile->availableFrame = TileMark(scene, o, "ativo", {0, 0}, "Calendar/dia_ativo");
  tile->dayText = Words(scene, o, "dia", {0, -40}, "", 15, kGold, 76, kWindow);
  tile->picture = Picture(scene, o, "imagem", {0, -2}, "Calendar/moedas", kWindow, {48, 48});
  tile->rewardText = Words(scene, o, "valor", {0, 36}, "", 13, kWhite, 74, kWindow);
  tile->rewardText->wrap = true;  // the amount over the unit
  tile->rewardText->size = {74, 36};
  tile->claimedMark = TileMark(scene, o, "resgatado", {24, -18}, "Calendar/resgatado", {28, 28});
  return tile;
}

// The panel has no parent, so it is not a child of the calendar window and switching that window
// off does not take it along. The window component receives the panel, picture and text to fill in
// and show.
void RewardPanel(engine::Scene& scene, RewardCalendarWindow* window) {
  engine::GameObject* panel = ScreenObject(scene, nullptr, "RewardPanel", {400, 300});
  // The tap depth combines layer and order in one number, hence the multiplication; it must match
  // the layer the panel is drawn on, or taps would reach the calendar window underneath.
  BlockTapsBelow(panel, kRewardPanel.sortingLayer * kOrdersPerLayer);
  Picture(scene, panel, "fundo", {0, 0}, "Calendar/premio", kRewardPanel);
  window->rewardPicture = Picture(scene, panel, "imagem", {0, -32}, "Calendar/moedas", kRewardPanel, {64, 64});
  window->rewardText = Words(scene, panel, "texto", {0, 22}, "", 22, kWhite, 360, kRewardPanel);
  PictureButton(scene, panel, "OkRecompensa", {0, 76}, "Calendar/ok", kSmallButton, kRewardPanel,
                [window] { window->CloseRewardPanel(); });
  window->rewardPanel = panel;
}

// The buttons are built whatever the debug setting says; the window component receives both this
// panel and the debug flag.
void DebugButtons(engine::Scene& scene, engine::GameObject* parent, RewardCalendarWindow* window) {
  engine::GameObject* panel = ScreenObject(scene, parent, "CalendarDebug", {0, 180});
  const std::pair<const char*, void (RewardCalendarWindow::*)()> buttons[] = {
      {"MaisUmDia", &RewardCalendarWindow::AddDebugDay},
      {"MaisUmaHora", &RewardCalendarWindow::AddDebugHour},
      {"ZerarCalendario", &RewardCalendarWindow::ResetCalendar},
      {"RecarregarCena", &RewardCalendarWindow::ReloadScene}};
  // Paired with the buttons above by position, so a new or moved entry has to change in both
  // arrays, along with the loop's count of 4.
  const char* art[] = {"Calendar/mais_dia", "Calendar/mais_hora", "Calendar/zerar", "Calendar/recarregar"};
  // Centres run from -180 to 180 in steps of 120. The member pointer is copied into the callback
  // because the array is gone once this function returns, while the button can be pressed long
  // after.
  for (int i = 0; i < 4; ++i)
    PictureButton(scene, panel, buttons[i].first, {-180.0f + 120.0f * i, 0}, art[i], {110, 36}, kWindow,
                  [window, op = buttons[i].second] { (window->*op)(); });
  window->debugPanel = panel;
}

// Settings are read once, while the scene is being built. The rewards have to be in place before
// CalendarWindow runs, since it makes one tile per reward.
RewardCalendar* Calendar(engine::GameObject* holder) {
  auto* calendar = holder->AddComponent<RewardCalendar>();
  calendar->rewards = CalendarRewards();
  calendar->keepOpen = engine::Config::Value<bool>("calendar.keepOpen", true);
  calendar->debug = engine::Config::Value<bool>("calendar.debug", false);
  calendar->server = operator_link::OperatorServerAddress();
  calendar->useWorldClockApi = engine::Config::Value<bool>("calendar.useWorldClockApi", true);
  calendar->worldClockUrl = WithServer("calendar.worldClockUrl", "freeplay/worldclock");
  calendar->worldClockRetries = engine::Config::Value<int>("calendar.retries", 3);
  return calendar;
}

// Fills the window component with the objects it works on. Calendar must have configured the
// calendar first: its debug flag is copied and its rewards are counted here, so later changes to
// either do not reach this layout.
void CalendarWindow(engine::Scene& scene, RewardCalendar* calendar, RewardCalendarWindow* window) {
  engine::GameObject* panel = ScreenObject(scene, nullptr, "RewardCalendarWindow", {400, 300});
  BlockTapsBelow(panel, kWindow.sortingLayer * kOrdersPerLayer);
  Picture(scene, panel, "janela", {0, 0}, "Calendar/janela", kWindow);
  window->panel = panel;
  window->calendar = calendar;
  window->debug = calendar->debug;
  window->showRewardName = engine::Config::Value<bool>("calendar.showRewardName", true);
  const int count = static_cast<int>(calendar->rewards.size());
  // Tiles are added in reward order, so tiles[i] belongs to rewards[i].
  for (int i = 0; i < count; ++i) window->tiles.push_back(Tile(scene, panel, i, count));
  // One row leaves the line at 48; an eighth reward opens a second row centred at 77, so the line
  // drops to 118 to stay below that row's middle.
  window->dueTimeText =
      Words(scene, panel, "proxima", {0, count > kTilesPerRow ? 118.0f : 48.0f}, "", 18, kWhite, 600, kWindow);
  window->claimButton =
      PictureButton(scene, panel, "ResgatarRecompensa", {0, 120}, "Calendar/resgatar", kButton, kWindow, [window] {
        window->Claim();
      })->gameObject();
  // Shares the claim button's position, so the two overlap whenever both are active. The window
  // keeps both objects and can switch each one separately.
  window->closeButton =
      PictureButton(scene, panel, "FecharCalendario", {0, 120}, "Calendar/fechar", kSmallButton, kWindow, [window] {
        window->Close();
      })->gameObject();
  DebugButtons(scene, panel, window);
  RewardPanel(scene, window);
}

// The component sits on a holder of its own, so deactivating the banner does not deactivate the
// component that has to fill it.
void CrossBanner(engine::Scene& scene) {
  engine::GameObject* holder = ScreenObject(scene, nullptr, "CrossPromotionHolder", {0, 0});
  auto* cross = holder->AddComponent<CrossPromotion>();
  cross->promotionUrl = WithServer("promotion.url", "play/cross/cross.txt");
  // The component's own default serves as the fallback, so a missing setting leaves the limit
  // unchanged.
  cross->maxRecordBytes = engine::Config::Value<std::size_t>("promotion.maxRecordBytes", cross->maxRecordBytes);
  cross->maxPictureBytes = engine::Config::Value<std::size_t>("promotion.maxPictureBytes", cross->maxPictureBytes);
  const engine::Vec2 size{210, 70};  // between RESTAURAR and SAIR, under the packs' prices
  engine::GameObject* banner = ScreenObject(scene, nullptr, "CrossPromotion", {400, 563});
  // The image starts without a sprite and the banner is switched off below, so nothing shows until
  // a picture is supplied.
  cross->display = ScreenImage(banner, nullptr, kOnScreen.sortingLayer, 20, size);
  auto* button = banner->AddComponent<engine::Button>(size);
  // Half a layer's worth of orders places the tap depth mid-way through the on-screen layer, still
  // below the calendar window's blocker on its higher layer.
  button->layer = kOnScreen.sortingLayer * kOrdersPerLayer + kOrdersPerLayer / 2;
  button->onClick.AddListener([cross] { cross->ClickOpen(); });
  banner->SetActive(false);
  cross->croosobject = banner;
}

}  // namespace

// A missing setting, a value that is not an array and an empty array each give the built-in week,
// so the result has at least one reward. Within a list, absent fields take defaults one by one: an
// item with only "reward": 50 becomes 50 "créditos" with the coins picture.
std::vector<Reward> CalendarRewards() {
  const engine::Json* list = engine::Config::Find("calendar.rewards");
  if (!list || !list->is_array() || list->empty()) return BuiltInRewards();
  std::vector<Reward> rewards;
  for (const engine::Json& item : *list)
    rewards.push_back({engine::JsonString(item, "unit", "créditos"), engine::JsonInt(item, "reward", 0),
                       engine::JsonString(item, "sprite", "Calendar/moedas")});
  return rewards;
}

// The order matters: the window's tiles need the configured calendar, and the credits and rating
// components are handed the calendar and window made before them. These four share one holder,
// while the banner works independently.
void AddMenuPrompts(engine::Scene& scene) {
  engine::GameObject* holder = ScreenObject(scene, nullptr, "RewardCalendar", {0, 0});
  RewardCalendar* calendar = Calendar(holder);
  auto* window = holder->AddComponent<RewardCalendarWindow>();
  CalendarWindow(scene, calendar, window);
  holder->AddComponent<RewardCalendarCredits>()->calendar = calendar;
  holder->AddComponent<RateWindowOpener>()->window = window;
  CrossBanner(scene);
}

}  // namespace scenes
