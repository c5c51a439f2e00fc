// The one reader of operator server answers: the body split at every "#" into fields numbered from
// 0, empty fields kept, nothing trimmed. Fields are read by number as text, whole number or
// decimal. The first read that fails (a missing field, or not a number where one is read) ends the
// reader at that field: it keeps that failure, which names the field and why, and every later read
// fails too, so a caller stops there and keeps what it applied from the fields before.
//
//   AnswerReader answer(request->text());
//   auto version = answer.Whole(parameters_answer::kVersion);
//   if (!version) { Debug::Log(answer.failure().Describe()); return; }
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace operator_protocol {

// Why a field could not be read.
enum class FieldProblem {
  Missing,     // the answer has fewer fields
  NotWhole,    // not a signed 32-bit whole number
  NotDecimal,  // not a decimal with "." as separator
};

// The first failed read of an answer.
struct FieldFailure {
  int field = -1;                            // number of the field that failed
  FieldProblem problem = FieldProblem::Missing;
  std::string text;                          // the field's text ("" when missing)
  std::size_t fieldCount = 0;                // how many fields the answer has

  // A log line such as "resposta ilegível: campo 3 ausente (a resposta tem 2 campos)".
  std::string Describe() const;
};

class AnswerReader {
 public:
  // Splits the body; an empty body is one empty field, a body without "#" is one field.
  explicit AnswerReader(std::string body);

  // The whole body, unsplit (the calendar's read answer is taken whole).
  const std::string& body() const { return body_; }
  // Number of fields.
  std::size_t fieldCount() const { return fields_.size(); }
  // True when the answer has that field (whether or not a read has failed).
  bool Has(int field) const;

  // Field text; nullopt when missing or after an earlier failure.
  std::optional<std::string_view> Text(int field);
  // Field as a signed 32-bit whole number; nullopt when missing, not whole, or after a failure.
  std::optional<std::int32_t> Whole(int field);
  // Field as a decimal ("." separator); nullopt when missing, not a decimal, or after a failure.
  std::optional<double> Decimal(int field);
  // The texts of the fields from `first` to the last, in order; empty when there are none. Never fails.
  std::vector<std::string> FieldsFrom(int first) const;

  // True once a read has failed: the reader has ended.
  bool failed() const { return failure_.has_value(); }
  // The first failed read; only meaningful when failed().
  const FieldFailure& failure() const { return *failure_; }

 private:
  std::optional<std::string_view> Take(int field);
  void Fail(int field, FieldProblem problem, std::string_view text);

  std::string body_;
  std::vector<std::string> fields_;
  std::optional<FieldFailure> failure_;
};

}  // namespace operator_protocol
