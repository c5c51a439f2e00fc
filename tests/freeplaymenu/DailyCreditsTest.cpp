// The daily grant on the menu: once per local calendar day of the device's clock, counted as money
// in; the clock set back gives nothing until the stored day has passed; a stored time that does
// not read gives no grant and neither event.
#include <string>

#include "free_play/credits/DailyCredits.h"
#include "free_play/credits/DeviceClock.h"
#include "freeplaymenu/MenuFixture.h"
#include "platform/Object.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"

namespace freeplay_menu_test {
namespace {

using engine::PlayerPrefs;

// The dates decide, not the hours between them: 23:59:59 to 00:00:05 is six seconds and pays,
// while 00:00:01 to 23:59:59 is nearly a day and does not. A grant adds 500 to both values (100 to
// 600, 7000 to 7500) and stores the present time; a refusal leaves the stored time as it was.
TEST_F(MenuTest, DailyGrantByCalendarDay) {
  const struct {
    const char* name;
    const char* stored;  // "" = never granted
    const char* now;
    bool granted;
  } cases[] = {
      {"fresh install", "", "2026-03-10 12:00:00", true},
      {"same day, earlier", "2026-03-10 00:00:01", "2026-03-10 23:59:59", false},
      {"next day", "2026-03-10 12:00:00", "2026-03-11 09:00:00", true},
      {"five seconds past midnight", "2026-03-09 23:59:59", "2026-03-10 00:00:05", true},
      {"within 24 hours but a new date", "2026-03-10 23:00:00", "2026-03-11 01:00:00", true},
      {"clock set back a day", "2026-03-10 12:00:00", "2026-03-09 12:00:00", false},
      {"clock set back a year", "2026-03-10 12:00:00", "2025-03-10 12:00:00", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case stored; the start grant is then marked as done so that it
    // cannot mix with the daily one.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("initcredito", 1);
    PlayerPrefs::SetInt("credito", 100);
    PlayerPrefs::SetInt("entrada", 7000);
    // An empty text leaves the key out altogether instead of storing an empty time.
    if (*c.stored) PlayerPrefs::SetString("dailyCredits", c.stored);
    // The clock has to be set before the menu opens, because the grant is decided while it opens.
    DeviceClock::Set(At(c.now));
    OpenMenu();
    EXPECT_EQ(Credito(), c.granted ? 600 : 100);
    EXPECT_EQ(Entrada(), c.granted ? 7500 : 7000);
    EXPECT_EQ(Shown("PopDiario"), c.granted);
    EXPECT_EQ(PlayerPrefs::GetString("dailyCredits", ""), c.granted ? c.now : c.stored);
  }
}

// One store carried through three runs: 100 + 500 on the first, nothing later the same day, 500
// more the next day. With nothing stored, the log shows 25/12/1988 as the last date, which makes
// the first grant pass the same comparison as the others.
TEST_F(MenuTest, DailyGrantTwiceOnOneDayThenTheNext) {
  PlayerPrefs::SetInt("initcredito", 1);
  PlayerPrefs::SetInt("credito", 100);
  OpenMenu();
  EXPECT_EQ(Credito(), 600);
  EXPECT_TRUE(logs.Contains("Last date (25/12/1988 00:00:00) is older than current (10/03/2026 00:00:00)")) << logs.Dump();
  Seconds(3.1);
  EXPECT_FALSE(Shown("PopDiario")) << "the pop-up goes after 3 s";
  Restart();
  DeviceClock::Set(At("2026-03-10 22:00:00"));
  OpenMenu();
  EXPECT_EQ(Credito(), 600);
  EXPECT_TRUE(logs.Contains("Today (10/03/2026 00:00:00) credits already given. (10/03/2026 00:00:00)"));
  Restart();
  DeviceClock::Set(At("2026-03-11 07:00:00"));
  OpenMenu();
  EXPECT_EQ(Credito(), 1100);
}

// Drives the component directly, with a grant of 250 that cannot be confused with the menu's 500.
// The final 350 is 100 + 250, so neither the unreadable time, nor registering, nor the denied
// request paid anything.
TEST_F(MenuTest, DailyEventsAndAnUnreadableStoredTime) {
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Menu"));  // a scene to hold the component
  auto* daily = engine::GameObject::Create("daily")->AddComponent<DailyCredits>();
  daily->dailyCredits = 250;
  int available = 0, denied = 0;
  daily->onDailyCreditsAvailable.AddListener([&] { ++available; });
  daily->onDailyCreditsDenied.AddListener([&] { ++denied; });
  // Day first and without seconds, so it does not match the "yyyy-MM-dd HH:mm:ss" form in which
  // the time is kept.
  PlayerPrefs::SetString("dailyCredits", "10/03/2026 12:00");
  PlayerPrefs::SetInt("credito", 100);
  EXPECT_FALSE(daily->IsDailyCreditsAvailable());
  daily->GetDailyCredits();
  EXPECT_EQ(available + denied, 0) << "neither event";
  EXPECT_EQ(Credito(), 100);
  EXPECT_TRUE(logs.Contains("não é uma data"));
  // Registering writes the present time over the unreadable one without paying, so the next
  // request is an ordinary denial for the same day.
  daily->RegisterDailyCredits();
  EXPECT_EQ(PlayerPrefs::GetString("dailyCredits", ""), "2026-03-10 12:00:00");
  daily->GetDailyCredits();
  EXPECT_EQ(denied, 1);
  // Midnight exactly already belongs to the new day.
  DeviceClock::Set(At("2026-03-11 00:00:00"));
  EXPECT_TRUE(daily->IsDailyCreditsAvailable());
  daily->GetDailyCredits();
  EXPECT_EQ(available, 1);
  EXPECT_EQ(Credito(), 350);
}

}  // namespace
}  // namespace freeplay_menu_test
