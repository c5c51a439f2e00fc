// The headless backend: no window, sound or display; a virtual clock that advances exactly by the
// frame time, so tests and soak runs play minutes of game in milliseconds. Textures are bare ids; a
// sound "plays" for its length on the virtual clock, until it is stopped or unloaded.
#include <fstream>
#include <map>
#include <vector>

#include "platform/Backend.h"
#include "platform/ImageFile.h"

namespace engine {

namespace {

class HeadlessBackend final : public Backend {
 public:
  bool Open(const WindowOptions&) override { return true; }
  void Close() override {}
  bool IsHeadless() const override { return true; }
  double Now() const override { return now_; }
  void PaceFrame(double frameSeconds) override { now_ += frameSeconds; }
  bool PollEvents() override {
    std::vector<WindowEvent> due;
    due.swap(queued_);
    for (WindowEvent e : due) windowEvents_.Deliver(e);
    return true;
  }
  void Present(const DrawList&) override {}

  TextureId LoadTexture(const std::string& path, int& width, int& height) override {
    width = height = 0;
    std::ifstream f(path, std::ios::binary);
    return f ? ++nextTexture_ : 0;
  }
  TextureId LoadTextureFromMemory(const std::vector<uint8_t>& bytes, int& width, int& height) override {
    width = height = 0;
    return bytes.empty() ? 0 : ++nextTexture_;
  }
  TextureId LoadTextureFromImage(const Image& image) override { return image.rgba.empty() ? 0 : ++nextTexture_; }
  void UnloadTexture(TextureId) override {}  // a texture here is an id: nothing to free

  SoundId CreateSound(const std::vector<int16_t>& samples, int sampleRate) override {
    sounds_[++nextSound_] = sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0;
    return nextSound_;
  }
  void UnloadSound(SoundId sound) override {
    sounds_.erase(sound);
    std::erase_if(playings_, [sound](const auto& p) { return p.second.sound == sound; });
  }
  PlaybackId PlaySound(SoundId sound, float) override {
    auto it = sounds_.find(sound);
    if (it == sounds_.end()) return 0;
    std::erase_if(playings_, [this](const auto& p) { return p.second.ends <= now_; });
    playings_[++nextPlayback_] = {sound, now_ + it->second};
    return nextPlayback_;
  }
  void StopSound(PlaybackId playback) override { playings_.erase(playback); }
  bool IsSoundPlaying(PlaybackId playback) const override {
    auto it = playings_.find(playback);
    return it != playings_.end() && now_ < it->second.ends - 1e-9;
  }
  bool SaveScreenshot(const std::string&) override { return false; }
  void QueueWindowEvent(WindowEvent event) override { queued_.push_back(event); }

 private:
  struct Playing {
    SoundId sound = 0;
    double ends = 0;  // virtual time the sound is over
  };
  double now_ = 0;
  int nextTexture_ = 0;
  int nextSound_ = 0;
  int nextPlayback_ = 0;
  std::map<SoundId, double> sounds_;  // length in seconds
  std::map<PlaybackId, Playing> playings_;
  std::vector<WindowEvent> queued_;  // delivered at the next PollEvents
  WindowEvents windowEvents_;
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace engine
