// Fixture of the recovery tests: the game scene tests' fixture with the real bonus and double-up
// scenes, a generator seeded for a chosen outcome, and a restart that does what the program does at
// start on the same store (the restore of the pending prize, then the game scene built afresh).
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/GameFixture.h"
#include "infrastructure/WatchDog.h"
#include "scenes/SceneRegistry.h"
#include "store/GameHistory.h"

namespace recovery_test {

class RecoveryTest : public game_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    scenes::RegisterAll();  // the real bonus and double-up scenes
  }
  // Seeds the generator with the first seed whose next outcome satisfies want; false without one.
  bool SeedWhere(const std::function<bool(const GeneratorNew2&)>& want) {
    for (std::uint64_t seed = 1; seed < 40000; ++seed) {
      main->gen->Init(seed);
      main->gen->Generate(main->apBet, main->lineBet, static_cast<int>(main->credito));
      if (want(*main->gen)) {
        main->gen->Init(seed);
        return true;
      }
    }
    return false;
  }
  // The program starts again on the same store.
  MainScript& Restart() {
    logsBefore = logs.Texts().size();
    Variaveis::Reset();
    WatchDog::RestorePremio();
    engine::SceneManager::LoadSceneNow("Morvane");
    Step();
    main = engine::GameObject::Find("Main Camera")->GetComponent<MainScript>();
    return *main;
  }
  // Log lines containing text since the last restart.
  int LoggedSinceRestart(const std::string& text) const {
    const std::vector<std::string> all = logs.Texts();
    int n = 0;
    for (std::size_t i = logsBefore; i < all.size(); ++i) n += all[i].find(text) != std::string::npos;
    return n;
  }
  static store::GameRound Newest() { return store::GameHistory::Newest(1).at(0); }

  std::size_t logsBefore = 0;
};

}  // namespace recovery_test
