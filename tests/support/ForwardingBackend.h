// A backend that hands every call to a headless backend of its own: a test overrides only the
// calls it records, and the rest behaves as headless.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/ImageFile.h"

namespace engine {

// Passes backend calls through to a private headless backend, so that a subclass can intercept
// single calls. The inner backend is a separate object: calls it makes on itself do not reach the
// subclass's overrides. An override that still wants the headless effect must call the
// ForwardingBackend version, because inner_ is private.
class ForwardingBackend : public Backend {
 public:
  bool Open(const WindowOptions& o) override { return inner_->Open(o); }
  void Close() override { inner_->Close(); }
  // Answered here without asking the inner backend, so it holds before Open as well.
  bool IsHeadless() const override { return true; }
  double Now() const override { return inner_->Now(); }
  void PaceFrame(double s) override { inner_->PaceFrame(s); }
  bool PollEvents() override { return inner_->PollEvents(); }
  void Present(const DrawList& l) override { inner_->Present(l); }
  // The width and height references go straight through, so the inner backend writes into the
  // caller's own variables.
  TextureId LoadTexture(const std::string& p, int& w, int& h) override { return inner_->LoadTexture(p, w, h); }
  TextureId LoadTextureFromMemory(const std::vector<uint8_t>& b, int& w, int& h) override {
    return inner_->LoadTextureFromMemory(b, w, h);
  }
  TextureId LoadTextureFromImage(const engine::Image& i) override { return inner_->LoadTextureFromImage(i); }
  void UnloadTexture(TextureId t) override { inner_->UnloadTexture(t); }
  SoundId CreateSound(const std::vector<int16_t>& s, int rate) override { return inner_->CreateSound(s, rate); }
  void UnloadSound(SoundId s) override { inner_->UnloadSound(s); }
  PlaybackId PlaySound(SoundId s, float v) override { return inner_->PlaySound(s, v); }
  void StopSound(PlaybackId p) override { inner_->StopSound(p); }
  bool IsSoundPlaying(PlaybackId p) const override { return inner_->IsSoundPlaying(p); }
  bool SaveScreenshot(const std::string& p) override { return inner_->SaveScreenshot(p); }
  void QueueWindowEvent(WindowEvent e) override { inner_->QueueWindowEvent(e); }

 private:
  // Created with each instance and owned by it, so two forwarding backends share no inner object.
  std::unique_ptr<Backend> inner_ = MakeHeadlessBackend();
};

}  // namespace engine
