// The contents of the three pay-table pages, built from the pay table rules of the evaluation
// (the same data the spin kernel compiles), so the pages always show the multipliers the game
// pays. Page 0 holds the top symbols and the jackpots, page 1 the other symbols of the lines,
// page 2 the full reels and the jackpot and bonus notes.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "generator/PayTable.h"

// One rule as the page shows it: "5 iguais" and "x2000".
struct TabelaLinha {
  std::string regra;       // which cells must agree, e.g. "5 iguais", "3 no rolo"
  std::string premio;      // what it gives, e.g. "x2000", "x70 + ROLETA", "MORANGO x2"
  int multiplicador = 0;   // the rule's amount (multiplier of the bet per line, or bonus steps)
  slotmath::Award award = slotmath::Award::Pay;
  slotmath::Jackpot jackpot = slotmath::Jackpot::None;
};

// The rules of one symbol, in the order the evaluation tries them.
struct TabelaSimbolo {
  int simbolo = 0;  // symbol index 0 … 9 (the evaluation's value minus one)
  std::vector<TabelaLinha> linhas;
};

// One page: a title, the symbols in display order and a few notes.
struct TabelaPagina {
  std::string titulo;
  std::vector<TabelaSimbolo> simbolos;
  std::vector<std::string> notas;
};

class TabelaPaginas {
 public:
  // Number of pages.
  static constexpr int kPaginas = 3;

  // The three pages, built from slotmath::LineRules and slotmath::ColumnRules.
  static std::array<TabelaPagina, kPaginas> Monta();
  // Symbol values (1 … 10) shown on the line pages 0 and 1, in display order.
  static const std::vector<int>& SimbolosDaPagina(int pagina);
  // Text of a line match ("5 iguais", "4 iguais", "3 seguidos", …).
  static std::string_view NomeRegra(slotmath::LineMatch match);
  // Text of what a rule gives ("x2000", "x2000 + ACUMULADO", "MORANGO x2", "x70 + ROLETA").
  static std::string Premio(slotmath::Award award, int amount,
                            slotmath::Jackpot jackpot = slotmath::Jackpot::None);

 private:
  static TabelaSimbolo LinhasDoSimbolo(int valor);
  static TabelaPagina PaginaDasColunas();
};
