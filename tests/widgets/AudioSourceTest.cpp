// Sound sources: what reaches the backend, and the playing state on the engine clock.
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/AudioSource.h"
#include "support/ForwardingBackend.h"
#include "widgets/WidgetFixture.h"

using namespace engine;

namespace {

// The headless backend, also keeping every sound it is asked to play (playing k is the k-th sound
// played, from 1) and every playing it is asked to stop.
class RecordingBackend : public ForwardingBackend {
 public:
  // The lists belong to the caller and must outlive the backend. Without a stopped list, stops are
  // not recorded and each id above 0 counts as playing for good.
  explicit RecordingBackend(std::vector<std::pair<SoundId, float>>* played, std::vector<PlaybackId>* stopped = nullptr)
      : played_(played), stopped_(stopped) {}
  PlaybackId PlaySound(SoundId sound, float volume) override {
    played_->push_back({sound, volume});
    // The size after the push is the id, so ids start at 1 and 0 stays free to mean that nothing
    // plays.
    return static_cast<PlaybackId>(played_->size());
  }
  void StopSound(PlaybackId p) override {
    if (stopped_) stopped_->push_back(p);
  }
  // A sound here never runs out by itself, only by being stopped. When a source reports that it
  // has finished, that comes from its own timing on the engine clock and not from this backend.
  bool IsSoundPlaying(PlaybackId p) const override {
    return p > 0 && (!stopped_ || std::find(stopped_->begin(), stopped_->end(), p) == stopped_->end());
  }

 private:
  std::vector<std::pair<SoundId, float>>* played_;
  std::vector<PlaybackId>* stopped_;
};

// One source at volume 0.8 holding a 0.5 s clip, with a 2 s clip at hand for one-shots; the lists
// show exactly what the source asked of the backend.
class Sounds : public widget_test::WidgetTest {
 protected:
  std::vector<std::pair<SoundId, float>> played;
  std::vector<PlaybackId> stopped;
  AudioSource* source = nullptr;
  AudioClipPtr premio, fim;

  void SetUp() override {
    WidgetTest::SetUp();
    // Has to come before the scene is built, so that the source plays through the recording
    // backend from the start.
    Engine::Init(std::make_unique<RecordingBackend>(&played, &stopped));
    premio = Clip("sndPremio", 11, 0.5);
    fim = Clip("sndFim", 12, 2.0);
    source = Build([&](Scene& s) {
      GameObject* o = s.CreateObject("sndPremio");
      o->AddComponent<AudioSource>(premio)->volume = 0.8f;
      return o;
    })->GetComponent<AudioSource>();
    Engine::Step();
  }
  // The ids stand for no loaded sound, since the recording backend just notes them. The length is
  // what a source's playing time is worked out from.
  static AudioClipPtr Clip(const char* name, SoundId id, double length) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->sound = id;
    c->length = length;
    return c;
  }
  static void RunTo(double t) {
    while (Time::time() < t - 1e-9) Engine::Step();
  }
};

TEST_F(Sounds, PlayPlaysTheClipAtTheVolumeAndCountsAsPlayingForItsLength) {
  EXPECT_FALSE(source->isPlaying());
  double start = Time::time();
  source->Play();
  EXPECT_EQ(played, (std::vector<std::pair<SoundId, float>>{{11, 0.8f}}));
  EXPECT_TRUE(source->isPlaying());
  // One engine step before the end of the 0.5 s clip; at 0.5 s exactly it no longer counts as
  // playing.
  RunTo(start + 0.475);
  EXPECT_TRUE(source->isPlaying());
  RunTo(start + 0.5);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(Sounds, OneShotsPlayOverTheClipAndExtendThePlayingTime) {
  double start = Time::time();
  source->Play();
  source->PlayOneShot(fim, 0.5f);
  ASSERT_EQ(played.size(), 2u);
  // The one-shot's volume is multiplied by that of the source: 0.8 x 0.5 = 0.4.
  EXPECT_EQ(played[1], (std::pair<SoundId, float>{12, 0.4f}));
  RunTo(start + 1.0);
  EXPECT_TRUE(source->isPlaying()) << "the longer one-shot still plays";
  // At 1.0 s the clip is long over and the one-shot has a second left; Stop ends one-shots as
  // well.
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  source->PlayOneShot(nullptr);
  EXPECT_TRUE(Logged("PlayOneShot on 'sndPremio' was given no clip"));
  EXPECT_EQ(played.size(), 2u);
}

TEST_F(Sounds, MuteSilencesButKeepsTheTimingAndPlayOnAwakePlaysOnEachActivation) {
  source->mute = true;
  source->Play();
  EXPECT_TRUE(played.empty());
  // A muted play sends nothing to the backend but still runs its time, so code waiting for the
  // sound to end behaves the same with the sound off.
  EXPECT_TRUE(source->isPlaying());
  source->mute = false;
  source->playOnAwake = true;
  // The object is already active, so it must be switched off first for SetActive(true) to count as
  // an activation. Two rounds give the two plays.
  source->gameObject()->SetActive(false);
  source->gameObject()->SetActive(true);
  source->gameObject()->SetActive(false);
  source->gameObject()->SetActive(true);
  EXPECT_EQ(played.size(), 2u);
}

TEST_F(Sounds, StopStopsInTheBackendEverySoundTheSourceStartedOnce) {
  source->Play();                // playing 1
  source->PlayOneShot(fim);      // playing 2
  source->mute = true;
  // Because nothing starts, no id is used up, and the next audible play is number 3.
  source->PlayOneShot(fim);      // muted: nothing starts
  source->mute = false;
  source->Stop();
  // One Stop reaches the clip and the one-shot, in the order they were started. The source then
  // forgets their ids, so a later Stop cannot hit them again.
  EXPECT_EQ(stopped, (std::vector<PlaybackId>{1, 2}));
  EXPECT_FALSE(source->isPlaying());
  source->Stop();
  EXPECT_EQ(stopped.size(), 2u) << "a stopped sound is not stopped again";
  source->Play();  // playing 3
  source->Stop();
  EXPECT_EQ(stopped.back(), 3);
}

// The real headless backend: a playing lasts its length on the virtual clock, unless stopped.
TEST(HeadlessSounds, APlayingLastsItsLengthUnlessStoppedOrUnloaded) {
  // No fixture here, so the test starts the engine with its default backend and shuts it down
  // itself.
  Engine::Init();
  Backend& backend = Engine::backend();
  const SoundId half = backend.CreateSound(std::vector<int16_t>(22050, 0), 44100);  // 0.5 s
  const PlaybackId first = backend.PlaySound(half, 1.0f);
  const PlaybackId second = backend.PlaySound(half, 1.0f);
  ASSERT_NE(first, 0);
  EXPECT_NE(first, second);
  EXPECT_TRUE(backend.IsSoundPlaying(first));
  backend.StopSound(first);
  EXPECT_FALSE(backend.IsSoundPlaying(first));
  EXPECT_TRUE(backend.IsSoundPlaying(second)) << "stopping one playing leaves the other";
  Engine::RunFor(0.5);
  EXPECT_FALSE(backend.IsSoundPlaying(second)) << "over after its length";
  const PlaybackId third = backend.PlaySound(half, 1.0f);
  backend.UnloadSound(half);
  // Unloading a sound also ends a playing of it that had time left.
  EXPECT_FALSE(backend.IsSoundPlaying(third));
  EXPECT_EQ(backend.PlaySound(half, 1.0f), 0) << "an unloaded sound plays nothing";
  // Id 0 is no sound, and the result 0 is no playing.
  EXPECT_EQ(backend.PlaySound(0, 1.0f), 0);
  Engine::Shutdown();
}

TEST_F(Sounds, WithoutAClipPlayDoesNothing) {
  // A missing clip is accepted quietly: no call to the backend and no playing time.
  source->clip = nullptr;
  source->Play();
  EXPECT_TRUE(played.empty());
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
