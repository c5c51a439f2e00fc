// The nick rules of the nick panel (see NickRules.h).
#include "operator_link/enrolment/NickRules.h"

#include <optional>

namespace operator_link {

namespace {

// Length of the UTF-8 sequence that starts with this byte; 0 when no sequence starts with it.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The code point of the sequence at text[i] of length n, or nullopt when it is malformed.
std::optional<char32_t> Decode(std::string_view text, std::size_t i, int n) {
  if (i + n > text.size()) return std::nullopt;
  char32_t cp = n == 1 ? text[i] : static_cast<unsigned char>(text[i]) & (0x7F >> n);
  for (int k = 1; k < n; ++k) {
    const auto c = static_cast<unsigned char>(text[i + k]);
    if ((c & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (c & 0x3F);
  }
  const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  return cp;
}

bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

// Number of code points of clean text (valid UTF-8, no control characters), or nullopt.
std::optional<int> CleanLength(std::string_view text) {
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) {
    const int n = SequenceLength(static_cast<unsigned char>(text[i]));
    const auto cp = n ? Decode(text, i, n) : std::nullopt;
    if (!cp || IsControl(*cp)) return std::nullopt;
    i += n;
  }
  return count;
}

}  // namespace

std::string NickProblem(std::string_view nick) {
  const std::optional<int> length = CleanLength(nick);
  if (!length) return "O NOME TEM CARACTERES INVÁLIDOS";
  if (*length < kNickMinimum) return "NOME DE USUARIO INVALIDO";
  if (*length > kNickMaximum) return "O NOME PODE TER NO MÁXIMO 32 LETRAS";
  if (nick.find("[]") != std::string_view::npos) return "O NOME NÃO PODE TER \"[]\"";
  if (nick.find('#') != std::string_view::npos) return "O NOME NÃO PODE TER \"#\"";
  return "";
}

}  // namespace operator_link
