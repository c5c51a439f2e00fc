// The backend interface behind the engine: window (or none), frame pacing, input events,
// textures, fonts, sound and screenshots. SdlBackend draws in a window; HeadlessBackend runs on a
// virtual clock without window, sound or display.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Draw.h"
#include "platform/WindowEvents.h"

namespace engine {
struct Image;
}

namespace engine {

// Window options.
struct WindowOptions {
  std::string title = "Morvane";
  int width = 800;         // picture width
  int height = 600;        // picture height
  bool fullscreen = false;
};

// Handle of a sound held by the backend (0 means none).
using SoundId = int;
// Handle of one playing of a sound (0 means none); never reused within a run.
using PlaybackId = int;

class Backend {
 public:
  virtual ~Backend() = default;
  // Opens the window (or nothing). Returns false when it cannot.
  virtual bool Open(const WindowOptions& options) = 0;
  // Closes everything.
  virtual void Close() = 0;
  // True for the headless backend.
  virtual bool IsHeadless() const = 0;
  // Seconds since Open on the backend's clock (virtual for headless).
  virtual double Now() const = 0;
  // Ends the frame: waits (window) or advances the virtual clock (headless) by frameSeconds.
  virtual void PaceFrame(double frameSeconds) = 0;
  // Feeds this frame's events into Input; returns false when the user closed the window.
  virtual bool PollEvents() = 0;
  // Draws the frame's list and shows it.
  virtual void Present(const DrawList& list) = 0;
  // Loads a texture from a file (SVG or PNG); 0 when it fails. Sets the pixel size.
  virtual TextureId LoadTexture(const std::string& path, int& width, int& height) = 0;
  // Loads a texture from encoded image bytes (PNG/JPEG); 0 when it fails.
  virtual TextureId LoadTextureFromMemory(const std::vector<uint8_t>& bytes, int& width, int& height) = 0;
  // Makes a texture of decoded RGBA pixels (a resampled photo); 0 for an empty picture.
  virtual TextureId LoadTextureFromImage(const Image& image) = 0;
  // Frees a texture of LoadTexture or LoadTextureFromMemory; drawing it afterwards draws nothing.
  // An unknown id (or 0) is ignored.
  virtual void UnloadTexture(TextureId texture) = 0;
  // Creates a sound from mono 16-bit samples at the given rate.
  virtual SoundId CreateSound(const std::vector<int16_t>& samples, int sampleRate) = 0;
  // Frees a sound of CreateSound, stopping its playings. An unknown id (or 0) is ignored.
  virtual void UnloadSound(SoundId sound) = 0;
  // Plays a sound once at volume 0..1; returns the playing (0 when nothing plays).
  virtual PlaybackId PlaySound(SoundId sound, float volume) = 0;
  // Stops a playing at once (a finished or unknown one is ignored).
  virtual void StopSound(PlaybackId playback) = 0;
  // True while the playing is heard (on the virtual clock when headless).
  virtual bool IsSoundPlaying(PlaybackId playback) const = 0;
  // Saves the last presented frame as PNG; false when there is no picture.
  virtual bool SaveScreenshot(const std::string& path) = 0;
  // Queues a window event for the next PollEvents, as a window system would report it (the
  // headless backend; tests stand in for the window system). The window backend takes its events
  // from the window and ignores this.
  virtual void QueueWindowEvent(WindowEvent) {}
};

// The headless backend (virtual clock, scripted input, draws nothing).
std::unique_ptr<Backend> MakeHeadlessBackend();
// The SDL2 window backend.
std::unique_ptr<Backend> MakeSdlBackend();

}  // namespace engine
