// The operator server's answers as the device reads them: the "#" fields, whole numbers and
// decimals, and the release version. Whatever the bytes, the split loses nothing, a number is
// read only when it is exactly one, and the first failed read ends the reader.
#include <cmath>
#include <string>

#include "FuzzTarget.h"
#include "operator_link/protocol/AnswerReader.h"
#include "operator_link/protocol/ReleaseVersion.h"
#include "operator_link/protocol/WireNumbers.h"

namespace op = operator_protocol;

namespace {

std::string Joined(const std::vector<std::string>& fields) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? "#" : "") + fields[i];
  return out;
}

// A whole number read back is written the same way, but for leading zeros and "-0".
void CheckWhole(std::string_view text, std::int32_t value) {
  const std::string again = op::FormatWhole(value);
  const bool plain = !(text.size() > 1 && text[0] == '0') && !text.starts_with("-0");
  if (plain) FUZZ_EXPECT(again == text, "a whole number reads back as its text: " + std::string(text));
  FUZZ_EXPECT(op::ParseWhole(again) == value, "a written whole number reads back");
}

// Reads every field of one answer in turn, as a reader of numbers would.
void ReadFields(const std::string& body) {
  op::AnswerReader reader(body);
  const auto fields = reader.FieldsFrom(0);
  for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
    const auto whole = op::ParseWhole(fields[static_cast<std::size_t>(i)]);
    const auto read = reader.Whole(i);
    FUZZ_EXPECT(read == whole || (reader.failed() && !read), "Whole agrees with ParseWhole");
    if (read) CheckWhole(fields[static_cast<std::size_t>(i)], *read);
    if (!read) {
      FUZZ_EXPECT(reader.failed() && reader.failure().field == i, "a failed read names its field");
      FUZZ_EXPECT(!reader.Text(i + 1) && !reader.Decimal(0), "after a failure every read fails");
      FUZZ_EXPECT(!reader.failure().Describe().empty(), "a failure can be logged");
      return;
    }
  }
  FUZZ_EXPECT(!reader.Text(static_cast<int>(fields.size())), "a field past the last is missing");
  FUZZ_EXPECT(reader.failure().problem == op::FieldProblem::Missing, "and named missing");
}

void ReadDecimals(const std::string& body) {
  op::AnswerReader reader(body);
  for (int i = 0; i < static_cast<int>(reader.fieldCount()); ++i) {
    const auto value = reader.Decimal(i);
    if (!value) break;
    FUZZ_EXPECT(std::isfinite(*value), "a decimal is finite");
    FUZZ_EXPECT(op::ParseDecimal(op::FormatGeneral(*value)).has_value(), "a written decimal reads back");
  }
}

}  // namespace

MORVANE_FUZZ_TARGET(answer_reader) {
  const std::string body = fuzz::Text(data, size);
  op::AnswerReader reader(body);
  std::size_t hashes = 0;
  for (char c : body) hashes += c == '#';
  FUZZ_EXPECT(reader.fieldCount() == hashes + 1, "one field more than there are \"#\"");
  FUZZ_EXPECT(Joined(reader.FieldsFrom(0)) == body, "the fields joined by \"#\" are the body");
  FUZZ_EXPECT(reader.FieldsFrom(static_cast<int>(hashes) + 1).empty(), "no field past the last");
  ReadFields(body);
  ReadDecimals(body);
  if (const auto version = op::ReadReleaseVersion(body)) {
    for (int part : *version) FUZZ_EXPECT(part >= 0, "version parts are at least 0");
  }
  if (op::IsReleaseVersionText(body)) FUZZ_EXPECT(op::ReadReleaseVersion(body).has_value(), "a release text reads");
  return 0;
}
