// The answer writer and each answer form of the operator server, read back with the same reader
// the device uses.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "operator_link/protocol/AnswerFields.h"
#include "operator_link/protocol/AnswerForms.h"
#include "operator_link/protocol/AnswerReader.h"
#include "operator_link/protocol/AnswerWriter.h"

namespace operator_protocol_test {
namespace {

using namespace operator_protocol;

// Checks strings built by the answer functions against literal wire text, then parses a realtime
// and a parameters answer with AnswerReader, so that writer and reader are held to the same field
// numbers. The table calls the functions while it is filled, and the loop only compares finished
// strings. The writer's own tests pin how it joins fields and what it refuses. No state passes
// from one test to the next.
struct FormCase {
  const char* name;
  std::string answer;
  std::string expected;
};

TEST(AnswerForms, EachAnswerHasExactlyItsForm) {
  const std::vector<FormCase> cases{
      {"status on", StatusAnswer(status_answer::kOn, 7, "Maria"), "ON#7#Maria"},
      {"status off without a nick", StatusAnswer("OFF", 0, ""), "OFF#0#"},
      {"login accepted with two locations", LoginAcceptedAnswer({"Sala 1", "Sala 2"}), "C#Sala 1#Sala 2"},
      {"login accepted without locations", LoginAcceptedAnswer({}), "C"},
      {"login wrong", LoginWrongAnswer(), "NC"},
      {"login empty", LoginEmptyAnswer(), "V"},
      {"registered", RegisteredAnswer(), "C"},
      {"known device with totals in money units", KnownDeviceAnswer(12, 3), "U#12#3"},
      {"readings stored", ReadingsStoredAnswer(), "OK"},
      {"realtime nothing pending", RealtimeAnswer(std::nullopt, false, 0), "SC#ON#0#0"},
      {"realtime credit of 5 units", RealtimeAnswer(5, false, 0), "5#ON#0#0"},
      {"realtime pay-out", RealtimeAnswer(realtime_answer::kPayOut, false, 0), "-7#ON#0#0"},
      {"realtime switched off", RealtimeAnswer(std::nullopt, true, 0), "SC#OFF#0#0"},
      {"realtime credit while switched off", RealtimeAnswer(2, true, 0), "2#OFF#0#0"},
      {"realtime with a release order", RealtimeAnswer(std::nullopt, false, 4), "SC#ON#0#4"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.answer, c.expected) << c.name;
}

TEST(AnswerForms, TheRealtimeAnswerReadsBackAsTheDeviceReadsIt) {
  // By the forms above this is "3#OFF#0#2": the credit, the switched-off mark, a zero and the
  // release order.
  AnswerReader answer(RealtimeAnswer(3, true, 2));
  EXPECT_EQ(answer.Whole(realtime_answer::kCommand), 3);
  EXPECT_EQ(answer.Text(realtime_answer::kStatus), realtime_answer::kOff);
  EXPECT_EQ(answer.Whole(realtime_answer::kReleaseOrder), 2);
  // One check at the end covers the three reads, because a failure stays with the reader.
  EXPECT_FALSE(answer.failed());
}

TEST(AnswerForms, TheParametersAnswerCarriesAll32FieldsInOrder) {
  std::array<std::string, parameters_answer::kFieldCount> fields;
  // Each field gets a text of its own, "v0" to "v31", so a dropped or swapped field shows up at
  // its number.
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = std::string(1, 'v').append(std::to_string(i));
  // Must come after the loop, which would overwrite it; "v4"-like text could not be read as a
  // decimal below.
  fields[parameters_answer::kAcum1] = "123.45";
  AnswerReader answer(ParametersAnswer(fields));
  ASSERT_EQ(answer.fieldCount(), 32u);
  for (std::size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(answer.Text(static_cast<int>(i)), fields[i]) << i;
  EXPECT_EQ(answer.Decimal(parameters_answer::kAcum1), 123.45);
}

TEST(AnswerWriter, RefusesAFieldThatWouldSplit) {
  AnswerWriter writer;
  writer.Text("ON");
  EXPECT_THROW(writer.Text("Ma#ria"), std::invalid_argument);
  EXPECT_EQ(writer.str(), "ON") << "the refused field is not appended";
  // The answer functions let the writer's exception reach their caller, so a "#" in a nick or a
  // location name yields no answer at all.
  EXPECT_THROW(StatusAnswer(status_answer::kOn, 1, "a#b"), std::invalid_argument);
  EXPECT_THROW(LoginAcceptedAnswer({"Sala#1"}), std::invalid_argument);
}

TEST(AnswerWriter, WritesNumbersInTheirWireForm) {
  // Four fields take three separators. The empty last field still gets its "#", so the text ends
  // in one.
  EXPECT_EQ(AnswerWriter().Whole(-7).Decimal(1200.5).Decimal(0.1).Text("").str(), "-7#1200.5#0.1#");
  EXPECT_EQ(AnswerWriter().str(), "") << "no field, no text";
}

}  // namespace
}  // namespace operator_protocol_test
