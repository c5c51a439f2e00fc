// The resource store: sprites (SVG or PNG files under the asset root), sprite sheets described by
// <path>.sheet.json, and sound clips made from synthesized samples. Everything is cached; missing
// or broken assets are logged once with their file and give placeholders, never exceptions. A
// window gets an SVG picture's pixels from its bake (BakedArt.h) when one was made from the same
// bytes, sparing the rasterizer at start.
#include "platform/Resources.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/BakedArt.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/AppInfo.h"
#include "platform/Log.h"

#ifndef MORVANE_SOURCE_DIR
#define MORVANE_SOURCE_DIR "."
#endif

namespace engine {

namespace {

namespace fs = std::filesystem;

// A texture loaded from one file, shared by the sprites and sheets that use it.
struct LoadedTexture {
  TextureId id = 0;
  int width = 0, height = 0;
  std::string fault;  // why id is 0: what is wrong with the file
};

// The default asset root and the folder its pictures are baked into: beside the program in a
// build, share/morvane/baked-art when installed.
std::string DefaultRoot() { return AppInfo::shareFolder() + "/assets"; }
std::string DefaultBakedRoot() {
  std::error_code ec;
  const fs::path beside = fs::read_symlink("/proc/self/exe", ec).parent_path() / "baked-art";
  if (!ec && fs::is_directory(beside, ec)) return beside.string();
  return AppInfo::shareFolder() + "/baked-art";
}

struct ResourceState {
  std::string root = DefaultRoot();
  std::string bakedRoot = DefaultBakedRoot();
  std::map<std::string, LoadedTexture, std::less<>> textures;   // by file path
  std::map<std::string, SpritePtr, std::less<>> sprites;        // by resource path
  std::map<std::string, std::vector<SpritePtr>, std::less<>> sheets;
  std::map<std::string, AudioClipPtr, std::less<>> clips;
  std::map<std::string, ResourceProblem, std::less<>> problems;  // by resource path, logged once
};

ResourceState& S() {
  static ResourceState s;
  return s;
}

// Logs an error about a resource path and its file once (until the next Clear).
void ReportOnce(const std::string& key, const std::string& file, const std::string& message) {
  if (S().problems.emplace(key, ResourceProblem{file, message}).second) Debug::LogError(message);
}

// Key of the problems of a sheet's image, beside those of its description.
std::string ImageKey(std::string_view sheetPath) { return std::string(sheetPath) + "#image"; }

// Last component of a resource path ("Game/telab" -> "telab").
std::string BaseName(std::string_view path) {
  size_t slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::ostringstream ss;
  ss << f.rdbuf();
  out = ss.str();
  return true;
}

// Number at the start of an SVG length ("120", "120.5px"); 0 for units we cannot turn into pixels.
float SvgLength(const std::string& value) {
  char* end = nullptr;
  float v = std::strtof(value.c_str(), &end);
  if (end == value.c_str() || v <= 0) return 0;
  std::string unit(end);
  if (unit.empty() || unit == "px") return v;
  if (unit == "pt") return v * 4.0f / 3.0f;
  return 0;  // percentages and physical units need a viewport: fall back to the viewBox
}

// Value of attribute name inside the tag text, or "".
std::string Attribute(const std::string& tag, const std::string& name) {
  size_t pos = 0;
  while ((pos = tag.find(name, pos)) != std::string::npos) {
    bool boundary = pos == 0 || std::isspace(static_cast<unsigned char>(tag[pos - 1]));
    size_t eq = tag.find_first_not_of(" \t\r\n", pos + name.size());
    if (boundary && eq != std::string::npos && tag[eq] == '=') {
      size_t q = tag.find_first_not_of(" \t\r\n", eq + 1);
      if (q == std::string::npos || (tag[q] != '"' && tag[q] != '\'')) return "";
      size_t close = tag.find(tag[q], q + 1);
      if (close == std::string::npos) return "";
      return tag.substr(q + 1, close - q - 1);
    }
    pos += name.size();
  }
  return "";
}

// Natural pixel size of an SVG file from its root element (width/height, else the viewBox).
bool SvgNaturalSize(const std::string& text, float& width, float& height) {
  size_t start = text.find("<svg");
  if (start == std::string::npos) return false;
  size_t end = text.find('>', start);
  if (end == std::string::npos) return false;
  std::string tag = text.substr(start, end - start);
  width = SvgLength(Attribute(tag, "width"));
  height = SvgLength(Attribute(tag, "height"));
  if (width > 0 && height > 0) return true;
  std::string boxText = Attribute(tag, "viewBox");
  for (char& c : boxText)
    if (c == ',') c = ' ';
  std::istringstream parts(boxText);
  float x = 0, y = 0, w = 0, h = 0;
  if (parts >> x >> y >> w >> h && w > 0 && h > 0) {
    width = w;
    height = h;
    return true;
  }
  return false;
}

// Natural pixel size of a PNG file from its header.
bool PngNaturalSize(const std::string& bytes, float& width, float& height) {
  static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (bytes.size() < 24 || bytes.compare(0, 8, reinterpret_cast<const char*>(kSig), 8) != 0)
    return false;
  auto be32 = [&](size_t at) {
    return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
           (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
  };
  width = static_cast<float>(be32(16));
  height = static_cast<float>(be32(20));
  return width > 0 && height > 0;
}

// Why an SVG file was cut short, or "". A rasteriser draws what it has read of such a file
// without a word, which shows as a blank or half-drawn picture. (The window's PNG and JPEG
// decoders refuse a cut file by themselves.)
std::string CutShort(const std::string& file, const std::string& bytes) {
  if (!file.ends_with(".svg")) return "";
  size_t end = bytes.find_last_not_of(" \t\r\n");
  std::string text = bytes.substr(0, end == std::string::npos ? 0 : end + 1);
  if (text.ends_with("</svg>")) return "";
  size_t root = text.find("<svg");
  size_t rootEnd = root == std::string::npos ? root : text.find('>', root);
  if (rootEnd != std::string::npos && text[rootEnd - 1] == '/' && rootEnd + 1 == text.size()) return "";
  return "is cut short (it does not end with the closing </svg>)";
}

// Size from the file itself, for backends that report none (headless).
void FileNaturalSize(const std::string& file, const std::string& bytes, int& width, int& height) {
  float w = 0, h = 0;
  bool ok = file.ends_with(".png") ? PngNaturalSize(bytes, w, h) : SvgNaturalSize(bytes, w, h);
  if (ok) {
    width = static_cast<int>(w + 0.5f);
    height = static_cast<int>(h + 0.5f);
  }
}

// The pixels baked from this SVG file, when a fresh bake of exactly these bytes exists. Only a
// window wants them: the headless backend keeps no pixels and gets the file, as ever.
std::optional<Image> BakedPixels(const std::string& file, const std::string& bytes) {
  const std::string& root = S().root;
  if (S().bakedRoot.empty() || !file.ends_with(".svg") || Engine::backend().IsHeadless()) return std::nullopt;
  if (file.size() <= root.size() || file.compare(0, root.size(), root) != 0 || file[root.size()] != '/')
    return std::nullopt;
  return BakedArt::Read(BakedArt::FileFor(S().bakedRoot, file.substr(root.size() + 1)), bytes);
}

// The texture of the file's baked pixels, or of the file itself.
TextureId LoadPixels(const std::string& file, const std::string& bytes, int& width, int& height) {
  std::optional<Image> baked = BakedPixels(file, bytes);
  if (!baked) return Engine::backend().LoadTexture(file, width, height);
  width = baked->width;
  height = baked->height;
  return Engine::backend().LoadTextureFromImage(*baked);
}

// Texture of a file, loaded once; id 0 (with the fault) when the file is unreadable or cut short,
// or the backend cannot load it.
LoadedTexture LoadTextureFile(const std::string& file) {
  LoadedTexture t;
  std::string bytes;
  t.fault = ReadFile(file, bytes) ? CutShort(file, bytes) : "cannot be read";
  if (!t.fault.empty()) return t;
  t.id = LoadPixels(file, bytes, t.width, t.height);
  if (t.id == 0) t.fault = "could not be loaded";
  else if (t.width <= 0 || t.height <= 0) FileNaturalSize(file, bytes, t.width, t.height);
  return t;
}

const LoadedTexture& TextureOf(const std::string& file) {
  auto it = S().textures.find(file);
  if (it != S().textures.end()) return it->second;
  return S().textures.emplace(file, LoadTextureFile(file)).first->second;
}

// The first existing file among path.svg and path.png under the root, or "".
std::string FindImage(std::string_view path) {
  for (const char* ext : {".svg", ".png"}) {
    std::string file = S().root + "/" + std::string(path) + ext;
    std::error_code ec;
    if (fs::is_regular_file(file, ec)) return file;
  }
  return "";
}

SpritePtr Placeholder(std::string_view path, std::string name) {
  auto s = std::make_shared<Sprite>();
  s->name = std::move(name);
  s->path = std::string(path);
  s->missing = true;
  return s;
}

SpritePtr LoadSpriteFile(std::string_view path) {
  std::string file = FindImage(path);
  if (file.empty()) {
    const std::string wanted = S().root + "/" + std::string(path) + ".svg";
    ReportOnce(std::string(path), wanted,
               "Missing sprite \"" + std::string(path) + "\" (no " + S().root + "/" + std::string(path) +
                   ".svg or .png)");
    return Placeholder(path, BaseName(path));
  }
  const LoadedTexture& t = TextureOf(file);
  if (t.id == 0) {
    ReportOnce(std::string(path), file, "Broken sprite \"" + std::string(path) + "\": " + file + " " + t.fault);
    return Placeholder(path, BaseName(path));
  }
  auto s = std::make_shared<Sprite>();
  s->name = BaseName(path);
  s->path = std::string(path);
  s->texture = t.id;
  s->width = static_cast<float>(t.width);
  s->height = static_cast<float>(t.height);
  return s;
}

// One sheet entry; false (with *why) when a field is missing or of the wrong kind.
bool ReadSheetEntry(const Json& e, std::string& name, Rect& r, std::string* why) {
  if (!e.is_object()) return *why = "an entry is not an object", false;
  const Json* n = JsonMember(e, "name");
  if (!n || !n->is_string()) return *why = "an entry has no \"name\" text", false;
  name = n->get<std::string>();
  float* fields[] = {&r.x, &r.y, &r.w, &r.h};
  const char* keys[] = {"x", "y", "w", "h"};
  for (int i = 0; i < 4; ++i) {
    const Json* v = JsonMember(e, keys[i]);
    if (!v || !v->is_number()) return *why = "entry \"" + name + "\" has no number \"" + keys[i] + "\"", false;
    *fields[i] = v->get<float>();
  }
  if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0)
    return *why = "entry \"" + name + "\" has an empty or negative rectangle", false;
  return true;
}

// The texture of a sheet's image, a file next to the sheet; id 0 (logged) when it cannot load.
LoadedTexture SheetTexture(std::string_view path, const std::string& sheetFile,
                           const std::string& image) {
  std::string imageFile = fs::path(sheetFile).parent_path().string() + "/" + image;
  std::error_code ec;
  LoadedTexture t = fs::is_regular_file(imageFile, ec) ? TextureOf(imageFile) : LoadedTexture{0, 0, 0, "is missing"};
  if (t.id == 0)
    ReportOnce(ImageKey(path), imageFile, "Sheet \"" + std::string(path) + "\": image " + imageFile + " " + t.fault);
  return t;
}

SpritePtr SheetSprite(std::string_view path, std::string name, const Rect& r, TextureId texture) {
  auto s = std::make_shared<Sprite>();
  s->name = std::move(name);
  s->path = std::string(path);
  s->texture = texture;
  s->source = r;
  s->width = r.w;
  s->height = r.h;
  s->missing = texture == 0;
  return s;
}

std::vector<SpritePtr> ParseSheet(std::string_view path, const std::string& file,
                                  const std::string& text) {
  auto fail = [&](const std::string& why) {
    ReportOnce(std::string(path), file, "Broken sheet \"" + std::string(path) + "\" (" + file + "): " + why);
    return std::vector<SpritePtr>{};
  };
  std::string error;
  auto doc = ParseJson(text, &error);
  if (!doc) return fail("not JSON: " + error);
  if (!doc->is_object()) return fail("not a JSON object");
  std::string image = JsonString(*doc, "image");
  const Json* list = JsonMember(*doc, "sprites");
  if (image.empty()) return fail("no \"image\"");
  if (!list || !list->is_array()) return fail("no \"sprites\" list");

  std::vector<std::pair<std::string, Rect>> entries;
  for (const Json& e : *list) {
    std::string name, why;
    Rect r;
    if (!ReadSheetEntry(e, name, r, &why)) return fail(why);
    entries.emplace_back(std::move(name), r);
  }
  LoadedTexture t = SheetTexture(path, file, image);
  std::vector<SpritePtr> out;
  for (auto& [name, r] : entries) out.push_back(SheetSprite(path, std::move(name), r, t.id));
  return out;
}

std::vector<SpritePtr> LoadSheetFile(std::string_view path) {
  std::string file = S().root + "/" + std::string(path) + ".sheet.json";
  std::string text;
  if (!ReadFile(file, text)) {
    ReportOnce(std::string(path), file, "Missing sheet \"" + std::string(path) + "\" (no " + file + ")");
    return {};
  }
  return ParseSheet(path, file, text);
}

// The backend to free in, or null when the engine is not running (a closed backend has freed all).
Backend* RunningBackend() { return Engine::IsRunning() ? &Engine::backend() : nullptr; }

// Frees the textures that no cached sprite or sheet uses any more, and forgets failed loads (so
// that a file mended since is read again).
void ReleaseUnusedTextures() {
  std::set<TextureId> used;
  for (const auto& [path, sprite] : S().sprites) used.insert(sprite->texture);
  for (const auto& [path, sheet] : S().sheets)
    for (const SpritePtr& sprite : sheet) used.insert(sprite->texture);
  Backend* backend = RunningBackend();
  std::erase_if(S().textures, [&](const auto& entry) {
    const TextureId id = entry.second.id;
    if (id != 0 && used.count(id)) return false;
    if (id != 0 && backend) backend->UnloadTexture(id);
    return true;
  });
}

// Drops every cached sprite and sheet and frees their textures.
void DropPictures() {
  S().sprites.clear();
  S().sheets.clear();
  ReleaseUnusedTextures();
}

}  // namespace

void Resources::SetAssetRoot(std::string root) {
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  S().root = root.empty() ? DefaultRoot() : std::move(root);
  S().bakedRoot = S().root == DefaultRoot() ? DefaultBakedRoot() : "";
  DropPictures();
  S().problems.clear();
}

const std::string& Resources::AssetRoot() { return S().root; }

void Resources::SetBakedRoot(std::string root) {
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  S().bakedRoot = std::move(root);
  DropPictures();
}

const std::string& Resources::BakedRoot() { return S().bakedRoot; }

SpritePtr Resources::LoadSprite(std::string_view path) {
  auto it = S().sprites.find(path);
  if (it != S().sprites.end()) return it->second;
  SpritePtr s = LoadSpriteFile(path);
  S().sprites.emplace(std::string(path), s);
  return s;
}

std::vector<SpritePtr> Resources::LoadSheet(std::string_view path) {
  auto it = S().sheets.find(path);
  if (it != S().sheets.end()) return it->second;
  auto sheet = LoadSheetFile(path);
  S().sheets.emplace(std::string(path), sheet);
  return sheet;
}

std::optional<ResourceProblem> Resources::ProblemOf(std::string_view path) {
  for (const std::string& key : {std::string(path), ImageKey(path)}) {
    auto it = S().problems.find(key);
    if (it != S().problems.end()) return it->second;
  }
  return std::nullopt;
}

std::vector<std::string> Resources::Requested() {
  std::vector<std::string> out;
  for (const auto& [path, sprite] : S().sprites) out.push_back(path);
  for (const auto& [path, sheet] : S().sheets) out.push_back(path);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

AudioClipPtr Resources::CreateClip(std::string name, const std::vector<int16_t>& samples,
                                   int sampleRate) {
  auto it = S().clips.find(name);
  if (it != S().clips.end()) return it->second;
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  if (sampleRate <= 0) {
    Debug::LogError("Sound clip \"" + name + "\" has no sample rate; it stays silent");
  } else if (!samples.empty()) {
    clip->sound = Engine::backend().CreateSound(samples, sampleRate);
    clip->length = static_cast<double>(samples.size()) / sampleRate;
  }
  S().clips.emplace(std::move(name), clip);
  return clip;
}

AudioClipPtr Resources::FindClip(std::string_view name) {
  auto it = S().clips.find(name);
  return it != S().clips.end() ? it->second : nullptr;
}

bool Resources::UnloadSprite(std::string_view path) {
  auto it = S().sprites.find(path);
  if (it == S().sprites.end()) return false;
  S().sprites.erase(it);
  S().problems.erase(std::string(path));
  ReleaseUnusedTextures();
  return true;
}

bool Resources::UnloadSheet(std::string_view path) {
  auto it = S().sheets.find(path);
  if (it == S().sheets.end()) return false;
  S().sheets.erase(it);
  S().problems.erase(std::string(path));
  S().problems.erase(ImageKey(path));
  ReleaseUnusedTextures();
  return true;
}

bool Resources::UnloadClip(std::string_view name) {
  auto it = S().clips.find(name);
  if (it == S().clips.end()) return false;
  if (Backend* backend = RunningBackend(); backend && it->second->sound != 0) backend->UnloadSound(it->second->sound);
  S().clips.erase(it);
  return true;
}

void Resources::Clear() {
  DropPictures();
  while (!S().clips.empty()) UnloadClip(std::string(S().clips.begin()->first));
  std::string root = S().root, bakedRoot = S().bakedRoot;
  S() = ResourceState{};
  S().root = std::move(root);
  S().bakedRoot = std::move(bakedRoot);
}

}  // namespace engine
