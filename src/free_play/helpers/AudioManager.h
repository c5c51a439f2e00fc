// A one-shot sound player: the first AudioManager of the loaded scenes plays clips once on its
// object's sound source; a new clip does not stop one that plays.
#pragma once
#include "platform/Object.h"
#include "platform/Resources.h"

namespace engine {
class AudioSource;
}

class AudioManager : public engine::Component {
 public:
  // The sound source on the same object (found, or added, at Awake).
  engine::AudioSource* audioSource = nullptr;

  // The cached player, or the first one found in the loaded scenes (null when there is none).
  static AudioManager* Instance();
  // Plays the clip once on the source (a null clip is logged by the source).
  void Play(const engine::AudioClipPtr& clip);

  void Awake() override;
  // Forgets the cached player when it is the one going.
  void OnDestroy() override;

 private:
  static inline AudioManager* instance = nullptr;
};
