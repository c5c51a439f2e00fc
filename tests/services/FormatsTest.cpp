// Money and number texts by culture, the pay-out culture of each country, and the round-trip
// double texts of the machine store.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/Formats.h"

namespace {

using engine::FormatCurrency;

// The search is for raw UTF-8 bytes: C2 A0 is U+00A0 and E2 80 AF is U+202F, the no-break spaces
// ICU's locale data puts between digit groups and beside currency signs.
bool HasNoBreakSpace(const std::string& s) {
  return s.find("\xC2\xA0") != std::string::npos || s.find("\xE2\x80\xAF") != std::string::npos;
}

TEST(FormatCurrency, BrazilianFormatFromTheCultureName) {
  EXPECT_EQ(FormatCurrency(1234.5, "PT-BR"), "R$ 1.234,50");
  EXPECT_EQ(FormatCurrency(0, "PT-BR"), "R$ 0,00");
  EXPECT_EQ(FormatCurrency(15.5, "pt_br"), "R$ 15,50");
  EXPECT_EQ(FormatCurrency(1234567.891, "pt-BR"), "R$ 1.234.567,89");
  // The minus stands before the currency sign, not between the sign and the digits.
  EXPECT_EQ(FormatCurrency(-15.5, "PT-BR"), "-R$ 15,50");
  // 0.125 is exact in binary, so this is a real tie between 0,12 and 0,13; rounding half to even
  // would give 0,12.
  EXPECT_EQ(FormatCurrency(0.125, "PT-BR"), "R$ 0,13");  // ties round away from zero
}

TEST(FormatCurrency, OtherCulturesUsePlainSpaces) {
  struct Case {
    const char* culture;
    double amount;
    const char* text;
  };
  // es-ES and pt-PT get a five-digit amount because their locale data starts grouping only there:
  // 1234.5 would show no separator and the row would prove nothing about it. The last row has an
  // unknown language and so takes the en-US format.
  for (Case c : {Case{"en-US", 1234.5, "$1,234.50"}, Case{"EN-US", -2, "-$2.00"},
                 Case{"en-GB", 1234.5, "£1,234.50"}, Case{"de-DE", 1234.5, "1.234,50 €"},
                 Case{"fr-FR", 1234.5, "1 234,50 €"}, Case{"es-ES", 12345.5, "12.345,50 €"},
                 Case{"pt-PT", 12345.5, "12 345,50 €"}, Case{"xx-YY", 1, "$1.00"}}) {
    std::string text = FormatCurrency(c.amount, c.culture);
    EXPECT_EQ(text, c.text) << c.culture;
    // In an editor a no-break space looks like a plain one. If one slipped into the table, the
    // comparison above would accept the same wrong byte in the result; this check would not.
    EXPECT_FALSE(HasNoBreakSpace(text)) << c.culture;
  }
}

TEST(Cultures, NamesAreNormalisedAndUnknownLanguagesFallBack) {
  EXPECT_EQ(engine::NormalizeCultureName("PT-BR"), "pt-BR");
  EXPECT_EQ(engine::NormalizeCultureName(" pt_br "), "pt-BR");
  // A bare language stays bare: no region is added, while an empty name becomes the full default
  // en-US.
  EXPECT_EQ(engine::NormalizeCultureName("EN"), "en");
  EXPECT_EQ(engine::NormalizeCultureName(""), "en-US");
  EXPECT_TRUE(engine::IsKnownCulture("PT-BR"));
  EXPECT_TRUE(engine::IsKnownCulture("es-ES"));
  EXPECT_FALSE(engine::IsKnownCulture("xx-YY"));
}

// Every spelling of pt-BR the settings or a server may send: each letter in either case, "-" or
// "_", surrounding blanks.
std::vector<std::string> SpellingsOfBrazilianPortuguese() {
  std::vector<std::string> out;
  // The counter is a bit mask over the four letters p, t, b, r: bit i set means letter i is upper
  // case. For example 5 (bits 0 and 2) gives "Pt-Br", and 0 to 15 covers the 16 combinations.
  for (int letters = 0; letters < 16; ++letters) {
    std::string name = "pt-br";
    for (int i = 0; i < 4; ++i) {
      // Index 2 holds the separator, so letters 2 and 3 sit at indexes 3 and 4.
      char& ch = name[i < 2 ? i : i + 1];
      if (letters & (1 << i)) ch = static_cast<char>(ch - 'a' + 'A');
    }
    for (char separator : {'-', '_'}) {
      name[2] = separator;
      // The same blank goes on both sides. Two separators times four blanks make 8 spellings per
      // mask, 16 * 8 = 128 in total, the number the test below asserts.
      for (const char* blank : {"", " ", "\t", " \r\n"}) out.push_back(blank + name + blank);
    }
  }
  return out;
}

TEST(FormatCache, EverySpellingOfACultureSharesOneEntry) {
  // This call must come before the count is taken: it makes sure the pt-BR entry exists, so an
  // entry added later can only come from a spelling that failed to map to it.
  ASSERT_EQ(FormatCurrency(1234.5, "pt-BR"), "R$ 1.234,50");
  const size_t kept = engine::KeptCultureCount();
  const std::vector<std::string> spellings = SpellingsOfBrazilianPortuguese();
  ASSERT_EQ(spellings.size(), 128u);
  for (const std::string& culture : spellings) {
    // Money, fixed-decimal, general and parsing calls are all tried, since a single one that
    // looked up its formats by the raw spelling would add entries of its own.
    EXPECT_EQ(FormatCurrency(1234.5, culture), "R$ 1.234,50") << culture;
    EXPECT_EQ(engine::FormatNumber(1234.5, culture, 2), "1.234,50") << culture;
    EXPECT_EQ(engine::FormatGeneral(0.5, culture, 7), "0,5") << culture;
    EXPECT_EQ(engine::ParseNumber("1.234,5", culture), 1234.5) << culture;
  }
  // Texts too long to remember are resolved each time, to the same entry.
  for (size_t blanks : {60, 200, 5000}) {
    const std::string culture = "PT_br" + std::string(blanks, ' ');
    EXPECT_EQ(FormatCurrency(1234.5, culture), "R$ 1.234,50") << blanks;
    EXPECT_EQ(engine::ParseNumber("1.234,5", culture), 1234.5) << blanks;
  }
  // Neither the 128 spellings nor the three padded ones may have added an entry.
  EXPECT_EQ(engine::KeptCultureCount(), kept);
  // Unknown languages fall back to en-US and share its entry too.
  ASSERT_EQ(FormatCurrency(2, "en-US"), "$2.00");
  // Taken again because the en-US call above may have added an entry; from here on the fallback
  // names must add none.
  const size_t withEnglish = engine::KeptCultureCount();
  for (const char* culture : {"xx-YY", "zz", "QQ_qq", "  xx-yy "}) {
    EXPECT_EQ(FormatCurrency(2, culture), "$2.00") << culture;
  }
  EXPECT_EQ(engine::KeptCultureCount(), withEnglish);
}

TEST(FormatCache, StaysBoundedUnderManyDistinctCulturesAndStillFormats) {
  // Variants are distinct locales to ICU ("pt_BR_1000") with pt-BR's formats: a flood of them
  // must neither grow the cache without end nor change a text, and the cultures pushed out are
  // made again when asked for.
  for (int variant = 1000; variant < 1300; ++variant) {
    std::string culture = "pt-BR-" + std::to_string(variant);
    ASSERT_EQ(FormatCurrency(1234.5, culture), "R$ 1.234,50") << culture;
    // Checked after each new culture, so even a brief overshoot of the limit fails, not only a
    // wrong count at the end.
    ASSERT_LE(engine::KeptCultureCount(), 16u) << culture;
  }
  // The loop only proves an upper bound. After 300 distinct cultures the count must sit exactly at
  // the limit, so making room does not leave the cache part empty.
  EXPECT_EQ(engine::KeptCultureCount(), 16u);
  // More cultures than are kept, asked for in turn: each is remembered as spelled but its formats
  // were pushed out since, and are made again.
  for (int round = 0; round < 3; ++round) {
    // Twenty names compete for 16 places, so at least four are missing at any moment, and the
    // second and third rounds have to rebuild what was pushed out.
    for (int variant = 2000; variant < 2020; ++variant) {
      std::string culture = "de-DE-" + std::to_string(variant);
      ASSERT_EQ(FormatCurrency(1234.5, culture), "1.234,50 €") << culture;
      ASSERT_EQ(engine::ParseNumber("1.234,5", culture), 1234.5) << culture;
    }
  }
  struct Case {
    const char* culture;
    const char* money;
    const char* number;
  };
  // The flood above left only variants in use, so the first round brings the plain cultures back;
  // the second asks again once they have been used.
  for (int round = 0; round < 2; ++round) {
    for (Case c : {Case{"en-US", "$1,234.50", "1,234.50"}, Case{"de-DE", "1.234,50 €", "1.234,50"},
                   Case{"fr-FR", "1 234,50 €", "1 234,50"}, Case{"PT-BR", "R$ 1.234,50", "1.234,50"}}) {
      EXPECT_EQ(FormatCurrency(1234.5, c.culture), c.money) << c.culture;
      EXPECT_EQ(engine::FormatNumber(1234.5, c.culture, 2), c.number) << c.culture;
      EXPECT_EQ(engine::ParseNumber(c.number, c.culture), 1234.5) << c.culture;
    }
  }
  EXPECT_LE(engine::KeptCultureCount(), 16u);
}

TEST(CultureForCountry, PayOutCultureOfEachCountry) {
  struct Case {
    const char* country;
    const char* culture;
  };
  // The last three rows show the default for an empty, unlisted or differently cased name. Its
  // spelling "PT-BR" differs from the "pt-BR" given for "Brazil", so the table can tell a matched
  // country from the fallback; "brazil" shows that the match is case-sensitive.
  for (Case c : {Case{"Brazil", "pt-BR"}, Case{"Portugal", "pt-PT"}, Case{"Spain", "es-ES"},
                 Case{"France", "fr-FR"}, Case{"England", "en-GB"}, Case{"Germany", "de-DE"},
                 Case{"", "PT-BR"}, Case{"United States", "PT-BR"}, Case{"brazil", "PT-BR"}}) {
    EXPECT_EQ(engine::CultureForCountry(c.country), c.culture) << c.country;
  }
  // A credit of 1550 pays out 15,50 in the Brazilian format.
  EXPECT_EQ(FormatCurrency(1550 / 100.0, engine::CultureForCountry("Brazil")), "R$ 15,50");
  EXPECT_EQ(FormatCurrency(1550 / 100.0, engine::CultureForCountry("England")), "£15.50");
}

TEST(FormatNumber, FixedDecimalsWithOrWithoutGrouping) {
  struct Case {
    double value;
    const char* culture;
    int decimals;
    bool grouping;
    const char* text;
  };
  // The en-US rows without decimals are ties rounded away from zero: 1234.5 gives 1,235, 0.5 gives
  // 1 and -0.5 gives -1, where half to even would give 1,234, 0 and -0. Turning grouping off drops
  // only the group separator; the culture's decimal comma stays.
  for (Case c : {Case{1234.5, "pt-BR", 2, true, "1.234,50"}, Case{12.5, "PT-BR", 2, false, "12,50"},
                 Case{1234.5, "pt-BR", 2, false, "1234,50"}, Case{1234.5, "en-US", 0, true, "1,235"},
                 Case{0.5, "en-US", 0, true, "1"}, Case{-0.5, "en-US", 0, true, "-1"},
                 Case{1e6, "fr-FR", 1, true, "1 000 000,0"}, Case{3, "de-DE", 3, true, "3,000"}}) {
    EXPECT_EQ(engine::FormatNumber(c.value, c.culture, c.decimals, c.grouping), c.text)
        << c.value << " " << c.culture;
  }
}

TEST(FormatGeneral, SignificantDigitsAndExponentForm) {
  struct Case {
    double value;
    const char* culture;
    int digits;
    const char* text;
  };
  // With 7 digits, 1234567 still fits, but 12345678 needs eight and becomes 1.234568E+07, rounded
  // from 1.2345678. Small values switch between 0.0001 and 0.00001. In the rows with 0 digits, a
  // 15-digit whole number stays plain and 1e15 takes the exponent form. The exponent has a sign
  // and at least two digits. 0.1f widens to about 0.100000001490116, which seven digits bring back
  // to 0.1.
  for (Case c : {Case{1234567, "en-US", 7, "1234567"}, Case{12345678, "en-US", 7, "1.234568E+07"},
                 Case{0.5, "pt-BR", 7, "0,5"}, Case{1e-6, "en-US", 7, "1E-06"}, Case{0.00001, "en-US", 7, "1E-05"},
                 Case{0.0001, "en-US", 7, "0.0001"}, Case{100, "en-US", 7, "100"},
                 Case{0.1f, "en-US", 7, "0.1"}, Case{0.1, "en-US", 0, "0.1"},
                 Case{1e15, "en-US", 0, "1E+15"}, Case{123456789012345, "en-US", 0, "123456789012345"},
                 Case{-1.5e20, "de-DE", 0, "-1,5E+20"}, Case{1e-300, "en-US", 0, "1E-300"},
                 Case{0, "en-US", 7, "0"}}) {
    EXPECT_EQ(engine::FormatGeneral(c.value, c.culture, c.digits), c.text) << c.value;
  }
}

TEST(ParseNumber, ReadsTheCultureFormatAndRejectsTrailingText) {
  engine::FormatNumber(1, "pt-BR", 0, false);  // formatting without grouping must not affect reads
  struct Case {
    const char* text;
    const char* culture;
    std::optional<double> value;
  };
  for (Case c : {Case{"1.234,5", "pt-BR", 1234.5}, Case{"-7,25", "PT-BR", -7.25},
                 Case{"1,234.5", "en-US", 1234.5}, Case{"  42 ", "en-US", 42},
                 Case{"1 234,5", "fr-FR", 1234.5}, Case{"abc", "en-US", std::nullopt},
                 Case{"12abc", "en-US", std::nullopt}, Case{"", "pt-BR", std::nullopt}}) {
    // The optionals are compared whole, so a rejected text must give nullopt: a 0 for "abc" or a
    // 12 for "12abc" would fail.
    EXPECT_EQ(engine::ParseNumber(c.text, c.culture), c.value) << c.text << " " << c.culture;
  }
  // Every formatted number reads back in its own culture.
  for (const char* culture : {"pt-BR", "en-US", "fr-FR", "de-DE", "es-ES"})
    EXPECT_EQ(engine::ParseNumber(engine::FormatNumber(98765.25, culture, 2), culture), 98765.25)
        << culture;
}

TEST(RoundTripDouble, EveryValueReadsBackBitForBit) {
  // The edges of the type are here: 5e-324 is the smallest subnormal, DBL_MIN the smallest normal
  // value, and 0.30000000000000004 needs 17 significant digits to differ from 0.3.
  const double values[] = {0.1, 1e-300, 8.49, 100000, -0.0, 0.0, 5e-324, DBL_MAX, -DBL_MAX,
                           DBL_MIN, 1.0 / 3, 123456789.125, -2.5, 0.30000000000000004,
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
  for (double v : values) {
    std::string text = engine::DoubleToRoundTrip(v);
    auto back = engine::ParseDouble(text);
    ASSERT_TRUE(back.has_value()) << text;
    // Bits are compared because -0.0 == 0.0 holds, so a lost sign of zero would pass a plain
    // comparison.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(v)) << text;
  }
  EXPECT_EQ(engine::DoubleToRoundTrip(0.1), "0.1");
  EXPECT_EQ(engine::DoubleToRoundTrip(8.49), "8.49");
  EXPECT_EQ(engine::DoubleToRoundTrip(100000), "100000");
  EXPECT_EQ(engine::DoubleToRoundTrip(-0.0), "-0");
  EXPECT_EQ(engine::DoubleToRoundTrip(1e-300), "1E-300");
  // The switch to exponent form lies at 1e15: the next value has 15 integer digits and stays
  // plain, fraction included.
  EXPECT_EQ(engine::DoubleToRoundTrip(1e15), "1E+15");
  EXPECT_EQ(engine::DoubleToRoundTrip(123456789012345.6), "123456789012345.6");
  EXPECT_EQ(engine::DoubleToRoundTrip(0.00001), "1E-05");
  EXPECT_EQ(engine::DoubleToRoundTrip(0.0001), "0.0001");
  EXPECT_EQ(engine::DoubleToRoundTrip(-2.5), "-2.5");
  // NaN is kept out of the table above because it equals nothing, itself included, and only being
  // NaN is required here, not a given bit pattern.
  EXPECT_TRUE(std::isnan(*engine::ParseDouble(engine::DoubleToRoundTrip(NAN))));
}

TEST(ParseDouble, AcceptsCultureFreeNumbersOnly) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // Too large a number is not an error: 1e400 reads as infinity with its sign kept. Outer blanks
  // and one leading sign are accepted; a decimal comma, hex, a doubled sign, a second point or a
  // second number make the whole text invalid instead of yielding its valid start.
  for (Case c : {Case{"1E-300", 1e-300}, Case{"1e-300", 1e-300},
                 Case{" 8.49 ", 8.49}, Case{"+3", 3}, Case{"-12.5e2", -1250},
                 Case{"Infinity", inf}, Case{"-inf", -inf}, Case{"1e400", inf}, Case{"-1e400", -inf},
                 Case{"1,5", std::nullopt}, Case{"", std::nullopt}, Case{"   ", std::nullopt},
                 Case{"abc", std::nullopt}, Case{"0x10", std::nullopt}, Case{"+-1", std::nullopt},
                 Case{"1.5.2", std::nullopt}, Case{"12 34", std::nullopt}}) {
    EXPECT_EQ(engine::ParseDouble(c.text), c.value) << c.text;
  }
  // Underflow gives a zero that keeps its sign. It is tested apart from the table because ==
  // cannot tell -0 from 0.
  auto tiny = engine::ParseDouble("-1e-400");
  ASSERT_TRUE(tiny);
  EXPECT_TRUE(*tiny == 0 && std::signbit(*tiny));
}

}  // namespace
