// The one answer reader: split at every "#" with empty fields kept and nothing trimmed, fields read
// by number as text, whole number or decimal, and the first failed read ending the reader with the
// field that failed and why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "operator_link/protocol/AnswerFields.h"
#include "operator_link/protocol/AnswerReader.h"
#include "operator_link/protocol/ParameterFields.h"

namespace operator_protocol_test {
namespace {

using namespace operator_protocol;

// Feeds literal answer texts to AnswerReader and checks both what each read returns and the state
// it leaves behind. A successful read gives an optional with a value; a failed one gives an empty
// optional and records a failure that later reads cannot replace. The order of reads within a test
// therefore matters, and the table tests build a new reader for each row so that one bad text does
// not spoil the next.
struct SplitCase {
  const char* name;
  std::string body;
  std::vector<std::string> fields;
};

TEST(AnswerReader, SplitsAtEveryHashKeepingEmptyFields) {
  // The field count is the number of "#" plus one: "ON##" has two and gives three fields, and the
  // empty body has none and gives one.
  const std::vector<SplitCase> cases{
      {"status with two empty fields", "ON##", {"ON", "", ""}},
      {"an answer without # is one field", "NC", {"NC"}},
      {"an empty body is one empty field", "", {""}},
      {"nothing is trimmed", " ON #\r\n", {" ON ", "\r\n"}},
      {"a leading hash", "#x", {"", "x"}},
      {"realtime", "SC#ON#0#0", {"SC", "ON", "0", "0"}},
  };
  for (const auto& c : cases) {
    AnswerReader answer(c.body);
    EXPECT_EQ(answer.fieldCount(), c.fields.size()) << c.name;
    EXPECT_EQ(answer.FieldsFrom(0), c.fields) << c.name;
    // The reader also keeps the answer as it came, line ends included.
    EXPECT_EQ(answer.body(), c.body) << c.name;
  }
}

struct WholeCase {
  const char* text;
  // Empty when the text must be refused.
  std::optional<std::int32_t> value;
};

TEST(AnswerReader, WholeNumbersAreSigned32BitDecimals) {
  // Both ends of the 32-bit range are read, and one past the upper end is refused, not wrapped or
  // clamped. A plus sign, a space on either side, a fraction and a hex prefix are refused as well.
  const std::vector<WholeCase> cases{{"5", 5},          {"-7", -7},       {"0", 0},
                                     {"2147483647", 2147483647},        {"-2147483648", -2147483648},
                                     {"2147483648", std::nullopt},      {"SC", std::nullopt},
                                     {"+5", std::nullopt},              {" 5", std::nullopt},
                                     {"5 ", std::nullopt},              {"5.0", std::nullopt},
                                     {"", std::nullopt},                {"0x10", std::nullopt}};
  for (const auto& c : cases) {
    // The prefix puts the number in field 1. For the empty text the body is "x#", whose field 1
    // exists but is empty, so the problem is NotWhole and not Missing.
    AnswerReader answer(std::string("x#") + c.text);
    EXPECT_EQ(answer.Whole(1), c.value) << "\"" << c.text << "\"";
    EXPECT_EQ(answer.failed(), !c.value.has_value()) << "\"" << c.text << "\"";
    if (!c.value) {
      EXPECT_EQ(answer.failure().problem, FieldProblem::NotWhole) << c.text;
      EXPECT_EQ(answer.failure().text, c.text);
    }
  }
}

struct DecimalCase {
  const char* text;
  std::optional<double> value;
};

TEST(AnswerReader, DecimalsUseTheDotWhateverTheDevice) {
  // A whole number and an exponent count as decimals ("1e3" is 1000), but a comma, a leading plus,
  // trailing text, "inf" and "nan" do not.
  const std::vector<DecimalCase> cases{{"123.45", 123.45}, {"-0.5", -0.5},       {"12", 12.0},
                                       {"1e3", 1000.0},    {"12,5", std::nullopt}, {"inf", std::nullopt},
                                       {"nan", std::nullopt}, {"", std::nullopt},   {"+1.5", std::nullopt},
                                       {"1.5x", std::nullopt}};
  for (const auto& c : cases) {
    // The text is the whole body, so the empty one is still a present field 0 and fails as
    // NotDecimal.
    AnswerReader answer(c.text);
    EXPECT_EQ(answer.Decimal(0), c.value) << "\"" << c.text << "\"";
    if (!c.value) {
      EXPECT_EQ(answer.failure().problem, FieldProblem::NotDecimal) << c.text;
    }
  }
}

TEST(AnswerReader, AMissingFieldEndsTheReaderThere) {
  // Two fields, numbered 0 and 1; asking for the nick, field 2, is the first read that fails.
  AnswerReader answer("ON#7");
  EXPECT_EQ(answer.Text(status_answer::kStatus), "ON");
  EXPECT_EQ(answer.Whole(status_answer::kAvatar), 7);
  EXPECT_FALSE(answer.Text(status_answer::kNick).has_value());
  ASSERT_TRUE(answer.failed());
  EXPECT_EQ(answer.failure().field, 2);
  EXPECT_EQ(answer.failure().problem, FieldProblem::Missing);
  EXPECT_EQ(answer.failure().fieldCount, 2u);
  EXPECT_EQ(answer.failure().Describe(), "resposta ilegível: campo 2 ausente (a resposta tem 2 campos)");
  // Field 0 was read as "ON" above, so only the recorded failure can make this read fail.
  EXPECT_FALSE(answer.Text(0).has_value()) << "after a failure every read fails";
  EXPECT_EQ(answer.failure().field, 2) << "the first failure is kept";
}

TEST(AnswerReader, AnUnreadableNumberNamesItsFieldAndText) {
  AnswerReader answer("SC#ON#0#x1");
  EXPECT_FALSE(answer.Whole(realtime_answer::kCommand).has_value());
  EXPECT_EQ(answer.failure().Describe(), "resposta ilegível: campo 0 não é número inteiro: \"SC\"");
  // Field 3 holds "x1", which is no whole number either, yet the failure must still name field 0.
  EXPECT_FALSE(answer.Whole(realtime_answer::kReleaseOrder).has_value());
  EXPECT_EQ(answer.failure().field, 0);
  EXPECT_TRUE(answer.Has(3)) << "Has tells about the answer, not the reader";
}

TEST(AnswerReader, TheLoginLocationsAreTheFieldsFromTheFirstToTheLast) {
  // The first location is field 1, right after the "C", so the accepted mark itself is left out of
  // the list.
  EXPECT_EQ(AnswerReader("C#Sala 1#Sala 2").FieldsFrom(login_answer::kFirstLocation),
            (std::vector<std::string>{"Sala 1", "Sala 2"}));
  EXPECT_TRUE(AnswerReader("C").FieldsFrom(login_answer::kFirstLocation).empty()) << "\"C\" alone lists no location";
  EXPECT_TRUE(AnswerReader("C").FieldsFrom(-3).size() == 1) << "a negative start reads from field 0";
}

TEST(AnswerReader, AParametersAnswerOf31FieldsStopsAtField31) {
  std::string body = "2";
  // Gives "2#1#2#...#30": 31 fields, in which each field from 1 on holds its own number as text.
  for (int i = 1; i < 31; ++i) body.append(1, '#').append(std::to_string(i));
  AnswerReader answer(body);
  ASSERT_EQ(answer.fieldCount(), 31u);
  // Reads only fields that are present, because one failed read would make the ones after it fail
  // too.
  for (int field = 1; field <= parameters_answer::kMatematicaSlot; ++field)
    EXPECT_EQ(answer.Text(field), std::to_string(field)) << "field " << field;
  EXPECT_FALSE(answer.Whole(parameters_answer::kModoSlot).has_value());
  EXPECT_EQ(answer.failure().field, parameters_answer::kModoSlot);
  EXPECT_EQ(answer.failure().problem, FieldProblem::Missing);
}

}  // namespace
}  // namespace operator_protocol_test
