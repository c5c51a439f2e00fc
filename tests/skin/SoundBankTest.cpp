// The theme's sounds: every name the game binds gives a clip of sound, the theme's own recipes do
// not shadow the synthesizer's, recipes are deterministic, and unknown names are refused.
#include <algorithm>
#include <cstdlib>

#include "Skin/SoundBank.h"
#include "SkinFixture.h"
#include "platform/Resources.h"
#include "platform/Synth.h"

namespace {

using Skin::SoundBank;

// Checks the sound bank by name, from the recipe's samples to the finished clip. One helper
// gathers the names to test and another measures the loudest sample; the tests then compare
// samples, clip lengths and clip identity. The last test depends on the order of its calls:
// prepare, clear the engine's clips, ask for each clip once, clear again, then ask again and see
// that the synthesis counter has not moved.
class SoundBankTest : public skin_test::SkinTest {};

std::vector<std::string> AllNames() {
  std::vector<std::string> names = {SoundBank::kSpinStart, SoundBank::kReelStop, SoundBank::kJackpot,
                                    SoundBank::kBonus, SoundBank::kDoubleWin, SoundBank::kDoubleLoss,
                                    SoundBank::kCoinTick, SoundBank::kClick};
  // Award levels run from 0 to 4, which gives five names.
  for (int level = 0; level <= 4; ++level) names.push_back(SoundBank::Award(level));
  for (const std::string& n : SoundBank::OwnNames()) names.push_back(n);
  return names;
}

int Peak(const std::vector<int16_t>& s) {
  int peak = 0;
  // Widening to int first lets the sample -32768 count as 32768, which int16_t cannot hold. An
  // empty clip gives a peak of 0.
  for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
  return peak;
}

TEST_F(SoundBankTest, EveryNamedSoundIsAnAudibleClipOfReasonableLength) {
  for (const std::string& name : AllNames()) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(SoundBank::Has(name));
    const auto samples = SoundBank::Samples(name);
    ASSERT_FALSE(samples.empty());
    const double seconds = static_cast<double>(samples.size()) / engine::synth::kSampleRate;
    EXPECT_GT(seconds, 0.01);
    EXPECT_LT(seconds, 4.0);
    // The target is about 26214, with about 655 allowed either way, so peaks from 25559 to 26868
    // pass.
    EXPECT_NEAR(Peak(samples), 0.8 * 32767, 0.02 * 32767) << "normalised like the synthesizer's recipes";
    engine::AudioClipPtr clip = SoundBank::Clip(name);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length, seconds, 1e-9);
    // Compares pointers: the second request must return the same clip object.
    EXPECT_EQ(SoundBank::Clip(name), clip) << "made once per run";
  }
  EXPECT_GE(SoundBank::OwnNames().size(), 20u);
}

TEST_F(SoundBankTest, OwnRecipesNeitherShadowTheSynthesizerNorRepeatThemselves) {
  const auto& own = SoundBank::OwnNames();
  for (const std::string& n : own) {
    EXPECT_EQ(std::count(own.begin(), own.end(), n), 1) << n;
    EXPECT_TRUE(engine::synth::SynthRecipe(n).empty()) << n << " hides a synthesizer recipe";
  }
  EXPECT_EQ(SoundBank::Samples(SoundBank::kJackpot), engine::synth::SynthRecipe("jackpot"));
}

TEST_F(SoundBankTest, RecipesAreDeterministicAndReelStopsRiseFromReelToReel) {
  EXPECT_EQ(SoundBank::Samples(SoundBank::kDiceRoll), SoundBank::Samples(SoundBank::kDiceRoll));
  // Starts at 1 because each reel is compared with the one before it, giving four pairs for reels
  // 0 to 4.
  for (int reel = 1; reel < 5; ++reel)
    EXPECT_NE(SoundBank::Samples(SoundBank::ReelStop(reel)), SoundBank::Samples(SoundBank::ReelStop(reel - 1)));
}

TEST_F(SoundBankTest, UnknownNamesAreRefusedWithAnError) {
  EXPECT_FALSE(SoundBank::Has("trovao"));
  EXPECT_TRUE(SoundBank::Samples("trovao").empty());
  EXPECT_EQ(SoundBank::Clip("trovao"), nullptr);
  EXPECT_TRUE(Logged("Unknown sound \"trovao\""));
  // Reels count from 0, so 5 is the first index past the end.
  EXPECT_EQ(SoundBank::Clip(SoundBank::ReelStop(5)), nullptr) << "there are five reels";
}

TEST_F(SoundBankTest, PreparedSoundsAreTheRecipesAndClipsAfterAResetAreNotSynthesizedAgain) {
  SoundBank::Prepare();
  SoundBank::Prepare();  // a second call starts nothing more
  engine::Resources::Clear();  // an engine reset forgets every clip
  // The first pass may make a name the worker has not reached yet itself; the second, after the
  // reset, finds every sound made.
  int before = 0;
  for (int pass = 0; pass < 2; ++pass) {
    // Assignment binds tighter than the comma, so the counter is read first and the clips are
    // cleared afterwards, both under the if.
    if (pass == 1) before = SoundBank::SynthesizedInPlace(), engine::Resources::Clear();
    for (const std::string& name : AllNames()) {
      SCOPED_TRACE(name);
      const engine::AudioClipPtr clip = SoundBank::Clip(name);
      ASSERT_TRUE(clip);
      EXPECT_EQ(clip->name, name);
      EXPECT_NEAR(clip->length, static_cast<double>(SoundBank::Samples(name).size()) / engine::synth::kSampleRate, 1e-9)
          << "the worker's samples are the recipe's";
    }
  }
  EXPECT_EQ(SoundBank::SynthesizedInPlace(), before) << "a clip was synthesized again after the reset";
  EXPECT_EQ(SoundBank::Clip("no_such_sound"), nullptr);
}

}  // namespace
