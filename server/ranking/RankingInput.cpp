// What the ranking server accepts as values.
#include "server/ranking/RankingInput.h"

#include "operator_link/protocol/WireNumbers.h"
#include "server/InputRules.h"

namespace morvane_server {
namespace {

// Checks request values before they are used: each check returns the reason for refusal or an
// empty text, and SplitBlanks cuts a list into identifiers without checking them. Letters are
// compared by ASCII range, so the locale has no effect and accented letters fail.
bool IsAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

}  // namespace

std::string CheckPlayerId(std::string_view id, std::string_view key) {
  const std::string k(key);
  if (id.empty() || id.size() > 64) return k + " deve ter de 1 a 64 caracteres";
  for (char c : id)
    if (!IsAlnum(c) && c != '-' && c != '_') return k + " aceita só letras, dígitos, \"-\" e \"_\"";
  return "";
}

std::string CheckRoomId(std::string_view id) {
  if (id.empty() || id.size() > 32) return "id deve ter de 1 a 32 letras ou dígitos";
  for (char c : id)
    if (!IsAlnum(c)) return "id aceita só letras e dígitos";
  return "";
}

std::string CheckPlayerName(std::string_view name, std::string_view key) {
  const std::string k(key);
  if (!IsCleanText(name)) return k + " com caracteres de controle ou texto inválido";
  // The length counts code points and not bytes, so "José" is 4 although it takes 5 bytes; the
  // text check comes first so that only valid text is counted.
  const std::size_t length = CodePoints(name);
  if (length < 1 || length > 64) return k + " deve ter de 1 a 64 caracteres";
  return "";
}

std::string CheckPhoto(std::string_view photo) {
  if (photo.size() > kLargestPhoto) return "foto maior que " + std::to_string(kLargestPhoto) + " caracteres";
  for (char c : photo)
    if (!IsAlnum(c) && c != '-' && c != '_') return "foto não é texto base64url";
  // Four characters carry three bytes, so one left over holds just 6 bits and cannot form a byte.
  // An empty photo passes.
  if (photo.size() % 4 == 1) return "foto não é texto base64url (comprimento)";
  return "";
}

std::string ParseBounded(std::string_view text, std::string_view key, std::int64_t low, std::int64_t high,
                         std::int64_t& out) {
  // `out` is written only on success; a refused value leaves it as it was.
  const auto value = operator_protocol::ParseWhole64(text);
  if (!value || *value < low || *value > high)
    return std::string(key) + " deve ser um número inteiro de " + std::to_string(low) + " a " + std::to_string(high);
  out = *value;
  return "";
}

std::vector<std::string> SplitBlanks(std::string_view text) {
  std::vector<std::string> list;
  std::size_t start = 0;
  while (start < text.size()) {
    // Without a further blank, find gives npos, which min cuts to the text's end. In "a  b" the
    // second blank yields an empty piece, which is skipped.
    const auto end = std::min(text.find(' ', start), text.size());
    if (end > start) list.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return list;
}

}  // namespace morvane_server
