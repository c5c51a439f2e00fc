// Numbers as they travel: whole numbers in decimal, decimals with "." whatever the device's number
// format. Formatting and reading never depend on the C or C++ locale.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace operator_protocol {

// A whole number in decimal: no sign unless negative, no separators ("-7", "1200").
std::string FormatWhole(std::int64_t value);

// A decimal with exactly `decimals` digits after "." ("123.40" for 123.4 and 2 decimals).
std::string FormatFixed(double value, int decimals);

// A decimal in the general form with up to 15 significant digits ("123.4", "1e+20").
std::string FormatGeneral(double value);

// A signed 32-bit whole number: an optional "-", then digits only, in range; nullopt otherwise
// (no spaces, no "+", no decimal point).
std::optional<std::int32_t> ParseWhole(std::string_view text);

// A signed 64-bit whole number under the same rules; money totals in credits use it.
std::optional<std::int64_t> ParseWhole64(std::string_view text);

// A finite decimal with "." as separator ("12", "-0.5", "1e3"); nullopt for anything else, for
// spaces, "+", "," and for infinities and NaN.
std::optional<double> ParseDecimal(std::string_view text);

}  // namespace operator_protocol
