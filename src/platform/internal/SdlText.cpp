// SDL_ttf text drawing with font, piece and layout caches (see SdlText.h).
#include "platform/internal/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <list>
#include <unordered_map>

#include "platform/Log.h"
#include "platform/internal/SdlDraw.h"
#include "platform/TextMarkup.h"

#ifndef MORVANE_SOURCE_DIR
// Draws text commands by turning coloured runs into cached textures. Draw derives a pixel size
// from the font size and the renderer's scale, fetches the font and the layout for it, then places
// each line and hands its runs to DrawTexture. Glyphs are rendered in output pixels, while layout
// and placement use picture units, so measured sizes are divided by the scale. Fonts, pieces and
// layouts sit in least-recently-used caches whose text keys hold what their content depends on,
// and a miss fills the cache on the way.
#define MORVANE_SOURCE_DIR "."
#endif

namespace engine::sdl {

namespace {

constexpr size_t kFontLimit = 16;      // font sizes kept open
constexpr size_t kPieceLimit = 512;    // rendered text pieces kept as textures
constexpr size_t kLayoutLimit = 256;   // laid-out texts kept

// A small least-recently-used map from text keys to values, with a release function for evicted
// values.
template <class V>
class Lru {
 public:
  Lru(size_t limit, std::function<void(V&)> release) : limit_(limit), release_(std::move(release)) {}
  ~Lru() { Clear(); }
  Lru(const Lru&) = delete;
  Lru& operator=(const Lru&) = delete;

  // A hit moves the entry to the front. Splicing a list keeps its iterators valid, so index_ needs
  // no update. The pointer holds until the entry is evicted or the cache cleared.
  V* Find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->second;
  }
  // Callers insert only after Find has missed, which keeps one list entry per key. The new entry
  // is at the front and eviction takes the back, so the returned reference survives with any limit
  // above zero.
  V& Insert(const std::string& key, V value) {
    order_.emplace_front(key, std::move(value));
    index_[key] = order_.begin();
    while (order_.size() > limit_) {
      if (release_) release_(order_.back().second);
      // The key is read from the list entry, so the index is erased before the entry is popped.
      index_.erase(order_.back().first);
      order_.pop_back();
    }
    return order_.front().second;
  }
  void Clear() {
    if (release_)
      for (auto& entry : order_) release_(entry.second);
    order_.clear();
    index_.clear();
  }

 private:
  size_t limit_;
  std::function<void(V&)> release_;
  std::list<std::pair<std::string, V>> order_;
  std::unordered_map<std::string, typename std::list<std::pair<std::string, V>>::iterator> index_;
};

// A piece of text rendered white (tinted when drawn).
struct Piece {
  // Stays null when rendering failed; such a piece is cached too, so the failure is not repeated
  // on each draw.
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
};

// The value counts along a row first: 5 is column 2 in row 1, right and middle.
int Column(TextAlign a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAlign a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

// Content larger than the room spills over: with start 10, room 100 and size 120, centring gives 0
// and end alignment gives -10.
float AlignedStart(int where, float start, float room, float size) {
  if (where == 1) return start + (room - size) / 2;
  if (where == 2) return start + room - size;
  return start;
}

std::string ColorKey(const Color& c) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.4f,%.4f,%.4f,%.4f", c.r, c.g, c.b, c.a);
  return buf;
}

}  // namespace

std::string FindFontFile() {
  // With an error code the file checks do not throw; a path that cannot be examined counts as no
  // file.
  std::error_code ec;
  if (const char* env = std::getenv("MORVANE_FONT"); env && std::filesystem::is_regular_file(env, ec))
    return env;
  static const char* const kCandidates[] = {
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
      "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
      "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
      "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans-Bold.ttf",
      MORVANE_SOURCE_DIR "/assets/fonts/DejaVuSans-Bold.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/TTF/DejaVuSans.ttf",
      "/usr/share/fonts/dejavu/DejaVuSans.ttf",
      MORVANE_SOURCE_DIR "/assets/fonts/DejaVuSans.ttf",
  };
  for (const char* path : kCandidates)
    if (std::filesystem::is_regular_file(path, ec)) return path;
  return "";
}

struct TextRenderer::Impl {
  SDL_Renderer* renderer;
  std::string fontPath;
  // Set before the search, so a missing font is looked for and logged once.
  bool searched = false;
  Lru<TTF_Font*> fonts{kFontLimit, [](TTF_Font*& f) { TTF_CloseFont(f); }};
  // The caches release their textures and fonts on destruction, so this object has to go before
  // the SDL renderer and SDL_ttf are shut down.
  Lru<Piece> pieces{kPieceLimit, [](Piece& p) { SDL_DestroyTexture(p.texture); }};
  Lru<std::vector<TextLine>> layouts{kLayoutLimit, nullptr};

  explicit Impl(SDL_Renderer* r) : renderer(r) {}

  // Picture units to output pixels.
  float Scale() const {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    // Callers divide by this value, so zero must not get through.
    return sy > 0 ? sy : 1.0f;
  }

  TTF_Font* Font(int pixels) {
    if (!searched) {
      searched = true;
      fontPath = FindFontFile();
      if (fontPath.empty())
        Debug::LogError("No font found (DejaVu Sans Bold, package fonts-dejavu-core): texts are not drawn");
    }
    if (fontPath.empty()) return nullptr;
    std::string key = std::to_string(pixels);
    if (TTF_Font** f = fonts.Find(key)) return *f;
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), pixels);
    if (!font) {
      Debug::LogError("Font " + fontPath + " could not be opened: " + TTF_GetError());
      // The empty path, with searched still set, stops further attempts: later texts return early
      // instead of logging the same error again, even at sizes already open.
      fontPath.clear();
      return nullptr;
    }
    return fonts.Insert(key, font);
  }

  float MeasurePixels(TTF_Font* font, std::string_view text) {
    int w = 0, h = 0;
    // SDL_ttf expects a terminated string, which a view does not promise.
    std::string s(text);
    return TTF_SizeUTF8(font, s.c_str(), &w, &h) == 0 ? static_cast<float>(w) : 0.0f;
  }

  const Piece* Rendered(TTF_Font* font, int pixels, const std::string& text) {
    // Colour is left out of the key because pieces are rendered white; one texture serves a text
    // in all its tints.
    std::string key = std::to_string(pixels) + '\x1f' + text;
    if (Piece* p = pieces.Find(key)) return p->texture ? p : nullptr;
    Piece piece;
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
      piece.texture = SDL_CreateTextureFromSurface(renderer, s);
      piece.width = s->w;
      piece.height = s->h;
      SDL_FreeSurface(s);
      if (piece.texture) SDL_SetTextureBlendMode(piece.texture, SDL_BLENDMODE_BLEND);
    }
    // The stored copy is returned, and it lasts until a later insertion evicts it, so the caller
    // uses it before asking for the next piece.
    Piece& stored = pieces.Insert(key, piece);
    return stored.texture ? &stored : nullptr;
  }

  const std::vector<TextLine>& Layout(const DrawCommand& c, TTF_Font* font, int pixels, float scale) {
    float wrapWidth = c.wrap && c.rect.w > 0 ? c.rect.w : 0;
    // Colour belongs in this key because the runs carry their resolved colours. Position and
    // alignment do not, so a text that only moves keeps its layout.
    std::string key = std::to_string(pixels) + '\x1f' + std::to_string(wrapWidth) + '\x1f' +
                      ColorKey(c.color) + '\x1f' + c.text;
    if (auto* lines = layouts.Find(key)) return *lines;
    // Widths are converted to picture units, the unit of wrapWidth.
    auto measure = [&](std::string_view s) { return MeasurePixels(font, s) / scale; };
    return layouts.Insert(key, LayoutRuns(ParseColorMarkup(c.text, c.color), wrapWidth, measure));
  }

  void Draw(const DrawCommand& c) {
    if (c.text.empty() || c.color.a <= 0 || c.fontSize <= 0) return;
    float scale = Scale();
    // A font size of 24 at scale 1.5 opens a 36 pixel font; the clamp keeps extreme sizes from
    // asking for an empty or huge one.
    int pixels = std::clamp(static_cast<int>(std::lround(c.fontSize * scale)), 1, 1024);
    TTF_Font* font = Font(pixels);
    if (!font) return;
    // The reference stays valid through the loops below, since they insert into the piece cache
    // and not into the layouts.
    const std::vector<TextLine>& lines = Layout(c, font, pixels, scale);
    float lineHeight = static_cast<float>(TTF_FontLineSkip(font)) / scale;
    // The lines are aligned as one block: three lines of 20 in a height of 100 start 20 down for
    // middle and 40 down for lower.
    float y = AlignedStart(Row(c.align), c.rect.y, c.rect.h, lineHeight * lines.size());
    for (const TextLine& line : lines) {
      float x = AlignedStart(Column(c.align), c.rect.x, c.rect.w, line.width);
      for (const TextRun& run : line.runs) {
        if (const Piece* p = Rendered(font, pixels, run.text))
          DrawTexture(renderer, p->texture, {}, {x, y, p->width / scale, p->height / scale},
                      c.transform, run.color);
        // The position advances even when a piece could not be rendered, so the following runs
        // keep their places.
        x += MeasurePixels(font, run.text) / scale;
      }
      y += lineHeight;
    }
  }
};

TextRenderer::TextRenderer(SDL_Renderer* renderer) : impl_(std::make_unique<Impl>(renderer)) {}

// Defined here because destroying the unique_ptr needs the complete Impl.
TextRenderer::~TextRenderer() = default;

void TextRenderer::Draw(const DrawCommand& command) { impl_->Draw(command); }

const std::string& TextRenderer::fontPath() const { return impl_->fontPath; }

}  // namespace engine::sdl
