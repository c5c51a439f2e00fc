// The game screens as the art draws them, built by the real scene builders headless: every button
// stands on its plate of the background at its picture's size with no label of its own, every
// per-frame text fills its display window, nothing overlaps anything else, the pay-out screen keeps
// its texts and buttons inside its panel, and the sounds are the theme's clips.
#include <algorithm>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "Skin/ScreenLayout.h"
#include "Skin/SoundBank.h"
#include "platform/AudioSource.h"
#include "platform/SpriteRenderer.h"
#include "scenes/GameSceneParts.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;

// One parameter set of the suite. The rectangles come through a function pointer, so they are
// built in SetUp and not during static initialisation. The touch flag decides whether a PoeCredito
// button is expected and which reel grid the overlap test uses.
struct ScreenCase {
  const char* scene;
  scenes::ScreenRects (*rects)();
  bool touch;
};

// GoogleTest finds this by argument-dependent lookup and prints the scene name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.scene; }

// The scene name is both the scene to open and the suffix of the test name, so it must stay unique
// and purely alphanumeric.
const ScreenCase kScreens[] = {{"Morvane", scenes::MorvaneScreen, true},
                               {"GameClassico", scenes::ClassicoScreen, false}};

// A button of the console: its object name, its place and the picture it shows.
struct Plate {
  std::string name;
  Rect place;
  std::string picture;
};

// The names are looked up with GameObject::Find, so they must match the scene builder's object
// names exactly. There are 11 buttons, and 12 on a touch screen.
std::vector<Plate> Buttons(const scenes::ScreenRects& s, bool touch) {
  std::vector<Plate> out = {
      {"menuClik", s.menu, "Game/menu"},           {"PagamentoClick", s.payout, "Game/pagar"},
      {"LinhasMenos", s.linesDown, "Game/linha_menos"}, {"Linhas", s.linesUp, "Game/linha"},
      {"ApostaMenos", s.betDown, "Game/aposta_menos"}, {"Aposta", s.betUp, "Game/aposta"},
      {"ApmClick", s.maxBet, "Game/max"},          {"jAutoClick", s.autoPlay, "Game/btnauto"},
      {"Tabela_Click", s.table, "Game/tabela"},    {"DobrarNew", s.doubleUp, "Game/dobrar"},
      {"Jogar", s.play, "Game/joga"},
  };
  if (touch) out.push_back({"PoeCredito", s.creditButton, "Game/credito"});
  return out;
}

// The per-frame texts and their windows.
std::vector<std::pair<std::string, Rect>> Windows(const scenes::ScreenRects& s) {
  // The pool windows run against the numbering of the texts: pools[0] belongs to TextAcum_3 and
  // pools[2] to TextAcum_1.
  return {{"TextAcum_3", s.pools[0]}, {"TextAcum_2", s.pools[1]}, {"TextAcum_1", s.pools[2]},
          {"TextCredito", s.credit},  {"TextAposta2", s.betPerLine}, {"TextLinha", s.lines},
          {"TextAposta", s.totalBet}, {"TextPremio", s.prize},     {"TextPago", s.paid}};
}

// Centres and sizes come from float arithmetic, so each axis may differ by less than 0.01 instead
// of having to be equal.
bool Near(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f; }

// The comparisons are strict, so boxes that only share an edge do not overlap: with a from x 0 to
// 10 and b starting at 10, the test 10 < 10 fails.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Edges may coincide, but unlike Near there is no tolerance: a box that sticks out by a rounding
// error counts as outside.
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// The screen rectangle of a box of this size centred on the object.
Rect Box(const GameObject* o, Vec2 size) {
  // The world position is the centre, while Rect holds the corner with the smallest coordinates. A
  // 100 x 40 box centred on (400, 300) becomes {350, 280, 100, 40}.
  const Vec2 c = o->WorldPosition();
  return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
}

class ScreenLayoutTest : public game_test::GameTest, public testing::WithParamInterface<ScreenCase> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Open(1000, GetParam().scene);
    Frames(2);  // the skin changer has put the theme's pictures on
    screen = GetParam().rects();
  }
  scenes::ScreenRects screen;
};

TEST_P(ScreenLayoutTest, EveryButtonShowsItsOwnPictureOnItsPlateWithoutALabel) {
  for (const Plate& p : Buttons(screen, GetParam().touch)) {
    SCOPED_TRACE(p.name);
    GameObject* o = GameObject::Find(p.name);
    ASSERT_NE(o, nullptr);
    auto* button = o->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    // Place, button size and drawn picture size are compared with the same rectangle one by one,
    // so the area that takes the press and the picture the player sees cannot drift apart.
    EXPECT_TRUE(Near(o->WorldPosition(), Skin::layout::Center(p.place)));
    EXPECT_TRUE(Near(button->size, Skin::layout::Size(p.place)));
    auto* picture = button->image();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->sprite, nullptr);
    EXPECT_EQ(picture->sprite->path, p.picture);
    EXPECT_TRUE(Near(picture->DrawSize(), Skin::layout::Size(p.place)));
    EXPECT_EQ(button->label(), nullptr) << "the picture carries the label";
  }
  // Buttons() merely leaves the credit button out for this screen, so its absence needs a check of
  // its own.
  if (!GetParam().touch) {
    EXPECT_EQ(GameObject::Find("PoeCredito"), nullptr) << "the cabinet takes credit from its keys";
  }
}

TEST_P(ScreenLayoutTest, ThePerFrameTextsFillTheirWindowsAndAreTheOnlyTextsOfTheConsole) {
  for (const auto& [name, window] : Windows(screen)) {
    SCOPED_TRACE(name);
    GameObject* o = GameObject::Find(name);
    ASSERT_NE(o, nullptr);
    auto* t = o->GetComponent<engine::Text>();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(Near(o->WorldPosition(), Skin::layout::Center(window)));
    EXPECT_TRUE(Near(t->size, Skin::layout::Size(window)));
    // The font size must lie between half the window's height and its full height: 20 to 40 for a
    // window 40 high.
    EXPECT_GE(t->fontSize, window.h * 0.5f) << "readable";
    EXPECT_LE(t->fontSize, window.h) << "fits its window";
    EXPECT_FALSE(t->text.empty()) << "written every frame";
  }
  // The background writes every caption; a text of the builder on top would show it twice.
  std::vector<std::string> texts;
  // A depth-first walk with an explicit stack visits both roots and their descendants, so a text
  // nested at any depth is found. The visiting order depends on the tree, hence the sort before
  // the comparison.
  for (GameObject* root : {GameObject::Find("mainCanvas"), GameObject::Find("Acumulados")}) {
    ASSERT_NE(root, nullptr);
    std::vector<GameObject*> todo{root};
    while (!todo.empty()) {
      GameObject* o = todo.back();
      todo.pop_back();
      if (o->GetComponent<engine::Text>()) texts.push_back(o->name);
      for (GameObject* c : o->children()) todo.push_back(c);
    }
  }
  std::sort(texts.begin(), texts.end());
  // This list must be in sorted order and hold the same nine names as Windows(). A text added to
  // the console has to be entered in both places.
  EXPECT_EQ(texts, (std::vector<std::string>{"TextAcum_1", "TextAcum_2", "TextAcum_3", "TextAposta", "TextAposta2",
                                             "TextCredito", "TextLinha", "TextPago", "TextPremio"}));
}

TEST_P(ScreenLayoutTest, NoButtonOrWindowCoversAnotherOrTheReels) {
  std::vector<std::pair<std::string, Rect>> all = Windows(screen);
  // Buttons and windows share one list, so a button is also compared with the windows and not just
  // with other buttons.
  for (const Plate& p : Buttons(screen, GetParam().touch)) all.push_back({p.name, p.place});
  const reel_layout::Grid& g = GetParam().touch ? reel_layout::kMorvane : reel_layout::kClassico;
  // The grid gives its right and bottom edges, while Rect wants a width and a height.
  const Rect reels{g.left, g.top, g.Right() - g.left, g.Bottom() - g.top};
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_TRUE(Inside(all[i].second, {0, 0, 800, 600})) << all[i].first;
    EXPECT_FALSE(Overlap(all[i].second, reels)) << all[i].first << " covers the reels";
    // Overlap is symmetric, so starting at i + 1 tests each pair once and never a box against
    // itself: 210 pairs for the 21 boxes of the touch screen, 190 for the 20 of the other.
    for (std::size_t j = i + 1; j < all.size(); ++j)
      EXPECT_FALSE(Overlap(all[i].second, all[j].second)) << all[i].first << " covers " << all[j].first;
  }
}

TEST_P(ScreenLayoutTest, ThePayoutScreenKeepsItsTextsAndButtonsInsideItsPanel) {
  // The panel opens on the third press, so all three are needed before it can be found.
  main->PagamentoClick();
  main->PagamentoClick();
  main->PagamentoClick();
  GameObject* panel = GameObject::Find("pgtScreen");
  ASSERT_NE(panel, nullptr) << "opened on the third press";
  EXPECT_TRUE(Near(panel->WorldPosition(), Skin::layout::Center(screen.payoutPanel)));
  for (const char* name : {"pgt_Credito", "pgt_Dinheiro", "pgt_Valida"}) {
    GameObject* o = GameObject::Find(name);
    ASSERT_NE(o, nullptr) << name;
    auto* t = o->GetComponent<engine::Text>();
    // The check uses the text's layout box, not the extent of the characters written in it.
    EXPECT_TRUE(Inside(Box(o, t->size), screen.payoutPanel)) << name;
    EXPECT_FALSE(t->text.empty()) << name;
  }
  std::vector<Rect> buttons;
  for (const char* name : {"Paga", "CancelarPagamento"}) {
    GameObject* o = GameObject::Find(name);
    ASSERT_NE(o, nullptr) << name;
    auto* b = o->GetComponent<engine::Button>();
    EXPECT_EQ(b->label(), nullptr) << name;
    buttons.push_back(Box(o, b->size));
    EXPECT_TRUE(Inside(buttons.back(), screen.payoutPanel)) << name;
  }
  // The boxes were pushed in the order of the names above: index 0 is Paga, index 1
  // CancelarPagamento.
  EXPECT_FALSE(Overlap(buttons[0], buttons[1]));
}

TEST_P(ScreenLayoutTest, TheSoundsAreTheThemesClips) {
  using Skin::SoundBank;
  const std::pair<const char*, std::string> sounds[] = {
      {"sndJogar", SoundBank::kSpinStart}, {"sndParada", SoundBank::kReelStop},
      {"sndSemCredito", SoundBank::kNotEnough}, {"sndAcumulado", SoundBank::kJackpot},
      {"sndPremio0", SoundBank::Award(0)},  {"sndPremio4", SoundBank::Award(4)}};
  for (const auto& [object, clip] : sounds) {
    GameObject* o = GameObject::Find(object);
    ASSERT_NE(o, nullptr) << object;
    auto* source = o->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr) << object;
    // The expected name goes through SoundBank::Clip as well, so the test follows the bank's own
    // mapping and holds no clip paths.
    EXPECT_EQ(source->clip, SoundBank::Clip(clip)) << object;
  }
}

// GoogleTest requires unique suffixes of letters, digits and underscores, which the scene names
// provide.
INSTANTIATE_TEST_SUITE_P(GameScreens, ScreenLayoutTest, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.scene); });

}  // namespace
