// Number and money texts on ICU: each culture's formatters and marks made once, when the culture
// is first asked for, and kept under a mutex; the round-trip double texts use std::to_chars and
// std::from_chars. Culture texts come from outside (settings, server answers), so the cache is
// bounded: the formats are kept by the locale ICU resolves (every spelling of a culture shares
// them), and both the spellings seen and the locales kept are capped.
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>

#include "platform/Formats.h"

namespace engine {
namespace {

// At most this many locales' formats are kept; the least recently used one makes room. A machine
// uses one or two cultures, so a full cache means odd culture texts from outside.
constexpr size_t kMaxCultures = 16;
// At most this many culture texts are remembered with their locale; when full they are forgotten
// together (resolving one again is cheap next to making its formatters).
constexpr size_t kMaxSpellings = 64;
// A culture text longer than this is resolved on every use instead of being remembered.
constexpr size_t kMaxSpellingLength = 64;

// Everything the texts of one culture need. Making formatters and number-symbol objects is
// costly, so they are made once per locale and kept while the locale is in use.
struct CultureFormats {
  std::unique_ptr<icu::NumberFormat> currency;  // never reconfigured
  std::unique_ptr<icu::NumberFormat> number;    // decimals and grouping set per call
  std::unique_ptr<icu::NumberFormat> parse;     // never reconfigured
  std::string decimalMark = ".";                // UTF-8, plain spaces
  icu::UnicodeString groupingMark{static_cast<UChar>(',')};
  uint64_t lastUse = 0;  // the cache's use count when last asked for
};

// The formats kept, by ICU's full locale name ("pt_BR", "en_US@numbers=arab").
using CultureMap = std::map<std::string, CultureFormats, std::less<>>;

// A culture text as asked for: its locale and, while they are kept, that locale's formats.
struct Spelling {
  icu::Locale locale;
  CultureFormats* formats = nullptr;  // an entry of the cultures; cleared when it is dropped
};

struct FormatCache {
  std::mutex mutex;
  std::map<std::string, Spelling, std::less<>> spellings;  // by the culture text as asked for
  Spelling overlong;  // the last culture text too long to remember
  CultureMap cultures;
  uint64_t uses = 0;
  std::set<std::string> languages;
};

FormatCache& Cache() {
  static FormatCache cache;
  return cache;
}

// Languages ICU has data for (filled once, under the cache mutex).
const std::set<std::string>& Languages() {
  FormatCache& c = Cache();
  if (c.languages.empty()) {
    int32_t count = 0;
    const icu::Locale* all = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i) c.languages.insert(all[i].getLanguage());
  }
  return c.languages;
}

char Lower(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; }
char Upper(char ch) { return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch; }

std::string Language(const std::string& normalized) {
  return normalized.substr(0, normalized.find('-'));
}

// The culture's locale, "en-US" for a language ICU does not know. Call with the cache mutex held.
icu::Locale LocaleOf(std::string_view culture) {
  std::string name = NormalizeCultureName(culture);
  if (!Languages().count(Language(name))) name = "en-US";
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale loc = icu::Locale::forLanguageTag(name, status);
  if (U_FAILURE(status) || loc.isBogus()) return icu::Locale("en", "US");
  return loc;
}

// Replaces U+00A0 (no-break space) and U+202F (narrow no-break space) by a plain space.
std::string PlainSpaces(std::string s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s.compare(i, 2, "\xC2\xA0") == 0) {
      out += ' ';
      i += 1;
    } else if (s.compare(i, 3, "\xE2\x80\xAF") == 0) {
      out += ' ';
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return PlainSpaces(std::move(out));
}

std::string_view Trim(std::string_view s) {
  auto space = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// A formatter rounding ties away from zero; nullptr when ICU cannot make one.
std::unique_ptr<icu::NumberFormat> MakeFormatter(bool currency, const icu::Locale& loc) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> f(currency ? icu::NumberFormat::createCurrencyInstance(loc, status)
                                                : icu::NumberFormat::createInstance(loc, status));
  if (U_FAILURE(status)) return nullptr;
  if (f) f->setRoundingMode(icu::NumberFormat::kRoundHalfUp);
  return f;
}

// The culture text's entry, its locale resolved on first sight. Call with the cache mutex held.
Spelling& SpellingOf(std::string_view culture) {
  auto& spellings = Cache().spellings;
  auto it = spellings.find(culture);
  if (it != spellings.end()) return it->second;
  if (culture.size() > kMaxSpellingLength) return Cache().overlong = Spelling{LocaleOf(culture)};
  if (spellings.size() >= kMaxSpellings) spellings.clear();
  return spellings.emplace(std::string(culture), Spelling{LocaleOf(culture)}).first->second;
}

// Makes room for one more locale's formats: drops the least recently used when the cache is full,
// and forgets it in the spellings that point at it.
void MakeRoom(FormatCache& cache) {
  if (cache.cultures.size() < kMaxCultures) return;
  auto older = [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; };
  auto oldest = std::min_element(cache.cultures.begin(), cache.cultures.end(), older);
  for (auto& [text, spelling] : cache.spellings)
    if (spelling.formats == &oldest->second) spelling.formats = nullptr;
  cache.cultures.erase(oldest);
}

// The formatters and marks of the locale.
void MakeFormats(CultureFormats& made, const icu::Locale& loc) {
  made.currency = MakeFormatter(true, loc);
  made.number = MakeFormatter(false, loc);
  made.parse = MakeFormatter(false, loc);
  UErrorCode status = U_ZERO_ERROR;
  icu::DecimalFormatSymbols symbols(loc, status);
  if (U_SUCCESS(status)) {
    made.decimalMark = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    made.groupingMark = symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol);
  }
}

// The formats of the culture's locale, made on its first use. Call with the cache mutex held; the
// entry stays valid until the next call (map nodes do not move, but a later call may drop it).
CultureFormats& FormatsOf(std::string_view culture) {
  FormatCache& cache = Cache();
  Spelling& spelling = SpellingOf(culture);
  if (!spelling.formats) {
    auto it = cache.cultures.find(spelling.locale.getName());
    if (it == cache.cultures.end()) {
      MakeRoom(cache);
      it = cache.cultures.try_emplace(spelling.locale.getName()).first;
      MakeFormats(it->second, spelling.locale);
    }
    spelling.formats = &it->second;
  }
  spelling.formats->lastUse = ++cache.uses;
  return *spelling.formats;
}

// Significant digits and decimal exponent of a finite non-zero |value|: the fewest that read
// back exactly when precision is 0, otherwise `precision` digits with trailing zeros removed.
void Digits(double value, int precision, std::string& digits, int& exponent) {
  char buf[64];
  std::to_chars_result r = precision > 0
      ? std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                      precision - 1)
      : std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
  std::string_view text(buf, r.ptr - buf);
  size_t e = text.find('e');
  digits.clear();
  for (char ch : text.substr(0, e))
    if (ch != '.') digits += ch;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
}

// The general layout of a finite non-zero value: `precision` significant digits (0: the fewest
// that read back exactly), fixed notation unless the decimal exponent is below -4 or at least
// threshold, then "d.dddE+XX" with at least two exponent digits.
std::string GeneralLayout(double value, int precision, int threshold, const std::string& mark) {
  std::string digits;
  int exponent = 0;
  Digits(value, precision, digits, exponent);
  std::string out = value < 0 ? "-" : "";
  if (exponent >= threshold || exponent < -4) {
    out += digits[0];
    if (digits.size() > 1) out += mark + digits.substr(1);
    std::string exp = std::to_string(std::abs(exponent));
    if (exp.size() < 2) exp = "0" + exp;
    return out + (exponent < 0 ? "E-" : "E+") + exp;
  }
  if (exponent < 0) return out + "0" + mark + std::string(-exponent - 1, '0') + digits;
  size_t whole = static_cast<size_t>(exponent) + 1;
  if (digits.size() <= whole) return out + digits + std::string(whole - digits.size(), '0');
  return out + digits.substr(0, whole) + mark + digits.substr(whole);
}

}  // namespace

std::string NormalizeCultureName(std::string_view culture) {
  culture = Trim(culture);
  if (culture.empty()) return "en-US";
  std::string out;
  bool first = true;
  size_t start = 0;
  while (start <= culture.size()) {
    size_t end = culture.find_first_of("-_", start);
    if (end == std::string_view::npos) end = culture.size();
    std::string part(culture.substr(start, end - start));
    bool region = !first && part.size() == 2;
    for (char& ch : part) ch = region ? Upper(ch) : Lower(ch);
    if (!first) out += '-';
    out += part;
    first = false;
    start = end + 1;
  }
  return out;
}

size_t KeptCultureCount() {
  std::lock_guard lock(Cache().mutex);
  return Cache().cultures.size();
}

bool IsKnownCulture(std::string_view culture) {
  std::string name = NormalizeCultureName(culture);
  std::lock_guard lock(Cache().mutex);
  return Languages().count(Language(name)) > 0;
}

std::string FormatCurrency(double amount, std::string_view culture) {
  std::unique_lock lock(Cache().mutex);
  icu::NumberFormat* f = FormatsOf(culture).currency.get();
  if (!f) {
    lock.unlock();
    return FormatNumber(amount, "en-US", 2);
  }
  icu::UnicodeString out;
  f->format(amount, out);
  return Utf8(out);
}

std::string FormatNumber(double value, std::string_view culture, int decimals, bool grouping) {
  decimals = std::clamp(decimals, 0, 15);
  std::lock_guard lock(Cache().mutex);
  icu::NumberFormat* f = FormatsOf(culture).number.get();
  if (!f) return DoubleToRoundTrip(value);
  f->setMinimumFractionDigits(decimals);
  f->setMaximumFractionDigits(decimals);
  f->setGroupingUsed(grouping);
  icu::UnicodeString out;
  f->format(value, out);
  return Utf8(out);
}

std::string FormatGeneral(double value, std::string_view culture, int significantDigits) {
  if (!std::isfinite(value) || value == 0) return DoubleToRoundTrip(value == 0 ? 0.0 : value);
  int digits = std::max(0, significantDigits);
  std::string mark;
  {
    std::lock_guard lock(Cache().mutex);
    mark = FormatsOf(culture).decimalMark;
  }
  return GeneralLayout(value, digits, digits > 0 ? digits : 15, mark);
}

std::optional<double> ParseNumber(std::string_view text, std::string_view culture) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  icu::UnicodeString input = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  std::lock_guard lock(Cache().mutex);
  CultureFormats& formats = FormatsOf(culture);
  // Formatted texts carry plain spaces where the culture groups with a no-break space.
  const icu::UnicodeString& group = formats.groupingMark;
  if (group == icu::UnicodeString(static_cast<UChar>(0x00A0)) ||
      group == icu::UnicodeString(static_cast<UChar>(0x202F)))
    input.findAndReplace(icu::UnicodeString(static_cast<UChar>(' ')), group);
  icu::NumberFormat* f = formats.parse.get();
  if (!f) return ParseDouble(text);
  icu::Formattable result;
  icu::ParsePosition pos(0);
  f->parse(input, result, pos);
  if (pos.getErrorIndex() >= 0 || pos.getIndex() != input.length()) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  double value = result.getDouble(status);
  if (U_FAILURE(status)) return std::nullopt;
  return value;
}

std::string DoubleToRoundTrip(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  return GeneralLayout(value, 0, 15, ".");
}

std::optional<double> ParseDouble(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (end != text.data() + text.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    // Too small reads as zero (or the nearest subnormal), too large as infinity, sign kept; the
    // text is known to be a well-formed number here, so strtod only rounds it.
    return std::strtod(std::string(text).c_str(), nullptr);
  }
  if (ec != std::errc()) return std::nullopt;
  return value;
}

std::string CultureForCountry(std::string_view country) {
  static const std::map<std::string, std::string, std::less<>> table = {
      {"Brazil", "pt-BR"},  {"Portugal", "pt-PT"}, {"Spain", "es-ES"},
      {"France", "fr-FR"},  {"England", "en-GB"},  {"Germany", "de-DE"},
  };
  auto it = table.find(country);
  return it == table.end() ? "PT-BR" : it->second;
}

}  // namespace engine
