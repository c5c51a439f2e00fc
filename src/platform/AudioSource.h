// The sound source: plays its clip (or one-shot clips) through the backend at its volume. It
// counts as playing for the clip's length on the engine clock, so game logic that waits for a
// sound runs the same headless.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/Resources.h"

namespace engine {

class AudioSource : public Component {
 public:
  // The clip Play plays (null: Play does nothing).
  AudioClipPtr clip;
  // Volume 0..1 (default 1).
  float volume = 1;
  // Plays the clip each time the object becomes active (default false).
  bool playOnAwake = false;
  // Plays nothing while true (still counts as playing; default false).
  bool mute = false;

  AudioSource() = default;
  // A source with this clip.
  explicit AudioSource(AudioClipPtr c) : clip(std::move(c)) {}

  // Plays the clip from its start (a clip already playing restarts).
  void Play();
  // Plays another clip once at volume x volumeScale, over whatever plays (a null clip is logged).
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
  // Stops every sound this source started that still plays, and counts it as silent from now on.
  void Stop();
  // True until the end of the longest clip started, on the engine clock.
  bool isPlaying() const;

  // Plays the clip when playOnAwake is set.
  void OnEnable() override;
  // Adds "clip" (the clip's name).
  void Describe(std::map<std::string, std::string>& out) const override;

 private:
  void Emit(const AudioClip& c, float v);
  double playingUntil_ = -1;  // engine time the last sound ends
  std::vector<PlaybackId> playings_;  // the backend's playings this source started, still heard
};

}  // namespace engine
