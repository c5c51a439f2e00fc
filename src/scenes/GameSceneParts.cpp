// The objects of the game scenes "Morvane" and "GameClassico" (see GameSceneParts.h).
#include "scenes/GameSceneParts.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "bonus/common/BancoDeSons.h"
#include "game/MainScript.h"
#include "game/reels/ReelSet.h"
#include "game/reels/Roll.h"
#include "game/reels/Slot.h"
#include "game/lines/LineMarkers.h"
#include "generator/GeneratorNew2.h"
#include "infrastructure/WatchDog.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Formats.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextElement.h"
#include "scenes/ReelSkin.h"
#include "scenes/TournamentPanels.h"
#include "store/Database.h"
#include "Skin/GameChanger.h"
#include "Skin/Manager.h"
#include "Skin/ScreenLayout.h"
#include "Skin/SoundBank.h"

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::Vec2;
using Skin::layout::Center;
using Skin::layout::Size;

namespace scenes {

namespace {

// Sorting layers of the pieces, back to front.
constexpr int kBackgroundLayer = 0;
constexpr int kCellLayer = 1;
constexpr int kCoverLayer = 2;
constexpr int kMarkerLayer = 2;
constexpr int kPanelLayer = 3;
constexpr int kSignLayer = 4;
constexpr int kPayoutLayer = 8;
// Draw layer of texts: above the sprites of their sorting layer.
constexpr int TextLayer(int sortingLayer) {
  return sortingLayer * engine::SpriteRenderer::kOrdersPerLayer + 500;
}

// The colours of the numbers in the dark display windows of the art.
const Color kGold = Color::Hex(0xFFD24A);    // credit, bets, pools
const Color kAmber = Color::Hex(0xFFA63D);   // prize
const Color kPale = Color::Hex(0xF3E6FF);    // paid amount, pay-out lines
const Color kGreen = Color::Hex(0x8CE99A);   // cash value on the pay-out screen
const Color kAvisoColor = Color::Hex(0xFFD24A);  // the controller's notices

// Font size of a number in a display window of this height: it fills about two thirds of it.
float FontFor(const Rect& window) { return window.h * 0.68f; }

// Building context: the scene, the controller and the layout.
struct Builder {
  engine::Scene& scene;
  const GameLayout& layout;
  MainScript* main = nullptr;
  Skin::GameChanger* skin = nullptr;
  engine::Button* creditButton = nullptr;  // PoeCredito (touch screen only)

  GameObject* Object(const std::string& name, GameObject* parent, Vec2 position) {
    GameObject* o = scene.CreateObject(name, parent);
    o->transform.localPosition = position;
    return o;
  }

  engine::SpriteRenderer* Sprite(GameObject* o, const char* path, int layer, Vec2 size = {}) {
    auto* r = o->AddComponent<engine::SpriteRenderer>(engine::Resources::LoadSprite(path));
    r->sortingLayer = layer;
    r->size = size;
    return r;
  }

  engine::SpriteRenderer* Renderer(GameObject* o, int layer, Vec2 size) {
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->sortingLayer = layer;
    r->size = size;
    return r;
  }

  // A text filling a window (its rectangle relative to the parent's origin), centred in it.
  engine::Text* Label(GameObject* parent, const std::string& name, const Rect& window, float fontSize, Color color,
                      int sortingLayer = kPanelLayer) {
    GameObject* o = Object(name, parent, Center(window));
    auto* t = o->AddComponent<engine::Text>();
    t->fontSize = fontSize;
    t->color = color;
    t->size = Size(window);
    t->layer = TextLayer(sortingLayer);
    return t;
  }

  // A button named after its operation, showing its picture (which carries its label) over the
  // whole rectangle (relative to the parent's origin) and calling op when tapped.
  engine::Button* Button(GameObject* parent, const std::string& operation, const Rect& place, const char* picture,
                         std::function<void()> op, int sortingLayer = kPanelLayer) {
    GameObject* o = Object(operation, parent, Center(place));
    Sprite(o, picture, sortingLayer, Size(place));
    auto* b = o->AddComponent<engine::Button>(Size(place));
    b->layer = sortingLayer;
    b->onClick.AddListener(std::move(op));
    return b;
  }
};

// Name of the theme the run's skin manager has selected ("Morvane" before any selection).
std::string CurrentThemeName() {
  const Skin::Manager* manager = Skin::Manager::Instance();
  const auto theme = manager ? manager->CurrentGame() : std::nullopt;
  return std::string(Skin::ToString(theme.value_or(Skin::GameName::Morvane)));
}

// A rectangle moved by an offset.
Rect Moved(const Rect& r, Vec2 by) { return {r.x + by.x, r.y + by.y, r.w, r.h}; }

void BuildController(Builder& b) {
  Skin::Manager::CreateIn(b.scene);  // removes itself when the run already has a manager
  b.skin = b.Object("GameChanger", nullptr, {0, 0})->AddComponent<Skin::GameChanger>();
  GameObject* camera = b.Object("Main Camera", nullptr, {400, 300});
  b.main = camera->AddComponent<MainScript>();
  b.main->themeName = CurrentThemeName;
  camera->AddComponent<GeneratorNew2>();
  // No symbol caps in this theme; play is allowed here (the controller keeps the pending prize,
  // and the start-up restores one left by an interrupted run).
  camera->AddComponent<WatchDog>()->canPlay = true;
  GameObject* store = b.Object("Database", nullptr, {0, 0});
  store->tag = "Dbase";
  store->AddComponent<Database>();
}

void BuildReels(Builder& b) {
  const ScreenRects& screen = b.layout.screen;
  GameObject* fundo = b.Object("Fundo", nullptr, {400, 300});
  if (screen.themedBackground) {
    b.skin->background = b.Renderer(fundo, kBackgroundLayer, {800, 600});
  } else {
    b.Sprite(fundo, screen.background.c_str(), kBackgroundLayer, {800, 600});
  }
  GameObject* cells = b.Object("Slots", nullptr, {0, 0});
  GameObject* covers = b.Object("Rolls", nullptr, {0, 0});
  auto* reelSkin = b.skin->gameObject()->AddComponent<ReelSkin>();
  reelSkin->slotsParent = cells;
  reelSkin->rollsParent = covers;
  const reel_layout::Grid& g = b.layout.grid;
  for (int r = 0; r < reel_layout::kReels; ++r) {
    for (int k = 0; k < reel_layout::kRows; ++k) {
      GameObject* cell = b.Object(ReelSet::CellName(r * reel_layout::kRows + k), cells, g.Center(r, k));
      b.Renderer(cell, kCellLayer, {g.reelWidth, g.rowHeight});
      cell->AddComponent<Slot>()->position = static_cast<Slot::Position>(k);
    }
    const engine::Rect reel = g.Reel(r);
    GameObject* cover = b.Object(ReelSet::CoverName(r), covers, {reel.x + reel.w / 2, reel.y + reel.h / 2});
    b.Renderer(cover, kCoverLayer, {reel.w, reel.h});
    b.main->rolos[r] = cover->AddComponent<Roll>();
  }
  GameObject* markers = b.Object("Marcadores", nullptr, {0, 0});
  for (int i = 0; i < reel_layout::kLines; ++i) {
    GameObject* m = b.Object(LineMarkers::MarkerName(i), markers, b.layout.markers[i]);
    b.skin->lineCuts.push_back(b.Renderer(m, kMarkerLayer, reel_layout::kMarkerSize));
  }
}

// The pool values in the windows of the pool panels (the panels name and picture each pool).
void BuildPools(Builder& b) {
  GameObject* pools = b.Object("Acumulados", nullptr, {0, 0});
  const char* names[] = {"TextAcum_3", "TextAcum_2", "TextAcum_1"};
  for (int i = 0; i < 3; ++i) {
    const Rect& window = b.layout.screen.pools[i];
    b.Label(pools, names[i], window, std::min(FontFor(window), 19.0f), kGold);
  }
}

// The numbers in the console's display windows (the background writes their captions).
void BuildInfoRow(Builder& b, GameObject* canvas) {
  const ScreenRects& s = b.layout.screen;
  b.Label(canvas, "TextCredito", s.credit, FontFor(s.credit), kGold);
  b.Label(canvas, "TextAposta2", s.betPerLine, FontFor(s.betPerLine), kGold);
  b.main->txtLinha = b.Label(canvas, "TextLinha", s.lines, FontFor(s.lines), kGold);
  b.Label(canvas, "TextAposta", s.totalBet, FontFor(s.totalBet), kGold);
  b.Label(canvas, "TextPremio", s.prize, FontFor(s.prize), kAmber);
  b.Label(canvas, "TextPago", s.paid, std::min(FontFor(s.paid), 15.0f), kPale);
}

// The double-up button: dim while nothing is offered, flashing while the double-up is offered.
void AnimateDoubleUp(Builder& b, engine::Button* button) {
  auto* animator = button->gameObject()->AddComponent<engine::Animator>();
  animator->AddState({"nothing", {engine::Resources::LoadSprite("Game/dobrar")}});
  animator->AddState({"dobraButton",
                      {engine::Resources::LoadSprite("Game/dobrar_a"), engine::Resources::LoadSprite("Game/dobrar_b")},
                      4, true});
  b.main->dobra = animator;
}

void BuildButtons(Builder& b, GameObject* canvas) {
  MainScript* m = b.main;
  const ScreenRects& s = b.layout.screen;
  struct Entry {
    const char* operation;
    const char* picture;
    const Rect* place;
    void (MainScript::*call)();
    engine::Button** skinSlot;  // the changer's reference to the button, when it re-skins it
  };
  Skin::GameChanger* k = b.skin;
  const Entry row[] = {
      {"menuClik", "Game/menu", &s.menu, &MainScript::menuClik, nullptr},
      {"PagamentoClick", "Game/pagar", &s.payout, &MainScript::PagamentoClick, nullptr},
      {"LinhasMenos", "Game/linha_menos", &s.linesDown, &MainScript::LinhasMenos, nullptr},
      {"Linhas", "Game/linha", &s.linesUp, &MainScript::Linhas, &k->lineButton},
      {"ApostaMenos", "Game/aposta_menos", &s.betDown, &MainScript::ApostaMenos, nullptr},
      {"Aposta", "Game/aposta", &s.betUp, &MainScript::Aposta, &k->betButton},
      {"ApmClick", "Game/max", &s.maxBet, &MainScript::ApmClick, &k->maxBetButton},
      {"jAutoClick", "Game/btnauto", &s.autoPlay, &MainScript::jAutoClick, &k->playAutoButton},
      {"Tabela_Click", "Game/tabela", &s.table, &MainScript::Tabela_Click, &k->tableButton},
      {"DobrarNew", "Game/dobrar", &s.doubleUp, &MainScript::DobrarNew, nullptr},
      {"Jogar", "Game/joga", &s.play, &MainScript::Jogar, &k->playButton},
  };
  for (const Entry& e : row) {
    auto call = e.call;
    engine::Button* button = b.Button(canvas, e.operation, *e.place, e.picture, [m, call] { (m->*call)(); });
    if (e.skinSlot) *e.skinSlot = button;
    if (e.call == &MainScript::DobrarNew) AnimateDoubleUp(b, button);
  }
  if (!b.layout.keyboard)
    b.creditButton = b.Button(canvas, "PoeCredito", s.creditButton, "Game/credito", [m] { m->PoeCredito(100); });
}

void BuildCanvas(Builder& b) {
  const ScreenRects& s = b.layout.screen;
  GameObject* canvas = b.Object("mainCanvas", nullptr, {0, 0});
  b.main->mainCanvas = canvas;
  BuildInfoRow(b, canvas);
  BuildButtons(b, canvas);
  b.skin->auto_ = b.Sprite(b.Object("auto", canvas, Center(s.autoIndicator)), "Game/auto", kPanelLayer,
                           Size(s.autoIndicator));
  // The sign carries its text; it stands over the reels while there is no credit.
  GameObject* ic = b.Object("ic", canvas, Center(s.noCreditSign));
  b.Sprite(ic, "Game/ic", kSignLayer, Size(s.noCreditSign));
  b.main->ic = ic;
  // The controller's notices (the credit maximum) on a band over the reels, hidden until needed;
  // not a caption of the console, so not on its canvas.
  GameObject* aviso = b.Object("TextAviso", nullptr, Center(s.noCreditSign));
  b.Sprite(aviso, "Game/aviso", kSignLayer, {560, 56});
  auto* avisoText = aviso->AddComponent<engine::Text>();
  avisoText->fontSize = 21;
  avisoText->color = kAvisoColor;
  avisoText->size = {540, 40};
  avisoText->layer = TextLayer(kSignLayer);
  aviso->SetActive(false);
  b.main->rankCanvas = b.Object("rankCanvas", nullptr, {0, 0});
}

// The pay-out screen: the panel picture (with its title and windows) over the reels, the three
// texts in its windows and the confirm and cancel buttons, placed as the art places them.
void BuildPayout(Builder& b) {
  namespace L = Skin::layout;
  const Rect& panel = b.layout.screen.payoutPanel;
  GameObject* screen = b.Object("pgtScreen", nullptr, Center(panel));
  b.Sprite(screen, "Game/pgt", kPayoutLayer, Size(panel));
  // Texts and buttons relative to the panel's centre, as the art draws them.
  const Vec2 origin = Center(L::kPayoutPanel);
  const Vec2 toLocal{-origin.x, -origin.y};
  b.Label(screen, "pgt_Credito", Moved(L::kPayoutCreditoText, toLocal), 20, kPale, kPayoutLayer);
  b.Label(screen, "pgt_Dinheiro", Moved(L::kPayoutDinheiroText, toLocal), 28, kGreen, kPayoutLayer);
  b.Label(screen, "pgt_Valida", Moved(L::kPayoutValidaText, toLocal), 14, kPale, kPayoutLayer);
  MainScript* m = b.main;
  b.Button(screen, "Paga", Moved(L::kPayoutConfirm, toLocal), "Game/pgt_confirmar", [m] { m->Paga(); }, kPayoutLayer);
  b.Button(screen, "CancelarPagamento", Moved(L::kPayoutCancel, toLocal), "Game/pgt_cancelar",
           [m] { m->CancelarPagamento(); }, kPayoutLayer);
  screen->SetActive(false);
  b.main->pgtScreen = screen;
}

void BuildSounds(Builder& b) {
  using Skin::SoundBank;
  BancoDeSons::Prepara();  // the bonus screens' sounds, on a worker thread while the game starts
  GameObject* sounds = b.Object("Sons", nullptr, {0, 0});
  auto source = [&](const std::string& name, const std::string& clip) {
    return b.Object(name, sounds, {0, 0})->AddComponent<engine::AudioSource>(SoundBank::Clip(clip));
  };
  auto bind = [](engine::Event<>& event, engine::AudioSource* s) { event.AddListener([s] { s->Play(); }); };
  MainScript* m = b.main;
  bind(m->onStartRolls, source("sndJogar", SoundBank::kSpinStart));
  bind(m->onStopRolls, source("sndParada", SoundBank::kReelStop));
  bind(m->onNotEnoughtCredits, source("sndSemCredito", SoundBank::kNotEnough));
  bind(m->OnPago, source("sndPago", SoundBank::kCountEnd));
  engine::Event<>* awards[] = {&m->onAward0, &m->onAward1, &m->onAward2, &m->onAward3, &m->onAward4};
  for (int level = 0; level < 5; ++level)
    bind(*awards[level], source("sndPremio" + std::to_string(level), SoundBank::Award(level)));
  source("sndAcumulado", SoundBank::kJackpot);
  // Credit entered on the touch screen rings at once.
  if (b.creditButton) {
    engine::AudioSource* ring = source("sndCredito", SoundBank::kCreditIn);
    b.creditButton->onClick.AddListener([ring] { ring->Play(); });
  }
}

// The number formats the round controller writes the credit and the pools with (ICU's list of
// locales and the "en-US" formatters, kept for the run), made while the scene builds rather than
// in the frame that ends the first round.
void PrepareFormats() { engine::FormatGeneral(0.5, "en-US", 7); }  // (zero is written without them)

}  // namespace

void BuildGameScene(engine::Scene& scene, const GameLayout& layout) {
  Builder b{scene, layout};
  PrepareFormats();
  BuildController(b);
  BuildReels(b);
  BuildPools(b);
  BuildCanvas(b);
  BuildPayout(b);
  BuildSounds(b);
  // The free-play panels stand where the touch screen's art leaves room (a player's device).
  if (FreePlaySide() && !layout.keyboard) BuildTournamentPanels(scene, b.main, b.main->rankCanvas);
}

}  // namespace scenes
