// The operator screens' number texts (see MenuFormats.h).
#include "operator_menu/MenuFormats.h"

#include "platform/Formats.h"

namespace operator_menu {

namespace {

// The digits of a non-negative number with "." between thousands.
std::string Agrupado(std::uint64_t n) {
  std::string digits = std::to_string(n);
  std::string out;
  const size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
  out = digits.substr(0, first);
  for (size_t i = first; i < digits.size(); i += 3) out += "." + digits.substr(i, 3);
  return out;
}

// The magnitude of a value, also for the lowest int64.
std::uint64_t Magnitude(std::int64_t v) {
  return v < 0 ? static_cast<std::uint64_t>(-(v + 1)) + 1 : static_cast<std::uint64_t>(v);
}

}  // namespace

std::string Moeda(std::int64_t credits) {
  const std::uint64_t m = Magnitude(credits);
  const std::uint64_t cents = m % 100;
  std::string text = "R$ " + Agrupado(m / 100) + "," + (cents < 10 ? "0" : "") + std::to_string(cents);
  return credits < 0 ? "-" + text : text;
}

std::string Numero(std::int64_t value) { return std::to_string(value); }

std::string Percentual(std::int64_t part, std::int64_t whole) {
  if (part < 1) return DuasCasas(0) + "%";
  if (whole == 0) return kSemValor;
  const double share = static_cast<double>(part) / static_cast<double>(whole) * 100.0;
  return engine::FormatNumber(share, kCulture, 2) + "%";
}

std::string DuasCasas(double value) { return engine::FormatNumber(value, kCulture, 2, false); }

}  // namespace operator_menu
