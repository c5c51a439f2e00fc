// The theme's own sound recipes, built from the synthesizer's tones, noise and sequences.
#include "Skin/SoundBank.h"

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/Log.h"
#include "platform/Synth.h"

namespace Skin {

namespace {

using namespace engine::synth;

constexpr Envelope kHit{0.001f, 0.02f, 0.3f, 0.05f};
constexpr Envelope kPluck{0.003f, 0.06f, 0.5f, 0.06f};
constexpr Envelope kBell{0.002f, 0.2f, 0.3f, 0.25f};
constexpr Envelope kPad{0.04f, 0.1f, 0.8f, 0.35f};

// A number of 0 or below becomes a note of frequency 0, without asking NoteFrequency. The recipes
// put such notes between sounding ones, as in {84, 0, 88}. Every note gets the same step and
// volume.
std::vector<Note> Midi(std::initializer_list<int> notes, float step, float volume = 1) {
  std::vector<Note> out;
  for (int m : notes) out.push_back({m > 0 ? NoteFrequency(m) : 0.0f, step, volume});
  return out;
}

// The base rises by 18 per reel, from 150 for reel 0 to 222 for reel 4, and the main tone slides
// down to 0.4 of it (150 to 60 for reel 0). The noise seed also depends on the reel.
Signal ReelThud(int reel) {
  const float base = 150.0f + 18.0f * static_cast<float>(reel);
  Signal s = Tone({Wave::Sine, base, base * 0.4f, 0.16f, 1.0f, kHit});
  Mix(s, Noise(0.05f, 0.5f, kHit, 0.35f, 11 + static_cast<uint32_t>(reel)));
  Mix(s, Tone({Wave::Triangle, base * 6, 0, 0.04f, 0.2f, kHit}), 0.005f);
  return s;
}

Signal NotEnough() {
  ToneSpec buzz{Wave::Square, 196, 185, 0.16f, 0.6f, {0.005f, 0.03f, 0.7f, 0.04f}};
  Signal s = Tone(buzz);
  // The same spec is used again with only its two frequencies lowered, so both buzzes share wave,
  // length, volume and envelope.
  buzz.frequency = 147;
  buzz.endFrequency = 139;
  Mix(s, Tone(buzz), 0.19f);
  return s;
}

Signal CreditIn() {
  Signal s = Tone({Wave::Sine, 2637, 0, 0.09f, 0.7f, kBell});
  Mix(s, Noise(0.03f, 0.3f, kHit, 0.9f, 21));
  Mix(s, Sequence(Midi({76, 79, 84, 88}, 0.06f, 0.8f), {Wave::Triangle, 440, 0, 0, 0.6f, kBell}, 1.5f), 0.08f);
  return s;
}

Signal Payout() {
  Signal s = Sequence(Midi({72, 76, 79, 84, 79, 84, 88}, 0.09f), {Wave::Square, 440, 0, 0, 0.35f, kPluck}, 0.3f);
  // The pitch cycles through 2400, 2520, 2640 and 2760 while the offset grows by 0.07, so the ten
  // tones are mixed in from 0.05 to 0.68 over the melody.
  for (int i = 0; i < 10; ++i)
    Mix(s, Tone({Wave::Sine, 2400.0f + 120.0f * static_cast<float>(i % 4), 0, 0.05f, 0.3f, kBell}),
        0.05f + 0.07f * static_cast<float>(i));
  return s;
}

Signal CountTick() {
  Signal s = Tone({Wave::Triangle, 2349, 0, 0.03f, 0.5f, {0.001f, 0.008f, 0.3f, 0.015f}});
  Mix(s, Tone({Wave::Sine, 3136, 0, 0.025f, 0.3f, kHit}), 0.004f);
  return s;
}

Signal CountEnd() {
  Signal s = Chord({NoteFrequency(72), NoteFrequency(76), NoteFrequency(79), NoteFrequency(84)},
                   {Wave::Triangle, 440, 0, 0.6f, 0.6f, kBell});
  Mix(s, Tone({Wave::Sine, NoteFrequency(96), 0, 0.4f, 0.25f, kBell}), 0.05f);
  return s;
}

Signal DoubleOffer() {
  return Sequence(Midi({84, 0, 88}, 0.07f, 0.7f), {Wave::Square, 440, 0, 0, 0.3f, kPluck});
}

Signal BonusStart() {
  ToneSpec organ{Wave::Saw, 440, 0, 0.9f, 0.35f, kPad, 5.0f, 0.15f};
  Signal s = Chord({NoteFrequency(50), NoteFrequency(57), NoteFrequency(62), NoteFrequency(65)}, organ);
  Mix(s, Sequence(Midi({74, 77, 81, 86}, 0.1f), {Wave::Triangle, 440, 0, 0, 0.5f, kBell}, 1.0f), 0.35f);
  return s;
}

Signal StrawberryPrize() {
  Signal s = Tone({Wave::Sine, 300, 900, 0.07f, 0.8f, kHit});
  Mix(s, Sequence(Midi({79, 83, 86, 91}, 0.055f), {Wave::Triangle, 440, 0, 0, 0.6f, kBell}, 1.2f), 0.05f);
  return s;
}

Signal StrawberryEmpty() {
  Signal s = Noise(0.18f, 0.6f, {0.005f, 0.05f, 0.5f, 0.1f}, 0.15f, 31);
  Mix(s, Tone({Wave::Triangle, 392, 98, 0.45f, 0.7f, {0.005f, 0.05f, 0.7f, 0.15f}, 9.0f, 0.6f}), 0.08f);
  return s;
}

Signal PotOpen() {
  Signal s = Noise(0.08f, 0.8f, kHit, 0.8f, 41);
  Mix(s, Tone({Wave::Square, 1046, 0, 0.35f, 0.25f, kBell}));
  Mix(s, Tone({Wave::Sine, 1568, 0, 0.5f, 0.3f, kBell}), 0.01f);
  // The start pitches cycle through 220, 290 and 360, all sliding to 660, at offsets from 0.18 to
  // 0.53.
  for (int i = 0; i < 6; ++i)
    Mix(s, Tone({Wave::Sine, 220.0f + 70.0f * static_cast<float>(i % 3), 660, 0.06f, 0.4f, kHit}),
        0.18f + 0.07f * static_cast<float>(i));
  return s;
}

Signal PumpkinLaugh() {
  ToneSpec ha{Wave::Triangle, 440, 0, 0, 0.8f, {0.01f, 0.04f, 0.7f, 0.05f}, 7.0f, 0.8f};
  return Sequence(Midi({67, 0, 65, 0, 62, 0, 58}, 0.09f), ha, 0.2f);
}

Signal PumpkinOpen() {
  Signal s = Noise(0.35f, 0.5f, {0.12f, 0.05f, 0.6f, 0.15f}, 0.4f, 51);
  Mix(s, Sequence(Midi({62, 65, 69, 74, 77, 81}, 0.06f), {Wave::Square, 440, 0, 0, 0.35f, kPluck}, 0.8f), 0.1f);
  return s;
}

Signal DiceRoll() {
  Signal s = Silence(0.9f);
  // The gaps are uneven on purpose of rhythm: 0.09, then 0.06, then 0.11. The last hit, at 0.8,
  // still falls within the 0.9 of silence that the hits are mixed into.
  const float times[] = {0.0f, 0.09f, 0.15f, 0.26f, 0.33f, 0.45f, 0.52f, 0.66f, 0.8f};
  uint32_t seed = 61;
  // The seed advances with each hit, so the nine bursts use seeds 61 to 69 rather than repeating
  // one.
  for (float t : times) Mix(s, Noise(0.025f, 0.6f, kHit, 0.5f, seed++), t);
  return s;
}

Signal DiceLand() {
  Signal s = Tone({Wave::Sine, 260, 120, 0.12f, 0.9f, kHit});
  Mix(s, Noise(0.04f, 0.6f, kHit, 0.6f, 71));
  Mix(s, Noise(0.03f, 0.3f, kHit, 0.6f, 72), 0.09f);
  return s;
}

Signal WheelTick() {
  Signal s = Noise(0.015f, 0.7f, kHit, 0.9f, 81);
  Mix(s, Tone({Wave::Square, 1800, 0, 0.02f, 0.3f, kHit}));
  return s;
}

Signal WheelStop() {
  Signal s = Noise(0.03f, 0.8f, kHit, 0.7f, 91);
  Mix(s, Chord({NoteFrequency(79), NoteFrequency(83), NoteFrequency(86)}, {Wave::Sine, 440, 0, 0.7f, 0.7f, kBell}), 0.02f);
  return s;
}

using Recipe = std::pair<std::string, std::function<Signal()>>;

// Built on the first call and not changed afterwards, so the pointers FindOwn returns stay valid
// and the worker and the asking thread can both read it without a lock.
const std::vector<Recipe>& OwnRecipes() {
  static const std::vector<Recipe> kRecipes = [] {
    std::vector<Recipe> r;
    // The reel is captured by value, so each of the five recipes keeps its own number after the
    // loop ends.
    for (int reel = 0; reel < 5; ++reel) r.emplace_back(SoundBank::ReelStop(reel), [reel] { return ReelThud(reel); });
    const std::pair<const char*, Signal (*)()> fixed[] = {
        {SoundBank::kNotEnough, NotEnough},       {SoundBank::kCreditIn, CreditIn},
        {SoundBank::kPayout, Payout},             {SoundBank::kCountTick, CountTick},
        {SoundBank::kCountEnd, CountEnd},         {SoundBank::kDoubleOffer, DoubleOffer},
        {SoundBank::kBonusStart, BonusStart},     {SoundBank::kStrawberryPrize, StrawberryPrize},
        {SoundBank::kStrawberryEmpty, StrawberryEmpty}, {SoundBank::kPotOpen, PotOpen},
        {SoundBank::kPumpkinLaugh, PumpkinLaugh}, {SoundBank::kPumpkinOpen, PumpkinOpen},
        {SoundBank::kDiceRoll, DiceRoll},         {SoundBank::kDiceLand, DiceLand},
        {SoundBank::kWheelTick, WheelTick},       {SoundBank::kWheelStop, WheelStop},
    };
    for (const auto& [name, make] : fixed) r.emplace_back(name, make);
    return r;
  }();
  return kRecipes;
}

// Samples asks here first, so a theme recipe takes precedence over a synthesizer recipe of the
// same name.
const Recipe* FindOwn(std::string_view name) {
  for (const Recipe& r : OwnRecipes())
    if (r.first == name) return &r;
  return nullptr;
}

bool IsEngineRecipe(std::string_view name) {
  for (const std::string& n : SynthRecipeNames())
    if (n == name) return true;
  return false;
}

// Prepare's sounds: a worker and the thread that asks for a clip share one list of names; each
// name is synthesized once, by whichever of the two takes it first, so a scene that binds a sound
// the worker has not reached yet synthesizes it itself rather than wait behind the others.
struct Preparation {
  std::mutex mutex;
  // Notified after each finished name. A waiter has to check for its own name, since the one just
  // finished may be another.
  std::condition_variable done;
  std::vector<std::string> names;  // every name, in the order the worker takes them
  std::size_t next = 0;            // the worker's place in names
  // The transparent comparison lets a string_view be looked up without building a string. Entries
  // stay for the whole run.
  std::map<std::string, std::vector<int16_t>, std::less<>> samples;  // finished
  // A name is entered under the lock before its synthesis starts and is not removed, which keeps
  // the two threads from making the same sound.
  std::set<std::string, std::less<>> taken;                          // started or finished
  bool stop = false;
  std::thread worker;
  int inPlace = 0;                 // made on the thread that asked for the clip

  ~Preparation() {
    {
      // The lock is released before the join: the worker needs the mutex to publish its current
      // sound and to see stop, so joining while holding it would deadlock.
      std::lock_guard lock(mutex);
      stop = true;  // the names nobody asked for yet are left
    }
    // There is nothing to join when Prepare did not run or its thread could not start.
    if (worker.joinable()) worker.join();
  }
};

Preparation& P() {
  // The recipe tables are made first, so that they outlive the preparation's worker at exit.
  static const bool kTables = (SynthRecipeNames(), SoundBank::OwnNames(), true);
  // Local statics are destroyed in reverse order of construction. Being made after the tables, p
  // goes first, and its destructor joins the worker while they still exist.
  static Preparation p;
  (void)kTables;
  return p;
}

// Synthesizes a name taken under the lock, and publishes its samples.
void SynthesizeTaken(Preparation& p, const std::string& name) {
  // The slow part runs without the lock, so another name can be taken meanwhile. The caller must
  // have entered the name in taken and released the mutex, which is locked again below.
  std::vector<int16_t> made = SoundBank::Samples(name);
  std::lock_guard lock(p.mutex);
  p.samples.emplace(name, std::move(made));
  p.done.notify_all();
}

void Work(Preparation& p) {
  for (;;) {
    std::string name;
    {
      std::lock_guard lock(p.mutex);
      while (p.next < p.names.size() && p.taken.count(p.names[p.next])) ++p.next;
      // Stop is looked at between sounds, so one already being synthesized is finished first.
      if (p.stop || p.next == p.names.size()) return;
      name = p.names[p.next];
      // Marked before the lock is released; otherwise PreparedSamples could take the same name in
      // between.
      p.taken.insert(name);
    }
    SynthesizeTaken(p, name);
  }
}

// The prepared samples of a name: finished, awaited when the worker is at it, else synthesized
// here. False when Prepare did not start or does not know the name.
bool PreparedSamples(std::string_view name, std::vector<int16_t>& out) {
  Preparation& p = P();
  std::unique_lock lock(p.mutex);
  if (p.names.empty() || std::find(p.names.begin(), p.names.end(), name) == p.names.end()) return false;
  // This branch also serves every name when Prepare filled the list but its thread could not
  // start.
  if (!p.taken.count(name)) {
    p.taken.emplace(name);
    ++p.inPlace;  // the worker has not reached it: made here, on the asking thread
    // SynthesizeTaken locks this mutex itself, and the worker must be able to go on during the
    // synthesis.
    lock.unlock();
    SynthesizeTaken(p, std::string(name));
    lock.lock();
  }
  // The condition is tested before sleeping, so a finished name passes straight through.
  p.done.wait(lock, [&] { return p.samples.find(name) != p.samples.end(); });
  out = p.samples.find(name)->second;
  return true;
}

}  // namespace

std::string SoundBank::Award(int level) { return "award" + std::to_string(level); }

std::string SoundBank::ReelStop(int reel) { return "reel_stop_" + std::to_string(reel); }

// The theme's signals are normalized to 0.8 and converted here, while SynthRecipe already returns
// 16-bit samples. It works on local data, so Prepare's worker and Clip can both call it.
std::vector<int16_t> SoundBank::Samples(std::string_view name) {
  if (const Recipe* r = FindOwn(name)) {
    Signal s = r->second();
    Normalize(s, 0.8f);
    return ToPcm16(s);
  }
  return SynthRecipe(name);
}

engine::AudioClipPtr SoundBank::Clip(std::string_view name) {
  // A clip made earlier is returned before any synthesis or waiting.
  if (auto clip = engine::Resources::FindClip(name)) return clip;
  if (!Has(name)) {
    engine::Debug::LogError("Unknown sound \"" + std::string(name) + "\"");
    return nullptr;
  }
  // Prepare lists every name that Has accepts, so at this point false means that Prepare has not
  // filled its list.
  if (std::vector<int16_t> prepared; PreparedSamples(name, prepared))
    return engine::Resources::CreateClip(std::string(name), prepared, kSampleRate);
  ++P().inPlace;
  return engine::Resources::CreateClip(std::string(name), Samples(name), kSampleRate);
}

void SoundBank::Prepare() {
  Preparation& p = P();
  std::lock_guard lock(p.mutex);
  // The filled list doubles as the mark that Prepare already ran.
  if (!p.names.empty()) return;
  // The game screen's sounds first: its scene binds them while it builds.
  p.names = {kSpinStart, kReelStop, kNotEnough, kCountEnd, kCreditIn, Award(0), Award(1), Award(2),
             Award(3), Award(4), kJackpot};
  // Names queued above are skipped here: not_enough, count_end and credit_in are also in OwnNames
  // but are listed once.
  for (const auto* list : {&SynthRecipeNames(), &OwnNames()})
    for (const std::string& name : *list)
      if (std::find(p.names.begin(), p.names.end(), name) == p.names.end()) p.names.push_back(name);
  try {
    // The worker gets a reference because std::thread copies its arguments and a Preparation,
    // holding a mutex, cannot be copied. Its first lock waits until this method returns.
    p.worker = std::thread(Work, std::ref(p));
  } catch (const std::system_error& e) {
    // The names stay listed, so PreparedSamples then makes each sound on the asking thread and
    // keeps its samples.
    engine::Debug::LogWarning(std::string("The sounds are synthesized as the scenes ask for them: ") + e.what());
  }
}

int SoundBank::SynthesizedInPlace() { return P().inPlace; }

bool SoundBank::Has(std::string_view name) { return FindOwn(name) || IsEngineRecipe(name); }

const std::vector<std::string>& SoundBank::OwnNames() {
  // The order is that of OwnRecipes: the five reel stops, then the fixed table.
  static const std::vector<std::string> kNames = [] {
    std::vector<std::string> out;
    for (const Recipe& r : OwnRecipes()) out.push_back(r.first);
    return out;
  }();
  return kNames;
}

}  // namespace Skin
