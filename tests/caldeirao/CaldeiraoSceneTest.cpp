// The cauldron game through the real scenes and the real round controller: the value decided at
// start and capped by the headroom, the payment steps, the choice by touch and by key (also in the
// first frame, and only once), the pumpkin round, and the exit back to the controller.
#include "caldeirao/CaldeiraoFixture.h"

#include <algorithm>
#include <set>

#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/InputScript.h"
#include "platform/TextElement.h"

namespace caldeirao_test {
namespace {

using engine::Key;

// Clicks the button directly and runs no frame, so callers advance the clock themselves before
// they look at the effects. A failed ASSERT in here leaves this helper but not the calling test.
void Toca(int n) {
  engine::GameObject* o = engine::GameObject::Find("Abre_" + std::to_string(n));
  ASSERT_NE(o, nullptr) << "no control Abre_" << n;
  ASSERT_TRUE(o->GetComponent<engine::Button>()->Click());
}

// The animator parameter tells what a cauldron is doing: 0 while it rests, otherwise the opening
// value of the pot or of the pumpkin.
int Estado(const caldCtrl* c) { return c->animator->GetInteger(caldCtrl::kParametro); }

// A bonus value above 10 with headroom only up to the 100 test: 100, whichever cauldron is opened.
class CaldeiraoEscolha : public CaldeiraoTest, public ::testing::WithParamInterface<int> {};

TEST_P(CaldeiraoEscolha, ValueIsFixedAtStartAndCappedByTheHeadroom) {
  const int n = GetParam();
  main->SetPremio(25);
  // With entrada 10000 and dificul 40, the amount 3030 leaves 40 − 30 = 10, while 4530 gives 40 −
  // 45 = −5. The walk from the top therefore stops at 100, which is index 2 in the log.
  scriptCaldeira* s = Abre(30, 30, Ate(10000));  // 30 + 30 × 100 passes, 30 + 30 × 150 does not
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->valorAberto, 100);
  EXPECT_TRUE(Logged("Cald. F:2"));
  // This line belongs to a draw in which the largest multiplier passes the headroom; here it is
  // refused.
  EXPECT_FALSE(Logged("Cald. I:4"));

  Toca(n);
  ASSERT_TRUE(Until([&] { return s->numero[n]->state != 0; }, 1));
  EXPECT_EQ(s->numero[n]->state, 100);
  EXPECT_EQ(s->aberto, n);
  Step();
  for (int i = 0; i < scriptCaldeira::kCaldeiras; ++i) {
    EXPECT_EQ(Estado(s->caldeira[i]), i == n ? caldCtrl::kPoteAbrindo : 0) << "only the chosen pot opens";
    EXPECT_TRUE(s->caldeira[i]->snd->isPlaying()) << "every cauldron sounds " << i;
  }
  // The unchosen cauldrons show their numbers later than the chosen one, hence a second wait until
  // no state is 0.
  ASSERT_TRUE(Until([&] {
    return std::all_of(s->numero.begin(), s->numero.end(), [](numCtrl* d) { return d->state != 0; });
  }, 3));
  std::multiset<int> outros;
  for (int i = 0; i < scriptCaldeira::kCaldeiras; ++i)
    if (i != n) outros.insert(s->numero[i]->state);
  // The four multipliers not won must lie under the other cauldrons, once apiece. Their order is
  // free, and the multiset still catches a duplicate.
  EXPECT_EQ(outros, (std::multiset<int>{50, 75, 150, 255}));
  EXPECT_EQ(s->numero[n]->animator->currentStateName(), "v100");

  // The prize is paid in steps, so the total is compared after the scene has gone: 25 held before
  // plus 30 × 100.
  ASSERT_TRUE(Until([] { return !AlgumaCaldeira(); }, 10));
  EXPECT_EQ(main->premio, 25 + 3000);
}

INSTANTIATE_TEST_SUITE_P(EveryCauldron, CaldeiraoEscolha, ::testing::Range(0, 5),
                         [](const ::testing::TestParamInfo<int>& info) { return "Cauldron" + std::to_string(info.param + 1); });

TEST_F(CaldeiraoTest, TwelveTimesSeventyFiveIsPaidInTheGivenSteps) {
  main->SetPremio(7);
  // With entrada 2500, 912 is 36 % and leaves 4, while 1212 is 48 % and gives −8.
  scriptCaldeira* s = Abre(12, 12, Ate(2500));  // 12 + 12 × 75 passes, 12 + 12 × 100 does not
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->valorAberto, 75);
  std::vector<int> bonus;
  // The listener is attached before the choice so that the first payment is caught: 900 − 500
  // leaves the 400 expected below.
  s->onPagamento.AddListener([&](int) { bonus.push_back(Variaveis::caldBonus); });
  Toca(3);
  const std::vector<int> passos = PassosEnquanto("Caldeirao");
  // A step is taken while strictly more than its size is left: 900 gives 500, then 400, 300 and
  // 200 give 100 apiece, 100 gives 50, 50 down to 20 give 10, and the last 10 go one by one.
  EXPECT_EQ(passos, (std::vector<int>{500, 100, 100, 100, 50, 10, 10, 10, 10, 1, 1, 1, 1, 1, 1, 1,
                                      1, 1, 1}));
  EXPECT_EQ(main->premio, 7 + 900);
  ASSERT_FALSE(bonus.empty());
  EXPECT_EQ(bonus.front(), 400) << "the bonus text counts down from 900";
  EXPECT_EQ(bonus.back(), 0);
  // The default −1 tells a key that was never written from a stored 0.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("premio_pendente", -1), 907);
}

TEST_F(CaldeiraoTest, PotRoundWithASmallBonusDrawsOneOfTheFourNumbersWhateverTheHeadroom) {
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    // The fixture's seed source reads semente when the scene asks for it, so it is set before the
    // scene opens.
    semente = seed;
    scriptCaldeira* s = Abre(10, 10, Nenhum());
    ASSERT_NE(s, nullptr);
    // A second source with the same seed replays the scene's draw. This holds as long as Next(4)
    // is the first number the pot round takes; an extra draw before it would shift the result.
    RandomSource r(seed);
    EXPECT_EQ(s->valorAberto, CaldeiraSorteio::kValoresPote[r.Next(4)]) << "seed " << seed;
    EXPECT_FALSE(Logged("Cald. I:4"));
    Tecla(Key::H);
    ASSERT_TRUE(Until([] { return !AlgumaCaldeira(); }, 10));
    // Clears what is left of the round and waits for the controller to become idle, so the next
    // pass opens its scene from a fresh bonus check.
    main->bonusToCall = {0, 0, 0, 0};
    ASSERT_TRUE(Until([this] { return !main->TemBonus; }, 2));
  }
}

TEST_F(CaldeiraoTest, ThePumpkinLeadsToThePumpkinRoundWhichPays150WithoutHeadroom) {
  // The value of the pumpkin needs both ample headroom and a first draw that keeps the largest, so
  // the seed is searched for rather than written down.
  semente = SementeQueFica(true);
  main->SetPremio(0);
  scriptCaldeira* pote = Abre(20, 20, Folgado());
  ASSERT_NE(pote, nullptr);
  ASSERT_EQ(pote->valorAberto, CaldeiraSorteio::kAbobora);
  EXPECT_TRUE(Logged("Cald. I:4"));
  Toca(1);
  ASSERT_TRUE(Until([] { return engine::SceneManager::IsLoaded("caldeirao"); }, 5));
  EXPECT_FALSE(engine::SceneManager::IsLoaded("Caldeirao"));
  EXPECT_EQ(main->premio, 0) << "the pumpkin pays nothing itself";
  EXPECT_TRUE(Variaveis::isAbobora);
  EXPECT_EQ(Variaveis::curScene, Variaveis::caldeiraoScene);
  EXPECT_EQ(Variaveis::caldBonus, 20);
  EXPECT_EQ(main->bonusToCall[1], 20);

  // The balance is swapped after the pumpkin scene has loaded but before its first frame, which is
  // when the value is drawn. Every amount is now refused and the lowest pumpkin value, 150,
  // remains.
  SetBalanco(Nenhum());
  Step();
  scriptCaldeira* abobora = Controlador();
  ASSERT_NE(abobora, nullptr);
  EXPECT_EQ(abobora->valorAberto, 150);
  EXPECT_EQ(abobora->mtBonus->text, "True");
  EXPECT_EQ(engine::GameObject::Find("titulo")->GetComponent<engine::Text>()->text, "RODADA DA ABÓBORA");
  Step();
  for (caldCtrl* c : abobora->caldeira) {
    EXPECT_TRUE(c->abobora);
    EXPECT_EQ(c->animator->currentStateName(), caldCtrl::kEstadoAbobora);
    EXPECT_FLOAT_EQ(c->animator->speed, caldCtrl::kVelocidadeAbobora);
  }

  // −1 means not sampled yet. The listener counts the opening pumpkins at the first payment and
  // ignores later ones, so the 5 shows that they open together, unlike the pots.
  int abrindo = -1;
  abobora->onPagamento.AddListener([&](int) {
    if (abrindo >= 0) return;
    abrindo = 0;
    for (caldCtrl* c : abobora->caldeira) abrindo += Estado(c) == caldCtrl::kAboboraAbrindo;
  });
  Toca(3);
  const std::vector<int> passos = PassosEnquanto("caldeirao");
  EXPECT_EQ(abrindo, 5) << "all pumpkins open";
  int total = 0;
  for (int p : passos) total += p;
  EXPECT_EQ(total, 150 * 20);
  EXPECT_EQ(main->premio, 3000);
  EXPECT_FALSE(Variaveis::isAbobora);
  EXPECT_EQ(main->bonusToCall[1], 0);
  EXPECT_TRUE(main->pgAgendado);
  EXPECT_EQ(Variaveis::curScene, Variaveis::mainScene);
}

TEST_F(CaldeiraoTest, TheLargestGivenUpFallsToOneOfTheFourNumbers) {
  semente = SementeQueFica(false);
  scriptCaldeira* s = Abre(20, 20, Folgado());
  ASSERT_NE(s, nullptr);
  // Proves that the largest passed the headroom and was then given up by the draw, not refused.
  EXPECT_TRUE(Logged("Cald. I:4"));
  EXPECT_NE(s->valorAberto, CaldeiraSorteio::kAbobora);
}

TEST_F(CaldeiraoTest, PumpkinRoundLeavesFiveSecondsAfterItsLastStep) {
  // Sets by hand the state a pot round hands over, so the pumpkin round can be tested without
  // playing the pot first. The load is additive because the game scene and its controller must
  // stay.
  Variaveis::isAbobora = true;
  Variaveis::caldBonus = 2;
  SetBalanco(Nenhum());
  main->bonusToCall = {0, 2, 0, 0};
  main->bonusShow = true;
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow("caldeirao", engine::LoadSceneMode::Additive));
  Step();
  scriptCaldeira* s = Controlador();
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->valorAberto, 150);
  Toca(0);
  ASSERT_TRUE(Until([] { return Variaveis::caldBonus <= 0; }, 3));
  // Time is taken when the bonus has counted down to 0, the last payment step; the upper bound of
  // 5.2 leaves slack for whole frames.
  const double ultimo = engine::Time::time();
  ASSERT_TRUE(Until([] { return !AlgumaCaldeira(); }, 8));
  EXPECT_GE(engine::Time::time() - ultimo, 5.0);
  EXPECT_LT(engine::Time::time() - ultimo, 5.2);
  EXPECT_EQ(main->premio, 300);
}

TEST_F(CaldeiraoTest, AKeyAfterTheChoiceDoesNothing) {
  scriptCaldeira* s = Abre(5, 5, Folgado());
  ASSERT_NE(s, nullptr);
  Tecla(Key::Y);
  EXPECT_TRUE(s->abriu);
  Tecla(Key::J);
  Toca(2);
  // Gives a wrongly accepted second choice time to show itself before the checks.
  Seconds(0.3);
  EXPECT_EQ(s->aberto, 0);
  EXPECT_EQ(Count("Caldeira: "), 1);
  EXPECT_TRUE(Logged("Caldeira: 0"));
  EXPECT_EQ(Estado(s->caldeira[1]), 0);
  EXPECT_EQ(Estado(s->caldeira[2]), 0);
  EXPECT_EQ(s->numero[0]->state, s->valorAberto);
}

TEST_F(CaldeiraoTest, AChoicePressedInTheFirstFrameGetsTheValueDecidedAtStart) {
  // Carrega stops before the scene's first frame, where Abre would already have run it.
  scriptCaldeira* s = Carrega(5, 5, Folgado());
  ASSERT_NE(s, nullptr);
  ASSERT_FALSE(s->hasStarted());
  Tecla(Key::N);  // the scene's first frame: start, then the keys
  EXPECT_TRUE(s->abriu);
  // Without this, a value never drawn and a number never shown would match as 0 and 0 further
  // down.
  ASSERT_NE(s->valorAberto, 0);
  Seconds(0.15);
  EXPECT_EQ(s->aberto, 4);
  EXPECT_EQ(s->numero[4]->state, s->valorAberto);
  // The position of a line in the log stands for the moment it happened.
  auto indice = [this](const std::string& prefixo) {
    for (size_t i = 0; i < logs.size(); ++i)
      if (logs[i].second.rfind(prefixo, 0) == 0) return static_cast<int>(i);
    return -1;
  };
  EXPECT_LT(indice("Cald. F:"), indice("Caldeira: 4")) << "the value is drawn before the choice";
}

TEST_F(CaldeiraoTest, ATapScriptOpensACauldronByItsOperationName) {
  scriptCaldeira* s = Abre(5, 5, Folgado());
  ASSERT_NE(s, nullptr);
  engine::ScriptAction tap;
  tap.action = "tap";
  tap.argument = "Abre_2";
  engine::InputScript::Perform(tap);
  Seconds(0.15);
  EXPECT_TRUE(Logged("Caldeira: 2"));
  EXPECT_EQ(s->aberto, 2);
}

TEST_F(CaldeiraoTest, IdleEventsRunInThePotRoundUntilTheChoice) {
  scriptCaldeira* s = Abre(5, 5, Folgado());
  ASSERT_NE(s, nullptr);
  int eventos = 0;
  s->onRandomEvent.AddListener([&] { ++eventos; });
  Seconds(3);
  // Three seconds hold at least 3 waits of 0.89 s and at most 15 of 0.2 s.
  EXPECT_GE(eventos, 3) << "one every 0.2 to 0.89 s";
  EXPECT_LE(eventos, 15);
  Toca(0);
  Seconds(0.15);
  EXPECT_TRUE(s->stopRandEvent);
  const int naEscolha = eventos;
  Seconds(2);
  // Tolerates one event whose wait was already running when the choice was made.
  EXPECT_LE(eventos, naEscolha + 1);
}

TEST_F(CaldeiraoTest, ExitHandsTheResultToTheControllerAndTheNextBonusOpens) {
  main->SetPremio(60);
  scriptCaldeira* s = Abre(4, 4, Folgado(), 1);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Variaveis::caldPremio, 60);
  // Copied now because the controller goes away with its scene, and the sum is checked after that.
  const int valor = s->valorAberto;
  Tecla(Key::M);
  ASSERT_TRUE(Until([] { return !AlgumaCaldeira(); }, 10));
  EXPECT_EQ(main->premio, 60 + 4 * valor);
  EXPECT_EQ(main->bonusToCall[1], 0);
  EXPECT_TRUE(main->pgAgendado);
  EXPECT_EQ(Variaveis::curScene, Variaveis::mainScene);
  // The roulette count of 1 given to Abre is still pending, so the controller must go on to that
  // scene without any input.
  EXPECT_TRUE(main->TemBonus) << "the roulette of the same round is still due";
  ASSERT_TRUE(Until([] { return engine::SceneManager::IsLoaded("roleta"); }, 3));
  EXPECT_EQ(Variaveis::curScene, Variaveis::roletaScene);
}

}  // namespace
}  // namespace caldeirao_test
