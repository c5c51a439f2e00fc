// Soak of the game scene's operator link: ten virtual minutes of polls against the stand-in
// server while the operator sends credit and pay-out requests at random moments. No credit
// command may be lost, the money must balance, and the server's last reading must be the
// device's meters. MORVANE_LINK_SOAK_SECONDS lengthens the run, MORVANE_LINK_SOAK_SEED changes it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "operatorlink/LinkFixture.h"

namespace link_test {
namespace {

long long Pref(const char* key) { return PlayerPrefs::GetInt(key, 0); }

long long EnvOr(const char* name, long long fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoll(value) : fallback;
}

class LinkSoakTest : public LinkTest {};

TEST_F(LinkSoakTest, TenVirtualMinutesLoseNoCommandAndLeaveTheServerWithTheMeters) {
  const long long seconds = EnvOr("MORVANE_LINK_SOAK_SECONDS", 600);
  const auto seed = static_cast<unsigned>(EnvOr("MORVANE_LINK_SOAK_SEED", 20240611));
  std::mt19937 random(seed);
  SCOPED_TRACE("seed " + std::to_string(seed));
  MainScript& m = OpenGame(0);
  long long unitsSent = 0;
  int commands = 0;
  for (long long s = 0; s < seconds; ++s) {
    const int roll = static_cast<int>(random() % 100);
    if (roll < 8) {
      const int units = 1 + static_cast<int>(random() % 50);
      Queue(Admin().Credit(kDevice, units));
      unitsSent += units;
      ++commands;
    } else if (roll < 10) {
      Queue(Admin().PayOut(kDevice));
      ++commands;
    }
    RunSeconds(1);
    ASSERT_EQ(m.credito, Pref("entrada") - Pref("saida")) << "the money balances at second " << s;
    ASSERT_EQ(ActiveScene(), "Morvane");
  }
  ASSERT_TRUE(FramesUntil([&] { return ServerDevice().pendingCommands == 0; }, 15));
  RunSeconds(1);
  ASSERT_TRUE(FramesUntil([] { return engine::Http::ActiveCount() == 0; }, 10));

  const auto detail = *Admin().Detail(kDevice, commands + 10);
  EXPECT_EQ(static_cast<int>(detail.commands.size()), commands);
  for (const auto& entry : detail.commands) EXPECT_TRUE(entry.command.deliveredAt.has_value()) << entry.command.id;
  EXPECT_EQ(Pref("entrada") + Pref("old_entrada"), unitsSent * 100) << "every credit command was booked once";
  EXPECT_EQ(Pref("credito"), Pref("entrada") - Pref("saida"));
  ASSERT_TRUE(detail.device.lastReading.has_value());
  const auto& meters = detail.device.lastReading->meters;
  EXPECT_EQ(meters.entrada, Pref("entrada") + Pref("old_entrada"));
  EXPECT_EQ(meters.saida, Pref("saida") + Pref("old_saida"));
  EXPECT_EQ(meters.entradaVirtual, Pref("entrada"));
  EXPECT_EQ(meters.saidaVirtual, Pref("saida"));
  EXPECT_GT(unitsSent, 0);
  EXPECT_GT(Pref("saida"), 0) << "some pay-outs were booked";
}

}  // namespace
}  // namespace link_test
