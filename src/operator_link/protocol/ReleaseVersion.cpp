// The release version answer.
#include "operator_link/protocol/ReleaseVersion.h"

#include <vector>

#include "operator_link/protocol/WireNumbers.h"

namespace operator_protocol {
namespace {

// Splits version text at its dots and parses the pieces as whole numbers of at least 0. The
// splitter keeps empty pieces, so "1..2" has an empty middle part that fails to parse. Its pieces
// are views into the caller's text, which must outlive them.
std::vector<std::string_view> SplitAtDots(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t dot; (dot = text.find('.', start)) != std::string_view::npos; start = dot + 1)
    parts.push_back(text.substr(start, dot - start));
  parts.push_back(text.substr(start));
  return parts;
}

std::optional<int> ReadPart(std::string_view part) {
  const auto value = ParseWhole(part);
  if (!value || *value < 0) return std::nullopt;
  return *value;
}

}  // namespace

std::optional<VersionParts> ReadReleaseVersion(std::string_view text) {
  const auto parts = SplitAtDots(text);
  VersionParts version{0, 0, 0};
  // Stops after three parts, so "1.2.3.x" reads as {1, 2, 3} here although IsReleaseVersionText
  // refuses it.
  for (std::size_t i = 0; i < parts.size() && i < version.size(); ++i) {
    const auto value = ReadPart(parts[i]);
    if (!value) return std::nullopt;
    version[i] = *value;
  }
  return version;
}

bool IsReleaseVersionText(std::string_view text) {
  const auto parts = SplitAtDots(text);
  if (parts.size() > 3) return false;
  for (const auto part : parts)
    if (!ReadPart(part)) return false;
  return true;
}

}  // namespace operator_protocol
