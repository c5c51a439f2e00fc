// The writer of operator server answers: fields joined by "#". A field can never contain "#" (the
// device would split it), so the writer refuses one; the stand-in server refuses such values
// before they are stored. AnswerForms.h builds each answer of the protocol with it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace operator_protocol {

class AnswerWriter {
 public:
  // Appends a text field; throws std::invalid_argument when it contains "#".
  AnswerWriter& Text(std::string_view field);
  // Appends a whole number in decimal.
  AnswerWriter& Whole(std::int64_t value);
  // Appends a decimal in the general form ("." separator, up to 15 significant digits).
  AnswerWriter& Decimal(double value);

  // The answer: the fields joined by "#" ("" when none was appended).
  const std::string& str() const { return text_; }

 private:
  void Separate();

  std::string text_;
  bool any_ = false;
};

}  // namespace operator_protocol
