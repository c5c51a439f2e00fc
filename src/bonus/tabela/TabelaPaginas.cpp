// Builds the pay-table pages from the rules of the evaluation.
#include "bonus/tabela/TabelaPaginas.h"

namespace {

using slotmath::Award;
using slotmath::Jackpot;
using slotmath::LineMatch;

// Pumpkin, devil, symbol 9 and the strawberry; then the rest of the line symbols and the cauldron.
const std::vector<int> kPagina0 = {7, 8, 9, 5};
// Together the two lists name each value from 1 to 10 once; a value left out of both would have
// its line rules shown on no page.
const std::vector<int> kPagina1 = {1, 2, 3, 4, 6, 10};
// SimbolosDaPagina returns a reference, so the empty answer for other pages needs an object that
// outlives the call.
const std::vector<int> kSemSimbolos = {};

// Name of the pool a jackpot rule wins.
std::string_view NomeAcumulado(Jackpot jackpot) {
  switch (jackpot) {
    case Jackpot::FivePumpkins: return "ACUMULADO MAIOR";
    case Jackpot::FourPumpkins: return "ACUMULADO MENOR";
    case Jackpot::FiveDevils: return "ACUMULADO MÉDIO";
    // Premio tests for None before it asks for a name, so the empty text never follows a " + ".
    case Jackpot::None: break;
  }
  return "";
}

}  // namespace

std::string_view TabelaPaginas::NomeRegra(LineMatch match) {
  switch (match) {
    case LineMatch::Five: return "5 iguais";
    case LineMatch::AnyFour: return "4 iguais";
    case LineMatch::AnyThree: return "3 iguais";
    case LineMatch::ThreeAdjacent: return "3 seguidos";
    case LineMatch::OuterThree: return "3 seguidos na ponta";
    case LineMatch::MiddleThree: return "3 seguidos no meio";
    case LineMatch::FourAdjacent: return "4 seguidos";
    // Shares its text with OuterThree, so the page shows both kinds of match alike.
    case LineMatch::ContainsOuterThree: return "3 seguidos na ponta";
  }
  return "";
}

// The jackpot counts only for Award::Pay; the other awards ignore it.
std::string TabelaPaginas::Premio(Award award, int amount, Jackpot jackpot) {
  const std::string x = "x" + std::to_string(amount);
  switch (award) {
    case Award::Pay:
      // An amount of 2000 with FivePumpkins gives "x2000 + ACUMULADO MAIOR".
      return jackpot == Jackpot::None ? x : x + " + " + std::string(NomeAcumulado(jackpot));
    // An amount of 1 shows the bare name, an amount of 2 "MORANGO x2"; the cauldron does the same.
    case Award::Strawberry: return amount > 1 ? "MORANGO x" + std::to_string(amount) : "MORANGO";
    case Award::Cauldron: return amount > 1 ? "CALDEIRÃO x" + std::to_string(amount) : "CALDEIRÃO";
    case Award::Roulette: return x + " + ROLETA";
    case Award::Dice: return x + " + DADOS";
  }
  return x;
}

const std::vector<int>& TabelaPaginas::SimbolosDaPagina(int pagina) {
  if (pagina == 0) return kPagina0;
  if (pagina == 1) return kPagina1;
  return kSemSimbolos;
}

TabelaSimbolo TabelaPaginas::LinhasDoSimbolo(int valor) {
  TabelaSimbolo s;
  // Rules number the symbols from 1, the page from 0: value 7 is stored as index 6.
  s.simbolo = valor - 1;
  for (const slotmath::LineRule& r : slotmath::LineRules()) {
    // Keeps the matching rules in table order; a value without rules yields a symbol with no
    // lines.
    if (r.symbol != valor) continue;
    s.linhas.push_back({std::string(NomeRegra(r.match)), Premio(r.award, r.amount, r.jackpot),
                        r.amount, r.award, r.jackpot});
  }
  return s;
}

TabelaPagina TabelaPaginas::PaginaDasColunas() {
  TabelaPagina p;
  p.titulo = "ROLO CHEIO";
  // Adds one entry per rule in table order, without merging, so two rules for one symbol would
  // show it twice.
  for (const slotmath::ColumnRule& r : slotmath::ColumnRules()) {
    TabelaSimbolo s;
    s.simbolo = r.symbol - 1;
    s.linhas.push_back({"3 no rolo", Premio(r.award, r.amount), r.amount, r.award, Jackpot::None});
    p.simbolos.push_back(std::move(s));
  }
  p.notas = {"Rolos cheios pagam com 25 linhas jogadas.",
             "Acumulados: 2 ou mais créditos por linha e 25 linhas.",
             "Prêmios multiplicam a aposta por linha. Sem coringa."};
  return p;
}

std::array<TabelaPagina, TabelaPaginas::kPaginas> TabelaPaginas::Monta() {
  std::array<TabelaPagina, kPaginas> paginas;
  paginas[0].titulo = "GRANDES PRÊMIOS";
  paginas[1].titulo = "PRÊMIOS DAS LINHAS";
  for (int pagina = 0; pagina < 2; ++pagina)
    for (int valor : SimbolosDaPagina(pagina))
      paginas[pagina].simbolos.push_back(LinhasDoSimbolo(valor));
  // The loop above fills only the two line pages; this assignment replaces page 2 whole, title and
  // notes included.
  paginas[2] = PaginaDasColunas();
  return paginas;
}
