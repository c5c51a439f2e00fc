// The build's art bake (see ArtBaker.h).
#include "ArtBaker.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "platform/BakedArt.h"
#include "platform/ImageFile.h"

namespace art_bake {

namespace {

namespace fs = std::filesystem;

std::optional<std::string> ReadBytes(const fs::path& file) {
  std::ifstream f(file, std::ios::binary);
  if (!f) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// An SVG without its closing tag rasterizes to a blank or half picture without a word: it is not
// baked, so the program meets the file itself and says what is wrong with it.
bool Whole(const std::string& bytes) {
  const size_t end = bytes.find_last_not_of(" \t\r\n");
  if (end == std::string::npos) return false;
  const std::string_view text(bytes.data(), end + 1);
  return text.ends_with("</svg>") || text.ends_with("/>");
}

// The SVG files under the root, relative to it, in a fixed order.
std::vector<std::string> SvgFiles(const fs::path& root) {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".svg")
      out.push_back(fs::relative(it->path(), root, ec).generic_string());
  std::sort(out.begin(), out.end());
  return out;
}

// Bakes one picture; "" when it is baked (or fresh), else why not.
std::string BakeOne(const fs::path& source, const std::string& baked, BakeReport& report) {
  std::optional<std::string> bytes = ReadBytes(source);
  if (!bytes) return "cannot be read";
  if (engine::BakedArt::IsFresh(baked, *bytes)) return ++report.fresh, "";
  if (!Whole(*bytes)) return "is cut short (it does not end with the closing </svg>)";
  std::optional<engine::Image> image = engine::ReadImageFile(source.string());
  if (!image || image->width <= 0 || image->height <= 0) return "does not rasterize";
  if (!engine::BakedArt::Write(baked, *image, *bytes)) return "could not be written to " + baked;
  ++report.baked;
  return "";
}

}  // namespace

BakeReport BakeArt(const std::string& assetRoot, const std::string& bakedRoot) {
  BakeReport report;
  std::error_code ec;
  if (!fs::is_directory(assetRoot, ec)) {
    report.failed.push_back(assetRoot + ": no such folder");
    return report;
  }
  for (const std::string& relative : SvgFiles(assetRoot)) {
    const std::string baked = engine::BakedArt::FileFor(bakedRoot, relative);
    const std::string why = BakeOne(fs::path(assetRoot) / relative, baked, report);
    if (why.empty()) continue;
    fs::remove(baked, ec);
    report.failed.push_back(assetRoot + "/" + relative + " " + why);
  }
  return report;
}

}  // namespace art_bake
