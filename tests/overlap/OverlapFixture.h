// Fixture of the tests of the screens in front of the game: the real game scene with its round
// controller and every real screen over it (strawberry pick, cauldron, roulette, dice, double-up),
// the store on ":memory:" with ample headroom, fixed seeds for every screen's draw, and players
// that end each screen by its own touch controls. A round gets the outcome under test while its
// reels spin (the generator has drawn, the evaluation has not yet read it), so every line win and
// bonus of the round is presented, opened and paid by the real controller.
#pragma once
#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "bonus/caldeirao/scriptCaldeira.h"
#include "bonus/dados/ScriptDados.h"
#include "bonus/dobra/ScriptDobra.h"
#include "bonus/morango/ScriptMorango.h"
#include "bonus/roleta/RoletaScript.h"
#include "game/GameFixture.h"
#include "infrastructure/base/RandomSource.h"
#include "platform/Input.h"
#include "scenes/SceneRegistry.h"

namespace overlap_test {

using engine::GameObject;
using engine::Key;
using engine::PlayerPrefs;

// A bonus game as the round awards it: its kind (index of bonusToCall), its scene and the count
// the round gives it (the strawberry pick multiplies its prizes by it, the cauldron its value).
struct Bonus {
  const char* name;
  int kind;
  const char* scene;
  int count;
};
inline constexpr Bonus kBonuses[] = {{"strawberry pick", 0, "morango", 2},
                                     {"cauldron", 1, "Caldeirao", 1},
                                     {"roulette", 2, "roleta", 1},
                                     {"dice", 3, "dados", 1}};

// The screens that can stand in front of the game.
inline const std::set<std::string> kScreens = {"morango", "Caldeirao", "caldeirao", "roleta",
                                               "dados",   "dobra",     "tabela"};

// Scenes loaded over the game.
inline std::set<std::string> Screens() {
  std::set<std::string> out;
  for (engine::Scene* s : engine::SceneManager::LoadedScenes())
    if (kScreens.count(s->name())) out.insert(s->name());
  return out;
}
inline bool AnyScreen() { return !Screens().empty(); }
inline bool Loaded(const std::string& scene) { return engine::SceneManager::IsLoaded(scene); }

// The first seed from `from` on whose double-up pick wins (three draws in ten do).
inline std::uint64_t WinningPick(std::uint64_t from = 0) {
  for (std::uint64_t s = from;; ++s)
    if (RandomSource(s).Next(10) > 6) return s;
}

class OverlapTest : public game_test::GameTest {
 protected:
  static constexpr int kStart = 2000;
  static constexpr int kBet = 100;  // 4 × 25, the game's defaults
  static constexpr int kLineWin = 40;

  void SetUp() override {
    GameTest::SetUp();
    scenes::RegisterAll();
    ScriptMorango::seedSource = [] { return std::uint64_t{20240611}; };
    scriptCaldeira::seedSource = [] { return std::uint64_t{5}; };
    RoletaScript::seedSource = [] { return std::uint64_t{7}; };
    ScriptDados::seedSource = [] { return std::uint64_t{3}; };
    ScriptDobra::seedSource = [] { return WinningPick(); };
  }
  void TearDown() override {
    ScriptMorango::seedSource = nullptr;
    scriptCaldeira::seedSource = nullptr;
    RoletaScript::seedSource = nullptr;
    ScriptDados::seedSource = nullptr;
    ScriptDobra::seedSource = nullptr;
    RoletaScript::stopPress = false;
    GameTest::TearDown();
  }

  // A fresh machine: empty store, the game scene with kStart credits, ample headroom.
  MainScript& Start(const std::string& scene = "Morvane") {
    PlayerPrefs::DeleteAll();
    Variaveis::Reset();
    MainScript& m = Open(kStart, scene);
    PlayerPrefs::SetInt("entrada", 10000000);
    PlayerPrefs::SetInt("saida", 0);
    PlayerPrefs::SetInt("MatematicaSlot", 1);
    PlayerPrefs::SetFloat("IncSlot1", 0.0f);
    return m;
  }

  // An outcome with one line win of `credits` and these bonus counts.
  static MainScript::Outcome Win(int credits, std::array<int, 4> bonus = {}) {
    MainScript::Outcome o;
    o.premios = {{0, 1, 0}};
    o.nBonus = credits;
    o.bonus = bonus;
    return o;
  }
  static std::array<int, 4> Counts(std::initializer_list<Bonus> bonuses) {
    std::array<int, 4> c{};
    for (const Bonus& b : bonuses) c[b.kind] = b.count;
    return c;
  }

  // Spins and gives the round this outcome.
  void Spin(MainScript::Outcome o) {
    Tap("Jogar");
    ASSERT_TRUE(main->jogando && main->Rodando()) << "the spin was not taken";
    main->outcome = std::move(o);
  }
  // Runs until the round's wins have been presented and the bonus it won is due (the two seconds
  // before it opens).
  bool UntilBonusDue() {
    if (!Until([this] { return AnyCount(); }, 5)) return false;
    Seconds(0.2);
    return AnyCount() && !AnyScreen();
  }
  bool AnyCount() const {
    for (int n : main->bonusToCall)
      if (n > 0) return true;
    return false;
  }

  // The object of this name in that scene (names repeat across screens), or null.
  static GameObject* In(const std::string& scene, const std::string& name) {
    engine::Scene* s = engine::SceneManager::GetSceneByName(scene);
    if (!s) return nullptr;
    for (GameObject* o : s->Objects())
      if (o->name == name && !o->isDestroyed() && o->activeInHierarchy()) return o;
    return nullptr;
  }
  // Taps the button of this name in that scene; false when there is none or it took no tap.
  static bool TapIn(const std::string& scene, const std::string& name) {
    GameObject* o = In(scene, name);
    auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
    return b && b->Click();
  }
  // The shown objects of that scene carrying the tag.
  static int Tagged(const std::string& scene, const std::string& tag) {
    engine::Scene* s = engine::SceneManager::GetSceneByName(scene);
    int n = 0;
    if (s)
      for (GameObject* o : s->Objects()) n += o->tag == tag && !o->isDestroyed() && o->activeInHierarchy();
    return n;
  }
  template <class T>
  static T* Script(const std::string& scene) {
    engine::Scene* s = engine::SceneManager::GetSceneByName(scene);
    if (!s) return nullptr;
    for (GameObject* o : s->Objects())
      if (T* t = o->GetComponent<T>(); t && !o->isDestroyed()) return t;
    return nullptr;
  }

  // Plays the bonus screen in front to its end by its touch controls: strawberries one after the
  // other until the empty one, one cauldron (and the pumpkin round if it comes), the wheel's stop,
  // the middle die. False when the screen is still there after a minute.
  bool PlayBonus(const std::string& scene) {
    const double end = engine::Time::time() + 60;
    while (Loaded(scene) && engine::Time::time() < end) {
      if (scene == "morango") PickNextStrawberry();
      else if (scene == "Caldeirao" || scene == "caldeirao") TapIn(scene, "Abre_2");
      else if (scene == "roleta") TapIn(scene, "Parar");
      else if (scene == "dados") TapIn(scene, "abreDado_2");
      Seconds(0.3);
    }
    // The cauldron's pot may hold the pumpkin: its round follows in a scene of its own.
    if (scene == "Caldeirao" && Until([] { return Loaded("caldeirao") || !Loaded("Caldeirao"); }, 1) &&
        Loaded("caldeirao"))
      return PlayBonus("caldeirao");
    return !Loaded(scene);
  }
  void PickNextStrawberry() {
    ScriptMorango* s = Script<ScriptMorango>("morango");
    if (!s || !s->hasStarted() || s->abrindo) return;
    for (int n = 0; n < ScriptMorango::kMorangos; ++n)
      if (!s->aberto[n]) {
        TapIn("morango", "Abre_no_touch_" + std::to_string(n));
        return;
      }
  }

  // Plays the double-up in front: `wins` winning picks (the seeds win), then its leave control.
  bool PlayDoubleUp(int wins) {
    for (int i = 0; i < wins; ++i) {
      ScriptDobra* d = Script<ScriptDobra>("dobra");
      if (!d || !TapIn("dobra", "Abre_no_touch_" + std::to_string(i))) return false;
      Seconds(0.2);
      if (!Until([d] { return !d->abrindo; }, 3)) return false;
    }
    if (!TapIn("dobra", "Sai_no_touch")) return false;
    return Until([] { return !Loaded("dobra"); }, 2);
  }

  // Collects the pending prize with a spin request.
  void Collect() {
    Tap("Jogar");
    Seconds(0.6);
  }
};

}  // namespace overlap_test
