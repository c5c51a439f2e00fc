// The free-play panels of the game scenes (see TournamentPanels.h).
#include "scenes/TournamentPanels.h"

#include <string>

#include "Acumulado/AcumuladoController.h"
#include "Acumulado/WinnerPopup.h"
#include "free_play/tournament/RankController.h"
#include "free_play/tournament/RankingTableController.h"
#include "free_play/tournament/TimerObject.h"
#include "game/MainScript.h"
#include "platform/Button.h"
#include "platform/Config.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextElement.h"
#include "scenes/BonusScreenParts.h"

using engine::Color;
using engine::GameObject;
using engine::TextAlign;
using engine::Vec2;

namespace scenes {

namespace {

// Sorting layers: over the game's console and signs; the pop-ups over everything.
constexpr int kPanelLayer = 6;
constexpr int kPopupLayer = 9;
// Half a layer up, texts clear the pictures of their own layer (orders 0 and 5 here) and still
// stay under the next layer.
constexpr int TextLayer(int layer) { return layer * engine::SpriteRenderer::kOrdersPerLayer + 500; }

const Color kGold = Color::Hex(0xFFD24A);
const Color kPale = Color::Hex(0xF3E6FF);
const Color kGreen = Color::Hex(0x8CE99A);

// Where the pieces stand (screen pixels; the sizes are the art's, tools/art/tournament_art.py).
constexpr Vec2 kBadge{722, 48}, kBadgeSize{150, 90};
// The left column covers x 3 to 153 and y 84 to 440. The top five and the pot both use this
// rectangle, so they must not be shown together.
constexpr Vec2 kColumn{78, 262}, kColumnSize{150, 356};
constexpr Vec2 kStripButton{112, 26};
constexpr float kStripY = 442;
constexpr Vec2 kOverReels{476, 262};
constexpr Vec2 kPopupSize{440, 250}, kPopupButton{170, 46};
constexpr Vec2 kTableSize{560, 360}, kTab{96, 30};
// Distance from one row of the top five to the next. Five rows take 290 pixels, which with the 30
// above them leaves 36 of the column's 356 for the notice at the bottom.
constexpr float kRowH = 58;
// The place prizes of the tournament (credits).
constexpr int kPremio1 = 5000, kPremio2 = 3000, kPremio3 = 1000;

// What the builders below share. It holds a reference to the scene and lives only while
// BuildTournamentPanels runs, so the button callbacks capture the objects and controllers they
// need and not this struct.
struct Panels {
  engine::Scene& scene;
  MainScript* main;
  GameObject* canvas;

  // Positions are relative to the parent's centre with y growing downwards, so a negative y lies
  // in the upper half of the panel.
  engine::Text* Label(GameObject* parent, const std::string& name, Vec2 at, const std::string& text, float size,
                      Color color, Vec2 box, int layer, TextAlign align = TextAlign::MiddleCenter) {
    return ScreenText(scene, parent, name, at, text, {size, color, box, TextLayer(layer), align});
  }
  GameObject* Picture(GameObject* parent, const std::string& name, Vec2 at, const char* path, Vec2 size, int layer) {
    GameObject* o = ScreenObject(scene, parent, name, at);
    // Order 0 makes this the background of its layer; the player photos are added at order 5 to
    // show on top of it.
    ScreenImage(o, engine::Resources::LoadSprite(path), layer, 0, size);
    return o;
  }
  engine::Button* Button(GameObject* parent, const std::string& name, Vec2 at, const char* path, Vec2 size, int layer,
                         std::function<void()> op) {
    GameObject* o = Picture(parent, name, at, path, size, layer);
    auto* b = o->AddComponent<engine::Button>(size);
    // The tap layer is the plain layer number, not the text scale: 9 for a pop-up's button against
    // 6 for a panel's, so the pop-up's ranks higher where they overlap.
    b->layer = layer;
    b->onClick.AddListener(std::move(op));
    return b;
  }
};

// The badge: the phase's caption, the count-down and the player's place and score.
void BuildBadge(Panels& p, RankController* rc) {
  GameObject* badge = p.Picture(p.canvas, "TorneioPlacar", kBadge, "Torneio/placar", kBadgeSize, kPanelLayer);
  // The two phase captions stand in the same place, so only one may be active. The tournament
  // caption starts visible and the prize-giving one is hidden below; the controller holds both
  // objects to switch them.
  rc->timerElement = p.Label(badge, "TorneioAtivo", {0, -33}, "TORNEIO", 12, kGold, {140, 14}, kPanelLayer)->gameObject();
  rc->waitingElement = p.Label(badge, "TorneioPremiacao", {0, -33}, "PREMIACAO", 12, kGreen, {140, 14}, kPanelLayer)->gameObject();
  rc->waitingElement->SetActive(false);
  auto* timer = badge->AddComponent<TimerObject>();
  timer->minutesTxt = p.Label(badge, "TimerMinutos", {-26, -4}, "00", 30, kGold, {52, 34}, kPanelLayer);
  p.Label(badge, "TimerDoisPontos", {0, -6}, ":", 30, kGold, {12, 34}, kPanelLayer);
  timer->secondsTxt = p.Label(badge, "TimerSegundos", {26, -4}, "00", 30, kGold, {52, 34}, kPanelLayer);
  rc->playerRank = p.Label(badge, "RankLugar", {-40, 28}, "", 13, kPale, {48, 18}, kPanelLayer);
  rc->playerScore = p.Label(badge, "RankPontos", {22, 28}, "", 13, kPale, {80, 18}, kPanelLayer, TextAlign::MiddleRight);
}

GameObject* BuildTopFive(Panels& p, RankController* rc) {
  GameObject* top = p.Picture(p.canvas, "TorneioTop5", kColumn, "Torneio/top5", kColumnSize, kPanelLayer);
  for (int i = 0; i < 5; ++i) {
    // Centre of row i: down from the panel's top edge (-178), past the 30 pixel heading, then to
    // the middle of a 52 pixel row with 6 pixels between rows. Row 0 is at -122 and row 4 at 110.
    const float y = -kColumnSize.y / 2 + 30 + i * kRowH + (kRowH - 6) / 2;
    GameObject* photo = ScreenObject(p.scene, top, "RankFoto_" + std::to_string(i), {-41, y});
    // No picture yet: the photo's renderer and the empty texts are stored in rc->rows, where index
    // i is the row's position from the top.
    rc->rows[i].photo = ScreenImage(photo, nullptr, kPanelLayer, 5, {36, 36});
    // Name and score share the row, 10 pixels above and below its centre; for row 0 that is -132
    // and -112.
    rc->rows[i].name = p.Label(top, "RankNome_" + std::to_string(i), {25, y - 10}, "", 12, kPale, {84, 18},
                               kPanelLayer, TextAlign::MiddleLeft);
    rc->rows[i].score = p.Label(top, "RankScore_" + std::to_string(i), {25, y + 10}, "", 13, kGold, {84, 18},
                                kPanelLayer, TextAlign::MiddleLeft);
  }
  rc->noPlayers = p.Label(top, "RankSemJogadores", {0, 165}, "MENOS DE 10 JOGADORES", 10, kGreen, {140, 14},
                          kPanelLayer)->gameObject();
  // The notice starts hidden and is handed over as an object, so it can be switched without
  // touching its text.
  rc->noPlayers->SetActive(false);
  return top;
}

GameObject* BuildRoom(Panels& p, AcumuladoController* room) {
  GameObject* pote = p.Picture(p.canvas, "AcumuladoPainel", kColumn, "Torneio/pote", kColumnSize, kPanelLayer);
  // Offsets below are measured from the panel's top edge, at -178: the total at top + 69 comes out
  // at -109.
  const float top = -kColumnSize.y / 2;
  room->maxAmmount = p.Label(pote, "PoteTotal", {0, top + 69}, "0", 22, kGold, {124, 30}, kPanelLayer);
  room->currentAmmount = p.Label(pote, "PotePremio", {0, top + 129}, "0", 22, kGreen, {124, 30}, kPanelLayer);
  room->currentAposta = p.Label(pote, "PoteAposta", {0, top + 187}, "1000", 20, kPale, {124, 26}, kPanelLayer);
  // The callback keeps the raw pointer to the controller, which sits on the separate object
  // "Acumulado"; that object has to last as long as this button can be tapped.
  p.Button(pote, "MakeBet", {0, top + 232}, "Torneio/apostar", {130, 40}, kPanelLayer, [room] { room->MakeBet(); });
  // Three status lines share one place (y 99), so only one should be active at a time. "SEM
  // APOSTA" is the one left visible; the other two are hidden below.
  room->noAposta = p.Label(pote, "PoteSemAposta", {0, top + 277}, "SEM APOSTA", 13, kPale, {124, 26}, kPanelLayer)->gameObject();
  room->withAposta = p.Label(pote, "PoteComAposta", {0, top + 277}, "APOSTA FEITA", 13, kGreen, {124, 26}, kPanelLayer)->gameObject();
  room->nextTimer = p.Label(pote, "PoteSorteio", {0, top + 277}, "SORTEIO...", 13, kGold, {124, 26}, kPanelLayer)->gameObject();
  room->withAposta->SetActive(false);
  room->nextTimer->SetActive(false);
  room->minuteTxt = p.Label(pote, "PoteMinutos", {-18, top + 322}, "00", 18, kGold, {34, 22}, kPanelLayer);
  p.Label(pote, "PoteDoisPontos", {0, top + 321}, ":", 18, kGold, {10, 22}, kPanelLayer);
  room->secondsTxt = p.Label(pote, "PoteSegundos", {18, top + 322}, "00", 18, kGold, {34, 22}, kPanelLayer);
  return pote;
}

GameObject* BuildTable(Panels& p) {
  GameObject* table = p.Picture(p.canvas, "RankingTabela", kOverReels, "Torneio/tabela", kTableSize, kPanelLayer);
  auto* t = table->AddComponent<RankingTableController>();
  t->anonim = engine::Resources::LoadSprite("Torneio/anonimo");
  // The order of the pictures is the order of the tab numbers passed to ChangeTab. The loop reads
  // kTabs entries, so raising kTabs needs a picture added here too.
  const char* tabs[] = {"Torneio/aba_dia", "Torneio/aba_semana", "Torneio/aba_mes", "Torneio/aba_geral",
                        "Torneio/aba_amigos"};
  // Tabs stand 100 pixels apart from -200 to 200 and are 96 wide, which leaves 4 between them.
  // Each callback copies i, so it keeps its own tab number after the loop ends.
  for (int i = 0; i < RankingTableController::kTabs; ++i)
    t->tabButtons[i] = p.Button(table, "ChangeTab_" + std::to_string(i), {-200.0f + i * 100, -127}, tabs[i], kTab,
                                kPanelLayer, [t, i] { t->ChangeTab(i); });
  for (int r = 0; r < 5; ++r) {
    // Row centres go down from the top edge (-180) in steps of 52: row 0 is at -75 and row 4 at
    // 133.
    const float y = -kTableSize.y / 2 + 82 + r * 52 + 23;
    RankingTableController::Row row;
    row.photo = ScreenImage(ScreenObject(p.scene, table, "TabelaFoto_" + std::to_string(r), {-200, y}), nullptr,
                            kPanelLayer, 5, {40, 40});
    row.name = p.Label(table, "TabelaNome_" + std::to_string(r), {-40, y}, "", 18, kPale, {280, 30}, kPanelLayer,
                       TextAlign::MiddleLeft);
    row.score = p.Label(table, "TabelaScore_" + std::to_string(r), {180, y}, "", 18, kGold, {150, 30}, kPanelLayer,
                        TextAlign::MiddleRight);
    // Rows are appended from top to bottom, so the index in t->rows is the line on the screen.
    t->rows.push_back(row);
  }
  // The warning lies across the middle rows (y 20, with row 2 at 29), so it is drawn one layer
  // higher to stay over their names and scores.
  t->warning = p.Label(table, "TabelaAviso", {0, 20}, "SEM LOGIN SOCIAL: SEM AMIGOS", 20, kGreen, {500, 40},
                       kPanelLayer + 1)->gameObject();
  t->reloading = p.Label(table, "TabelaCarregando", {0, 160}, "CARREGANDO...", 13, kPale, {300, 18}, kPanelLayer)->gameObject();
  return table;
}

void BuildPrizePopup(Panels& p, RankController* rc) {
  // Without a parent the pop-up does not depend on the canvas being active, and layer 9 puts it
  // over the panels at 6.
  GameObject* pop = p.Picture(nullptr, "TorneioPremioPopup", kOverReels, "Torneio/premio", kPopupSize, kPopupLayer);
  p.Label(pop, "PremioTitulo", {-60, -52}, "SEU LUGAR:", 20, kPale, {200, 30}, kPopupLayer);
  rc->popupPlace = p.Label(pop, "PremioLugar", {90, -52}, "", 30, kGold, {80, 40}, kPopupLayer);
  rc->popupPrize = p.Label(pop, "PremioValor", {0, 30}, "", 28, kGreen, {200, 40}, kPopupLayer);
  rc->popupButton = p.Button(pop, "ReceiveAward", {0, 88}, "Torneio/resgatar", kPopupButton, kPopupLayer, [] {});
  rc->winPopup = pop;
}

void BuildWinnerPopup(Panels& p, AcumuladoController* room) {
  GameObject* pop = p.Picture(nullptr, "AcumuladoVencedor", kOverReels, "Torneio/sorteio", kPopupSize, kPopupLayer);
  auto* w = pop->AddComponent<WinnerPopup>();
  w->winningText = p.Label(pop, "winningText", {0, -38}, "", 16, kPale, {370, 64}, kPopupLayer);
  // The message box is 370 pixels wide and 64 high; wrapping lets a longer sentence run over
  // several lines inside it.
  w->winningText->wrap = true;
  w->qttText = p.Label(pop, "qttText", {0, 30}, "", 28, kGreen, {200, 40}, kPopupLayer);
  // The two numbers stand side by side: 180 pixel boxes centred at -110 and 110 leave 40 between
  // them.
  w->sortedID = p.Label(pop, "sortedID", {-110, 62}, "", 12, kGold, {180, 16}, kPopupLayer);
  w->playerID = p.Label(pop, "playerID", {110, 62}, "", 12, kPale, {180, 16}, kPopupLayer);
  // Claim and close occupy the same place and layer, so only one of the two can usefully be active
  // at a time.
  w->winBut = p.Button(pop, "ClaimCredits", {0, 96}, "Torneio/resgatar", kPopupButton, kPopupLayer, [w] { w->Claim(); });
  w->closeButton = p.Button(pop, "FecharSorteio", {0, 96}, "Torneio/fechar", kPopupButton, kPopupLayer, [w] { w->Close(); });
  // Pop-up and controller are linked both ways: the pop-up gets the controller here, and the
  // controller gets the pop-up through winPop.
  w->acum = room;
  w->mainScript = p.main->gameObject();
  room->winPop = w;
}

// The strip under the reels: which view the left column shows, and the ranking table.
void BuildStrip(Panels& p, GameObject* top, GameObject* pote, GameObject* table) {
  // Shows the given view and hides the other; null matches neither, so both go. The pointers are
  // captured by copy because the buttons keep this function after BuildStrip has returned.
  auto column = [top, pote](GameObject* show) {
    top->SetActive(show == top);
    pote->SetActive(show == pote);
  };
  // Centre of the first button; the others follow every 122 pixels (378, 500, 622), which leaves
  // 10 between buttons 112 wide.
  const float x0 = 256;
  p.Button(p.canvas, "MostraTop5", {x0, kStripY}, "Torneio/btn_top5", kStripButton, kPanelLayer, [=] { column(top); });
  p.Button(p.canvas, "MostraPote", {x0 + 122, kStripY}, "Torneio/btn_pote", kStripButton, kPanelLayer,
           [=] { column(pote); });
  // The table is a toggle of its own: a second tap closes it, and the column's view does not
  // change.
  p.Button(p.canvas, "MostraRanking", {x0 + 244, kStripY}, "Torneio/btn_ranking", kStripButton, kPanelLayer,
           [table] { table->SetActive(!table->activeSelf()); });
  // Hides both views and leaves the left column empty of these panels.
  p.Button(p.canvas, "MostraAcumulados", {x0 + 366, kStripY}, "Torneio/btn_acumulados", kStripButton, kPanelLayer,
           [=] { column(nullptr); });
  // The starting view is the top five, with the pot and the table hidden until their buttons are
  // tapped.
  pote->SetActive(false);
  table->SetActive(false);
}

}  // namespace

// A missing "side" setting reads as empty and gives false; the value must match exactly, including
// case.
bool FreePlaySide() { return engine::Config::Value("side", "") == "free-play"; }

// The controllers are created first because the builders store texts, buttons and panels in them,
// and the strip comes after the three panels it switches. main must not be null; rankCanvas
// becomes the parent of the badge, column, table and strip, while the pop-ups stand outside it.
void BuildTournamentPanels(engine::Scene& scene, MainScript* main, GameObject* rankCanvas) {
  Panels p{scene, main, rankCanvas};
  GameObject* rankObject = ScreenObject(scene, nullptr, "RankControl", {0, 0}, RankController::kTag);
  auto* rc = rankObject->AddComponent<RankController>();
  rc->premio1 = kPremio1;
  rc->premio2 = kPremio2;
  rc->premio3 = kPremio3;
  rc->mainScript = main->gameObject();
  // The prize text is optional: without a main canvas, or without a child "TextPremio",
  // rc->prizeText keeps its default.
  if (GameObject* prize = main->mainCanvas ? main->mainCanvas->FindChild("TextPremio") : nullptr)
    rc->prizeText = prize->GetComponent<engine::Text>();
  // The listener holds rc as a raw pointer, so the "RankControl" object must exist for as long as
  // main can raise this event.
  main->onPrizeShown.AddListener([rc] { rc->GetPremioNormal(); });
  // The pot's controller has an object of its own and not one on its panel, so hiding the panel
  // from the strip does not deactivate the controller.
  auto* room = ScreenObject(scene, nullptr, "Acumulado", {0, 0})->AddComponent<AcumuladoController>();
  room->mainScript = main->gameObject();
  BuildBadge(p, rc);
  GameObject* top = BuildTopFive(p, rc);
  GameObject* pote = BuildRoom(p, room);
  GameObject* table = BuildTable(p);
  BuildStrip(p, top, pote, table);
  BuildPrizePopup(p, rc);
  BuildWinnerPopup(p, room);
}

}  // namespace scenes
