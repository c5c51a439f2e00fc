// SDL_mixer sound output (see SdlAudio.h).
#include "platform/internal/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Log.h"

namespace engine::sdl {

namespace {

// Plays short clips through SDL_mixer, with samples converted to the device's format when a clip
// is made, so that playing needs no conversion. Clips and playings have separate ids: a clip id
// finds its samples, while a playing id is matched against the last one noted for each channel.
// Open has to come before Create for a clip to be heard, since clips made earlier are not
// converted later.
constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;

}  // namespace

AudioOutput::~AudioOutput() { Close(); }

bool AudioOutput::Open() {
  if (open_) return true;
  auto fail = [&](const std::string& why) {
    if (!warned_) Debug::LogWarning("Sound is off: " + why);
    warned_ = true;
    return false;
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(SDL_GetError());
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kChunkSize) != 0) {
    // Copied before the subsystem is shut down, since later SDL calls may replace the error text.
    std::string why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fail(why);
  }
  // The device may differ from what was asked for; Convert aims at the values read back here.
  Mix_QuerySpec(&frequency_, &format_, &channels_);
  Mix_AllocateChannels(kMixChannels);
  open_ = true;
  return true;
}

void AudioOutput::Close() {
  // Channels are halted first because they may still be reading the chunks freed below.
  if (open_) Mix_HaltChannel(-1);
  for (auto& [id, clip] : clips_)
    if (clip.chunk) Mix_FreeChunk(clip.chunk);
  clips_.clear();
  channelPlayback_.fill(0);
  if (open_) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  open_ = false;
}

bool AudioOutput::Convert(const std::vector<int16_t>& samples, int sampleRate,
                          std::vector<uint8_t>& out) const {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, sampleRate, format_, static_cast<Uint8>(channels_),
                        frequency_) < 0)
    return false;
  size_t bytes = samples.size() * sizeof(int16_t);
  // SDL converts in place, so the buffer needs room for the largest stage. One second of mono at
  // 22050 Hz is 44100 bytes and becomes about 176400 as 16-bit stereo at 44100 Hz; len_cvt then
  // gives the final length.
  std::vector<uint8_t> buffer(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
  std::memcpy(buffer.data(), samples.data(), bytes);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
  buffer.resize(cvt.needed ? static_cast<size_t>(cvt.len_cvt) : bytes);
  out = std::move(buffer);
  return true;
}

int AudioOutput::Create(const std::vector<int16_t>& samples, int sampleRate) {
  if (samples.empty() || sampleRate <= 0) return 0;
  int id = nextId_++;
  Clip& clip = clips_[id];
  if (!open_) return id;
  if (!Convert(samples, sampleRate, clip.data) || clip.data.empty()) {
    Debug::LogWarning(std::string("A sound could not be converted for the audio device: ") +
                      SDL_GetError());
    clip.data.clear();
    return id;
  }
  // The chunk borrows these bytes instead of copying them, so clip.data must stay unchanged while
  // the chunk lives. Map nodes do not move, so adding other clips is harmless.
  clip.chunk = Mix_QuickLoad_RAW(clip.data.data(), static_cast<Uint32>(clip.data.size()));
  return id;
}

void AudioOutput::Destroy(int id) {
  auto it = clips_.find(id);
  if (it == clips_.end()) return;
  if (open_ && it->second.chunk)
    for (int channel = 0; channel < kMixChannels; ++channel)
      if (Mix_GetChunk(channel) == it->second.chunk) Mix_HaltChannel(channel);
  if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
  clips_.erase(it);
}

int AudioOutput::Play(int id, float volume) {
  if (!open_) return 0;
  auto it = clips_.find(id);
  if (it == clips_.end() || !it->second.chunk) return 0;
  int channel = Mix_GroupAvailable(-1);
  if (channel < 0) {
    channel = Mix_GroupOldest(-1);
    if (channel < 0) return 0;
    Mix_HaltChannel(channel);
  }
  // A channel keeps its volume from the sound before, so it is set on each play; 0.25 of 128 gives
  // 32.
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(channel, it->second.chunk, 0) < 0) return 0;
  // Overwriting the entry retires the channel's earlier playing, so a late Stop with the old id
  // cannot cut off this sound.
  channelPlayback_[static_cast<size_t>(channel)] = nextPlayback_;
  return nextPlayback_++;
}

int AudioOutput::ChannelOf(int playback) const {
  // Channels not used yet hold 0, so an id of 0 would otherwise match one of them.
  if (!open_ || playback <= 0) return -1;
  for (int channel = 0; channel < kMixChannels; ++channel)
    if (channelPlayback_[static_cast<size_t>(channel)] == playback) return channel;
  return -1;
}

void AudioOutput::Stop(int playback) {
  int channel = ChannelOf(playback);
  if (channel >= 0 && Mix_Playing(channel)) Mix_HaltChannel(channel);
}

bool AudioOutput::IsPlaying(int playback) const {
  int channel = ChannelOf(playback);
  // A finished sound keeps its id on the channel until the next play there, so the mixer must be
  // asked too.
  return channel >= 0 && Mix_Playing(channel) != 0;
}

size_t AudioOutput::ConvertedBytes(int id) const {
  auto it = clips_.find(id);
  return it != clips_.end() ? it->second.data.size() : 0;
}

}  // namespace engine::sdl
