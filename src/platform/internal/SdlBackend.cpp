// The SDL2 window backend: a resizable "Morvane" window whose 800 x 600 picture is letterboxed to
// its aspect ratio, frame pacing on the performance counter, keyboard/pointer/text events fed into
// Input, textures from SVG/PNG files (SDL2_image), text (SDL2_ttf), sound (SDL2_mixer) and PNG
// screenshots of the last presented frame.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

#include "platform/Backend.h"
#include "platform/ImageFile.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/internal/SdlAudio.h"
#include "platform/internal/SdlDraw.h"
#include "platform/internal/SdlText.h"

namespace engine {

namespace {


Key KeyOf(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9)
    return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: return Key::Return;
    case SDLK_KP_ENTER: return Key::KeypadEnter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_KP_0: return Key::Alpha0;
    default: break;
  }
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
    return static_cast<Key>(static_cast<int>(Key::Alpha1) + (k - SDLK_KP_1));
  return Key::None;
}

// When the program's own code began (static initialisation, before main): the first frame shown
// logs the time since, the figure of a cabinet's start.
const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();

void LogFirstFrame() {
  const std::chrono::duration<double> since = std::chrono::steady_clock::now() - kProgramStart;
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.3f", since.count());
  Debug::Log(std::string("First frame shown ") + seconds + " s after start");
}

// A texture the game loaded, with its pixel size.
struct LoadedTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
};

class SdlBackend final : public Backend {
 public:
  ~SdlBackend() override { Close(); }

  bool Open(const WindowOptions& options) override;
  void Close() override;
  bool IsHeadless() const override { return false; }
  double Now() const override;
  void PaceFrame(double frameSeconds) override;
  bool PollEvents() override;
  void Present(const DrawList& list) override;
  TextureId LoadTexture(const std::string& path, int& width, int& height) override;
  TextureId LoadTextureFromMemory(const std::vector<uint8_t>& bytes, int& width, int& height) override;
  TextureId LoadTextureFromImage(const Image& image) override;
  void UnloadTexture(TextureId texture) override;
  SoundId CreateSound(const std::vector<int16_t>& samples, int sampleRate) override;
  void UnloadSound(SoundId sound) override { audio_.Destroy(sound); }
  PlaybackId PlaySound(SoundId sound, float volume) override { return audio_.Play(sound, volume); }
  void StopSound(PlaybackId playback) override { audio_.Stop(playback); }
  bool IsSoundPlaying(PlaybackId playback) const override { return audio_.IsPlaying(playback); }
  bool SaveScreenshot(const std::string& path) override;

 private:
  bool CreateWindow(const WindowOptions& options);
  void HandleWindowEvent(const SDL_WindowEvent& e);
  void Draw(const DrawList& list);
  void DrawCommand(const engine::DrawCommand& c);
  TextureId Keep(SDL_Surface* surface, int& width, int& height);

  bool open_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<sdl::TextRenderer> text_;
  sdl::AudioOutput audio_;
  std::map<TextureId, LoadedTexture> textures_;
  TextureId nextTexture_ = 1;
  Uint64 start_ = 0;
  double frequency_ = 1;
  double frameDue_ = 0;     // Now() at which the current frame was due
  long long frames_ = 0;    // frames paced
  long long lateFrames_ = 0;  // frames that missed their slot (a dropped frame)
  WindowEvents windowEvents_;  // focus and minimise into the application's notifications
  bool hasFrame_ = false;
  bool shownOnce_ = false;  // a frame has been shown since the program started
  bool redraw_ = false;     // the window needs the picture again even if the list is the same
  DrawList lastFrame_;      // the frame on screen, redrawn for screenshots
};

// Whether two draw lists give the same picture (the same commands in the same order).
bool SameFrame(const DrawList& x, const DrawList& y) { return std::ranges::equal(x.commands(), y.commands()); }

bool SdlBackend::Open(const WindowOptions& options) {
  if (open_) return true;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    Debug::LogError(std::string("SDL video could not start: ") + SDL_GetError());
    return false;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (!CreateWindow(options)) {
    SDL_Quit();
    return false;
  }
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  if (TTF_Init() != 0) Debug::LogError(std::string("SDL_ttf could not start: ") + TTF_GetError());
  text_ = std::make_unique<sdl::TextRenderer>(renderer_);
  audio_.Open();
  start_ = SDL_GetPerformanceCounter();
  frequency_ = static_cast<double>(SDL_GetPerformanceFrequency());
  frameDue_ = 0;
  open_ = true;
  return true;
}

// Where the window goes: centred at the picture size, or over the whole desktop in full screen.
// A full-screen window is given the desktop's place and size itself, because without a window
// manager (a kiosk cabinet) nobody else resizes it and the picture would be cropped to the
// centre; the logical size then letterboxes the picture to its aspect ratio at any desktop size.
SDL_Rect WindowPlace(const WindowOptions& options, int w, int h) {
  SDL_Rect desktop;
  if (options.fullscreen && SDL_GetDisplayBounds(0, &desktop) == 0) return desktop;
  return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h};
}

bool SdlBackend::CreateWindow(const WindowOptions& options) {
  int w = options.width > 0 ? options.width : 800, h = options.height > 0 ? options.height : 600;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const SDL_Rect place = WindowPlace(options, w, h);
  window_ = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h, flags);
  if (!window_) {
    Debug::LogError(std::string("The window could not be created: ") + SDL_GetError());
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    Debug::LogError(std::string("No renderer for the window: ") + SDL_GetError());
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return false;
  }
  SDL_SetWindowMinimumSize(window_, w / 4, h / 4);
  SDL_RenderSetLogicalSize(renderer_, w, h);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  return true;
}

void SdlBackend::Close() {
  if (!open_) return;
  Debug::Log("Frames shown: " + std::to_string(frames_) + ", dropped: " + std::to_string(lateFrames_));
  audio_.Close();
  text_.reset();
  for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
  textures_.clear();
  lastFrame_.Clear();
  hasFrame_ = false;
  TTF_Quit();
  IMG_Quit();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  window_ = nullptr;
  SDL_Quit();
  open_ = false;
}

double SdlBackend::Now() const {
  if (!open_) return 0;
  return static_cast<double>(SDL_GetPerformanceCounter() - start_) / frequency_;
}

void SdlBackend::PaceFrame(double frameSeconds) {
  double due = frameDue_ + frameSeconds;
  double now = Now();
  ++frames_;
  if (due < now - frameSeconds) {  // more than a frame late: start afresh instead of rushing
    if (frames_ > 1) ++lateFrames_;
    frameDue_ = now;
    return;
  }
  // Sleep out the wait (whole milliseconds, at least one): spinning would keep a core busy.
  while (now < due) {
    SDL_Delay(std::max<Uint32>(1, static_cast<Uint32>((due - now) * 1000)));
    now = Now();
  }
  frameDue_ = due;
}

bool SdlBackend::PollEvents() {
  bool keepOpen = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: keepOpen = false; break;
      case SDL_KEYDOWN:
        if (!e.key.repeat) Input::InjectKey(KeyOf(e.key.keysym.sym), true);
        break;
      case SDL_KEYUP: Input::InjectKey(KeyOf(e.key.keysym.sym), false); break;
      case SDL_TEXTINPUT: Input::InjectText(e.text.text); break;
      case SDL_MOUSEMOTION:
        Input::InjectPointerMove({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT)
          Input::InjectPointer({static_cast<float>(e.button.x), static_cast<float>(e.button.y)},
                               e.type == SDL_MOUSEBUTTONDOWN);
        break;
      case SDL_WINDOWEVENT: HandleWindowEvent(e.window); break;
      default: break;
    }
  }
  return keepOpen;
}

void SdlBackend::HandleWindowEvent(const SDL_WindowEvent& e) {
  redraw_ = true;  // exposed, resized, shown: the window's picture may be gone
  switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: windowEvents_.Deliver(WindowEvent::FocusGained); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: windowEvents_.Deliver(WindowEvent::FocusLost); break;
    case SDL_WINDOWEVENT_MINIMIZED: windowEvents_.Deliver(WindowEvent::Minimized); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: windowEvents_.Deliver(WindowEvent::Restored); break;
    default: break;
  }
}

void SdlBackend::DrawCommand(const engine::DrawCommand& c) {
  switch (c.kind) {
    case DrawCommand::Kind::Texture: {
      auto it = textures_.find(c.texture);
      if (it != textures_.end())
        sdl::DrawTexture(renderer_, it->second.texture, c.source, c.rect, c.transform, c.color);
      break;
    }
    case DrawCommand::Kind::Rect: sdl::FillQuad(renderer_, c.rect, c.transform, c.color); break;
    case DrawCommand::Kind::Line:
      sdl::DrawLine(renderer_, c.points, c.width, c.transform, c.color);
      break;
    case DrawCommand::Kind::Text: text_->Draw(c); break;
  }
}

void SdlBackend::Draw(const DrawList& list) {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  for (const engine::DrawCommand* c : list.Sorted()) DrawCommand(*c);
}

void SdlBackend::Present(const DrawList& list) {
  if (!open_) return;
  // An unchanged picture is not drawn again: an idle screen costs next to nothing.
  if (hasFrame_ && !redraw_ && SameFrame(list, lastFrame_)) return;
  Draw(list);
  SDL_RenderPresent(renderer_);
  if (!shownOnce_) LogFirstFrame();
  shownOnce_ = true;
  lastFrame_ = list;
  hasFrame_ = true;
  redraw_ = false;
}

TextureId SdlBackend::Keep(SDL_Surface* surface, int& width, int& height) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  int w = surface->w, h = surface->h;
  SDL_FreeSurface(surface);
  if (!texture) {
    Debug::LogError(std::string("A texture could not be created: ") + SDL_GetError());
    return 0;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  width = w;
  height = h;
  TextureId id = nextTexture_++;
  textures_[id] = {texture, w, h};
  return id;
}

TextureId SdlBackend::LoadTexture(const std::string& path, int& width, int& height) {
  width = height = 0;
  if (!open_) return 0;
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (!surface) {
    Debug::LogError("Image " + path + " could not be loaded: " + IMG_GetError());
    return 0;
  }
  return Keep(surface, width, height);
}

TextureId SdlBackend::LoadTextureFromMemory(const std::vector<uint8_t>& bytes, int& width,
                                            int& height) {
  width = height = 0;
  if (!open_ || bytes.empty()) return 0;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!surface) {
    Debug::LogError(std::string("Image bytes could not be decoded: ") + IMG_GetError());
    return 0;
  }
  return Keep(surface, width, height);
}

TextureId SdlBackend::LoadTextureFromImage(const Image& image) {
  if (!open_ || image.rgba.empty()) return 0;
  // The surface borrows the pixels; Keep copies them into the texture before freeing it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Debug::LogError(std::string("A picture could not be made a texture: ") + SDL_GetError());
    return 0;
  }
  int width = 0, height = 0;
  return Keep(surface, width, height);
}

void SdlBackend::UnloadTexture(TextureId texture) {
  auto it = textures_.find(texture);
  if (it == textures_.end()) return;
  SDL_DestroyTexture(it->second.texture);
  textures_.erase(it);
  redraw_ = true;
}

SoundId SdlBackend::CreateSound(const std::vector<int16_t>& samples, int sampleRate) {
  return audio_.Create(samples, sampleRate);
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
  if (!open_ || !hasFrame_) return false;
  Draw(lastFrame_);  // the back buffer after a present is undefined: draw the frame again
  SDL_Rect viewport;
  float sx = 1, sy = 1;
  int outW = 0, outH = 0;
  SDL_RenderGetViewport(renderer_, &viewport);
  SDL_RenderGetScale(renderer_, &sx, &sy);
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  int w = std::min(outW, static_cast<int>(viewport.w * sx + 0.5f));
  int h = std::min(outH, static_cast<int>(viewport.h * sy + 0.5f));
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_RGB888);
  if (!shot) return false;
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, shot->pixels,
                                 shot->pitch) == 0;
  if (ok) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(shot->pixels, w, h, 32, shot->pitch,
                                                              SDL_PIXELFORMAT_RGB888);
    ok = picture && IMG_SavePNG(picture, path.c_str()) == 0;
    if (picture) SDL_FreeSurface(picture);
  }
  if (!ok) Debug::LogError("Screenshot " + path + " could not be saved: " + SDL_GetError());
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace engine
