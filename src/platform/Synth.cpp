// The synthesizer's building blocks (oscillators, envelope, noise, mixing) and the game's named
// sound recipes composed from them.
#include "platform/Synth.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine::synth {

namespace {

// Computes sound effects as float samples and hands them out as 16-bit PCM. Tone and Noise make
// single voices sample by sample, each shaped by EnvelopeAt; Chord and Sequence derive voices from
// a template and add them together with Mix. A recipe layers such signals freely, since sums above
// 1 are only scaled down at the end: SynthRecipe finds the recipe by name, normalizes its result
// and then converts it. Random numbers start from fixed seeds, so a recipe gives the same samples
// on each call.
constexpr float kTwoPi = 6.28318530717958f;

size_t SampleCount(float seconds) {
  return seconds > 0 ? static_cast<size_t>(std::lround(seconds * kSampleRate)) : 0;
}

// Envelope level at time t of a note lasting duration seconds.
float EnvelopeAt(const Envelope& e, float t, float duration) {
  float a = std::max(e.attack, 0.0f), d = std::max(e.decay, 0.0f), r = std::max(e.release, 0.0f);
  float total = a + d + r;
  // Stages too long for the note shrink by one common factor, so the release still ends with the
  // note. Attack 0.1, decay 0.1 and release 0.2 in a 0.2 s note are halved to 0.05, 0.05 and 0.1,
  // leaving no sustain time.
  if (total > duration && total > 0) {
    float k = duration / total;
    a *= k, d *= k, r *= k;
  }
  float s = std::clamp(e.sustain, 0.0f, 1.0f);
  // A stage of length zero fails its own test, so neither this division nor the decay's can divide
  // by zero.
  if (t < a) return t / a;
  if (t < a + d) return 1 - (1 - s) * (t - a) / d;
  if (t < duration - r) return s;
  return r > 0 ? std::max(0.0f, s * (duration - t) / r) : 0.0f;
}

// Correction of a naive step at phase t (0..1) for a phase increment dt (band-limiting).
double PolyBlep(double t, double dt) {
  // The correction spans one sample on either side of the wrap, rising towards 1 before it and
  // starting from -1 after it. A saw at phase 0 is naively -1; subtracting -1 gives 0, the middle
  // of the jump.
  if (dt <= 0) return 0;
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

// One oscillator sample at phase p (0..1) with phase increment dt.
float Oscillator(Wave wave, double p, double dt) {
  switch (wave) {
    case Wave::Sine: return static_cast<float>(std::sin(kTwoPi * p));
    case Wave::Saw: return static_cast<float>(2 * p - 1 - PolyBlep(p, dt));
    case Wave::Square: {
      // The falling edge's phase, kept on the same side of 1 as p is of 0.5 despite rounding.
      double q = p < 0.5 ? std::min(p + 0.5, 1 - 1e-12) : p - 0.5;
      // The rising edge at phase 0 adds its correction and the falling edge at 0.5 subtracts one,
      // so both edges pass through 0.
      return static_cast<float>((p < 0.5 ? 1.0 : -1.0) + PolyBlep(p, dt) - PolyBlep(q, dt));
    }
    case Wave::Triangle: {
      // The quarter shift makes the wave start at 0 like the sine, though it goes down first: -1
      // at phase 0.25 and 1 at 0.75. It has no jump, so it needs no PolyBlep.
      double q = std::fmod(p + 0.25, 1.0);
      return static_cast<float>(2 * std::fabs(2 * q - 1) - 1);
    }
  }
  return 0;
}

// Instantaneous frequency of a tone at time t.
float FrequencyAt(const ToneSpec& s, float t) {
  float f = s.frequency;
  // The glide is geometric, equal musical intervals in equal times: 180 to 720 Hz passes 360 at
  // half time. An end frequency of 0 means a steady pitch. Vibrato depth counts semitones to
  // either side.
  if (s.endFrequency > 0 && s.frequency > 0 && s.duration > 0)
    f = s.frequency * std::pow(s.endFrequency / s.frequency, t / s.duration);
  if (s.vibratoRate > 0 && s.vibratoDepth != 0)
    f *= std::pow(2.0f, s.vibratoDepth / 12.0f * std::sin(kTwoPi * s.vibratoRate * t));
  return f;
}

// Xorshift generator, advancing the caller's state. The state must not be 0, because 0 only ever
// yields 0.
uint32_t NextRandom(uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}

}  // namespace

// Equal temperament around note 69 at 440 Hz; 12 notes up doubles the frequency, so 81 gives 880.
float NoteFrequency(int midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69) / 12.0f); }

Signal Silence(float seconds) { return Signal(SampleCount(seconds), 0.0f); }

Signal Tone(const ToneSpec& spec) {
  Signal out(SampleCount(spec.duration));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    float dt = FrequencyAt(spec, t) / kSampleRate;
    out[i] = spec.volume * EnvelopeAt(spec.envelope, t, spec.duration) *
             Oscillator(spec.wave, phase, dt);
    // Phase is accumulated from each sample's own increment, not computed as frequency times time,
    // so glides and vibrato change the pitch without jumps in the wave.
    phase += dt;
    phase -= std::floor(phase);
  }
  return out;
}

Signal Noise(float duration, float volume, const Envelope& envelope, float brightness,
             uint32_t seed) {
  Signal out(SampleCount(duration));
  uint32_t state = seed ? seed : 1;
  float alpha = std::clamp(brightness, 0.01f, 1.0f), y = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    float white = static_cast<float>(NextRandom(state)) / 2147483648.0f - 1.0f;
    // One-pole low-pass: y moves by the fraction alpha towards each white sample. At 1 the noise
    // passes unchanged; small values make it duller and also quieter.
    y += alpha * (white - y);
    float t = static_cast<float>(i) / kSampleRate;
    out[i] = volume * EnvelopeAt(envelope, t, duration) * y;
  }
  return out;
}

// The voice's own frequency serves only as the base of its glide ratio: a voice from 440 to 880
// makes a 262 Hz member end at 524. Volume is shared out among the members. An empty list gives
// silence of the voice's duration.
Signal Chord(const std::vector<float>& frequencies, const ToneSpec& voice) {
  Signal out = Silence(voice.duration);
  if (frequencies.empty()) return out;
  for (float f : frequencies) {
    ToneSpec v = voice;
    if (voice.endFrequency > 0 && voice.frequency > 0)
      v.endFrequency = f * voice.endFrequency / voice.frequency;
    v.frequency = f;
    v.volume = voice.volume / static_cast<float>(frequencies.size());
    Mix(out, Tone(v));
  }
  return out;
}

// The voice's duration is ignored; each note brings its own. Overlap lengthens the sound but not
// the step to the next note: 0.07 s notes with overlap 1 sound for 0.14 s and still start 0.07 s
// apart.
Signal Sequence(const std::vector<Note>& notes, const ToneSpec& voice, float overlap) {
  Signal out;
  float at = 0;
  for (const Note& n : notes) {
    // A frequency of 0 is a rest: nothing is mixed, but the time below still advances.
    if (n.frequency > 0) {
      ToneSpec v = voice;
      if (voice.endFrequency > 0 && voice.frequency > 0)
        v.endFrequency = n.frequency * voice.endFrequency / voice.frequency;
      v.frequency = n.frequency;
      v.duration = n.duration * (1 + std::max(overlap, 0.0f));
      v.volume = voice.volume * n.volume;
      Mix(out, Tone(v), at);
    }
    at += std::max(n.duration, 0.0f);
  }
  // Rests at the end mix nothing, so the signal is padded to its full length here.
  if (out.size() < SampleCount(at)) out.resize(SampleCount(at), 0.0f);
  return out;
}

// Grows the target when the added signal reaches past its end and never shortens it. Sums are not
// limited; a negative start counts as 0.
void Mix(Signal& into, const Signal& add, float atSeconds, float gain) {
  size_t offset = SampleCount(atSeconds);
  if (into.size() < offset + add.size()) into.resize(offset + add.size(), 0.0f);
  for (size_t i = 0; i < add.size(); ++i) into[offset + i] += gain * add[i];
}

Signal Concat(Signal a, const Signal& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

float Peak(const Signal& s) {
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  return peak;
}

void Normalize(Signal& s, float peak) {
  float current = Peak(s);
  // Silence has no peak to scale by and would divide by zero.
  if (current <= 0) return;
  float k = std::clamp(peak, 0.0f, 1.0f) / current;
  for (float& v : s) v *= k;
}

// Clamping comes before the conversion so that loud samples flatten instead of leaving the 16-bit
// range. The scale is symmetric: -1 becomes -32767.
std::vector<int16_t> ToPcm16(const Signal& s) {
  std::vector<int16_t> out(s.size());
  for (size_t i = 0; i < s.size(); ++i)
    out[i] = static_cast<int16_t>(std::lround(std::clamp(s[i], -1.0f, 1.0f) * 32767.0f));
  return out;
}

// ---- Recipes ------------------------------------------------------------------------------------

namespace {

constexpr Envelope kPluck{0.003f, 0.08f, 0.5f, 0.08f};
constexpr Envelope kBell{0.002f, 0.25f, 0.25f, 0.2f};
constexpr Envelope kPad{0.03f, 0.1f, 0.8f, 0.3f};
constexpr Envelope kHit{0.001f, 0.02f, 0.3f, 0.04f};

// Notes of the C major family used by the jingles (MIDI numbers).
std::vector<Note> Notes(std::initializer_list<int> midi, float step, float volume = 1) {
  std::vector<Note> out;
  for (int m : midi) out.push_back({m > 0 ? NoteFrequency(m) : 0.0f, step, volume});
  return out;
}

Signal SpinStart() {
  Signal s = Tone({Wave::Saw, 180, 720, 0.35f, 0.5f, {0.02f, 0.05f, 0.8f, 0.12f}});
  Mix(s, Tone({Wave::Square, 90, 360, 0.35f, 0.25f, {0.02f, 0.05f, 0.8f, 0.12f}}));
  Mix(s, Noise(0.35f, 0.35f, {0.15f, 0.05f, 0.6f, 0.15f}, 0.25f, 7));
  return s;
}

Signal ReelStop() {
  Signal s = Tone({Wave::Sine, 170, 55, 0.14f, 1.0f, kHit});
  Mix(s, Noise(0.05f, 0.5f, kHit, 0.3f, 11));
  Mix(s, Tone({Wave::Square, 1200, 900, 0.025f, 0.15f, kHit}));
  return s;
}

// Line-win jingle: level 0 is two notes, each level adds a note and a brighter voice.
Signal Award(int level) {
  static const int kScale[] = {72, 76, 79, 84, 88, 91, 96};
  // Takes the first 2 + level entries of the seven-note scale, so level must lie within 0 to 5.
  std::vector<int> midi(kScale, kScale + 2 + level);
  std::vector<Note> notes;
  float step = 0.07f;
  for (int m : midi) notes.push_back({NoteFrequency(m), step, 1});
  Wave wave = level >= 3 ? Wave::Square : (level >= 1 ? Wave::Triangle : Wave::Sine);
  Signal s = Sequence(notes, {wave, 440, 0, 0, 0.6f, kPluck}, 1.0f);
  Mix(s, Sequence(notes, {Wave::Sine, 440, 0, 0, 0.4f, kBell}, 2.0f), 0, 0.6f);
  if (level >= 2) {
    float at = step * static_cast<float>(notes.size());
    // The last note tops a major triad: at level 2 it is 84 with 79 and 76, starting at 0.28 s
    // when the four steps are over.
    std::vector<float> chord = {NoteFrequency(midi.back()), NoteFrequency(midi.back() - 5),
                                NoteFrequency(midi.back() - 8)};
    Mix(s, Chord(chord, {Wave::Triangle, 440, 0, 0.15f + 0.1f * level, 0.8f, kBell}), at);
  }
  return s;
}

Signal Bonus() {
  std::vector<Note> up;
  // Thirteen notes in steps of three semitones, 0.455 s in all; the chord below starts at that
  // moment.
  for (int m = 60; m <= 96; m += 3) up.push_back({NoteFrequency(m), 0.035f, 0.8f});
  Signal s = Sequence(up, {Wave::Triangle, 440, 0, 0, 0.6f, kBell}, 3.0f);
  Mix(s, Chord({NoteFrequency(84), NoteFrequency(88), NoteFrequency(91)},
               {Wave::Sine, 440, 0, 0.6f, 0.8f, kBell, 6, 0.15f}),
      0.035f * static_cast<float>(up.size()));
  return s;
}

Signal Jackpot() {
  ToneSpec brass{Wave::Saw, 440, 0, 0, 0.5f, {0.015f, 0.05f, 0.8f, 0.06f}};
  Signal s = Sequence(Notes({67, 67, 67, 72, 0, 67, 72}, 0.12f), brass, 0.1f);
  // Seven steps of the fanfare, its rest included; this must follow the length of the note list.
  float at = 0.12f * 7;
  std::vector<float> triad = {NoteFrequency(60), NoteFrequency(64), NoteFrequency(67),
                              NoteFrequency(72), NoteFrequency(76)};
  Mix(s, Chord(triad, {Wave::Saw, 440, 0, 1.6f, 1.0f, kPad, 5.5f, 0.12f}), at);
  Mix(s, Chord(triad, {Wave::Square, 440, 0, 1.6f, 0.5f, kPad, 5.0f, 0.1f}), at);
  for (int i = 0; i < 14; ++i) {  // coins raining over the held chord
    // Since 5 and 12 share no factor, twelve coins pass before a pitch repeats.
    float f = NoteFrequency(96 + (i * 5) % 12);
    Mix(s, Tone({Wave::Sine, f, 0, 0.08f, 0.35f, kBell}), at + 0.1f * static_cast<float>(i));
  }
  Mix(s, Noise(0.3f, 0.3f, {0.001f, 0.1f, 0.2f, 0.15f}, 0.6f, 23), at);
  return s;
}

Signal DoubleWin() {
  Signal s = Sequence(Notes({72, 76, 79, 84}, 0.06f), {Wave::Square, 440, 0, 0, 0.5f, kPluck}, 0.5f);
  Mix(s, Chord({NoteFrequency(84), NoteFrequency(88), NoteFrequency(91)},
               {Wave::Triangle, 440, 0, 0.45f, 0.9f, kBell}),
      0.24f);
  return s;
}

Signal DoubleLoss() {
  ToneSpec wah{Wave::Saw, 330, 294, 0.22f, 0.7f, {0.01f, 0.05f, 0.8f, 0.06f}, 0, 0};
  Signal s = Tone(wah);
  // The same spec is reused, so fields not set again carry over. Each tone begins at the pitch
  // where the previous one ended.
  wah.frequency = 294, wah.endFrequency = 262;
  Mix(s, Tone(wah), 0.24f);
  wah.frequency = 262, wah.endFrequency = 196, wah.duration = 0.5f, wah.vibratoRate = 7;
  wah.vibratoDepth = 0.4f;
  Mix(s, Tone(wah), 0.48f);
  return s;
}

Signal CoinTick() {
  Signal s = Tone({Wave::Square, 1975, 0, 0.045f, 0.5f, {0.001f, 0.01f, 0.4f, 0.025f}});
  Mix(s, Tone({Wave::Sine, 2637, 0, 0.06f, 0.4f, kBell}), 0.01f);
  return s;
}

Signal Cauldron() {
  Signal s = Noise(1.2f, 0.25f, {0.1f, 0.1f, 0.8f, 0.3f}, 0.05f, 5);
  uint32_t state = 99;
  for (int i = 0; i < 16; ++i) {  // bubbles: quick upward blips at uneven times and pitches
    // The shift of 0 to 39 ms stays below the 70 ms spacing, so bubbles start in order. Time and
    // pitch draw from one random state; swapping these two lines changes the sound.
    float at = 0.07f * static_cast<float>(i) + static_cast<float>(NextRandom(state) % 40) / 1000.0f;
    float f = 180.0f + static_cast<float>(NextRandom(state) % 260);
    Mix(s, Tone({Wave::Sine, f, f * 2.2f, 0.06f, 0.7f, {0.005f, 0.02f, 0.6f, 0.02f}}), at);
  }
  return s;
}

Signal Click() {
  Signal s = Tone({Wave::Square, 1400, 700, 0.03f, 0.6f, kHit});
  Mix(s, Noise(0.015f, 0.4f, kHit, 0.8f, 3));
  return s;
}

// Holds functions, not samples, so building the table renders nothing.
const std::vector<std::pair<std::string, std::function<Signal()>>>& Recipes() {
  static const std::vector<std::pair<std::string, std::function<Signal()>>> kRecipes = {
      {"spin_start", SpinStart},         {"reel_stop", ReelStop},
      {"award0", [] { return Award(0); }}, {"award1", [] { return Award(1); }},
      {"award2", [] { return Award(2); }}, {"award3", [] { return Award(3); }},
      {"award4", [] { return Award(4); }}, {"bonus", Bonus},
      {"jackpot", Jackpot},              {"double_win", DoubleWin},
      {"double_loss", DoubleLoss},       {"coin_tick", CoinTick},
      {"cauldron", Cauldron},            {"click", Click}};
  return kRecipes;
}

}  // namespace

std::vector<int16_t> SynthRecipe(std::string_view name) {
  for (const auto& [n, make] : Recipes()) {
    if (n != name) continue;
    Signal s = make();
    // Must precede the conversion, which would clip layers summing above 1. It also means that a
    // recipe's volumes matter only relative to each other.
    Normalize(s, 0.8f);
    return ToPcm16(s);
  }
  // An unknown name gives an empty result.
  return {};
}

const std::vector<std::string>& SynthRecipeNames() {
  // Built once from the recipe table, in its order, so a recipe added there is listed here too.
  static const std::vector<std::string> kNames = [] {
    std::vector<std::string> out;
    for (const auto& r : Recipes()) out.push_back(r.first);
    return out;
  }();
  return kNames;
}

}  // namespace engine::synth
