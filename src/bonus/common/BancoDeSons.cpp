// The bonus screens' sounds and the worker that synthesizes them once per run.
#include "bonus/common/BancoDeSons.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <map>
#include <system_error>
#include <utility>

#include "platform/Log.h"
#include "platform/Synth.h"

namespace BancoDeSons {

namespace {

namespace synth = engine::synth;

// The synthesizer's recipes the bonus screens play.
constexpr const char* kReceitas[] = {"double_win", "double_loss", "award1", "coin_tick",
                                     "cauldron",   "click",       "bonus",  "reel_stop"};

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

synth::Signal Chocalho() {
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
  return s;
}

synth::Signal Catraca() {
  synth::ToneSpec tick;
  tick.wave = synth::Wave::Square;
  tick.frequency = 2200.0f;
  tick.endFrequency = 1500.0f;
  tick.duration = 0.025f;
  tick.volume = 0.5f;
  tick.envelope = {0.0005f, 0.012f, 0.0f, 0.008f};
  synth::Signal s = synth::Tone(tick);
  synth::Mix(s, synth::Noise(0.02f, 0.4f, tick.envelope, 0.9f, 3));
  return s;
}

std::vector<int16_t> Pcm(synth::Signal s) {
  synth::Normalize(s, 0.8f);
  return synth::ToPcm16(s);
}

using Amostrado = std::map<std::string, std::vector<int16_t>, std::less<>>;

Amostrado SintetizaTodos() {
  Amostrado out;
  for (const std::string& nome : Nomes()) out.emplace(nome, Amostras(nome));
  return out;
}

// The worker's result, read only on the frame loop's thread once the worker is done.
struct Estado {
  std::future<Amostrado> trabalho;
  Amostrado amostras;
  bool pronto = false;
  int naHora = 0;
};

Estado& E() {
  // The tables the worker reads are made first, so that they outlive it at exit.
  static const bool kTabelas = (Nomes(), synth::SynthRecipeNames(), true);
  static Estado e;
  (void)kTabelas;
  return e;
}

// Takes the worker's samples once it is done (waiting when wait is set).
void Recolhe(bool wait) {
  Estado& e = E();
  if (e.pronto || !e.trabalho.valid()) return;
  if (!wait && e.trabalho.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  e.amostras = e.trabalho.get();
  e.pronto = true;
}

}  // namespace

const std::vector<std::string>& Nomes() {
  static const std::vector<std::string> kNomes = [] {
    std::vector<std::string> out(std::begin(kReceitas), std::end(kReceitas));
    out.push_back(kChocalho);
    out.push_back(kCatraca);
    return out;
  }();
  return kNomes;
}

std::vector<int16_t> Amostras(std::string_view nome) {
  if (nome == kChocalho) return Pcm(Chocalho());
  if (nome == kCatraca) return Pcm(Catraca());
  if (std::find(std::begin(kReceitas), std::end(kReceitas), nome) != std::end(kReceitas))
    return synth::SynthRecipe(nome);
  return {};
}

void Prepara() {
  Estado& e = E();
  if (e.pronto || e.trabalho.valid()) return;
  try {
    e.trabalho = std::async(std::launch::async, SintetizaTodos);
  } catch (const std::system_error& err) {
    engine::Debug::LogWarning(std::string("Bonus sounds will be synthesized when first played: ") + err.what());
  }
}

bool Pronto() {
  Recolhe(false);
  return E().pronto;
}

engine::AudioClipPtr Clip(std::string_view nome) {
  const auto& nomes = Nomes();
  if (std::find(nomes.begin(), nomes.end(), nome) == nomes.end()) {
    engine::Debug::LogError("Unknown bonus sound \"" + std::string(nome) + "\"");
    return nullptr;
  }
  if (auto clip = engine::Resources::FindClip(nome)) return clip;
  Recolhe(true);
  Estado& e = E();
  const auto it = e.amostras.find(nome);
  if (it != e.amostras.end())
    return engine::Resources::CreateClip(std::string(nome), it->second, synth::kSampleRate);
  ++e.naHora;
  return engine::Resources::CreateClip(std::string(nome), Amostras(nome), synth::kSampleRate);
}

int SintesesNaHora() { return E().naHora; }

}  // namespace BancoDeSons
