// Money is never lost or made: a long soak of play (autoplay, single spins, bonus games, the real
// double-up, credit entries and cash-outs) checks after every frame that the store's credit
// equals the start credit + entries − pay-outs − bets ("apostado") + prizes credited
// ("premiado"); a prize won but not collected waits apart, under "premio_pendente". The number of spins is MORVANE_SOAK_SPINS (default 3000; the CI budget).
#include <cstdlib>
#include <string>

#include "BonusStandIn.h"
#include "GameFixture.h"
#include "SoakDriver.h"

namespace scenes {
void RegisterDobraScene();  // the real double-up scene (DobraScene.cpp)
}

namespace game_test {
namespace {

long long SoakSpins() {
  const char* env = std::getenv("MORVANE_SOAK_SPINS");
  return env && *env ? std::atoll(env) : 3000;
}

// Bonus scenes that close after a second with a fixed result.
void RegisterBonusStandIns() {
  BonusStandIn::Register("morango", 50, &MainScript::ExitMorango);
  BonusStandIn::Register("Caldeirao", 80, [](MainScript& m) { m.ExitCaldeirao(0); });
  BonusStandIn::Register("caldeirao", 30, [](MainScript& m) { m.ExitCaldeirao(0); });
  BonusStandIn::Register("roleta", 70, &MainScript::ExitRoleta);
  BonusStandIn::Register("dados", 120, &MainScript::ExitDados);
}

class SoakTest : public GameTest {};

TEST_F(SoakTest, MoneyIsNeitherLostNorMadeOverALongSoak) {
  BonusStandIn::opened.clear();
  RegisterBonusStandIns();
  scenes::RegisterDobraScene();
  const int start = 2000;
  MainScript& m = Open(start, "Morvane", 12345);
  auto* driver = engine::SceneManager::GetActiveScene()->CreateObject("driver")->AddComponent<SoakDriver>(99);
  const long long target = SoakSpins();
  long long frames = 0;
  while (driver->spins < target) {
    engine::Engine::Step();
    ++frames;
    const Money money = Money::Read();
    const long long left = money.credito;
    const long long right = start + PlayerPrefs::GetInt(SoakDriver::kEntered) -
                            PlayerPrefs::GetInt(SoakDriver::kPaidOut) - money.apostado + money.premiado;
    if (left != right) {
      ADD_FAILURE() << "frame " << frames << " spin " << driver->spins << ": credito " << money.credito
                    << " != " << right;
      break;
    }
    ASSERT_LT(frames, target * 400) << "the soak stopped spinning (spins " << driver->spins << ")";
  }
  // The soak went through every kind of movement.
  EXPECT_GT(PlayerPrefs::GetInt(SoakDriver::kEntered), 0);
  EXPECT_GT(driver->payouts, 0);
  EXPECT_GT(driver->doubleUps, 0);
  EXPECT_GT(BonusStandIn::opened.size(), 0u);
  EXPECT_GT(PlayerPrefs::GetInt("premiado"), 0);
  EXPECT_EQ(m.credito + m.premio, PlayerPrefs::GetInt("credito") + PlayerPrefs::GetInt("premio_pendente"))
      << "the controller and the store agree";
  std::printf("soak: %lld spins, %zu bonus games, %lld double-ups, %lld pay-outs in %lld frames "
              "(%.0f virtual minutes)\n",
              driver->spins, BonusStandIn::opened.size(), driver->doubleUps, driver->payouts, frames,
              engine::Time::time() / 60);
}

}  // namespace
}  // namespace game_test
