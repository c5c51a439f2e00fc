// Sound output of the SDL backend through SDL_mixer: the device opens at 44100 Hz, 16-bit stereo
// (or what the device gives), clips are converted once to the device format, and each play takes
// a free mixer channel and gets an id of its own, by which it can be stopped. Without an audio
// device it logs one warning and stays silent; it never fails. Only the SDL backend's own files
// use this header.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine::sdl {

class AudioOutput {
 public:
  AudioOutput() = default;
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Opens the audio device; false (with one logged warning) when there is none.
  bool Open();
  // Frees every clip and closes the device.
  void Close();
  // True while the device is open.
  bool isOpen() const { return open_; }
  // Makes a clip from mono 16-bit samples at sampleRate Hz; 0 for no samples or a bad rate. A
  // clip made while the device is closed gets an id too and plays nothing.
  int Create(const std::vector<int16_t>& samples, int sampleRate);
  // Frees a clip, stopping it where it plays (an unknown id is ignored).
  void Destroy(int id);
  // Plays a clip once at volume 0..1 (the oldest sound gives way when every channel is busy);
  // returns the playing's id, 0 when nothing plays.
  int Play(int id, float volume);
  // Stops a playing at once (a finished or unknown one is ignored).
  void Stop(int playback);
  // True while the playing is heard.
  bool IsPlaying(int playback) const;
  // Length in bytes of a clip converted to the device format (0 when silent or unknown).
  size_t ConvertedBytes(int id) const;

 private:
  struct Clip {
    std::vector<uint8_t> data;  // samples in the device format; the chunk points into it
    Mix_Chunk* chunk = nullptr;
  };
  bool Convert(const std::vector<int16_t>& samples, int sampleRate, std::vector<uint8_t>& out) const;
  // The mixer channel that plays this playing now, or -1.
  int ChannelOf(int playback) const;

  static constexpr int kMixChannels = 16;

  bool open_ = false;
  bool warned_ = false;
  int frequency_ = 0, channels_ = 0;
  uint16_t format_ = 0;
  std::map<int, Clip> clips_;
  int nextId_ = 1;
  std::array<int, kMixChannels> channelPlayback_{};  // the last playing started on each channel
  int nextPlayback_ = 1;
};

}  // namespace engine::sdl
