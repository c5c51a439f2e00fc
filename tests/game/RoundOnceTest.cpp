// Every round is evaluated exactly once, whatever is pressed and when. A restless player hammers the
// keyboard cabinet at random instants (the buttons Jogar, ApmClick, jAutoClick, bet and lines, the
// double-up, the pay table and the pay-out, and the cabinet's keys, credit keys and test keys), while
// jackpot release orders come now and then. The test keys are on, as on a test bench. After every
// round the test checks, from what the round showed and what the store holds:
//   - one evaluation for the one accepted spin;
//   - the award events raised once per presented win (a second evaluation presents the wins again);
//   - "nivel" stepped once by the round's line total and jackpot;
//   - the round's prize (collected during the round or still pending) = line total + jackpot, the
//     pool paid once and back at its initial value;
//   - at most one end-of-round contribution ("Acumefect", and the pool turn acuVez);
// and after every frame the money equality: credit = start + entered − paid out − bets + prizes.
// MORVANE_ROUNDS sets the number of rounds (default 5000, the CI budget; 100000 for a long run).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "BonusStandIn.h"
#include "GameFixture.h"
#include "infrastructure/base/RandomSource.h"
#include "platform/Input.h"
#include "store/Database.h"
#include "support/TestKeysSetting.h"

namespace game_test {
namespace {

using engine::Key;

long long RoundsToPlay() {
  const char* env = std::getenv("MORVANE_ROUNDS");
  return env && *env ? std::atoll(env) : 5000;
}

// What a round looked like when its spin was accepted.
struct RoundStart {
  int bet = 0;
  int nivel = 0;
  int premiado = 0;
  double acumefect = 0;
  int acuVez = 0;
  long long evaluations = 0;
  float pools[3] = {0, 0, 0};  // acumMin, acumMed, acumMax
  int awards = 0;              // award events raised so far
};

class RoundOnceTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    BonusStandIn::Register("morango", 50, &MainScript::ExitMorango, 0.5);
    BonusStandIn::Register("Caldeirao", 80, [](MainScript& m) { m.ExitCaldeirao(0); }, 0.5);
    BonusStandIn::Register("caldeirao", 30, [](MainScript& m) { m.ExitCaldeirao(0); }, 0.5);
    BonusStandIn::Register("roleta", 70, &MainScript::ExitRoleta, 0.5);
    BonusStandIn::Register("dados", 120, &MainScript::ExitDados, 0.5);
    PlayerPrefs::SetInt("creditos_por_teclado", 1);
    PlayerPrefs::SetFloat("Acum1", 8.49f);
    PlayerPrefs::SetFloat("Acum2", 12.56f);
    PlayerPrefs::SetFloat("Acum3", 30.0f);
  }

  // One random press: a button by name or a cabinet key.
  void Press() {
    static const std::vector<std::string> kButtons = {
        "Jogar",  "Jogar",       "Jogar", "ApmClick",     "jAutoClick",   "Aposta",        "ApostaMenos",
        "Linhas", "LinhasMenos", "DobrarNew", "Tabela_Click", "PagamentoClick", "CancelarPagamento"};
    static const std::vector<Key> kKeys = {
        Key::Return, Key::Return, Key::KeypadEnter, Key::Up, Key::Down, Key::Left, Key::Right, Key::M,
        Key::X,      Key::F,      Key::T,           Key::P,  Key::C,    Key::Alpha1, Key::Alpha2,
        Key::Alpha5, Key::Escape, Key::A,           Key::S,  Key::D,    Key::G,    Key::Space};
    if (random_.Next(2) == 0) {
      const std::string& name = kButtons[random_.Next(static_cast<int>(kButtons.size()))];
      if (engine::GameObject* o = engine::GameObject::Find(name))
        if (auto* b = o->GetComponent<engine::Button>()) b->Click();
    } else {
      engine::Input::PressKey(kKeys[random_.Next(static_cast<int>(kKeys.size()))]);
    }
  }

  // Keeps the machine playable: credit when it runs out, a jackpot release order now and then.
  void Feed(MainScript& m) {
    const bool idle = !m.jogando && !m.TemBonus && !m.bonusShow && !m.pgAgendado && m.eFix <= 0;
    if (idle && m.credito < m.TotalBet() && random_.Next(20) == 0) m.PoeCredito(2000);
    if (idle && m.dbase->GetDestrava() == 0 && random_.Next(300) == 0)
      m.dbase->SetDestrava(2 + random_.Next(3));  // 2 four pumpkins, 3 five devils, 4 five pumpkins
    // A release used up by a spin that did not qualify (fewer lines or a bet of 1) pays nothing and
    // leaves the order standing: the generator may release once more, as after a new scene load.
    if (idle && m.dbase->GetDestrava() > 0) m.gen->bPagouAcumulado = false;
  }

  // The money that entered and left through the cabinet, read between frames.
  void Book(const MainScript& m) {
    if (lastEFix_ > 0 && m.eFix <= 0) entered_ += static_cast<long long>(lastEFix_);
    lastEFix_ = m.eFix;
    if (payoutOpen_ && !m.sPgt && m.credito == 0) paidOut_ += creditWhileOpen_;
    payoutOpen_ = m.sPgt;
    creditWhileOpen_ = static_cast<long long>(m.credito);
  }

  void BeginRound(MainScript& m) {
    if (open_) EndRound(m);
    start_.bet = m.TotalBet();
    start_.nivel = PlayerPrefs::GetInt("nivel", 0);
    start_.premiado = PlayerPrefs::GetInt("premiado", 0);
    start_.acumefect = m.dbase->GetAcumefect();
    start_.acuVez = m.acuVez;
    start_.evaluations = m.avaliacoes;
    start_.pools[0] = m.acumMin;
    start_.pools[1] = m.acumMed;
    start_.pools[2] = m.acumMax;
    start_.awards = awards_;
    open_ = true;
    openedAt_ = engine::Time::time();
    ++rounds_;
  }

  // Jackpot credits the outcome pays, from the pools as they were at the spin.
  int JackpotCredits(const MainScript::Outcome& o) const {
    int credits = 0;
    if (o.saiuac1) credits += static_cast<int>(start_.pools[2]) * 100;
    if (o.saiuac2 && !o.saiuac1) credits += static_cast<int>(start_.pools[0]) * 100;
    if (o.saiuac3) credits += static_cast<int>(start_.pools[1]) * 100;
    return credits;
  }

  void EndRound(MainScript& m) {
    open_ = false;
    const MainScript::Outcome& o = m.outcome;
    const std::string where = "round " + std::to_string(rounds_) + " at " + std::to_string(engine::Time::time()) + " s";
    EXPECT_EQ(m.avaliacoes - start_.evaluations, 1) << where << ": evaluations";
    int shown = 0;
    for (const auto& w : o.premios) shown += w.caseId >= 0 && w.caseId <= 4 ? 1 : 0;
    const bool bonus = o.bonus[0] > 0 || o.bonus[1] > 0 || o.bonus[2] > 0 || o.bonus[3] > 0;
    EXPECT_EQ(awards_ - start_.awards, shown + (bonus ? 1 : 0)) << where << ": award events (" << o.premios.size() << " wins, line total " << o.nBonus
        << ", jackpot flags " << o.saiuac1 << o.saiuac2 << o.saiuac3 << ", bonus " << bonus << ")";
    const int jackpot = JackpotCredits(o);
    const int expectedNivel = o.nBonus / 30 + (o.saiuac1 ? static_cast<int>(start_.pools[2]) * 100 / 30 : 0) +
                              (o.saiuac2 && !o.saiuac1 ? static_cast<int>(start_.pools[0]) * 100 / 30 : 0) +
                              (o.saiuac3 ? static_cast<int>(start_.pools[1]) * 100 / 30 : 0);
    EXPECT_EQ(PlayerPrefs::GetInt("nivel", 0) - start_.nivel, expectedNivel) << where << ": nivel";
    const int collected = PlayerPrefs::GetInt("premiado", 0) - start_.premiado;
    EXPECT_EQ(collected + m.premio, o.nBonus + jackpot) << where << ": the round's prize";
    const double share = m.dbase->acupor * start_.bet / 100.0;
    const double grown = m.dbase->GetAcumefect() - (jackpot > 0 ? 0.0 : start_.acumefect);
    const bool contributed = std::fabs(grown - share) < 1e-6 * (1 + share);
    EXPECT_TRUE(std::fabs(grown) < 1e-9 || contributed) << where << ": Acumefect grew by " << grown;
    EXPECT_EQ(m.acuVez, (start_.acuVez + (contributed ? 1 : 0)) % 3) << where << ": pool turn";
    if (jackpot > 0) {
      ++jackpots_;
      EXPECT_EQ(m.dbase->GetDestrava(), 0) << where << ": the release order is used up";
    }
  }

  // The test keys act (on the idle screen only), so the hammering reaches their guards too.
  testing_support::TestKeysSetting testKeys_;
  RandomSource random_{4242};
  bool open_ = false;
  double openedAt_ = 0;
  RoundStart start_;
  int awards_ = 0;
  long long rounds_ = 0, jackpots_ = 0;
  long long entered_ = 0, paidOut_ = 0;
  double lastEFix_ = 0;
  bool payoutOpen_ = false;
  long long creditWhileOpen_ = 0;
};

TEST_F(RoundOnceTest, EveryRoundIsEvaluatedOnceWhateverIsPressedAndTheMoneyBalances) {
  constexpr int kStart = 5000;
  MainScript& m = Open(kStart, "GameClassico", 99);
  m.onPlay.AddListener([&] { BeginRound(m); });
  for (engine::Event<>* e : {&m.onAward0, &m.onAward1, &m.onAward2, &m.onAward3, &m.onAward4})
    e->AddListener([&] { ++awards_; });
  const long long target = RoundsToPlay();
  while (rounds_ < target && !HasFailure()) {
    if (random_.Next(100) < 12) Press();
    Feed(m);
    engine::Engine::Step();
    Book(m);
    if (open_ && !m.jogando) EndRound(m);
    ASSERT_FALSE(open_ && engine::Time::time() - openedAt_ > 60) << "round " << rounds_ << " never ended";
    ASSERT_LT(engine::Time::time() - openedAt_, 300) << "no spin for 300 s after round " << rounds_;
    const Money money = Money::Read();
    ASSERT_EQ(money.credito, kStart + entered_ - paidOut_ - money.apostado + money.premiado)
        << "round " << rounds_ << ": entered " << entered_ << ", paid out " << paidOut_;
  }
  std::printf("%lld rounds with random presses, %lld jackpots, %lld credits entered, %lld paid out\n", rounds_,
              jackpots_, entered_, paidOut_);
  EXPECT_GE(jackpots_, std::min<long long>(5, target / 1000)) << "the soak met jackpot releases";
  EXPECT_GT(paidOut_, 0) << "the soak met a pay-out";
}

}  // namespace
}  // namespace game_test
