// The objects of the game scenes "Morvane" and "GameClassico" (see GameSceneParts.h).
#include "scenes/GameSceneParts.h"

#include <functional>
#include <string>
#include <vector>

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
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Synth.h"
#include "platform/TextElement.h"
#include "store/Database.h"
#include "Skin/GameChanger.h"
#include "Skin/Manager.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace scenes {

namespace {

// Sorting layers of the pieces, back to front.
constexpr int kBackgroundLayer = 0;
constexpr int kCellLayer = 1;
constexpr int kCoverLayer = 2;
constexpr int kMarkerLayer = 2;
constexpr int kPanelLayer = 3;
constexpr int kPayoutLayer = 8;
// Draw layer of texts: above the sprites of their sorting layer.
constexpr int TextLayer(int sortingLayer) {
  return sortingLayer * engine::SpriteRenderer::kOrdersPerLayer + 500;
}

// The palette of the Morvane cabinet.
const Color kGold = Color::Hex(0xFFD24A);
const Color kPale = Color::Hex(0xF3E6FF);
const Color kOrange = Color::Hex(0xFF8A1E);
const Color kAlert = Color::Hex(0xFF4B4B);

// Building context: the scene, the controller and the layout.
struct Builder {
  engine::Scene& scene;
  const GameLayout& layout;
  MainScript* main = nullptr;
  Skin::GameChanger* skin = nullptr;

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

  engine::Text* Label(GameObject* parent, const std::string& name, Vec2 position, const std::string& text,
                      float fontSize, Color color, Vec2 box, int sortingLayer = kPanelLayer) {
    GameObject* o = Object(name, parent, position);
    auto* t = o->AddComponent<engine::Text>(text);
    t->fontSize = fontSize;
    t->color = color;
    t->size = box;
    t->layer = TextLayer(sortingLayer);
    return t;
  }

  // A button named after its operation, with its picture and label, calling op when tapped.
  engine::Button* Button(GameObject* parent, const std::string& operation, Vec2 position, Vec2 size,
                         const char* picture, const std::string& caption, std::function<void()> op,
                         int sortingLayer = kPanelLayer) {
    GameObject* o = Object(operation, parent, position);
    Sprite(o, picture, sortingLayer, size);
    auto* b = o->AddComponent<engine::Button>(size);
    b->layer = sortingLayer;
    b->onClick.AddListener(std::move(op));
    if (!caption.empty()) Label(o, operation + "_label", {0, 0}, caption, 15, kPale, size, sortingLayer);
    return b;
  }
};

// The sound clip of a recipe of the synthesizer, made once per run.
engine::AudioClipPtr GameClip(const std::string& name) {
  if (auto clip = engine::Resources::FindClip(name)) return clip;
  return engine::Resources::CreateClip(name, engine::synth::SynthRecipe(name), engine::synth::kSampleRate);
}

void BuildController(Builder& b) {
  Skin::Manager::CreateIn(b.scene);  // removes itself when the run already has a manager
  b.skin = b.Object("GameChanger", nullptr, {0, 0})->AddComponent<Skin::GameChanger>();
  GameObject* camera = b.Object("Main Camera", nullptr, {400, 300});
  b.main = camera->AddComponent<MainScript>();
  camera->AddComponent<GeneratorNew2>();
  // No symbol caps in this theme; play is allowed here (the controller keeps the pending prize,
  // and the start-up restores one left by an interrupted run).
  camera->AddComponent<WatchDog>()->canPlay = true;
  GameObject* store = b.Object("Database", nullptr, {0, 0});
  store->tag = "Dbase";
  store->AddComponent<Database>();
}

void BuildReels(Builder& b) {
  b.skin->background = b.Renderer(b.Object("Fundo", nullptr, {400, 300}), kBackgroundLayer, {800, 600});
  GameObject* cells = b.Object("Slots", nullptr, {0, 0});
  GameObject* covers = b.Object("Rolls", nullptr, {0, 0});
  b.skin->slotsParent = cells;
  b.skin->rollsParent = covers;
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

void BuildPools(Builder& b) {
  GameObject* pools = b.Object("Acumulados", nullptr, {0, 0});
  struct Pool {
    const char* name;
    const char* caption;
    float x;
    float size;
  };
  const Pool list[] = {{"TextAcum_2", "5 CAPETAS", 250, 22}, {"TextAcum_3", "5 ABÓBORAS", 475, 30},
                       {"TextAcum_1", "4 ABÓBORAS", 700, 22}};
  for (const Pool& p : list) {
    b.Label(pools, std::string(p.name) + "_titulo", {p.x, 20}, p.caption, 13, kOrange, {200, 18});
    b.Label(pools, p.name, {p.x, 50}, "", p.size, kGold, {220, 36});
  }
}

void BuildInfoRow(Builder& b, GameObject* canvas, float y) {
  struct Field {
    const char* name;
    const char* caption;
    float x;
  };
  const Field fields[] = {{"TextCredito", "CRÉDITO", 95},  {"TextAposta2", "APOSTA", 230},
                          {"TextLinha", "LINHAS", 330},    {"TextAposta", "TOTAL", 430},
                          {"TextPremio", "PRÊMIO", 545},   {"TextPago", "", 690}};
  for (const Field& f : fields) {
    if (*f.caption) b.Label(canvas, std::string(f.name) + "_titulo", {f.x, y - 12}, f.caption, 12, kOrange, {120, 16});
    engine::Text* t = b.Label(canvas, f.name, {f.x, y + 8}, "", f.name == std::string("TextPago") ? 18 : 22,
                              f.name == std::string("TextPago") ? kPale : kGold, {150, 26});
    if (f.name == std::string("TextLinha")) b.main->txtLinha = t;
  }
}

void BuildButtons(Builder& b, GameObject* canvas, float y) {
  MainScript* m = b.main;
  struct Entry {
    const char* operation;
    const char* picture;
    const char* caption;
    float width;
    void (MainScript::*call)();
  };
  const Entry row[] = {
      {"menuClik", "Game/botao", "MENU", 62, &MainScript::menuClik},
      {"Tabela_Click", "Game/tabela", "", 62, &MainScript::Tabela_Click},
      {"PagamentoClick", "Game/botao", "PAGAR", 62, &MainScript::PagamentoClick},
      {"LinhasMenos", "Game/botao", "LINHA -", 62, &MainScript::LinhasMenos},
      {"Linhas", "Game/linha", "", 62, &MainScript::Linhas},
      {"ApostaMenos", "Game/botao", "APOSTA -", 62, &MainScript::ApostaMenos},
      {"Aposta", "Game/aposta", "", 62, &MainScript::Aposta},
      {"ApmClick", "Game/max", "", 62, &MainScript::ApmClick},
      {"jAutoClick", "Game/btnauto", "", 62, &MainScript::jAutoClick},
      {"DobrarNew", "Game/dobrar", "", 62, &MainScript::DobrarNew},
      {"Jogar", "Game/joga", "", 100, &MainScript::Jogar},
  };
  float x = 20;
  for (const Entry& e : row) {
    auto call = e.call;
    engine::Button* button = b.Button(canvas, e.operation, {x + e.width / 2, y}, {e.width, 44}, e.picture,
                                      e.caption, [m, call] { (m->*call)(); });
    const std::string op = e.operation;
    if (op == "Tabela_Click") b.skin->tableButton = button;
    if (op == "Linhas") b.skin->lineButton = button;
    if (op == "Aposta") b.skin->betButton = button;
    if (op == "ApmClick") b.skin->maxBetButton = button;
    if (op == "jAutoClick") b.skin->playAutoButton = button;
    if (op == "Jogar") b.skin->playButton = button;
    if (op == "DobrarNew") {
      auto* animator = button->gameObject()->AddComponent<engine::Animator>();
      animator->AddState({"nothing", {engine::Resources::LoadSprite("Game/dobrar")}});
      animator->AddState({"dobraButton",
                          {engine::Resources::LoadSprite("Game/dobrar_on"), engine::Resources::LoadSprite("Game/dobrar")},
                          4, true});
      m->dobra = animator;
    }
    x += e.width + 4;
  }
}

void BuildCanvas(Builder& b, float infoY, float buttonY) {
  GameObject* canvas = b.Object("mainCanvas", nullptr, {0, 0});
  b.main->mainCanvas = canvas;
  BuildInfoRow(b, canvas, infoY);
  BuildButtons(b, canvas, buttonY);
  if (!b.layout.keyboard) {
    MainScript* m = b.main;
    b.Button(canvas, "PoeCredito", {90, 160}, {130, 48}, "Game/botao", "+100 CRÉDITOS", [m] { m->PoeCredito(100); });
  }
  b.skin->auto_ = b.Renderer(b.Object("auto", canvas, {120, 92}), kPanelLayer, {90, 24});
  GameObject* ic = b.Object("ic", canvas, {475, 92});
  b.Label(ic, "ic_texto", {0, 0}, "INSIRA CRÉDITO", 18, kAlert, {260, 24});
  b.main->ic = ic;
  b.main->rankCanvas = b.Object("rankCanvas", nullptr, {0, 0});
}

void BuildPayout(Builder& b) {
  GameObject* screen = b.Object("pgtScreen", nullptr, {400, 300});
  b.Sprite(screen, "Game/painel", kPayoutLayer, {520, 300});
  b.Label(screen, "pgt_Titulo", {0, -110}, "PAGAMENTO", 26, kOrange, {400, 34}, kPayoutLayer);
  b.Label(screen, "pgt_Credito", {0, -60}, "", 22, kPale, {460, 30}, kPayoutLayer);
  b.Label(screen, "pgt_Dinheiro", {0, -10}, "", 34, kGold, {460, 44}, kPayoutLayer);
  b.Label(screen, "pgt_Valida", {0, 40}, "", 14, kPale, {460, 22}, kPayoutLayer);
  MainScript* m = b.main;
  b.Button(screen, "Paga", {-90, 100}, {150, 48}, "Game/botao", "CONFIRMAR", [m] { m->Paga(); }, kPayoutLayer);
  b.Button(screen, "CancelarPagamento", {90, 100}, {150, 48}, "Game/botao", "CANCELAR",
           [m] { m->CancelarPagamento(); }, kPayoutLayer);
  screen->SetActive(false);
  b.main->pgtScreen = screen;
}

void BuildSounds(Builder& b) {
  GameObject* sounds = b.Object("Sons", nullptr, {0, 0});
  auto source = [&](const char* name, const char* recipe) {
    return b.Object(name, sounds, {0, 0})->AddComponent<engine::AudioSource>(GameClip(recipe));
  };
  auto bind = [](engine::Event<>& event, engine::AudioSource* s) { event.AddListener([s] { s->Play(); }); };
  MainScript* m = b.main;
  bind(m->onStartRolls, source("sndJogar", "spin_start"));
  bind(m->onStopRolls, source("sndParada", "reel_stop"));
  bind(m->onNotEnoughtCredits, source("sndSemCredito", "click"));
  bind(m->OnPago, source("sndPago", "coin_tick"));
  engine::Event<>* awards[] = {&m->onAward0, &m->onAward1, &m->onAward2, &m->onAward3, &m->onAward4};
  for (int level = 0; level < 5; ++level) {
    const std::string n = std::to_string(level);
    bind(*awards[level], source(("sndPremio" + n).c_str(), ("award" + n).c_str()));
  }
  source("sndAcumulado", "jackpot");
}

}  // namespace

void BuildGameScene(engine::Scene& scene, const GameLayout& layout) {
  Builder b{scene, layout};
  BuildController(b);
  BuildReels(b);
  BuildPools(b);
  BuildCanvas(b, layout.infoY, 576);
  BuildPayout(b);
  BuildSounds(b);
}

}  // namespace scenes
