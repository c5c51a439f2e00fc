// The headless backend: no window, sound or display; a virtual clock that advances exactly by the
// frame time, so tests and soak runs play minutes of game in milliseconds.
#include <fstream>

#include "platform/Backend.h"

namespace engine {

namespace {

class HeadlessBackend final : public Backend {
 public:
  bool Open(const WindowOptions&) override { return true; }
  void Close() override {}
  bool IsHeadless() const override { return true; }
  double Now() const override { return now_; }
  void PaceFrame(double frameSeconds) override { now_ += frameSeconds; }
  bool PollEvents() override { return true; }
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
  SoundId CreateSound(const std::vector<int16_t>&, int) override { return ++nextSound_; }
  void PlaySound(SoundId, float) override {}
  bool SaveScreenshot(const std::string&) override { return false; }

 private:
  double now_ = 0;
  int nextTexture_ = 0;
  int nextSound_ = 0;
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace engine
