// The score hooks in the real bonus scenes over the game scene: each bonus game, opened by its test
// key and played by its keys, adds its points to the live panel once, when the scene shows its
// result.
#include <gtest/gtest.h>

#include "bonus/caldeirao/Calderao.h"
#include "bonus/common/DadosRoleta.h"
#include "bonus/morango/Morangos.h"
#include "free_play/tournament/RankController.h"
#include "platform/Input.h"
#include "store/Variaveis.h"
#include "support/CaseName.h"
#include "tournament/TournamentFixture.h"

namespace tournament_test {
namespace {

using engine::Key;

struct BonusCase {
  const char* name;
  Key open;                           // the test key that opens the game
  std::vector<Key> play;              // keys pressed in turn, one every half second
  std::function<int()> hookPoints;    // the points the scene's hook shows now (-1 without a hook)
};
using testing_support::PrintTo;

template <class Hook>
std::function<int()> PointsOf() {
  return [] {
    Hook* h = engine::GameObject::FindObjectOfType<Hook>();
    return h ? h->Pontos() : -1;
  };
}

const BonusCase kGames[] = {
    {"Roulette", Key::Space, {Key::B}, PointsOf<DadosRoleta>()},
    {"Dice", Key::G, {Key::Y}, PointsOf<DadosRoleta>()},
    {"Cauldron", Key::S, {Key::Y}, PointsOf<Calderao>()},
    {"Strawberries", Key::D, {Key::B, Key::Y}, PointsOf<Morangos>()},
};

class BonusScores : public TournamentTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BonusScores, AddTheirPointsOnceWhenTheResultShows) {
  UseRankingServer(Base(), /*testKeys=*/true);
  ServerAt(10);
  OpenGame(5000);
  auto* rc = engine::GameObject::FindWithTag(RankController::kTag)->GetComponent<RankController>();
  ASSERT_TRUE(NetUntil([&] { return rc->isRunning; })) << logs.Dump();
  engine::Input::PressKey(GetParam().open);
  ASSERT_TRUE(NetUntil([&] { return GetParam().hookPoints() >= 0; }, 5)) << "the bonus scene did not open";
  int last = 0, pressed = 0;
  double nextPress = engine::Time::time() + 1;
  const bool back = NetUntil(
      [&] {
        const int p = GetParam().hookPoints();
        if (p >= 0) last = p;
        if (p >= 0 && engine::Time::time() >= nextPress) {
          engine::Input::PressKey(GetParam().play[pressed++ % GetParam().play.size()]);
          nextPress = engine::Time::time() + 0.5;
        }
        return p < 0 && Variaveis::curScene == Variaveis::mainScene;
      },
      240);
  ASSERT_TRUE(back) << "the bonus game did not end\n" << logs.Dump();
  EXPECT_GT(last, 0);
  EXPECT_EQ(rc->currentScore, last) << "the points the hook showed at the end, once";
}

INSTANTIATE_TEST_SUITE_P(Scenes, BonusScores, ::testing::ValuesIn(kGames), testing_support::CaseName());

}  // namespace
}  // namespace tournament_test
