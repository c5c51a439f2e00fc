// Sound sources: playing clips through the backend and the playing state on the engine clock.
#include "platform/AudioSource.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace engine {

void AudioSource::Play() {
  if (!clip) return;
  // Drops the earlier end so that the max in Emit cannot keep it: with a 10 s clip started at 0,
  // playing a 2 s clip at 3 gives 5, not 10.
  playingUntil_ = -1;
  Emit(*clip, volume);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!oneShot) {
    Debug::LogWarning("PlayOneShot on '" + (gameObject() ? gameObject()->name : std::string("?")) +
                      "' was given no clip");
    return;
  }
  Emit(*oneShot, volume * volumeScale);
}

void AudioSource::Stop() {
  Backend& backend = Engine::backend();
  for (PlaybackId p : playings_) backend.StopSound(p);
  playings_.clear();
  playingUntil_ = -1;
}

// The small margin keeps a rounding error in the clock from counting as playing at the very end.
bool AudioSource::isPlaying() const { return Time::time() < playingUntil_ - 1e-9; }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::Emit(const AudioClip& c, float v) {
  if (!mute && c.sound != 0) {
    Backend& backend = Engine::backend();
    // Pruning before each new sound keeps the list from growing with every one-shot.
    std::erase_if(playings_, [&](PlaybackId p) { return !backend.IsSoundPlaying(p); });  // finished ones
    if (PlaybackId p = backend.PlaySound(c.sound, std::clamp(v, 0.0f, 1.0f))) playings_.push_back(p);
  }
  // Outside the mute test, so a muted or soundless clip still takes its time; a short one-shot
  // never cuts a longer wait.
  playingUntil_ = std::max(playingUntil_, Time::time() + c.length);
}

void AudioSource::Describe(std::map<std::string, std::string>& out) const {
  if (clip) out["clip"] = clip->name;
}

}  // namespace engine
