// The rewarded advert of the menu: watched to the end it pays 2000 credits (and 2000 money in)
// with the reward pop-up; closed early it pays nothing, the menu's sound comes back and a new
// advert can be asked for; without an advert unit the error pop-up shows.
#include <string>

#include "free_play/menu/adMob.h"
#include "freeplaymenu/MenuFixture.h"
#include "platform/Adverts.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"

namespace freeplay_menu_test {
namespace {

using engine::PlayerPrefs;

// Fixture that leaves the advert as the only thing paying credit. The start grant is marked as
// done, and today's daily grant is stored as given at 08:00 while the base fixture's clock stands
// at 12:00 the same day. Opening the menu therefore keeps the credit at 100.
class AdvertTest : public MenuTest {
 protected:
  void SetUp() override {
    // Must come first: it opens the preference store that the writes below go to.
    MenuTest::SetUp();
    PlayerPrefs::SetInt("initcredito", 1);
    PlayerPrefs::SetString("dailyCredits", "2026-03-10 08:00:00");
    PlayerPrefs::SetInt("credito", 100);
  }
};

// Follows one advert of 15 s. At 4.95 s the close button is still hidden; at 5.15 s it shows, and
// the 9.85 s left read "10", so the count-down rounds up.
TEST_F(AdvertTest, WatchedToTheEndPays2000) {
  OpenMenu();
  Tap("buttonRecompensado");
  Seconds(0.05);
  ASSERT_TRUE(Shown("Anuncio"));
  EXPECT_FALSE(Shown("audio")) << "the menu's sound is off while the advert plays";
  EXPECT_EQ(TextOf("AnuncioContagem"), "15");
  EXPECT_FALSE(Shown("AnuncioFechar")) << "no close button in the first 5 s";
  Seconds(4.9);
  EXPECT_FALSE(Shown("AnuncioFechar"));
  Seconds(0.2);
  EXPECT_TRUE(Shown("AnuncioFechar"));
  EXPECT_EQ(TextOf("AnuncioContagem"), "10");
  EXPECT_EQ(Credito(), 100) << "no reward before the end";
  // About 9.85 s remain, so the 11 s limit leaves a little over a second to spare.
  ASSERT_TRUE(Until([] { return !Shown("Anuncio"); }, 11));
  EXPECT_EQ(Credito(), 2100);
  EXPECT_EQ(Entrada(), 2000);
  EXPECT_TRUE(Shown("PopGet"));
  EXPECT_TRUE(Shown("audio"));
  EXPECT_TRUE(logs.Contains("HandleRewardedAdRewarded event received for 2000 creditos"));
  Seconds(3.1);
  EXPECT_FALSE(Shown("PopGet"));

  Tap("buttonRecompensado");  // a second one, to the end
  ASSERT_TRUE(Until([] { return Shown("Anuncio"); }, 1));
  ASSERT_TRUE(Until([] { return !Shown("Anuncio"); }, 16));
  EXPECT_EQ(Credito(), 4100) << "two adverts, 4000 credits";
  EXPECT_EQ(Entrada(), 4000);
}

// The tap comes at 6 s because the close button only shows from 5 s on, and Tap fails on a hidden
// button. The second advert then runs 15.15 s in all, past its end, and pays 100 + 2000.
TEST_F(AdvertTest, ClosedEarlyPaysNothingAndANewOneCanBeAskedFor) {
  OpenMenu();
  Tap("buttonRecompensado");
  Seconds(6);
  Tap("AnuncioFechar");
  Seconds(0.05);
  EXPECT_FALSE(Shown("Anuncio"));
  EXPECT_EQ(Credito(), 100);
  EXPECT_EQ(Entrada(), 0);
  EXPECT_TRUE(Shown("audio")) << "the sound comes back";
  EXPECT_FALSE(Shown("PopGet"));
  EXPECT_FALSE(Shown("PopError"));
  Tap("buttonRecompensado");
  Seconds(0.05);
  EXPECT_TRUE(Shown("Anuncio")) << "a new advert was prepared";
  EXPECT_FALSE(Shown("PopError"));
  Seconds(15.1);
  EXPECT_EQ(Credito(), 2100);
}

// Reloads the scene 2 s into the advert, then waits 20 s, longer than the whole advert, so a
// reward still pending from the old scene would show up in the credit.
TEST_F(AdvertTest, LeavingTheMenuDuringTheAdvertPaysNothing) {
  OpenMenu();
  Tap("buttonRecompensado");
  Seconds(2);
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Menu"));
  Seconds(20);
  EXPECT_EQ(Credito(), 100);
  Tap("buttonRecompensado");
  Seconds(0.05);
  EXPECT_TRUE(Shown("Anuncio"));
}

TEST_F(AdvertTest, NoAdvertUnitShowsTheErrorPopup) {
  Configure("\"advertUnitId\": \"\"");
  OpenMenu();
  // Switched off by hand so that the later check proves the error path itself turns the sound on.
  engine::GameObject::Find("audio")->SetActive(false);
  Tap("buttonRecompensado");
  EXPECT_TRUE(Shown("PopError"));
  EXPECT_TRUE(Shown("audio"));
  EXPECT_FALSE(Shown("Anuncio"));
  Seconds(3.1);
  EXPECT_FALSE(Shown("PopError"));
  EXPECT_EQ(Credito(), 100);
}

// With no stored credit the default 2000 plus the reward of 2000 gives 4000, while the money in
// counts the reward alone.
TEST_F(AdvertTest, RewardCreditEffectReadsItsDefaults) {
  PlayerPrefs::DeleteKey("credito");
  adMob::AddRewardCredits();
  EXPECT_EQ(Credito(), 4000) << "credito read with default 2000";
  EXPECT_EQ(Entrada(), 2000);
}

// 99'999'000 + 2000 would be 100'001'000. The reward is refused whole, not cut down to fit, and
// the money in stays untouched too.
TEST_F(AdvertTest, RewardPastTheMaximumCreditIsRefused) {
  PlayerPrefs::SetInt("credito", 99'999'000);
  adMob::AddRewardCredits();
  EXPECT_EQ(Credito(), 99'999'000) << "above the maximum the game would take no bets";
  EXPECT_EQ(Entrada(), 0);
  EXPECT_TRUE(logs.Contains("passaria do máximo (100000000)")) << logs.Dump();
}

}  // namespace
}  // namespace freeplay_menu_test
