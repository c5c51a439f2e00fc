// Numbers as they travel, through std::to_chars and std::from_chars (locale-independent).
#include "operator_link/protocol/WireNumbers.h"

#include <charconv>
#include <cmath>

namespace operator_protocol {
namespace {

// Converts numbers to and from text with the charconv functions. Readers must consume the whole
// text and report failure as nullopt; the two integer readers share one template and differ only
// in range.
template <class Int>
std::optional<Int> ParseInteger(std::string_view text) {
  if (text.empty() || text.front() == '+') return std::nullopt;
  Int value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use: "12.5" yields 12 with ptr at the ".",
  // so only the comparison with end rejects it.
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::string FormatWhole(std::int64_t value) {
  // The longest value, "-9223372036854775808", takes 20 characters, and to_chars adds no
  // terminator.
  char buf[24];
  const auto result = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, result.ptr);
}

std::string FormatFixed(double value, int decimals) {
  char buf[400];
  const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  // The largest doubles have 309 digits before the point, so with sign and point 89 decimals still
  // fit; beyond the buffer the general form is used.
  if (result.ec != std::errc{}) return FormatGeneral(value);
  return std::string(buf, result.ptr);
}

std::string FormatGeneral(double value) {
  char buf[64];
  const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  return std::string(buf, result.ptr);
}

std::optional<std::int32_t> ParseWhole(std::string_view text) { return ParseInteger<std::int32_t>(text); }

std::optional<std::int64_t> ParseWhole64(std::string_view text) { return ParseInteger<std::int64_t>(text); }

std::optional<double> ParseDecimal(std::string_view text) {
  if (text.empty() || text.front() == '+') return std::nullopt;
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
  // from_chars also accepts "inf" and "nan", hence the finite test.
  if (ec != std::errc{} || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace operator_protocol
