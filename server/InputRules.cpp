// What the operator server accepts as input.
#include "server/InputRules.h"

#include "operator_link/protocol/WireNumbers.h"

namespace morvane_server {
namespace {

// Judges incoming text and numbers, and names the first rule that is broken. Small helpers test
// single bytes, digits or UTF-8 sequences, and the Check functions combine them with length limits
// and reserved characters. Rules that count code points run IsCleanText first, because CodePoints
// trusts its text to be valid. No state is kept between calls.
bool IsIdChar(char c, std::string_view extra) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         extra.find(c) != std::string_view::npos;
}

// An empty text passes, so callers refuse emptiness themselves.
bool AllOf(std::string_view text, std::string_view extra) {
  for (char c : text)
    if (!IsIdChar(c, extra)) return false;
  return true;
}

// Length of the UTF-8 sequence starting with lead byte c; 0 when c cannot start one.
int SequenceLength(unsigned char c) {
  if (c < 0x80) return 1;
  // C0 and C1 are left out because they could only start overlong forms of ASCII; leads above F4
  // would go beyond U+10FFFF.
  if (c >= 0xC2 && c <= 0xDF) return 2;
  if (c >= 0xE0 && c <= 0xEF) return 3;
  if (c >= 0xF0 && c <= 0xF4) return 4;
  return 0;
}

// One UTF-8 sequence of the given length: well formed, shortest form, no surrogate, not a
// control character (C0, DEL, C1).
bool IsCleanSequence(const unsigned char* s, int length) {
  if (length == 1) return s[0] >= 0x20 && s[0] != 0x7F;
  for (int k = 1; k < length; ++k)
    if ((s[k] & 0xC0) != 0x80) return false;
  // C2 80 to C2 9F are the C1 control characters, U+0080 to U+009F.
  if (length == 2) return !(s[0] == 0xC2 && s[1] < 0xA0);
  // After E0, a second byte below A0 is an overlong form; after ED, one above 9F is a surrogate,
  // as in ED A0 80 for U+D800.
  if (length == 3) return !((s[0] == 0xE0 && s[1] < 0xA0) || (s[0] == 0xED && s[1] > 0x9F));
  // F0 followed by less than 90 is overlong, and F4 followed by more than 8F lies past U+10FFFF.
  return !((s[0] == 0xF0 && s[1] < 0x90) || (s[0] == 0xF4 && s[1] > 0x8F));
}

bool IsDigits(std::string_view text, std::size_t count) {
  if (text.size() != count) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// "2024-05-01T18:30:00": the date and time part of the round-trip form.
bool IsDateTime(std::string_view t) {
  // The size test comes first and makes the fixed positions valid to read. Only the shape is
  // tested, not the calendar.
  return t.size() == 19 && IsDigits(t.substr(0, 4), 4) && t[4] == '-' && IsDigits(t.substr(5, 2), 2) &&
         t[7] == '-' && IsDigits(t.substr(8, 2), 2) && t[10] == 'T' && IsDigits(t.substr(11, 2), 2) &&
         t[13] == ':' && IsDigits(t.substr(14, 2), 2) && t[16] == ':' && IsDigits(t.substr(17, 2), 2);
}

// What may follow the seconds: ".fraction", then "Z" or "+hh:mm"/"-hh:mm", each optional.
bool IsFractionAndOffset(std::string_view rest) {
  if (!rest.empty() && rest.front() == '.') {
    std::size_t n = 1;
    while (n < rest.size() && rest[n] >= '0' && rest[n] <= '9') ++n;
    // n counts the dot as well, so one to seven digits are accepted: ".0000000" gives 8, and a
    // lone "." gives 1 and is refused.
    if (n == 1 || n > 8) return false;
    rest.remove_prefix(n);
  }
  if (rest.empty() || rest == "Z") return true;
  return rest.size() == 6 && (rest[0] == '+' || rest[0] == '-') && IsDigits(rest.substr(1, 2), 2) &&
         rest[3] == ':' && IsDigits(rest.substr(4, 2), 2);
}

}  // namespace

bool IsCleanText(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data() + i);
    const int length = SequenceLength(s[0]);
    // Must come before IsCleanSequence, which reads `length` bytes unchecked; a text ending in a
    // lone C3 is refused here.
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) return false;
    if (!IsCleanSequence(s, length)) return false;
    i += static_cast<std::size_t>(length);
  }
  return true;
}

std::size_t CodePoints(std::string_view text) {
  std::size_t count = 0;
  // Continuation bytes are skipped, so "ção" counts 3 although it takes 5 bytes.
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

std::string CheckDeviceId(std::string_view id) {
  // Bytes can stand for characters here, since the next rule admits ASCII only.
  if (id.empty() || id.size() > 64) return "identificador do dispositivo deve ter de 1 a 64 caracteres";
  if (!AllOf(id, "-_")) return "identificador do dispositivo aceita só letras, dígitos, \"-\" e \"_\"";
  if (id == kUnenrolledDevice) return "\"default\" é o identificador de um dispositivo não cadastrado";
  return "";
}

std::string CheckNick(std::string_view nick) {
  if (!IsCleanText(nick)) return "apelido com caracteres de controle ou texto inválido";
  const std::size_t length = CodePoints(nick);
  // Counted in code points: "Olá" has 4 bytes but is 3 long and passes.
  if (length < 3 || length > 32) return "apelido deve ter de 3 a 32 caracteres";
  if (nick.find("[]") != std::string_view::npos) return "apelido não pode conter \"[]\"";
  if (nick.find('#') != std::string_view::npos) return "apelido não pode conter \"#\"";
  return "";
}

std::string CheckAvatar(std::string_view text) {
  const auto value = operator_protocol::ParseWhole(text);
  // Text that is not a whole number yields no value and gets the same answer as one out of range;
  // 26 passes, 27 does not.
  if (!value || *value < 0 || *value >= kAvatarCount) return "avatar deve ser um número de 0 a 26";
  return "";
}

std::string CheckOperatorName(std::string_view name) {
  if (name.empty() || name.size() > 64) return "nome do operador deve ter de 1 a 64 caracteres";
  if (!AllOf(name, ".-_")) return "nome do operador aceita só letras, dígitos, \".\", \"-\" e \"_\"";
  return "";
}

std::string CheckLocation(std::string_view location) {
  if (!IsCleanText(location)) return "ponto com caracteres de controle ou texto inválido";
  const std::size_t length = CodePoints(location);
  if (length < 1 || length > 64) return "ponto deve ter de 1 a 64 caracteres";
  if (location.find('#') != std::string_view::npos) return "ponto não pode conter \"#\"";
  return "";
}

std::string CheckClaimTime(std::string_view text) {
  if (text.empty()) return "";
  // The order matters: substr(19) throws on a text shorter than 19, and IsDateTime has already
  // stopped the chain for those.
  if (text.size() > 40 || !IsDateTime(text.substr(0, 19)) || !IsFractionAndOffset(text.substr(19)))
    return "data fora do formato de ida e volta (2024-05-01T18:30:00.0000000-03:00)";
  return "";
}

std::string CheckCreditUnits(std::int64_t units, std::int64_t maxUnits) {
  if (units < 1 || units > maxUnits)
    return "crédito deve ser de 1 a " + std::to_string(maxUnits) + " unidades";
  return "";
}

std::string CheckReleaseOrder(std::int64_t order) {
  // The list has a gap: 1 is refused although it lies between accepted values.
  if (order == 0 || order == 2 || order == 3 || order == 4) return "";
  return "ordem de liberação deve ser 0 (nenhuma), 2, 3 ou 4";
}

std::string CheckParameterValue(const operator_protocol::ParameterField& field, std::string_view value) {
  using operator_protocol::ParameterKind;
  const std::string name(field.name);
  // There is no default branch; a kind without a case here falls through to the last return and is
  // refused.
  switch (field.kind) {
    case ParameterKind::Whole:
      if (!operator_protocol::ParseWhole(value)) return name + " deve ser um número inteiro";
      return "";
    case ParameterKind::Decimal:
      if (!operator_protocol::ParseDecimal(value)) return name + " deve ser um número decimal com \".\"";
      return "";
    case ParameterKind::Unread:
      if (!IsCleanText(value) || value.size() > 64 || value.find('#') != std::string_view::npos)
        return name + " aceita até 64 caracteres, sem \"#\" nem caracteres de controle";
      return "";
  }
  return name + " desconhecido";
}

std::string CheckPassword(std::string_view password) {
  // The limit is in bytes, so a two-byte letter such as "é" uses up two of the 128.
  if (password.empty() || password.size() > 128) return "senha deve ter de 1 a 128 caracteres";
  if (!IsCleanText(password)) return "senha com caracteres de controle";
  return "";
}

}  // namespace morvane_server
