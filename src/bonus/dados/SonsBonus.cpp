// Sound clips of the dice and roulette screens.
#include "bonus/dados/SonsBonus.h"

#include <string>

#include "bonus/common/ArteBonus.h"
#include "platform/Synth.h"

namespace sons_bonus {

namespace {

namespace synth = engine::synth;

engine::AudioClipPtr Criar(const std::string& name, synth::Signal s) {
  if (auto clip = engine::Resources::FindClip(name)) return clip;
  synth::Normalize(s, 0.8f);
  return engine::Resources::CreateClip(name, synth::ToPcm16(s), synth::kSampleRate);
}

// A wooden knock: a short noise burst over a damped low tone.
synth::Signal Batida(float pitch, float volume, uint32_t seed) {
  synth::Envelope curto{0.001f, 0.025f, 0.0f, 0.01f};
  synth::Signal s = synth::Noise(0.04f, volume, curto, 0.45f, seed);
  synth::ToneSpec corpo;
  corpo.wave = synth::Wave::Triangle;
  corpo.frequency = pitch;
  corpo.endFrequency = pitch * 0.7f;
  corpo.duration = 0.05f;
  corpo.volume = volume * 0.8f;
  corpo.envelope = curto;
  synth::Mix(s, synth::Tone(corpo));
  return s;
}

}  // namespace

engine::AudioClipPtr Receita(std::string_view name) { return ArteBonus::Som(name); }

engine::AudioClipPtr Chocalho() {
  if (auto clip = engine::Resources::FindClip("dados_chocalho")) return clip;
  synth::Signal s = synth::Silence(1.3f);
  // Knocks that come faster and softer as the die spins, with a fixed irregular rhythm.
  const float gaps[] = {0.0f, 0.09f, 0.16f, 0.21f, 0.29f, 0.34f, 0.41f, 0.47f, 0.52f, 0.60f,
                        0.66f, 0.71f, 0.79f, 0.84f, 0.92f, 0.98f, 1.05f, 1.12f, 1.18f};
  uint32_t seed = 7;
  for (float at : gaps) {
    const float pitch = 380.0f + 90.0f * static_cast<float>(seed % 5);
    synth::Mix(s, Batida(pitch, 0.9f - 0.35f * at / 1.3f, seed), at);
    seed = seed * 1103515245u + 12345u;
  }
  return Criar("dados_chocalho", std::move(s));
}

engine::AudioClipPtr Catraca() {
  if (auto clip = engine::Resources::FindClip("roleta_catraca")) return clip;
  synth::ToneSpec tick;
  tick.wave = synth::Wave::Square;
  tick.frequency = 2200.0f;
  tick.endFrequency = 1500.0f;
  tick.duration = 0.025f;
  tick.volume = 0.5f;
  tick.envelope = {0.0005f, 0.012f, 0.0f, 0.008f};
  synth::Signal s = synth::Tone(tick);
  synth::Mix(s, synth::Noise(0.02f, 0.4f, tick.envelope, 0.9f, 3));
  return Criar("roleta_catraca", std::move(s));
}

}  // namespace sons_bonus
