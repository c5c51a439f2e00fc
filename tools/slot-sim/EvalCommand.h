// Evaluation of one screen given on the command line, through the game's own evaluation
// (GeneratorNew2::Calcula_premios).
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace slotsim {

// One line win as the game reports it: 0-based line, symbol index, award level.
struct EvalPremio {
  int linha = 0;
  int valor = 0;
  int caseId = 0;
};

// The results of an evaluated screen.
struct EvalResult {
  int nBonus = 0;
  std::vector<EvalPremio> premios;
  int ctrba = 0, ctrbb = 0, ctrbc = 0, ctrbd = 0;
  bool saiuac1 = false, saiuac2 = false, saiuac3 = false;
};

// Reads a screen of 15 symbol indices 0 … 9 separated by spaces (or commas), reel by reel, top
// to bottom; nullopt with `error` set when the text is not such a screen.
std::optional<std::array<int, 15>> ParseGrid(std::string_view text, std::string& error);

// Evaluates the screen at a bet per line and a line count.
EvalResult EvaluateGrid(const std::array<int, 15>& grid, int bet, int lines);

}  // namespace slotsim
