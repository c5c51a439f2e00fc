// Number and money texts: culture-dependent currency and number formats (backed by ICU, chosen by
// culture names such as "PT-BR", "pt-BR", "en-US", "es_ES"), the culture of a country preference,
// and the culture-free round-trip text of doubles used by the machine store.
// Every function here returns a value and never throws; bad input gives nullopt or a fallback.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Canonical form of a culture name: language in lower case, region in upper case, joined by "-"
// ("PT-BR" and "pt_br" give "pt-BR"). "" gives "en-US".
std::string NormalizeCultureName(std::string_view culture);

// How many cultures' formatters are kept now: one per locale the culture names resolve to (every
// spelling of a culture shares one), at most 16, the least recently used dropped first.
std::size_t KeptCultureCount();

// True when the culture's language is one the number library knows (formats of an unknown
// culture fall back to "en-US").
bool IsKnownCulture(std::string_view culture);

// The amount as money in the culture's currency format, rounded half away from zero to the
// currency's decimals. Non-breaking spaces become plain spaces: "PT-BR" and 1234.5 give
// "R$ 1.234,50"; "en-US" gives "$1,234.50".
std::string FormatCurrency(double amount, std::string_view culture);

// The value with exactly `decimals` decimals (0 to 15), rounded half away from zero, in the
// culture's digits and marks, with thousands grouping when `grouping` is set (default on):
// ("pt-BR", 2) gives "1.234,50"; non-breaking spaces become plain spaces.
std::string FormatNumber(double value, std::string_view culture, int decimals, bool grouping = true);

// The value in the general format of the culture: at most `significantDigits` significant digits
// (0, the default, means the fewest digits that read back exactly), no grouping, trailing zeros
// dropped, and exponent form ("1.5E+20", "1E-05") when the decimal exponent is below -4 or at
// least the digit count (15 when significantDigits is 0). With 7 it is the single-precision form.
std::string FormatGeneral(double value, std::string_view culture, int significantDigits = 0);

// The number written in the culture's format (grouping marks allowed, surrounding spaces ignored);
// nullopt when the whole text is not one number.
std::optional<double> ParseNumber(std::string_view text, std::string_view culture);

// Culture-free round-trip text: the fewest significant digits that read back to exactly the same
// double, "." as the decimal mark, exponent form when the decimal exponent is below -4 or 15 and
// above ("0.1", "8.49", "100000", "1E-300", "1.5E+20", "-0"; "NaN", "Infinity", "-Infinity").
std::string DoubleToRoundTrip(double value);

// Reads a culture-free decimal number ("." as the decimal mark, optional sign and exponent,
// surrounding spaces ignored; "nan", "inf", "infinity" in any letter case); nullopt when the
// whole text is not one number.
std::optional<double> ParseDouble(std::string_view text);

// Culture of the pay-out screen for the "Country" preference: "Brazil" pt-BR, "Portugal" pt-PT,
// "Spain" es-ES, "France" fr-FR, "England" en-GB, "Germany" de-DE; anything else (and "") "PT-BR".
std::string CultureForCountry(std::string_view country);

}  // namespace engine
