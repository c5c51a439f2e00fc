// The writer of operator server answers.
#include "operator_link/protocol/AnswerWriter.h"

#include <stdexcept>

#include "operator_link/protocol/WireNumbers.h"

namespace operator_protocol {

void AnswerWriter::Separate() {
  // A flag is used instead of testing for empty text, because an empty first field must still be
  // followed by a separator: "" then "a" gives "#a".
  if (any_) text_.push_back('#');
  any_ = true;
}

AnswerWriter& AnswerWriter::Text(std::string_view field) {
  // The check comes before Separate, so a refused field leaves the answer as it was, with no stray
  // separator.
  if (field.find('#') != std::string_view::npos)
    throw std::invalid_argument("answer field contains \"#\": " + std::string(field));
  Separate();
  text_.append(field);
  return *this;
}

AnswerWriter& AnswerWriter::Whole(std::int64_t value) {
  Separate();
  text_.append(FormatWhole(value));
  return *this;
}

AnswerWriter& AnswerWriter::Decimal(double value) {
  Separate();
  text_.append(FormatGeneral(value));
  return *this;
}

}  // namespace operator_protocol
