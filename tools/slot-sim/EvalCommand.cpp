// The eval subcommand's screen parsing and evaluation.
#include "EvalCommand.h"

#include <charconv>

#include "generator/GeneratorNew2.h"

namespace slotsim {

// Runs of separators count as one and may lead or trail. The first bad token ends the parse, and
// `error` is written only on failure.
std::optional<std::array<int, 15>> ParseGrid(std::string_view text, std::string& error) {
  std::array<int, 15> grid{};
  size_t count = 0;
  size_t i = 0;
  auto isSeparator = [](char c) { return c == ' ' || c == '\t' || c == ',' || c == '\n'; };
  while (i < text.size()) {
    if (isSeparator(text[i])) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < text.size() && !isSeparator(text[end])) ++end;
    const std::string_view token = text.substr(i, end - i);
    int value = 0;
    auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    // from_chars stops at the first character it cannot use, so its end is checked too: "7x" reads
    // as 7 but leaves the x and is refused.
    if (ec != std::errc() || ptr != token.data() + token.size()) {
      error = "grid: \"" + std::string(token) + "\" is not a symbol index (0-9)";
      return std::nullopt;
    }
    if (value < 0 || value > 9) {
      error = "grid: symbol " + std::string(token) + " is outside 0-9";
      return std::nullopt;
    }
    // Tested before the store, so a sixteenth symbol cannot write past the array.
    if (count == grid.size()) {
      error = "grid: more than 15 symbols";
      return std::nullopt;
    }
    grid[count++] = value;
    i = end;
  }
  if (count != grid.size()) {
    error = "grid: " + std::to_string(count) +
            " symbols given, 15 needed (reel by reel, top to bottom)";
    return std::nullopt;
  }
  return grid;
}

// Works on a generator of its own and only evaluates: no random draw is made here, so equal
// arguments describe the same screen.
EvalResult EvaluateGrid(const std::array<int, 15>& grid, int bet, int lines) {
  GeneratorNew2 gen;
  gen.tabela[0] = 0;
  // The generator counts cells and symbols from 1: a 9 in grid[14] becomes 10 in tabela[15].
  for (size_t i = 0; i < grid.size(); ++i) gen.tabela[i + 1] = grid[i] + 1;
  gen.aposta = bet;
  gen.linhas = lines;
  gen.premios.clear();
  gen.Calcula_premios();
  EvalResult r;
  r.nBonus = gen.nBonus;
  for (const auto& p : gen.premios) r.premios.push_back({p.linha - 1, p.valor - 1, p.caseId});
  r.ctrba = gen.ctrba;
  r.ctrbb = gen.ctrbb;
  r.ctrbc = gen.ctrbc;
  r.ctrbd = gen.ctrbd;
  r.saiuac1 = gen.saiuac1;
  r.saiuac2 = gen.saiuac2;
  r.saiuac3 = gen.saiuac3;
  return r;
}

}  // namespace slotsim
