// The one-shot sound player (see AudioManager.h).
#include "free_play/helpers/AudioManager.h"

#include "platform/AudioSource.h"

AudioManager* AudioManager::Instance() {
  if (!instance) instance = engine::GameObject::FindObjectOfType<AudioManager>();
  return instance;
}

void AudioManager::Awake() {
  audioSource = gameObject()->GetComponent<engine::AudioSource>();
  if (!audioSource) audioSource = gameObject()->AddComponent<engine::AudioSource>();
}

void AudioManager::OnDestroy() {
  if (instance == this) instance = nullptr;  // a cached pointer must not outlive its scene
}

void AudioManager::Play(const engine::AudioClipPtr& clip) {
  if (audioSource) audioSource->PlayOneShot(clip);
}
