// The one reader of operator server answers.
#include "operator_link/protocol/AnswerReader.h"

#include "operator_link/protocol/WireNumbers.h"

namespace operator_protocol {
namespace {

// A body with n separators gives n + 1 fields: "ON#7#" becomes "ON", "7" and "".
std::vector<std::string> Split(const std::string& body) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t hash = body.find('#', start);
    if (hash == std::string::npos) break;
    fields.emplace_back(body, start, hash - start);
    start = hash + 1;
  }
  // The rest after the last "#" is added even when empty; this is what makes an empty body one
  // field and keeps a trailing empty field.
  fields.emplace_back(body, start);
  return fields;
}

const char* ProblemText(FieldProblem problem) {
  switch (problem) {
    case FieldProblem::Missing: return "ausente";
    case FieldProblem::NotWhole: return "não é número inteiro";
    case FieldProblem::NotDecimal: return "não é número decimal";
  }
  return "ilegível";
}

}  // namespace

std::string FieldFailure::Describe() const {
  std::string line = "resposta ilegível: campo " + std::to_string(field) + " " + ProblemText(problem);
  // A missing field has no text to quote, so the line gives the number of fields instead; the
  // other problems quote the text that could not be read.
  if (problem == FieldProblem::Missing)
    line += " (a resposta tem " + std::to_string(fieldCount) + (fieldCount == 1 ? " campo)" : " campos)");
  else
    line += ": \"" + text + "\"";
  return line;
}

// The split reads the member body_, not the parameter, which has been moved from by then. This
// relies on body_ being declared before fields_ in the class.
AnswerReader::AnswerReader(std::string body) : body_(std::move(body)), fields_(Split(body_)) {}

bool AnswerReader::Has(int field) const {
  // The negative case is ruled out before the cast, which would turn -1 into a huge unsigned
  // number.
  return field >= 0 && static_cast<std::size_t>(field) < fields_.size();
}

// Every typed read passes through here, so this one check is what ends the reader after a failure.
// On "SC#ON#0#0", Whole(1) fails on "ON", and then even Text(0) gives nullopt.
std::optional<std::string_view> AnswerReader::Take(int field) {
  if (failed()) return std::nullopt;
  if (!Has(field)) {
    Fail(field, FieldProblem::Missing, "");
    return std::nullopt;
  }
  // The view points into fields_, so it must not be used after the reader is gone; copy the text
  // to keep it longer.
  return std::string_view(fields_[static_cast<std::size_t>(field)]);
}

void AnswerReader::Fail(int field, FieldProblem problem, std::string_view text) {
  // Nothing is overwritten here: the callers reach this only when no read has failed before, so
  // the first failure is the one kept. The text is copied, so the failure does not depend on the
  // view.
  failure_ = FieldFailure{field, problem, std::string(text), fields_.size()};
}

std::optional<std::string_view> AnswerReader::Text(int field) { return Take(field); }

std::optional<std::int32_t> AnswerReader::Whole(int field) {
  const auto text = Take(field);
  if (!text) return std::nullopt;
  const auto value = ParseWhole(*text);
  if (!value) Fail(field, FieldProblem::NotWhole, *text);
  return value;
}

std::optional<double> AnswerReader::Decimal(int field) {
  const auto text = Take(field);
  if (!text) return std::nullopt;
  const auto value = ParseDecimal(*text);
  if (!value) Fail(field, FieldProblem::NotDecimal, *text);
  return value;
}

std::vector<std::string> AnswerReader::FieldsFrom(int first) const {
  if (first < 0) first = 0;
  // The bound is checked before the iterator is advanced, since moving past the end is undefined.
  // For "C" with first 1 the result is empty.
  if (static_cast<std::size_t>(first) >= fields_.size()) return {};
  return std::vector<std::string>(fields_.begin() + first, fields_.end());
}

}  // namespace operator_protocol
