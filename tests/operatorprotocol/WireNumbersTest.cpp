// Numbers on the wire: decimal whole numbers, decimals with "." in fixed and general form, and
// the strict reading of both, independent of the program's locale.
#include <gtest/gtest.h>

#include <locale>
#include <string>
#include <vector>

#include "operator_link/protocol/WireNumbers.h"

namespace operator_protocol_test {
namespace {

using namespace operator_protocol;

// A locale that writes numbers the Brazilian way (1.234,5), as a device's own format may.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

class WireNumbers : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals)); }
  void TearDown() override { std::locale::global(saved_); }
  std::locale saved_;
};

struct FormatCase {
  const char* name;
  std::string formatted;
  std::string expected;
};

TEST_F(WireNumbers, AreWrittenWithTheDotAndNoSeparators) {
  const std::vector<FormatCase> cases{
      {"whole", FormatWhole(1234567), "1234567"},
      {"negative whole", FormatWhole(-7), "-7"},
      {"64-bit whole", FormatWhole(9'000'000'000'000LL), "9000000000000"},
      {"two decimals", FormatFixed(1234.5, 2), "1234.50"},
      {"two decimals rounding", FormatFixed(0.125, 2), "0.12"},
      {"two decimals of a whole pool", FormatFixed(100, 2), "100.00"},
      {"general", FormatGeneral(1234.5), "1234.5"},
      {"general of a float pool keeps 15 digits", FormatGeneral(static_cast<double>(700.1f)), "700.099975585938"},
      {"general large", FormatGeneral(1e20), "1e+20"},
      {"general whole", FormatGeneral(1200), "1200"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.formatted, c.expected) << c.name;
}

TEST_F(WireNumbers, AreReadStrictly) {
  EXPECT_EQ(ParseWhole("-2147483648"), -2147483648);
  EXPECT_FALSE(ParseWhole("1.234"));
  EXPECT_EQ(ParseWhole64("9000000000000"), 9'000'000'000'000LL);
  EXPECT_FALSE(ParseWhole64("9223372036854775808"));
  EXPECT_EQ(ParseDecimal("1234.5"), 1234.5);
  EXPECT_FALSE(ParseDecimal("1.234,5")) << "the device's own format is not the wire's";
  EXPECT_FALSE(ParseDecimal("1e999")) << "out of range";
}

}  // namespace
}  // namespace operator_protocol_test
