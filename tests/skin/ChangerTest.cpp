// The changers on headless scenes: the game screen's pictures, cells and covers; the bonus
// screens' late-frame re-skinning of animated pictures by name; updateOnAwake; unsubscription.
#include "Skin/CaldeiraoChanger.h"
#include "Skin/Catalogue.h"
#include "Skin/DadosChanger.h"
#include "Skin/DobraChanger.h"
#include "Skin/GameChanger.h"
#include "Skin/MorangoChanger.h"
#include "Skin/RoletaChanger.h"
#include "Skin/TabelaChanger.h"
#include "SkinFixture.h"
#include "game/reels/Roll.h"
#include "game/reels/Slot.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "scenes/ReelSkin.h"

namespace {

using engine::Button;
using engine::Engine;
using engine::GameObject;
using engine::Resources;
using engine::Scene;
using engine::SpritePtr;
using engine::SpriteRenderer;

// Adds lookups by sheet entry and by path to the shared fixture, whose scene and renderer helpers
// the tests below use.
class ChangerTest : public skin_test::SkinTest {
 protected:
  // The sheet entry of this name (fails the test when absent).
  static SpritePtr Entry(std::string_view sheet, const std::string& name) {
    // Names are compared in full. When none matches, the failure is recorded but the test goes on
    // with null; without that record, comparing null with an empty renderer would look like a
    // success.
    for (const SpritePtr& s : Resources::LoadSheet(sheet))
      if (s->name == name) return s;
    ADD_FAILURE() << name << " is not in " << sheet;
    return nullptr;
  }
  // A null renderer and one without a sprite both give "(none)", so a failed comparison prints
  // readable text and does not crash.
  static std::string PathOf(const SpriteRenderer* r) { return r && r->sprite ? r->sprite->path : "(none)"; }
};

// ---- Game screen ------------------------------------------------------------------------------------

struct GameParts {
  // Raw pointers into the scene, filled by BuildGameScreen. The scene owns the objects, so they
  // may be used only while it is loaded.
  Skin::GameChanger* changer = nullptr;
  scenes::ReelSkin* reels = nullptr;  // the theme on the cells and covers, as the game scenes add it
  std::vector<Slot*> cells;
  std::vector<Roll*> covers;
};

// Builds the smallest game screen the changer can fill: one manager with a single theme, the
// changer with its renderers and buttons, then 15 cells and 5 covers. The square argument goes
// only into the theme, so both game screen tests start from identical cells.
void BuildGameScreen(Scene& s, GameParts& parts, bool square) {
  auto* manager = s.CreateObject("SkinManager")->AddComponent<Skin::Manager>(
      std::vector<Skin::GameConfig>{Skin::GameConfig(Skin::GameName::Morvane, square, "Game/", "mv_")});
  (void)manager;
  auto* c = s.CreateObject("GameChanger")->AddComponent<Skin::GameChanger>();
  c->background = s.CreateObject("Fundo")->AddComponent<SpriteRenderer>();
  c->auto_ = s.CreateObject("auto")->AddComponent<SpriteRenderer>();
  // Holding the addresses of the changer's fields lets one loop create the six buttons and store
  // each in its own field.
  Button** buttons[] = {&c->tableButton, &c->lineButton, &c->betButton, &c->maxBetButton, &c->playAutoButton,
                        &c->playButton};
  int n = 0;
  for (Button** b : buttons) *b = s.CreateObject("botao_" + std::to_string(n++))->AddComponent<Button>();
  for (int i = 0; i < 25; ++i) c->lineCuts.push_back(s.CreateObject("lcut_" + std::to_string(i))->AddComponent<SpriteRenderer>());
  GameObject* slots = s.CreateObject("Slots");
  GameObject* rolls = s.CreateObject("Rolls");
  // A new reel starts at every third cell and the next two join the newest one, so cells 0 to 2
  // lie in reel_0 and 3 to 5 in reel_1. This depends on creating the cells in order, since the
  // current reel is taken as the last child.
  for (int k = 0; k < 15; ++k) {
    GameObject* reel = k % 3 == 0 ? s.CreateObject("reel_" + std::to_string(k / 3), slots) : slots->children().back();
    GameObject* cell = s.CreateObject("slot_" + std::to_string(k), reel);
    // The two scales differ on purpose: a cell made square can then be told from one left alone.
    cell->transform.localScale = {1.2f, 0.8f};
    cell->AddComponent<SpriteRenderer>();
    Slot* slot = cell->AddComponent<Slot>();
    // The row follows from the same count: cell 4 is 4 % 3 = 1, the middle row of reel_1.
    slot->position = static_cast<Slot::Position>(k % 3);
    parts.cells.push_back(slot);
  }
  for (int r = 0; r < 5; ++r) {
    GameObject* cover = s.CreateObject("rolo_" + std::to_string(r), rolls);
    cover->AddComponent<SpriteRenderer>();
    parts.covers.push_back(cover->AddComponent<Roll>());
  }
  // The skin component sits on the changer's object. Its parents are assigned after it is added,
  // so it cannot have looked up cells or covers while being constructed.
  parts.reels = c->gameObject()->AddComponent<scenes::ReelSkin>();
  parts.reels->slotsParent = slots;
  parts.reels->rollsParent = rolls;
  parts.changer = c;
}

TEST_F(ChangerTest, GameChangerPutsTheThemeOnEveryPartOfTheGameScreen) {
  GameParts parts;
  Load("Morvane", [&](Scene& s) { BuildGameScreen(s, parts, false); });
  Engine::Step();
  Skin::GameChanger* c = parts.changer;
  ASSERT_TRUE(c->hasApplied());
  EXPECT_EQ(PathOf(c->background), "Game/telabot");
  EXPECT_EQ(PathOf(c->auto_), "Game/auto");
  const std::pair<Button*, const char*> buttons[] = {{c->tableButton, "Game/tabela"}, {c->lineButton, "Game/linha"},
                                                     {c->betButton, "Game/aposta"},   {c->maxBetButton, "Game/max"},
                                                     {c->playAutoButton, "Game/btnauto"}, {c->playButton, "Game/joga"}};
  for (const auto& [button, path] : buttons) EXPECT_EQ(PathOf(button->image()), path);
  for (int i = 0; i < 25; ++i) EXPECT_EQ(PathOf(c->lineCuts[i]), Skin::paths::LineCut(i + 1));

  ASSERT_EQ(parts.reels->slots().size(), 15u) << "cells are found at any depth under slotsParent";
  ASSERT_EQ(parts.reels->rolls().size(), 5u);
  const auto sheet = Resources::LoadSheet(Skin::paths::kSlotsSheet);
  for (Slot* cell : parts.cells) {
    ASSERT_EQ(cell->Sprites().size(), 10u);
    // Symbol k in row r is sheet entry 5 * k + r; for symbol 0 that leaves just the row number.
    EXPECT_EQ(cell->Sprite(), sheet[static_cast<int>(cell->position)]) << "symbol 0 in the version of its row";
    EXPECT_FLOAT_EQ(cell->gameObject()->transform.localScale.y, 0.8f);
  }
  // Changing the symbol must pick the version for the cell's own row: cell 4 is a middle cell, so
  // symbol 7 gives entry 7 * 5 + 1 = 36.
  parts.cells[4]->SpriteIndex(7);
  EXPECT_EQ(parts.cells[4]->Sprite(), sheet[7 * 5 + 1]) << "the devil, middle row";
  const auto blur = Resources::LoadSheet(Skin::paths::kBlurSheet);
  for (Roll* r : parts.covers) EXPECT_EQ(r->Sprites, blur);
}

TEST_F(ChangerTest, SquareSlotsThemeMakesTheCellsSquare) {
  GameParts parts;
  Load("Morvane", [&](Scene& s) { BuildGameScreen(s, parts, true); });
  Engine::Step();
  // The width is the reference: x stays 1.2 and y rises from 0.8 to match it. The plain theme in
  // the test above leaves y at 0.8.
  for (Slot* cell : parts.cells) {
    EXPECT_FLOAT_EQ(cell->gameObject()->transform.localScale.x, 1.2f);
    EXPECT_FLOAT_EQ(cell->gameObject()->transform.localScale.y, 1.2f);
  }
}

// ---- Re-skinning by name --------------------------------------------------------------------------

TEST_F(ChangerTest, StrawberriesAreReskinnedByTheRestOfTheirPictureName) {
  // The scene's pictures carry another prefix than the theme's. Without its first three characters
  // "xx_mor_prem_3" becomes "mor_prem_3", which is found in "mv_mor_prem_3". "abc" has nothing
  // left after that cut, which is the empty key case.
  Skin::MorangoChanger* c = nullptr;
  LoadWithManager("morango", [&](Scene& s) {
    c = s.CreateObject("tema")->AddComponent<Skin::MorangoChanger>();
    c->background = Renderer(s, "fundo", "proprio_fundo");
    // The list also covers a renderer without a picture and a null entry; the changer has to pass
    // over both.
    c->items = {Renderer(s, "m0", "xx_mor_prem_3"), Renderer(s, "m1", "abc"), Renderer(s, "m2", "xx_sem_igual"),
                Renderer(s, "m3"), nullptr};
  });
  const auto sheet = Resources::LoadSheet(Skin::paths::kStrawberrySheet);
  EXPECT_EQ(PathOf(c->background), "Game/telab");
  EXPECT_EQ(c->items[0]->sprite, Entry(Skin::paths::kStrawberrySheet, "mv_mor_prem_3"));
  EXPECT_EQ(c->items[1]->sprite, sheet.front()) << "an empty key matches the first picture";
  EXPECT_EQ(c->items[2]->sprite, nullptr) << "no picture of that name: nothing is shown";
  EXPECT_EQ(c->items[3]->sprite, nullptr) << "a renderer that shows nothing is left alone";
  Engine::Step();
  // After the first pass the renderer already shows the theme's picture, and its name is the input
  // of the next pass. It must lead back to the same picture, or items would change or vanish on
  // the second frame.
  EXPECT_EQ(c->items[0]->sprite, Entry(Skin::paths::kStrawberrySheet, "mv_mor_prem_3")) << "stable frame to frame";
}

TEST_F(ChangerTest, AnimatedDiceShowTheThemePictureOfTheFrameTheAnimatorChose) {
  Skin::DadosChanger* c = nullptr;
  engine::Animator* animator = nullptr;
  LoadWithManager("dados", [&](Scene& s) {
    c = s.CreateObject("tema")->AddComponent<Skin::DadosChanger>();
    GameObject* die = s.CreateObject("dado_1");
    c->items.push_back(die->AddComponent<SpriteRenderer>());
    animator = die->AddComponent<engine::Animator>();
    // The animator plays pictures with the scene's own names, so each frame it shows must be
    // translated again by the changer.
    animator->AddState({"rolando", {Named("zz_dado_face1"), Named("zz_dado_face2"), Named("zz_dado_face3")}, 10, true});
  });
  // Twelve steps check the result after every frame, not just once. The changer has to act after
  // the animator within a step; otherwise a "zz_" picture would remain. Frames count from 0 and
  // faces from 1, so current frame 2 expects mv_dado_face3.
  for (int frame = 0; frame < 12; ++frame) {
    Engine::Step();
    const std::string expected = "mv_dado_face" + std::to_string(animator->currentFrame() + 1);
    ASSERT_TRUE(c->items[0]->sprite);
    EXPECT_EQ(c->items[0]->sprite->name, expected) << "frame " << frame;
    EXPECT_EQ(c->items[0]->sprite->path, Skin::paths::kDiceSheet);
  }
}

TEST_F(ChangerTest, CauldronLooksInThePotsThenThePumpkinsAndMatchesResultsByFullName) {
  Skin::CaldeiraoChanger* c = nullptr;
  LoadWithManager("Caldeirao", [&](Scene& s) {
    c = s.CreateObject("tema")->AddComponent<Skin::CaldeiraoChanger>();
    // The first name exists among the pots and the second only among the pumpkins, so the second
    // proves that the search continues into the other sheet.
    c->items = {Renderer(s, "p0", "zz_cal_abre_5"), Renderer(s, "p1", "zz_anb_idle_2")};
    // The values are chosen to overlap: "100" is also the start of "1000", so a partial match
    // could show the wrong prize. Unlike the animated items, an empty name here matches nothing.
    c->results = {Renderer(s, "n0", "150"), Renderer(s, "n1", "100"), Renderer(s, "n2", "1000"),
                  Renderer(s, "n3", ""), Renderer(s, "n4", "bonus")};
  });
  EXPECT_EQ(c->items[0]->sprite, Entry(Skin::paths::kCauldronSheet, "mv_cal_abre_5"));
  EXPECT_EQ(c->items[1]->sprite, Entry(Skin::paths::kPumpkinSheet, "mv_anb_idle_2"));
  EXPECT_EQ(PathOf(c->results[0]), "Game/150");
  EXPECT_EQ(PathOf(c->results[1]), "Game/100");
  EXPECT_EQ(PathOf(c->results[2]), "Game/1000");
  EXPECT_EQ(c->results[3]->sprite, nullptr) << "an empty name shows nothing";
  EXPECT_EQ(PathOf(c->results[4]), "Game/bonus");
}

TEST_F(ChangerTest, DoubleUpGetsItsMarkersBackButtonAndStrawberries) {
  Skin::DobraChanger* c = nullptr;
  LoadWithManager("dobra", [&](Scene& s) {
    c = s.CreateObject("tema")->AddComponent<Skin::DobraChanger>();
    c->background = Renderer(s, "fundo");
    // The button starts at 10 by 10 so that the later size checks prove it took a new size along
    // with its picture.
    c->backButton = s.CreateObject("voltar")->AddComponent<Button>(engine::Vec2{10, 10});
    c->items = {Renderer(s, "morango_0", "xx_dobra_ganha_2")};
    c->results = {Renderer(s, "dobrou_0"), Renderer(s, "dobrou_1")};
  });
  const auto sheet = Resources::LoadSheet(Skin::paths::kStrawberrySheet);
  EXPECT_EQ(PathOf(c->background), "Game/telad");
  // Both markers start without a picture and receive the same sheet entry, chosen by index and not
  // by name.
  for (SpriteRenderer* r : c->results) EXPECT_EQ(r->sprite, sheet[Skin::paths::kDoubledMarker]);
  EXPECT_EQ(PathOf(c->backButton->image()), "Game/voltar");
  EXPECT_EQ(c->backButton->size.x, 160);
  EXPECT_EQ(c->backButton->size.y, 52);
  // The theme's picture begins with "mii_", not "mv_". The lookup therefore cannot just swap one
  // fixed prefix for another; it has to search for the remaining "dobra_ganha_2".
  EXPECT_EQ(c->items[0]->sprite, Entry(Skin::paths::kStrawberrySheet, "mii_dobra_ganha_2"));
}

TEST_F(ChangerTest, RouletteGetsWheelAndStopButtonAndThePayTableItsPages) {
  // Two changers share one scene here, and both must be served by the same manager.
  Skin::RoletaChanger* r = nullptr;
  Skin::TabelaChanger* t = nullptr;
  LoadWithManager("roleta", [&](Scene& s) {
    r = s.CreateObject("tema")->AddComponent<Skin::RoletaChanger>();
    r->background = Renderer(s, "fundo");
    // The wheel is a list of renderers, and each of them gets the same wheel picture.
    r->roleta = {Renderer(s, "roda"), Renderer(s, "sombra")};
    r->stop = s.CreateObject("parar")->AddComponent<Button>();
    t = s.CreateObject("tabela")->AddComponent<Skin::TabelaChanger>();
    t->tabela = Renderer(s, "pagina", "tabela2");
  });
  EXPECT_EQ(PathOf(r->background), "Game/tela25b2");
  for (SpriteRenderer* w : r->roleta) EXPECT_EQ(PathOf(w), "Game/roleta");
  EXPECT_EQ(PathOf(r->stop->image()), "Game/parar");
  EXPECT_EQ(r->stop->size.x, 184);
  // The page is chosen by the name of the picture already shown: a renderer holding "tabela2" gets
  // the theme's page of that name, not the first page.
  EXPECT_EQ(t->tabela->sprite, Resources::LoadSprite("Game/tabela2"));
  ASSERT_EQ(t->tabelas().size(), 3u);
}

// ---- Subscription -----------------------------------------------------------------------------------

TEST_F(ChangerTest, WithoutUpdateOnAwakeTheScenePicturesStayUntilAThemeIsSelected) {
  Skin::MorangoChanger* c = nullptr;
  LoadWithManager("morango", [&](Scene& s) {
    c = s.CreateObject("tema")->AddComponent<Skin::MorangoChanger>();
    // Set while the scene is being built, so the changer already has the value when it wakes.
    c->updateOnAwake = false;
    c->background = Renderer(s, "fundo", "proprio_fundo");
    c->items = {Renderer(s, "m0", "xx_mor_idle_1")};
  });
  Engine::Step();
  EXPECT_FALSE(c->hasApplied());
  EXPECT_EQ(PathOf(c->background), "test/proprio_fundo");
  EXPECT_EQ(PathOf(c->items[0]), "test/xx_mor_idle_1") << "no re-skinning before a theme arrives";

  // Selecting a theme notifies the changers during the call itself, so the background is right
  // without a step. The named items are checked after the next step, because they are re-skinned
  // once per frame.
  Skin::Manager::Instance()->CurrentGame(Skin::GameName::Morvane);
  EXPECT_EQ(PathOf(c->background), "Game/telab");
  Engine::Step();
  EXPECT_EQ(c->items[0]->sprite, Entry(Skin::paths::kStrawberrySheet, "mv_mor_idle_1"));
}

TEST_F(ChangerTest, ChangersOfAnUnloadedSceneUnsubscribe) {
  LoadWithManager("morango", [&](Scene& s) {
    s.CreateObject("tema")->AddComponent<Skin::MorangoChanger>();
    s.CreateObject("tema2")->AddComponent<Skin::DadosChanger>();
  });
  // The pointer remains usable after the next load because the manager outlives its scene, while
  // the changers do not.
  Skin::Manager* m = Skin::Manager::Instance();
  ASSERT_NE(m, nullptr);
  // One subscription per changer. The count must drop to zero once their scene is gone, or the
  // event would keep calls into destroyed objects.
  EXPECT_EQ(m->OnGameConfigUpdate.listenerCount(), 2);
  Load("vazia", [](Scene& s) { s.CreateObject("nada"); });
  Engine::Step();
  EXPECT_EQ(Skin::Manager::Instance(), m);
  EXPECT_EQ(m->OnGameConfigUpdate.listenerCount(), 0);
  m->CurrentGame(Skin::GameName::Morvane);  // must not reach destroyed changers
  EXPECT_TRUE(m->CurrentGameConfig()->IsLoaded());
}

}  // namespace
