// The dice screen "dados" played headless through the real game scene: the controller opens it by
// its key G, the face is drawn at start from the round's bet and the store's balance, the dice are
// chosen by key or tap, the chosen die falls under real 2D physics and its first contact ends the
// game; the exit hands the result back to the controller.
#include <gtest/gtest.h>

#include <string>

#include "bonus/common/ContadorPremio.h"
#include "bonus/common/ContagemPagamento.h"
#include "bonus/dados/DadoCollide.h"
#include "bonus/dados/DadosNum.h"
#include "bonus/dados/ScriptDados.h"
#include "dados/BonusGameFixture.h"
#include "platform/Animator.h"
#include "platform/InputScript.h"
#include "platform/Physics2D.h"
#include "platform/Rigidbody2D.h"
#include "platform/TextElement.h"

namespace {

using bonus_testing::Balanco;
using engine::GameObject;
using engine::Key;

class DadosSceneTest : public bonus_testing::BonusGameTest {
 protected:
  // Opens the dice for a round (bet per line × 25, pending prize, balance) with a fixed seed and
  // runs the scene's first frame (its start and the face draw).
  ScriptDados* Abrir(int apBet, int premio, const Balanco& b, std::uint64_t seed = 1) {
    Rodada(apBet, premio, b);
    ScriptDados* s = Abre<ScriptDados>(Key::G, ScriptDados::kObjeto);
    if (!s) return nullptr;
    // The face is drawn in the scene's first frame, so the seed source has to be replaced between
    // the load and this Step. The balance was written even earlier, by Rodada.
    s->sorteio.SetSeedSource(Semente(seed));
    Step();
    return s;
  }
  // Object names count from 1 and die indices from 0: index 2 is "dado_3".
  static GameObject* Dado(int i) { return GameObject::Find("dado_" + std::to_string(i + 1)); }
  static engine::Rigidbody2D* Corpo(int i) { return Dado(i)->GetComponent<engine::Rigidbody2D>(); }
  // Performs the tap as a scripted action on a named object, without running a frame.
  static void Tap(const std::string& name) {
    engine::ScriptAction a;
    a.action = "tap";
    a.argument = name;
    engine::InputScript::Perform(a);
  }
};

TEST_F(DadosSceneTest, StartDrawsTheFaceAndTheResultFromBetAndBalance) {
  struct Caso {
    const char* nome;
    int apBet;
    Balanco balanco;
    int premio;
    // Exclusive upper bound of nsorte. It limits the draw and does not predict it, so the cases
    // hold whatever number a seed gives. In the fourth case 85 % is below the target of 90 but
    // above the 80 that the headroom uses when matematica is not 1, which leaves a single face.
    int faces;
  };
  const Caso casos[] = {
      {"aposta 4x25 abaixo da meta", 4, bonus_testing::Folgado(), 300, 5},
      {"aposta 5x25 com folga ate 2x o premio", 5, {10000, 0, 1500, 40, 1}, 1000, 3},
      {"acima da meta", 8, bonus_testing::AcimaDaMeta(), 300, 2},
      {"sem folga nem para o premio", 5, {10000, 0, 8500, 90, 2}, 1000, 1},
      {"premio zero", 4, bonus_testing::Folgado(), 0, 5},
  };
  for (const Caso& c : casos)
    for (std::uint64_t seed : {3u, 11u}) {
      SCOPED_TRACE(std::string(c.nome) + " seed " + std::to_string(seed));
      ScriptDados* s = Abrir(c.apBet, c.premio, c.balanco, seed);
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(engine::Application::targetFrameRate(), ScriptDados::kFrameRate);
      EXPECT_GE(s->nsorte, 0);
      EXPECT_LT(s->nsorte, c.faces);
      // nsorte counts from 0, so the face is nsorte + 1 and multiplies the prize: 300 with nsorte
      // 2 gives 900. A zero prize stays 0 on any face.
      EXPECT_EQ(s->dPremio, c.premio * (s->nsorte + 1));
      EXPECT_EQ(s->txtPremio->text, std::to_string(c.premio)) << "the prize on entry is shown";
      EXPECT_EQ(main->premio, c.premio) << "nothing is paid before the die lands";
      for (int i = 0; i < ScriptDados::kDados; ++i) EXPECT_EQ(s->dados[i], Dado(i));
      // Closes the dice by hand, as no die was chosen. The controller must be back on an idle game
      // screen before the next pass presses its key.
      Fecha("dados");
    }
}

TEST_F(DadosSceneTest, KeysChooseTheirDieInOrderAndOnlyTheFirstChoiceCounts) {
  // The table follows the order in which the screen tests its keys, so position equals die index.
  const Key teclas[] = {Key::Y, Key::J, Key::H, Key::M, Key::N};
  for (int d = 0; d < 5; ++d) {
    SCOPED_TRACE(d);
    ScriptDados* s = Abrir(4, 100, bonus_testing::Folgado());
    ASSERT_NE(s, nullptr);
    engine::Input::PressKey(teclas[d]);
    engine::Input::PressKey(teclas[(d + 1) % 5]);  // pressed in the same frame: the earlier key wins
    Step();
    // For d = 4 the second key wraps round to Y, and die 0 wins although N was pressed first.
    const int esperado = d == 4 ? 0 : d;  // N with Y: Y is tested first
    EXPECT_TRUE(s->escolheu);
    EXPECT_EQ(s->escolhido, esperado);
    for (int i = 0; i < 5; ++i)
      EXPECT_FLOAT_EQ(Corpo(i)->gravityScale, i == esperado ? ScriptDados::kGravidade : 0.0f) << i;
    // Choosing does two things at once: the die gets gravity while the others keep a scale of 0
    // and hang in place, and its animation switches to the rolling speed.
    EXPECT_FLOAT_EQ(Dado(esperado)->GetComponent<engine::Animator>()->speed, ScriptDados::kVelocidadeRolando);
    // Two places on from the chosen die is always a different die, so an accepted second pick
    // would change escolhido.
    engine::Input::PressKey(teclas[(esperado + 2) % 5]);
    Step();
    EXPECT_EQ(s->escolhido, esperado) << "a second pick changes nothing";
    Fecha("dados");
  }
}

TEST_F(DadosSceneTest, TapsOnTheControlOrOnTheDieChooseIt) {
  // The two kinds of target number differently: the control "abreDado_2" counts from 0 and means
  // die 2, the object "dado_5" counts from 1 and means die 4.
  for (const auto& [alvo, esperado] : {std::pair{"abreDado_2", 2}, std::pair{"dado_5", 4}}) {
    SCOPED_TRACE(alvo);
    ScriptDados* s = Abrir(4, 100, bonus_testing::Folgado());
    ASSERT_NE(s, nullptr);
    Tap(alvo);
    Step();
    EXPECT_EQ(s->escolhido, esperado);
    Tap("abreDado_0");
    EXPECT_EQ(s->escolhido, esperado);
    Fecha("dados");
  }
}

TEST_F(DadosSceneTest, TheChosenDieFallsAndItsFirstContactEndsTheGameOnce) {
  ScriptDados* s = Abrir(4, 250, bonus_testing::Folgado(), 5);
  ASSERT_NE(s, nullptr);
  const int face = s->nsorte + 1;
  // Die 0 stands for the resting height of the whole row, and the unchosen dice are compared with
  // it after the fall.
  const float restY = Dado(0)->transform.localPosition.y;
  engine::Input::PressKey(Key::H);
  Step();
  ASSERT_TRUE(Until([&] { return s->pousou; }, 3.0)) << "the die never landed";
  GameObject* dado = Dado(2);
  // Position y grows downward, so a fallen die has the larger value.
  EXPECT_GT(dado->transform.localPosition.y, restY + 150) << "it fell onto the table";
  EXPECT_EQ(Count("Collision"), 1);
  EXPECT_EQ(dado->GetComponent<DadosNum>()->face(), face);
  // The result replaces the pending prize instead of being added to it: 250 on face 3 leaves 750,
  // not 1000.
  EXPECT_EQ(main->premio, 250 * face) << "the result is the pending prize from the landing on";
  // The face number is known at the landing, but the animator needs another frame to enter the
  // matching state.
  Step();
  EXPECT_EQ(dado->GetComponent<engine::Animator>()->currentStateName(), "face" + std::to_string(face));
  for (int i : {0, 1, 3, 4}) EXPECT_FLOAT_EQ(Dado(i)->transform.localPosition.y, restY) << "die " << i;

  Seconds(1.0);  // it bounces on the table before it settles
  // The hook counts contacts beyond the first too, which proves that the bounce took place and
  // that the single "Collision" line is not for want of a second touch.
  auto* hook = dado->GetComponent<DadoCollide>();
  EXPECT_GE(hook->contatos, 2) << "the die is expected to touch the table again after a bounce";
  EXPECT_EQ(Count("Collision"), 1) << "later contacts are ignored";
  EXPECT_TRUE(engine::SceneManager::IsLoaded("dados")) << "the result stays 1.5 s on screen";

  // Together with the second already spent, this passes the 1.5 s for which the result stays up.
  Seconds(0.6);
  EXPECT_FALSE(engine::SceneManager::IsLoaded("dados"));
  EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("dado").empty());
  EXPECT_EQ(Variaveis::curScene, Variaveis::mainScene);
  EXPECT_EQ(main->bonusToCall[3], 0);
  EXPECT_TRUE(main->pgAgendado);
  EXPECT_FALSE(main->bonusShow);
  EXPECT_EQ(main->premio, 250 * face);
  // A second attempt to unload the scene would leave this message in the log.
  EXPECT_FALSE(Logged("that is not loaded")) << "the scene is closed once";
}

TEST_F(DadosSceneTest, ContactsBeforeThePickOrOfOtherDiceDoNotEndTheGame) {
  ScriptDados* s = Abrir(4, 100, bonus_testing::Folgado(), 9);
  ASSERT_NE(s, nullptr);
  // An empty collision sent as a message stands in for a physics contact, so the moment and the
  // die can be chosen freely.
  const engine::Collision2D toque{};
  Dado(0)->SendMessage(engine::Physics2D::kCollisionEnterMessage, toque);
  Step();
  EXPECT_EQ(Count("Collision"), 0);
  engine::Input::PressKey(Key::J);
  Step();
  // Die 3 is touched while die 1 is the chosen one and still falling.
  Dado(3)->SendMessage(engine::Physics2D::kCollisionEnterMessage, toque);
  Step();
  EXPECT_EQ(Count("Collision"), 0);
  EXPECT_FALSE(s->pousou);
  ASSERT_TRUE(Until([&] { return s->pousou; }, 3.0));
  const int face = s->nsorte + 1;
  EXPECT_EQ(Dado(1)->GetComponent<DadosNum>()->face(), face) << "the chosen die shows the result";
  // Repeats the contact after the landing; it must neither log again nor start a second leave.
  Dado(1)->SendMessage(engine::Physics2D::kCollisionEnterMessage, toque);
  Step();
  EXPECT_EQ(Count("Collision"), 1);
  ASSERT_TRUE(Until([] { return !engine::SceneManager::IsLoaded("dados"); }, 2.0));
  EXPECT_EQ(main->premio, 100 * face);
  EXPECT_FALSE(Logged("that is not loaded")) << "the leave ran once";
}

TEST_F(DadosSceneTest, AZeroPrizeLeavesZeroAndStillSchedulesTheCollection) {
  ScriptDados* s = Abrir(4, 0, bonus_testing::Folgado(), 4);
  ASSERT_NE(s, nullptr);
  engine::Input::PressKey(Key::N);
  // No separate Step is needed after the key, since Until runs the frames. Five seconds cover the
  // fall and the time the result stays up.
  ASSERT_TRUE(Until([] { return !engine::SceneManager::IsLoaded("dados"); }, 5.0));
  EXPECT_EQ(main->premio, 0);
  EXPECT_TRUE(main->pgAgendado);
  EXPECT_EQ(main->bonusToCall[3], 0);
}

TEST_F(DadosSceneTest, ThePrizeCountsUpOnScreenInPaymentSteps) {
  ScriptDados* s = Abrir(4, 1000, bonus_testing::Folgado(), 1);
  ASSERT_NE(s, nullptr);
  // Find a seed whose face is above 1 so that there is something to count.
  for (std::uint64_t seed = 2; s->nsorte == 0 && seed < 50; ++seed) {
    Fecha("dados");
    s = Abrir(4, 1000, bonus_testing::Folgado(), seed);
    ASSERT_NE(s, nullptr);
  }
  ASSERT_GT(s->nsorte, 0);
  engine::Input::PressKey(Key::Y);
  ASSERT_TRUE(Until([&] { return s->pousou; }, 3.0));
  const int alvo = s->dPremio;
  std::vector<int> shown{std::stoi(s->txtPremio->text)};
  for (int i = 0; i < 40 && engine::SceneManager::IsLoaded("dados"); ++i) {
    Step();
    // The Step may have closed the scene, and then s and its text are gone, so this test has to
    // come before the read.
    if (!engine::SceneManager::IsLoaded("dados")) break;
    const int now = std::stoi(s->txtPremio->text);
    if (now != shown.back()) shown.push_back(now);
  }
  ASSERT_GE(shown.size(), 2u);
  // The count must finish before the scene leaves. In the longest case, 1000 to 5000, it takes 26
  // steps of 0.05 s, about 1.3 s of the 1.5 s available.
  EXPECT_EQ(shown.back(), alvo);
  // Every change is a run of payment steps from the value before it.
  for (size_t i = 1; i < shown.size(); ++i) {
    // A frame may show more than one step, so the steps are replayed from the previous value until
    // they reach the new one. Going from 1000 towards 2000 the first step is 500, then 100 from
    // 1500 on; a value that is not on this path is overshot and fails.
    int v = shown[i - 1];
    while (v < shown[i]) v += bonus::ContagemPagamento::Passo(alvo - v);
    EXPECT_EQ(v, shown[i]) << "change " << i;
  }
}

}  // namespace
