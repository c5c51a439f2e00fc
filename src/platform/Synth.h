// A tiny synthesizer for the game's sound effects: tones with an ADSR envelope and frequency
// sweeps, noise bursts, chords and note sequences, mixed in floating point and turned into mono
// 16-bit samples at 44100 Hz for Resources::CreateClip. Everything is deterministic (noise comes
// from a seeded generator), so the same recipe always gives the same samples.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::synth {

// Sample rate of every signal (Hz).
inline constexpr int kSampleRate = 44100;

// A mono signal at kSampleRate, nominally -1..1.
using Signal = std::vector<float>;

// Oscillator wave shapes (square and saw are band-limited).
enum class Wave { Sine, Square, Triangle, Saw };

// Attack-decay-sustain-release envelope: times in seconds, sustain a level 0..1. The release
// happens inside the note's duration (the note ends silent); when the note is too short for all
// three times they shrink in proportion.
struct Envelope {
  float attack = 0.005f;   // rise from 0 to 1
  float decay = 0.05f;     // fall from 1 to sustain
  float sustain = 0.8f;    // level held until the release
  float release = 0.05f;   // fall from sustain to 0 at the end
};

// One oscillator note.
struct ToneSpec {
  Wave wave = Wave::Sine;
  float frequency = 440;     // Hz at the start
  float endFrequency = 0;    // Hz at the end, reached exponentially (0: no sweep)
  float duration = 0.2f;     // seconds
  float volume = 1;          // peak amplitude 0..1
  Envelope envelope;
  float vibratoRate = 0;     // Hz of pitch wobble (0: none)
  float vibratoDepth = 0;    // semitones of pitch wobble
};

// One note of a sequence; frequency 0 is a rest.
struct Note {
  float frequency = 440;  // Hz (0: rest)
  float duration = 0.1f;  // seconds from this note's start to the next note's start
  float volume = 1;       // 0..1, times the voice's volume
};

// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz, 60 = middle C).
float NoteFrequency(int midiNote);

// A silent signal of the given length in seconds.
Signal Silence(float seconds);

// One oscillator note (see ToneSpec).
Signal Tone(const ToneSpec& spec);

// White noise shaped by an envelope; brightness 0..1 (1: white, lower: darker through a
// one-pole low-pass); seed picks the noise sequence.
Signal Noise(float duration, float volume, const Envelope& envelope, float brightness = 1,
             uint32_t seed = 1);

// Several voices of voice's shape sounding together, one per frequency; the chord's peak stays
// near voice.volume.
Signal Chord(const std::vector<float>& frequencies, const ToneSpec& voice);

// Notes one after another in voice's shape and envelope (an arpeggio or a melody). Each note
// rings for its duration times (1 + overlap), so overlap > 0 lets notes blend into the next.
Signal Sequence(const std::vector<Note>& notes, const ToneSpec& voice, float overlap = 0);

// Adds add (times gain) into into, starting atSeconds in; into grows as needed.
void Mix(Signal& into, const Signal& add, float atSeconds = 0, float gain = 1);

// a followed by b.
Signal Concat(Signal a, const Signal& b);

// Scales s so that its largest magnitude is peak (0..1); silence stays silent.
void Normalize(Signal& s, float peak = 0.9f);

// Largest magnitude of s.
float Peak(const Signal& s);

// Signal to 16-bit samples, clamped to -1..1.
std::vector<int16_t> ToPcm16(const Signal& s);

// The game's ready-made sounds, mono 16-bit at kSampleRate, normalised to a peak of 0.8:
//   "spin_start"   rising whoosh when the reels start
//   "reel_stop"    short thud as one reel stops
//   "award0".."award4"  line-win jingles, longer and brighter from level 0 to 4
//   "bonus"        shimmering glissando when a bonus game is won
//   "jackpot"      fanfare for a jackpot award (about 3 s)
//   "double_win"   bright rising flourish for a won double-up / pick
//   "double_loss"  falling "wah-wah" for a lost double-up / empty pick
//   "coin_tick"    one short coin tick of a count-up payment
//   "cauldron"     bubbling of an opening cauldron
//   "click"        button press
// An unknown name gives an empty vector.
std::vector<int16_t> SynthRecipe(std::string_view name);

// Names SynthRecipe knows, in the order listed above.
const std::vector<std::string>& SynthRecipeNames();

}  // namespace engine::synth
