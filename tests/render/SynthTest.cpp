// The synthesizer: oscillator pitch and shape, envelope, sweeps, mixing, and the named recipes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/Synth.h"

namespace engine::synth {
namespace {

// Upward zero crossings per second over the signal's middle half (pitch estimate).
float CrossingsPerSecond(const Signal& s) {
  // Leaving out the first and last quarter keeps the attack and release from distorting the count.
  size_t from = s.size() / 4, to = 3 * s.size() / 4;
  int crossings = 0;
  for (size_t i = from + 1; i < to; ++i)
    if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
  // The divisor is the length of the middle part in seconds. For a half second tone that is 0.25
  // s, so 441 Hz gives about 110 crossings and one miscounted crossing shifts the result by 4 Hz.
  return crossings / (static_cast<float>(to - from) / kSampleRate);
}

// The range is half open and must not be empty, since its length is the divisor.
float Rms(const Signal& s, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
  return static_cast<float>(std::sqrt(sum / double(to - from)));
}

// No attack, no decay, full sustain and no release, so the tests see the bare wave at its full
// level.
const Envelope kFlat{0, 0, 1, 0};

TEST(Synth, EveryWaveHasItsPitchLengthAndPeak) {
  for (Wave w : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw}) {
    // An end frequency of 0 means no sweep, so the pitch stays at 441 Hz throughout.
    Signal s = Tone({w, 441, 0, 0.5f, 0.7f, kFlat});
    EXPECT_EQ(s.size(), static_cast<size_t>(kSampleRate / 2));
    EXPECT_NEAR(CrossingsPerSecond(s), 441, 6) << static_cast<int>(w);
    EXPECT_NEAR(Peak(s), 0.7f, 0.08f) << static_cast<int>(w);
  }
}

TEST(Synth, WavesHaveTheirShapes) {
  // RMS of a unit wave: sine 1/sqrt(2), square 1, triangle and saw 1/sqrt(3).
  auto rms = [](Wave w) {
    // 220 Hz for half a second is 110 whole cycles, so no partial cycle skews the RMS.
    Signal s = Tone({w, 220, 0, 0.5f, 1, kFlat});
    return Rms(s, 0, s.size());
  };
  EXPECT_NEAR(rms(Wave::Sine), 0.707f, 0.01f);
  EXPECT_NEAR(rms(Wave::Square), 1.0f, 0.03f);
  EXPECT_NEAR(rms(Wave::Triangle), 0.577f, 0.01f);
  EXPECT_NEAR(rms(Wave::Saw), 0.577f, 0.02f);
}

TEST(Synth, EnvelopeRisesHoldsSustainAndEndsSilent) {
  Signal s = Tone({Wave::Sine, 1000, 0, 1.0f, 1, {0.1f, 0.1f, 0.5f, 0.2f}});
  // This is an integer division, so the windows below are approximate unless the rate is a
  // multiple of 1000.
  size_t ms = kSampleRate / 1000;
  EXPECT_LT(std::fabs(s[0]), 1e-3f);
  EXPECT_LT(Rms(s, 0, 20 * ms), Rms(s, 90 * ms, 110 * ms));                // attack rising
  // The window lies between the end of the decay at 200 ms and the start of the release at 800 ms.
  // A sine at half level has an RMS of 0.5 * 0.707, about 0.354.
  EXPECT_NEAR(Rms(s, 300 * ms, 700 * ms), 0.5f * 0.707f, 0.01f);           // sustain level
  EXPECT_LT(Rms(s, 990 * ms, s.size()), 0.02f);                            // released to silence
  // A note shorter than its envelope still starts and ends at zero and sounds in between.
  Signal shortNote = Tone({Wave::Sine, 1000, 0, 0.05f, 1, {0.1f, 0.1f, 0.5f, 0.2f}});
  EXPECT_LT(std::fabs(shortNote.back()), 0.02f);
  EXPECT_GT(Peak(shortNote), 0.3f);
}

TEST(Synth, SweepGlidesFromStartToEndFrequency) {
  Signal s = Tone({Wave::Sine, 200, 800, 1.0f, 1, kFlat});
  Signal first(s.begin(), s.begin() + kSampleRate / 10), last(s.end() - kSampleRate / 10, s.end());
  // Estimate over the middle of each tenth: near 200 * 4^0.05 and 200 * 4^0.95.
  EXPECT_NEAR(CrossingsPerSecond(first), 200 * std::pow(4.0f, 0.05f), 25);
  // The glide is exponential: the frequency at fraction t is 200 * 4^t, which gives about 214 Hz
  // in the first tenth and 746 Hz in the last.
  EXPECT_NEAR(CrossingsPerSecond(last), 200 * std::pow(4.0f, 0.95f), 40);
}

TEST(Synth, SequencePlacesNotesOneAfterAnother) {
  std::vector<Note> notes = {{440, 0.1f, 1}, {0, 0.1f, 1}, {880, 0.1f, 1}};
  // Pitch and length come from the notes, so the 440 Hz and zero seconds given here do not limit
  // the result. A note with frequency 0 is a rest.
  Signal s = Sequence(notes, {Wave::Sine, 440, 0, 0, 1, kFlat});
  ASSERT_EQ(s.size(), static_cast<size_t>(std::lround(0.3 * kSampleRate)));
  size_t step = s.size() / 3;
  EXPECT_GT(Rms(s, 0, step), 0.5f);
  // Ten samples are skipped at either end in case a note boundary is rounded differently from
  // step.
  EXPECT_EQ(Rms(s, step + 10, 2 * step - 10), 0.0f);  // the rest is silent
  Signal third(s.begin() + 2 * step, s.end());
  EXPECT_NEAR(CrossingsPerSecond(third), 880, 25);
}

TEST(Synth, MixGrowsTheTargetAndNormalizeScalesToThePeak) {
  Signal a = Silence(0.1f);
  Signal b(100, 0.5f);
  // The target is 0.1 s long and the source starts at 0.2 s, so the target grows and the gap stays
  // silent. The gain of 2 turns 0.5 into 1.0.
  Mix(a, b, 0.2f, 2.0f);
  ASSERT_EQ(a.size(), static_cast<size_t>(0.2f * kSampleRate) + 100);
  EXPECT_FLOAT_EQ(a[static_cast<size_t>(0.2f * kSampleRate)], 1.0f);
  EXPECT_EQ(a[100], 0.0f);
  Normalize(a, 0.5f);
  EXPECT_FLOAT_EQ(Peak(a), 0.5f);
  Signal quiet = Silence(0.01f);
  // Silence has a peak of 0, so scaling to a peak must leave it alone rather than divide by zero.
  Normalize(quiet);
  EXPECT_EQ(Peak(quiet), 0.0f);
  // Values beyond full scale are clamped, with -32767 as the lowest result. 0.5 * 32767 is
  // 16383.5, which rounds to 16384.
  EXPECT_EQ(ToPcm16({2.0f, -2.0f, 0.5f}), (std::vector<int16_t>{32767, -32767, 16384}));
}

TEST(Synth, ChordKeepsItsPeakAndNoiseIsRepeatable) {
  Signal chord = Chord({262, 330, 392}, {Wave::Sine, 440, 0, 0.3f, 0.9f, kFlat});
  EXPECT_LE(Peak(chord), 0.9f + 1e-4f);
  EXPECT_GT(Peak(chord), 0.5f);
  // The last argument is the seed: the same seed repeats the noise exactly and another seed
  // changes it.
  Signal n1 = Noise(0.1f, 1, kFlat, 1, 42), n2 = Noise(0.1f, 1, kFlat, 1, 42), n3 = Noise(0.1f, 1, kFlat, 1, 43);
  EXPECT_EQ(n1, n2);
  EXPECT_NE(n1, n3);
  EXPECT_GT(Rms(n1, 0, n1.size()), 0.4f);
  Signal dark = Noise(0.1f, 1, kFlat, 0.05f, 42);
  EXPECT_LT(Rms(dark, 0, dark.size()), Rms(n1, 0, n1.size()) / 2);
}

TEST(SynthRecipe, EveryNamedSoundIsAudibleNormalisedAndOfSensibleLength) {
  // The count is fixed, so adding or removing a recipe means changing this number too.
  ASSERT_EQ(SynthRecipeNames().size(), 14u);
  for (const std::string& name : SynthRecipeNames()) {
    std::vector<int16_t> pcm = SynthRecipe(name);
    double seconds = static_cast<double>(pcm.size()) / kSampleRate;
    EXPECT_GE(seconds, 0.02) << name;
    EXPECT_LE(seconds, 4.0) << name;
    int peak = 0;
    size_t loud = 0;
    for (int16_t v : pcm) {
      peak = std::max(peak, std::abs(int(v)));
      if (std::abs(int(v)) > 1000) ++loud;
    }
    // 0.8 * 32767 is 26213.6, so peaks from 26212 to 26215 pass.
    EXPECT_NEAR(peak, 0.8 * 32767, 2) << name;
    EXPECT_GT(loud, pcm.size() / 10) << name;                    // not a click in silence
    EXPECT_LT(std::abs(int(pcm.back())), 3000) << name;          // ends without a hard cut
    EXPECT_EQ(pcm, SynthRecipe(name)) << name;                   // deterministic
  }
}

TEST(SynthRecipe, AwardsGrowWithTheLevelAndUnknownNamesAreEmpty) {
  // Starting from zero also requires the lowest award to be non-empty.
  size_t previous = 0;
  for (int level = 0; level <= 4; ++level) {
    size_t n = SynthRecipe("award" + std::to_string(level)).size();
    EXPECT_GT(n, previous) << level;
    previous = n;
  }
  EXPECT_GT(SynthRecipe("jackpot").size(), SynthRecipe("award4").size());
  EXPECT_TRUE(SynthRecipe("no_such_sound").empty());
  EXPECT_TRUE(SynthRecipe("").empty());
}

}  // namespace
}  // namespace engine::synth
