// Sound output through SDL_mixer on SDL's dummy audio driver (no sound card needed), and the
// silent fallback when no audio device can be opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/internal/SdlAudio.h"
#include "support/LogCapture.h"

namespace engine::sdl {
namespace {

// Runs with SDL_AUDIODRIVER set to driver, restoring the previous value afterwards.
class AudioDriver {
 public:
  explicit AudioDriver(const char* driver) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) saved_ = old, had_ = true;
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~AudioDriver() {
    if (had_)
      setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
    else
      unsetenv("SDL_AUDIODRIVER");
  }

 private:
  std::string saved_;
  bool had_ = false;
};

TEST(SdlAudio, ClipsAreConvertedToTheDeviceFormat) {
  AudioDriver driver("dummy");
  AudioOutput audio;
  ASSERT_TRUE(audio.Open());
  // One second of mono at 22050 Hz becomes one second of 16-bit stereo at 44100 Hz.
  int id = audio.Create(std::vector<int16_t>(22050, 1200), 22050);
  ASSERT_NE(id, 0);
  EXPECT_NEAR(static_cast<double>(audio.ConvertedBytes(id)), 44100.0 * 2 * 2, 64);
  int same = audio.Create(std::vector<int16_t>(441, 0), 44100);
  EXPECT_EQ(audio.ConvertedBytes(same), 441u * 2 * 2);
  EXPECT_NE(same, id);
  for (int i = 0; i < 40; ++i) audio.Play(id, 0.5f);  // more plays than channels: the oldest yields
  audio.Play(9999, 1.0f);                              // unknown id: nothing
  EXPECT_EQ(audio.Create({}, 44100), 0);
  EXPECT_EQ(audio.Create({1, 2}, 0), 0);
  audio.Close();
  EXPECT_FALSE(audio.isOpen());
}

TEST(SdlAudio, APlayingIsHeardUntilStoppedAndAFreedClipStopsAndPlaysNoMore) {
  AudioDriver driver("dummy");
  AudioOutput audio;
  ASSERT_TRUE(audio.Open());
  const int second = audio.Create(std::vector<int16_t>(44100, 1200), 44100);  // one second
  const int first = audio.Play(second, 0.5f);
  const int other = audio.Play(second, 0.5f);
  ASSERT_NE(first, 0);
  EXPECT_NE(first, other);
  EXPECT_TRUE(audio.IsPlaying(first));
  audio.Stop(first);
  EXPECT_FALSE(audio.IsPlaying(first));
  EXPECT_TRUE(audio.IsPlaying(other)) << "stopping one playing leaves the other";
  audio.Stop(first);  // again, or unknown: ignored
  audio.Stop(9999);
  EXPECT_FALSE(audio.IsPlaying(9999));
  audio.Destroy(second);
  EXPECT_FALSE(audio.IsPlaying(other)) << "freeing the clip stops it";
  EXPECT_EQ(audio.Play(second, 0.5f), 0);
  EXPECT_EQ(audio.ConvertedBytes(second), 0u);
  audio.Destroy(second);  // twice: ignored
  audio.Close();
}

TEST(SdlAudio, ChannelsTakenOverByNewerPlayingsAreNotStoppedByTheOldId) {
  AudioDriver driver("dummy");
  AudioOutput audio;
  ASSERT_TRUE(audio.Open());
  const int clip = audio.Create(std::vector<int16_t>(44100, 1200), 44100);
  std::vector<int> playings;
  for (int i = 0; i < 40; ++i) playings.push_back(audio.Play(clip, 0.5f));  // more than the channels
  auto heard = [&] {
    return std::count_if(playings.begin(), playings.end(), [&](int p) { return audio.IsPlaying(p); });
  };
  ASSERT_EQ(heard(), 16) << "one playing per mixer channel";
  EXPECT_TRUE(audio.IsPlaying(playings.back()));
  for (int p : playings)
    if (!audio.IsPlaying(p)) audio.Stop(p);  // each gave way to a newer one on its channel
  EXPECT_EQ(heard(), 16) << "stopping a playing that gave way stops none of the newer ones";
  audio.Close();
}

TEST(SdlAudio, WithoutADeviceItWarnsOnceAndStaysSilent) {
  AudioDriver driver("no-such-driver");
  testing_support::LogCapture log;
  AudioOutput audio;
  EXPECT_FALSE(audio.Open());
  EXPECT_FALSE(audio.Open());
  int id = audio.Create(std::vector<int16_t>(100, 5), 44100);
  EXPECT_NE(id, 0);  // the game still gets a clip; it plays nothing
  EXPECT_EQ(audio.ConvertedBytes(id), 0u);
  audio.Play(id, 1.0f);
  int warnings = 0;
  for (const std::string& text : log.Of(LogType::Warning)) warnings += text.find("Sound is off") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace engine::sdl
