// The baked picture file (see BakedArt.h): a 40-byte header, then the pixels as runs. The header
// is "MVBAKED1", width and height (32 bits each), the source's fingerprint and length and the
// length of the runs (64 bits each), all little-endian. A run is a 32-bit word: with its top bit
// set, the next pixel repeated (word & 0x7fffffff) times; without, that many pixels follow as they
// are. The art is mostly flat colour and transparent margins, which the repeats shrink to a
// fraction without costing the reader more than a copy.
#include "platform/BakedArt.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'M', 'V', 'B', 'A', 'K', 'E', 'D', '1'};
constexpr size_t kHeaderBytes = 40;
constexpr uint32_t kRepeat = 0x80000000u;
constexpr uint32_t kMaxRun = 0x7fffffffu;
constexpr uint32_t kMaxSide = 8192;  // larger sides mean a damaged header, not a picture
constexpr size_t kShortestRepeat = 3;  // a run this long is cheaper as a repeat than as literals

struct Header {
  uint32_t width = 0, height = 0;
  uint64_t fingerprint = 0, sourceLength = 0, runBytes = 0;
};

void Put(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

uint64_t Get(const char* at, int bytes) {
  uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= uint64_t(static_cast<uint8_t>(at[i])) << (8 * i);
  return value;
}

uint32_t PixelAt(const Image& image, size_t i) {
  uint32_t p;
  std::memcpy(&p, &image.rgba[i * 4], 4);
  return p;
}

// Identical pixels from i on (at most kMaxRun).
size_t RunLength(const Image& image, size_t i, size_t count) {
  size_t end = i + 1;
  const uint32_t p = PixelAt(image, i);
  while (end < count && end - i < kMaxRun && PixelAt(image, end) == p) ++end;
  return end - i;
}

std::string EncodeRuns(const Image& image) {
  std::string out;
  const size_t count = static_cast<size_t>(image.width) * image.height;
  size_t i = 0;
  while (i < count) {
    size_t run = RunLength(image, i, count);
    if (run >= kShortestRepeat) {
      Put(out, kRepeat | static_cast<uint32_t>(run), 4);
      out.append(reinterpret_cast<const char*>(&image.rgba[i * 4]), 4);
      i += run;
      continue;
    }
    size_t end = i + run;  // literals up to the next worthwhile repeat
    while (end < count && end - i < kMaxRun && RunLength(image, end, count) < kShortestRepeat) ++end;
    Put(out, static_cast<uint32_t>(end - i), 4);
    out.append(reinterpret_cast<const char*>(&image.rgba[i * 4]), (end - i) * 4);
    i = end;
  }
  return out;
}

// Calls use(pixels so far, run length, repeat, its bytes) for each run; false when the runs do not
// fill count pixels exactly.
template <class Use>
bool WalkRuns(const char* runs, size_t length, size_t count, Use use) {
  size_t at = 0, filled = 0;
  while (at + 4 <= length) {
    const uint32_t word = static_cast<uint32_t>(Get(runs + at, 4));
    const size_t n = word & kMaxRun;
    const bool repeat = word & kRepeat;
    at += 4;
    const size_t bytes = repeat ? 4 : n * 4;
    if (n == 0 || filled + n > count || at + bytes > length) return false;
    use(filled, n, repeat, runs + at);
    at += bytes;
    filled += n;
  }
  return at == length && filled == count;
}

// The runs into the picture's pixels, once they are known to fill it (a damaged header cannot make
// it allocate a picture its runs do not describe).
bool DecodeRuns(const char* runs, size_t length, Image& image) {
  const size_t count = static_cast<size_t>(image.width) * image.height;
  if (!WalkRuns(runs, length, count, [](size_t, size_t, bool, const char*) {})) return false;
  image.rgba.resize(count * 4);
  uint8_t* pixels = image.rgba.data();
  return WalkRuns(runs, length, count, [pixels](size_t filled, size_t n, bool repeat, const char* data) {
    if (!repeat) return static_cast<void>(std::memcpy(pixels + filled * 4, data, n * 4));
    for (size_t k = 0; k < n; ++k) std::memcpy(pixels + (filled + k) * 4, data, 4);
  });
}

bool ParseHeader(const char* at, Header& h) {
  if (std::memcmp(at, kMagic, sizeof kMagic) != 0) return false;
  h.width = static_cast<uint32_t>(Get(at + 8, 4));
  h.height = static_cast<uint32_t>(Get(at + 12, 4));
  h.fingerprint = Get(at + 16, 8);
  h.sourceLength = Get(at + 24, 8);
  h.runBytes = Get(at + 32, 8);
  return h.width > 0 && h.height > 0 && h.width <= kMaxSide && h.height <= kMaxSide;
}

bool SameSource(const Header& h, std::string_view sourceBytes) {
  return h.sourceLength == sourceBytes.size() && h.fingerprint == BakedArt::Fingerprint(sourceBytes);
}

// The header of a baked file; nullopt when there is none, false in *damaged when it is unreadable.
std::optional<Header> ReadHeader(std::ifstream& in, bool* damaged) {
  char bytes[kHeaderBytes];
  Header h;
  *damaged = !in.read(bytes, kHeaderBytes) || !ParseHeader(bytes, h);
  if (*damaged) return std::nullopt;
  return h;
}

// True when the runs fill the rest of the file and take at most 8 bytes a pixel: any other length
// is damage, not a buffer to allocate (a header alone cannot ask for more than the file holds).
bool RunsFillFile(const std::string& file, const Header& h) {
  std::error_code ec;
  const uintmax_t size = fs::file_size(file, ec);
  return !ec && size >= kHeaderBytes && h.runBytes == size - kHeaderBytes &&
         h.runBytes <= uint64_t(h.width) * h.height * 8;
}

}  // namespace

std::string BakedArt::FileFor(const std::string& bakedRoot, std::string_view relativeSource) {
  return bakedRoot + "/" + std::string(relativeSource) + std::string(kSuffix);
}

uint64_t BakedArt::Fingerprint(std::string_view sourceBytes) {
  uint64_t hash = 0xcbf29ce484222325ull;
  for (char c : sourceBytes) hash = (hash ^ static_cast<uint8_t>(c)) * 0x100000001b3ull;
  return hash;
}

bool BakedArt::Write(const std::string& file, const Image& image, std::string_view sourceBytes) {
  std::string out(kMagic, sizeof kMagic);
  const std::string runs = EncodeRuns(image);
  Put(out, static_cast<uint32_t>(image.width), 4);
  Put(out, static_cast<uint32_t>(image.height), 4);
  Put(out, Fingerprint(sourceBytes), 8);
  Put(out, sourceBytes.size(), 8);
  Put(out, runs.size(), 8);
  std::error_code ec;
  fs::create_directories(fs::path(file).parent_path(), ec);
  const std::string part = file + ".part";
  {
    std::ofstream f(part, std::ios::binary | std::ios::trunc);
    f.write(out.data(), static_cast<std::streamsize>(out.size()));
    f.write(runs.data(), static_cast<std::streamsize>(runs.size()));
    if (!f.flush()) return Debug::LogError("Baked picture " + part + " could not be written"), false;
  }
  fs::rename(part, file, ec);
  if (ec) Debug::LogError("Baked picture " + file + " could not be put in place: " + ec.message());
  return !ec;
}

bool BakedArt::IsFresh(const std::string& file, std::string_view sourceBytes) {
  std::ifstream in(file, std::ios::binary);
  bool damaged = false;
  std::optional<Header> h = in ? ReadHeader(in, &damaged) : std::nullopt;
  return h && SameSource(*h, sourceBytes) && RunsFillFile(file, *h);
}

std::optional<Image> BakedArt::Read(const std::string& file, std::string_view sourceBytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  bool damaged = false;
  std::optional<Header> h = ReadHeader(in, &damaged);
  if (h && !SameSource(*h, sourceBytes)) return std::nullopt;
  const bool sane = h && RunsFillFile(file, *h);
  std::vector<char> runs(sane ? h->runBytes : 0);
  if (sane && in.read(runs.data(), static_cast<std::streamsize>(runs.size()))) {
    Image image;
    image.width = static_cast<int>(h->width);
    image.height = static_cast<int>(h->height);
    if (DecodeRuns(runs.data(), runs.size(), image) && in.peek() == std::char_traits<char>::eof()) return image;
  }
  Debug::LogError("Baked picture " + file + " is damaged; its SVG is rasterized instead");
  return std::nullopt;
}

}  // namespace engine
